/*
 * Paints the window icon in code, once for each size, so no image file is needed.
 */
#include "window/WindowIcon.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap DrawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing uses a grid of 16 units; at size 32 each unit, pen widths included, becomes 2
    // pixels.
    painter.scale(size / 16.0, size / 16.0);
    painter.setPen(QPen(QColor(40, 60, 110), 1));
    painter.setBrush(QColor(250, 250, 240));
    painter.drawRect(QRectF(2.5, 1.5, 10, 13));
    painter.setPen(QPen(QColor(120, 130, 150), 1));
    // Four lines, at 4.5, 7, 9.5 and 12.
    for (double y = 4.5; y < 13; y += 2.5) {
        painter.drawLine(QPointF(4.5, y), QPointF(10.5, y));
    }
    painter.setPen(QPen(QColor(210, 80, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 12), QPointF(14, 6));
    return pixmap;
}

} // namespace

// QPixmap needs a QGuiApplication, so call this only once the application object exists.
QIcon WindowIcon() {
    QIcon icon;
    icon.addPixmap(DrawIcon(16));
    icon.addPixmap(DrawIcon(32));
    return icon;
}
