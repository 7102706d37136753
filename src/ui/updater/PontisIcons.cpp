#include "ui/updater/PontisIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quorra {

QIcon PontisIcon(int frame) {
    constexpr int size = 64;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), 6));
    painter.setBrush(QColor(0xe8, 0xf0, 0xfa));
    painter.drawEllipse(QRectF(5, 5, size - 10, size - 10));

    QPainterPath arrow;
    arrow.moveTo(26, 14);
    arrow.lineTo(38, 14);
    arrow.lineTo(38, 32);
    arrow.lineTo(47, 32);
    arrow.lineTo(32, 49);
    arrow.lineTo(17, 32);
    arrow.lineTo(26, 32);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x4e, 0x8c));
    painter.drawPath(arrow);

    if (frame > 0) {
        painter.setPen(QPen(QColor(0xf2, 0x9f, 0x05), 7, Qt::SolidLine, Qt::RoundCap));
        const int start = 90 * 16 - (frame % kPontisIconFrames) * 45 * 16;
        painter.drawArc(QRectF(5, 5, size - 10, size - 10), start, -60 * 16);
    }
    return QIcon(pixmap);
}

} // namespace quorra
