#pragma once

#include <cmath>

class QFont;
class QString;

namespace ui {

// The one conversion between twips (1440 to the inch) and the logical pixels that Qt lays
// windows out in: 15 twips per pixel, VB's value at 96 dpi. Qt scales logical pixels to the
// screen itself, so the same figure holds on every display.
constexpr int kTwipsPerPixel = 15;

inline int PixelsFromTwips(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double TwipsFromPixels(double pixels) { return pixels * kTwipsPerPixel; }

// Width and height of a text in a font, in twips.
double TextWidthTwips(const QFont& font, const QString& text);
double TextHeightTwips(const QFont& font, const QString& text);

} // namespace ui
