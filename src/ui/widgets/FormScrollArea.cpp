#include "ui/widgets/FormScrollArea.h"

#include <QScrollBar>

namespace quorra {

FormScrollArea::FormScrollArea(QWidget* parent)
    : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Tab goes from field to field, and the area scrolls to the field that takes the focus.
    setFocusPolicy(Qt::NoFocus);
}

QSize FormScrollArea::sizeHint() const {
    if (widget() == nullptr)
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
}

} // namespace quorra
