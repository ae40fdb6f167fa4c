#pragma once

// What an independent reader finds in a PDF the program wrote: the text as poppler's pdftotext
// lays it out, the page count, a page drawn as a picture, and the QR codes a picture holds
// (zbarimg).

#include <QString>
#include <QStringList>

namespace testsupport {

enum class PdfLayout {
    Layout,   // the columns kept where they stand on the page (pdftotext -layout)
    Reading,  // in reading order, as pdftotext gives it without options
};

// The text of the pages from `first` to `last` (0: to the end); empty when it cannot be read.
QString PdfText(const QString& pdf, int first = 1, int last = 0, PdfLayout layout = PdfLayout::Layout);
QString PdfText(const QString& pdf, PdfLayout layout);

// The number of pages, 0 when the file cannot be read.
int PdfPageCount(const QString& pdf);

// One page drawn as the PNG file <base>.png at the resolution given; true when it was written.
bool PdfPagePng(const QString& pdf, int page, const QString& base, int dpi = 80);

// The texts of the QR codes a picture holds, as zbarimg decodes them.
QStringList QrCodesOf(const QString& picture);

} // namespace testsupport
