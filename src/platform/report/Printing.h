#pragma once

#include "platform/maker/DialogoComun.h"
#include "platform/report/SavedReport.h"

#include <QString>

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

// The printer dialog of the maker's library (DialogoComun.MostrarImpresora) proposing the
// choice's printer, copies and page range; false when the operator cancelled, else the choice
// holds what was chosen.
bool askPrinter(PrinterChoice& choice);

// The printers of the printing system (CUPS on Linux) and its default one.
maker::ListaImpresoras systemPrinters();
// Gives the library's printer dialog the system's printers. A list the program installed before
// is kept. Runs by itself when the first DLL_Print is made.
void installPrinterList();

// Paints the pages on a printer already set up.
void printOn(QPrinter& printer, SavedReportReader& src, int fromPage, int toPage);

} // namespace report
