#pragma once

#include <QRect>

#include <cmath>

// Control places and sizes are kept in twips (1/1440 inch) and become pixels at the screen's
// logical DPI, so the window keeps its proportions at any scale: 15 twips a pixel at 96 DPI.
class TwipScale {
public:
    explicit TwipScale(double logicalDpi)
        : pixelsPerTwip(logicalDpi / 1440.0) {}

    int Pixels(int twips) const { return int(std::lround(twips * pixelsPerTwip)); }

    QRect Rect(int left, int top, int width, int height) const {
        return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
    }

private:
    double pixelsPerTwip;
};
