#pragma once

#include "platform/report/PageModel.h"

#include <QFont>

class QPainter;

namespace report {

// The font of a spec for a painter whose units are points on a device of `dpi` dots per inch.
QFont fontFor(const FontSpec& spec, double dpi);

// Paints one page in points from its top-left corner; the caller has scaled the painter so that
// one unit is one point on a device of `dpi` (the PDF writer, a printer, an image).
void paintPage(QPainter& painter, const DocumentInfo& info, const Page& page, int pageCount, double dpi);

} // namespace report
