#pragma once

#include "platform/report/SavedReport.h"

class QIODevice;

namespace report {

struct ChunkedPdfOptions {
    int pagesPerChunk = 0;  // 0: the default size
    int workers = 0;        // 0: as many as the machine has cores, up to the default limit
};

// The PDF of pages `first`..`last` (1-based) of a saved report: runs of pages are drawn by libharu
// on worker threads, each run into a file of its own, and the runs are joined into `out` with
// qpdf, which copies their compressed streams as they are. Memory holds a few runs at a time,
// never the document.
//
// Draws what paintPage draws, at the same places, with the same fonts embedded (TrueType files,
// Windows-1252 encoded so that the text reads back as printed). Returns false, with nothing
// written to `out`, when a page holds anything this road cannot draw the same way (a character
// outside Windows-1252 or missing from its font, a font that is not a TrueType file, a picture
// that does not decode): the caller then paints the document with Qt.
bool writeChunkedPdf(SavedReportReader& src, int first, int last, QIODevice& out, const ChunkedPdfOptions& options = {});

} // namespace report
