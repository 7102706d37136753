#include "ui/widgets/PieGauge.h"

#include <QPainter>
#include <algorithm>

namespace quorra {

namespace {

constexpr int kSide = 132;
constexpr qreal kRingShare = 0.18; // ring thickness against the diameter

} // namespace

PieGauge::PieGauge(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

int PieGauge::percent() const {
    if (m_maximum <= 0)
        return 0;
    return static_cast<int>(static_cast<qint64>(std::clamp(m_value, 0, m_maximum)) * 100 /
                            m_maximum);
}

void PieGauge::setMaximum(int maximum) {
    m_maximum = std::max(maximum, 0);
    update();
}

void PieGauge::setValue(int value) {
    m_value = std::clamp(value, 0, m_maximum);
    update();
}

QSize PieGauge::sizeHint() const {
    return {kSide, kSide};
}

QSize PieGauge::minimumSizeHint() const {
    return {kSide / 2, kSide / 2};
}

void PieGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The active colours also while disabled: the gauge is what moves during a calculation.
    const QPalette& colours = palette();
    const QColor track = colours.color(QPalette::Active, QPalette::Midlight);
    const QColor fill = colours.color(QPalette::Active, QPalette::Highlight);
    const QColor text = colours.color(QPalette::Active, QPalette::WindowText);

    const int side = std::min(width(), height()) - 2;
    const qreal ring = side * kRingShare;
    const QRectF outer((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    const QRectF middle = outer.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2);

    QPen pen(track, ring, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.drawEllipse(middle);
    if (m_maximum > 0 && m_value > 0) {
        pen.setColor(fill);
        painter.setPen(pen);
        // Qt counts sixteenths of a degree, counter-clockwise from three o'clock.
        const int span = static_cast<int>(-360.0 * 16 * m_value / m_maximum);
        painter.drawArc(middle, 90 * 16, span);
    }

    QFont font = this->font();
    font.setPixelSize(std::max(10, side / 5));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(outer, Qt::AlignCenter, QStringLiteral("%1%").arg(percent()));
}

} // namespace quorra
