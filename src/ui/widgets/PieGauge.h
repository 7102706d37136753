#pragma once

#include <QWidget>

namespace quorra {

// The progress gauge of the main window: a ring that fills clockwise from the top, with the
// percentage in its middle. It keeps its colours while its window is disabled, as the window is
// during a calculation.
class PieGauge : public QWidget {
    Q_OBJECT

public:
    explicit PieGauge(QWidget* parent = nullptr);

    int maximum() const { return m_maximum; }
    int value() const { return m_value; }
    // Whole percent, truncated.
    int percent() const;

    void setMaximum(int maximum);
    void setValue(int value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_maximum = 100;
    int m_value = 0;
};

} // namespace quorra
