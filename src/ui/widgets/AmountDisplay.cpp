#include "ui/widgets/AmountDisplay.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace quorra {

namespace {

// The widest amount of a claim the fields are sized for at least.
const QString& TypicalWidest() {
    static const QString text = QStringLiteral("000.000.000,00");
    return text;
}

} // namespace

AmountDisplay::AmountDisplay(QWidget* parent)
    : QLineEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        setToolTip(text);
        updateGeometry();
        // Should the field still be narrower than the text, its start shows, not its end.
        setCursorPosition(0);
    });
}

int AmountDisplay::widthFor(const QString& text) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int textWidth = fontMetrics().horizontalAdvance(text) + 2 * 4;
    return style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, 0), this)
        .width();
}

QSize AmountDisplay::minimumSizeHint() const {
    QSize size = QLineEdit::minimumSizeHint();
    size.setWidth(std::max(widthFor(text()), widthFor(TypicalWidest())));
    return size;
}

QSize AmountDisplay::sizeHint() const {
    QSize size = QLineEdit::sizeHint();
    size.setWidth(minimumSizeHint().width());
    return size;
}

} // namespace quorra
