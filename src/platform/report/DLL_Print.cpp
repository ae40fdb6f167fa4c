#include "platform/report/DLL_Print.h"

#include "platform/ado/OdbcSupport.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Printing.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/Sinks.h"
#include "platform/sys/Folders.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFileInfo>

namespace report {

DLL_Print::DLL_Print()
{
    static const bool printers = (installPrinterList(), true);
    (void)printers;
}

DLL_Print& gDllPrint()
{
    static DLL_Print instance;
    return instance;
}

void DLL_Print::AsignarPropiedad(const QString& name, const QVariant& value)
{
    const QString n = name.trimmed();
    auto number = [&]() { return value.toString().trimmed().toInt(); };
    if (n.compare(QLatin1String("PrintFileName"), Qt::CaseInsensitive) == 0)
        fileName_ = value.toString().trimmed();
    else if (n.compare(QLatin1String("PrintFileType"), Qt::CaseInsensitive) == 0)
        fileType_ = number();
    else if (n.compare(QLatin1String("Copias"), Qt::CaseInsensitive) == 0 || n.compare(QLatin1String("Copies"), Qt::CaseInsensitive) == 0)
        copies_ = std::max(1, number());
    else if (n.compare(QLatin1String("DesdePagina"), Qt::CaseInsensitive) == 0)
        fromPage_ = std::max(0, number());
    else if (n.compare(QLatin1String("HastaPagina"), Qt::CaseInsensitive) == 0)
        toPage_ = std::max(0, number());
    else
        reportLog(QStringLiteral("DLL_Print: propiedad desconocida %1").arg(n));
}

void DLL_Print::AsignarFormulas(const QStringList& formulas, int /*position*/)
{
    for (const QString& f : formulas)
        if (!f.trimmed().isEmpty())
            assigned_ << f;
}

void DLL_Print::FinImpresion(int)
{
    assigned_.clear();
    params_.clear();
    fromPage_ = toPage_ = 0;
}

void DLL_Print::Finalizar(int code) { FinImpresion(code); }

bool DLL_Print::Imprimir(const QString& report, const QStringList& sortFields, const QString& selection, const QString& connect,
                         const QVariant& f1, const QVariant& f2, const QVariant& f3, const QVariant& f4, const QVariant& f5,
                         const QString& s1, const QString& s2, const QString& s3)
{
    return Imprimir(report, sortFields, selection, connect, QVariantList{f1, f2, f3, f4, f5}, s1, s2, s3);
}

bool DLL_Print::Imprimir(const QString& report, const QStringList& sortFields, const QString& selection, const QString& connect,
                         const QVariantList& formulas, const QString& s1, const QString& s2, const QString& s3)
{
    lastError_ = 0;
    lastMessage_.clear();
    const QString title = QStringLiteral("Aviso al operador");
    try {
        QString folder = pPathSistema.trimmed();
        if (folder.isEmpty())
            throw vb::VbError(kErrReportFile, QStringLiteral("Se debe informar la Variable pPathSistema$ del Control DLL_Print"),
                              QStringLiteral("Reporte"));
        folder.replace('\\', '/');
        PrintRequest req;
        req.report = report;
        req.sortFields = sortFields;
        req.selection = selection;
        req.connect = connect;
        req.formulas = assigned_;
        for (const QVariant& f : formulas)
            if (f.isValid() && !f.isNull() && !f.toString().trimmed().isEmpty())
                req.formulas << f.toString();
        req.parameters = params_;
        for (const QString& s : {s1, s2, s3})
            if (!s.trimmed().isEmpty())
                req.subreports << s.trimmed();

        // Check the output before the work, so that a bad path fails at once and writes nothing.
        if (destino_ == DestinoArchivo()) {
            if (fileName_.isEmpty())
                throw vb::VbError(kErrOutput, QStringLiteral("No se informó el archivo de salida del reporte %1").arg(report),
                                  QStringLiteral("Reporte"));
            if (!isKnownFormat(fileType_))
                throw vb::VbError(kErrFormat, QStringLiteral("Tipo de archivo desconocido para el reporte %1: %2").arg(report).arg(fileType_),
                                  QStringLiteral("Reporte"));
            if (!QFileInfo(QFileInfo(fileName_).absolutePath()).isDir())
                throw vb::VbError(kErrOutput,
                                  QStringLiteral("No se pudo escribir el archivo %1: la carpeta no existe").arg(fileName_),
                                  QStringLiteral("Reporte"));
        }

        PrinterChoice choice;
        choice.name = impresora();
        choice.copies = copies_;
        choice.fromPage = fromPage_;
        choice.toPage = toPage_;
        choice.outputFile = printerOutput_;
        // The operator chooses before the work starts, so that a cancel costs nothing.
        if (destino_ == DestinoImpresora() && PedirImpresora && !askPrinter(choice)) {
            lastError_ = kErrCancelled;
            lastMessage_ = QStringLiteral("El usuario ha cancelado el reporte");
            reportLog(QStringLiteral("Reporte %1: el usuario canceló la impresión").arg(report));
            return false;
        }

        RunResult run = runReport(req, folder);
        switch (destino_) {
        case 0: {
            auto* w = new PreviewWindow(std::move(run.pages));
            w->show();
            break;
        }
        case 1: {
            SavedReportReader reader(run.pages->path());
            printPages(reader, choice);
            break;
        }
        case 2: {
            if (fileType_ == kFormatSaved) {
                run.pages->commitTo(fileName_);
            } else {
                SavedReportReader reader(run.pages->path());
                exportPages(reader, fileName_, fileType_);
            }
            break;
        }
        case 3: {
            QString file = fileName_;
            int type = fileType_;
            if (file.isEmpty() || !isKnownFormat(type)) {
                file = sys::privateTempFolder() + '/' + run.info.code + QStringLiteral(".pdf");
                type = kFormatPdf;
            }
            if (type == kFormatSaved) {
                run.pages->commitTo(file);
            } else {
                SavedReportReader reader(run.pages->path());
                exportPages(reader, file, type);
            }
            if (email_)
                email_(file, run.info.title);
            else
                reportLog(QStringLiteral("El reporte %1 quedó en %2 para enviar").arg(run.info.code, file));
            break;
        }
        default:
            reportLog(QStringLiteral("DLL_Print: destino desconocido %1; el reporte %2 no se imprimió").arg(destino_).arg(report));
            return false;
        }
        return true;
    } catch (const vb::VbError& e) {
        // Whatever a driver put in its text, the password of the connect string stays out.
        const QString text = ado::hidePassword(maskConnectString(e.Description), parseConnectString(connect).password);
        lastError_ = e.Number;
        lastMessage_ = text;
        reportLog(QStringLiteral("Reporte %1: error %2: %3").arg(report).arg(e.Number).arg(text));
        if (e.Number == kErrCancelled)
            ui::MsgBox(text, ui::vbInformation);
        else
            ui::MsgBox(text, ui::vbCritical, title);
        return false;
    }
}

} // namespace report
