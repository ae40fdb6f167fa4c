#pragma once

// The demo company's documents printed with the report files that ship: the program's connection
// on a fresh copy of the demo database, the shipped report files in the program folder (which is
// the report folder), and the prints going to PDF files that the tests read back.

#include "documents/printing/tests/PrintingFixture.h"

#include "documents/printing/DatosComprobante.h"
#include "documents/printing/ImprimirComprobante.h"

#include <QRegularExpression>

namespace printingtest {

inline QString CarpetaReportesFuente() { return QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports/"); }

// Every report file and fragment that ships, copied into the program folder.
inline void CopiarReportes()
{
    testsupport::CopyFiles(CarpetaReportesFuente(), CarpetaPrograma(), true);
}

// The decoded texts of the QR codes of a PDF's first page, as an independent reader finds them
// (zbarimg of Debian's zbar-tools on the page drawn at 300 dpi).
inline QStringList CodigosQR(const QString& pdf)
{
    const QString png = pdf + QStringLiteral("-qr");
    if (!testsupport::PdfPagePng(pdf, 1, png, 300))
        return {};
    return testsupport::QrCodesOf(png + QStringLiteral(".png"));
}

// When the environment names a folder (REPORTES_CAPTURAS), the first page of a PDF is drawn into
// it as a PNG picture, to look at the layouts.
inline void Captura(const QString& pdf, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("REPORTES_CAPTURAS");
    if (carpeta.isEmpty())
        return;
    QDir().mkpath(carpeta);
    testsupport::PdfPagePng(pdf, 1, QDir(carpeta).filePath(nombre), 110);
}

// The demo company on a fresh database, opened by the program as ADMIN on the fixed machine
// ESTACION1 / operador, with the shipped report files and the real report runner behind a
// recorder.
// One copy of a document printed to a PDF file (replaced when there) through the real report
// runner, with the layout of `clave`, the formulas given and the copies named by `copias`.
inline void ImprimirComprobanteEnPdf(const QString& pdf, const QString& tc, const QString& id, const QString& clave,
                                     const QStringList& formulas, const QString& copias)
{
    QFile::remove(pdf);
    report::DLL_Print& p = report::gDllPrint();
    p.AsignarPropiedad(QStringLiteral("PrintFileName"), pdf);
    p.AsignarPropiedad(QStringLiteral("PrintFileType"), 31);
    QStringList orden{QString()};
    QString seleccion;
    int destino = p.DestinoArchivo();
    bool contable = false;
    printing::ImprimirComprobante(tc, id, QStringLiteral("0"), clave, orden, seleccion, formulas, destino, false, QString(),
                                  copias, contable, true);
}

class DemoTest : public PrintingTest {
protected:
    void SetUp() override
    {
        Preparar(testdb::demoScript() + extraSql(),
                 {QStringLiteral("*.rpt"), QStringLiteral("*.RPT"), QStringLiteral("*.rpti"), QStringLiteral("*.pdf")});
        CopiarReportes();
        grabador.reenviar = true;
    }

    void TearDown() override { Terminar(); }

    QString extraSql() const override { return {}; }

    // The document's rows built as the send dialog builds them, then one copy printed to a PDF
    // file with its own layout; the PDF's path (empty when nothing was written).
    QString ImprimirPdf(const QString& tc, const QString& id, const QString& cuenta = {}, const QString& clave = {})
    {
        QStringList formulas{QString()};
        if (!printing::PrepararDatosComprobante(tc, id, cuenta, formulas))
            return {};
        const QString pdf = CarpetaPrograma() + tc + QLatin1Char('_') + id + QStringLiteral(".pdf");
        ImprimirComprobanteEnPdf(pdf, tc, id, clave.isEmpty() ? tc : clave, formulas,
                                 printing::EsRecibo(tc) ? QString() : QStringLiteral("Todos"));
        return QFileInfo::exists(pdf) ? pdf : QString();
    }
};

// A text's lines with their runs of blanks made one, for searching in what pdftotext lays out.
inline QString Compacto(const QString& texto)
{
    QString t = texto;
    t.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return t;
}

} // namespace printingtest
