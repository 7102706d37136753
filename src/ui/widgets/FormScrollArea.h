#pragma once

#include <QScrollArea>

namespace quorra {

// A form that scrolls only when the window is too small for it. Unlike a plain scroll area,
// which asks for a few hundred pixels whatever it holds, it asks for its form's whole height
// and takes no more, so a tall window shows the form as it is, with nothing stretched.
class FormScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FormScrollArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;
};

} // namespace quorra
