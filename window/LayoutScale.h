#pragma once

#include <QSizeF>

// The window is drawn in twips for captions of 8 points beside a desktop font of 9 points, the
// size Qt gives applications on this platform when the desktop sets none.
constexpr double kDrawnCaptionPoints = 8.0;
constexpr double kDefaultDesktopFontPoints = 9.0;

// How many times larger than drawn the window is laid out, text and places alike: in proportion
// to a desktop font larger than the default (never smaller than drawn), then shrunk as far as
// needed for the whole window, `drawn` in pixels, to fit the screen's free area, so every
// control stays in reach when the screen is small or scaled up.
double LayoutFactor(double desktopFontPoints, QSizeF drawn, QSizeF available);
