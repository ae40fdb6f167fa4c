#pragma once

#include "platform/report/PageModel.h"

#include <QFont>
#include <QRawFont>

class QPainter;

namespace report {

// The QFont of a font description for a painter whose units are points on a device of `dpi` dots per inch.
QFont fontFor(const FontSpec& fs, double dpi);

// Paints one page in points from its top-left corner; the caller has scaled the painter so that
// one unit is one point on a device of `dpi` (the PDF writer, a printer, an image).
void paintPage(QPainter& painter, const DocumentInfo& info, const Page& page, int pageCount, double dpi);

} // namespace report

namespace report {

// Glyph advances of a font, cached, in points: one-line texts are measured and drawn from them,
// with no text layout on the way. False when the font has no glyph for a character (the caller
// then goes the long way, with font fallback).
bool glyphWidth(const FontSpec& fs, const QString& text, double* width);
double glyphLineHeight(const FontSpec& fs);
// The font the glyph measures come from (its tables tell which file it is).
QRawFont glyphRawFont(const FontSpec& fs);
double glyphAscent(const FontSpec& fs);
// Draws a measured one-line text at the baseline point, in points.
bool drawGlyphs(QPainter& painter, const FontSpec& fs, const QPointF& baseline, const QString& text);

} // namespace report
