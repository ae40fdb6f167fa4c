#pragma once

#include "platform/report/SavedReport.h"

#include <QString>

#include <functional>

class QPrinter;

namespace report {

struct PrinterChoice {
    QString name;        // empty: the default printer
    int copies = 1;
    int fromPage = 0;    // 1-based; 0 = from the first
    int toPage = 0;      // 0 = to the last
    QString outputFile;  // prints into a PDF file instead (tests, and where no printer exists)
};

// Prints the pages on a printer (CUPS on Linux). A named printer that does not exist gives way to
// the default printer (and a line in the log); no printer at all is VbError 20540.
void printPages(SavedReportReader& src, const PrinterChoice& choice);

// The printer dialog shown before printing when the caller asks for it: true to print, with the
// printer, copies and page range chosen on `printer`. Tests install their own.
using PrinterDialog = std::function<bool(QPrinter& printer)>;
void setPrinterDialog(PrinterDialog dialog);  // empty: back to the Qt dialog
bool askPrinter(QPrinter& printer);

// Paints the pages on a printer already set up.
void printOn(QPrinter& printer, SavedReportReader& src, int fromPage, int toPage);

} // namespace report
