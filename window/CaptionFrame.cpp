#include "window/CaptionFrame.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

CaptionFrame::CaptionFrame(const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {}

QRect CaptionFrame::TitleRect() const {
    const QFontMetrics metrics(font());
    const int indent = metrics.averageCharWidth();
    return {indent, 0, metrics.horizontalAdvance(title()), metrics.height()};
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect titleRect = TitleRect();
    if (!title().isEmpty()) {
        const int gap = titleRect.height() / 4;
        painter.setClipRegion(QRegion(rect()) - titleRect.adjusted(-gap, 0, gap, 0));
    }
    // An etched line drawn here, not the style's group box frame: styles place that frame below
    // the title's height, whatever rectangle they are given.
    qDrawShadeRect(&painter, rect().adjusted(0, titleRect.height() / 2, 0, 0), palette(), true, 1,
                   0);
    painter.setClipping(false);
    style()->drawItemText(&painter, titleRect, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}
