#pragma once

#include "platform/report/SavedReport.h"

class QIODevice;

namespace report {

struct ChunkedPdfOptions {
    int pagesPerChunk = 0;  // 0: the default size
    int workers = 0;        // 0: as many as the machine has cores, up to the default limit
};

// The PDF of pages `first`..`last` (1-based) of a saved report: runs of pages are drawn by libharu
// on worker threads, each run into a PDF of its own in memory, and this thread writes the runs into
// `out` as they come, one document whose fonts (and repeated pictures) are written once. Memory
// holds a few runs at a time, never the document.
//
// Draws what paintPage draws, at the same places, with the same fonts embedded (TrueType files,
// Windows-1252 encoded so that the text reads back as printed). Returns false when a page holds
// anything this road cannot draw the same way (a character outside Windows-1252 or missing from
// its font, a font that is not a TrueType file, a picture libharu does not take): what was
// written to `out` is then to be dropped and the document painted with Qt. A write to `out` that
// fails throws (std::runtime_error): that is the export's failure, not a reason to draw it again.
bool writeChunkedPdf(SavedReportReader& src, int first, int last, QIODevice& out, const ChunkedPdfOptions& options = {});

} // namespace report
