#pragma once

#include "base/UserPrompts.h"

namespace quorra {

// The message boxes of the program, over the active window: the information box with one OK
// button, the plain box, the Yes/No confirmation ("&Sim", "&Não") and the error box.
class MessageBoxPrompts : public UserPrompts {
public:
    void showInfo(const QString& message) override;
    void showMessage(const QString& message) override;
    bool confirm(const QString& message) override;
    void showError(const QString& message) override;
    void showCaptionedError(const QString& caption, const QString& message) override;
};

} // namespace quorra
