#pragma once

#include <QString>

namespace quorra {

// The message boxes of the program as the headless core sees them. The main window shows real
// boxes; tests record what was asked and answer as they are told.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    // An information box with one OK button ("ShowInfo").
    virtual void showInfo(const QString& message) = 0;
    // A plain message box with one OK button.
    virtual void showMessage(const QString& message) = 0;
    // A confirmation with the buttons Yes and No; true for Yes.
    virtual bool confirm(const QString& message) = 0;
    // The platform's error box.
    virtual void showError(const QString& message) = 0;
    // The error box with a caption of its own instead of the program's name.
    virtual void showCaptionedError(const QString& caption, const QString& message) {
        (void)caption;
        showError(message);
    }
};

} // namespace quorra
