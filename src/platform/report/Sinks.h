#pragma once

#include "platform/report/SavedReport.h"

#include <QString>

namespace report {

// Export formats, by the numbers the callers pass as "PrintFileType" or to the export.
enum FileFormat {
    kFormatSaved = 7,         // saved report (our own container of the rendered pages)
    kFormatRtf = 15,          // Rich Text Format
    kFormatHtml = 22,         // HTML page
    kFormatSpreadsheet = 25,  // spreadsheet (SpreadsheetML 2003, opened by LibreOffice and Excel)
    kFormatPdf = 31,          // PDF
};

bool isKnownFormat(int format);

// Each writer builds the whole file beside the destination and renames it into place, so that a
// failure leaves no partial file; VbError 20530 names the file and the reason. Pages from
// `fromPage` to `toPage` (1-based, 0 = to the end) for the page formats.
// The PDF is drawn by libharu in runs of pages on worker threads (ChunkedPdf.h); a report holding
// what that road cannot draw as the painter does goes through writeQtPdf instead.
void writePdf(SavedReportReader& src, const QString& destination, int fromPage = 1, int toPage = 0);
// The PDF painted page by page by Qt's PDF writer: the fallback, and the measure the fast road is
// compared with.
void writeQtPdf(SavedReportReader& src, const QString& destination, int fromPage = 1, int toPage = 0);
void writeHtml(SavedReportReader& src, const QString& destination);
void writeRtf(SavedReportReader& src, const QString& destination);
void writeSpreadsheet(SavedReportReader& src, const QString& destination);

// A saved report (or any finished page store) written in another format; 7 copies it.
void exportPages(SavedReportReader& src, const QString& destination, int format);

// The export of a saved report file to another format without the database (31 = PDF).
// VbError 53 when the saved report is missing, 20504 when it is not a saved report, 20531 for an
// unknown format, 20530 when the destination cannot be written.
void exportSavedReport(const QString& savedReport, const QString& destination, int format);

} // namespace report
