/*
 * Scales the layout by desktop font, then caps it by screen.
 */
#include "window/LayoutScale.h"

#include <algorithm>

double LayoutFactor(double desktopFontPoints, QSizeF drawn, QSizeF available) {
    double factor = std::max(1.0, desktopFontPoints / kDefaultDesktopFontPoints);
    // An empty size sets no cap, which avoids dividing by zero.
    if (!drawn.isEmpty() && !available.isEmpty()) {
        factor = std::min(
            {factor, available.width() / drawn.width(), available.height() / drawn.height()});
    }
    return factor;
}
