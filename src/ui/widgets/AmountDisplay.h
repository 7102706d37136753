#pragma once

#include <QLineEdit>

namespace quorra {

// A read-only amount of a window's summary, right-aligned. It is never cut: its size hints
// grow with the text, so the layout widens it, and the text is shown from its first digit
// with the whole amount in the tooltip should the window still be too narrow.
class AmountDisplay : public QLineEdit {
    Q_OBJECT
public:
    explicit AmountDisplay(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    int widthFor(const QString& text) const;
};

} // namespace quorra
