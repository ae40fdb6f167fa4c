#include "platform/report/Printing.h"

#include "platform/report/PagePainter.h"
#include "platform/report/ReportEngine.h"
#include "platform/vb/VbError.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace report {

bool askPrinter(PrinterChoice& choice)
{
    maker::DialogoComun dialog;
    dialog.Impresora(choice.name);
    dialog.Copias(std::max(1, choice.copies));
    dialog.DesdePagina(std::max(0, choice.fromPage));
    dialog.HastaPagina(std::max(0, choice.toPage));
    if (!dialog.MostrarImpresora())
        return false;
    choice.name = dialog.Impresora();
    choice.copies = std::max(1, dialog.Copias());
    choice.fromPage = std::max(0, dialog.DesdePagina());
    choice.toPage = std::max(0, dialog.HastaPagina());
    return true;
}

maker::ListaImpresoras systemPrinters()
{
    maker::ListaImpresoras list;
    list.nombres = QPrinterInfo::availablePrinterNames();
    list.predeterminada = QPrinterInfo::defaultPrinterName();
    return list;
}

void installPrinterList()
{
    maker::ProveedorImpresoras before = maker::EstablecerProveedorImpresoras(systemPrinters);
    if (before)
        maker::EstablecerProveedorImpresoras(std::move(before));
}

void printOn(QPrinter& printer, SavedReportReader& src, int fromPage, int toPage)
{
    const DocumentInfo& info = src.info();
    printer.setPageSize(QPageSize(info.pageSize.width() > info.pageSize.height() ? info.pageSize.transposed() : info.pageSize,
                                  QPageSize::Point, QString(), QPageSize::FuzzyMatch));
    printer.setPageOrientation(info.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
    const int total = src.pageCount();
    int first = fromPage > 0 ? fromPage : (printer.fromPage() > 0 ? printer.fromPage() : 1);
    int last = toPage > 0 ? toPage : (printer.toPage() > 0 ? printer.toPage() : total);
    last = std::min(last, total);
    QPainter painter;
    if (!painter.begin(&printer))
        throw vb::VbError(kErrPrinter, QStringLiteral("No se pudo imprimir en %1").arg(printer.printerName()),
                          QStringLiteral("Reporte"));
    const double dpi = printer.resolution();
    for (int i = first; i <= last; ++i) {
        if (i > first)
            printer.newPage();
        const Page page = src.page(i - 1);
        painter.save();
        painter.scale(dpi / 72.0, dpi / 72.0);
        paintPage(painter, info, page, info.pageCount ? info.pageCount : total, dpi);
        painter.restore();
    }
    painter.end();
}

void printPages(SavedReportReader& src, const PrinterChoice& choice)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!choice.outputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(choice.outputFile);
    } else {
        QPrinterInfo target;
        if (!choice.name.trimmed().isEmpty()) {
            target = QPrinterInfo::printerInfo(choice.name.trimmed());
            if (target.isNull())
                reportLog(QStringLiteral("La impresora %1 no está disponible; se usa la impresora predeterminada").arg(choice.name));
        }
        if (target.isNull())
            target = QPrinterInfo::defaultPrinter();
        if (target.isNull())
            throw vb::VbError(kErrPrinter, QStringLiteral("No hay ninguna impresora instalada"), QStringLiteral("Reporte"));
        printer.setPrinterName(target.printerName());
    }
    printer.setCopyCount(std::max(1, choice.copies));
    printOn(printer, src, choice.fromPage, choice.toPage);
}

} // namespace report
