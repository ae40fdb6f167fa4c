#pragma once

// The demo company's documents printed with the report files that ship: the program's connection
// on a fresh copy of the demo database, the shipped report files in the program folder (which is
// the report folder), and the prints going to PDF files that the tests read back.

#include "documents/printing/tests/PrintingFixture.h"

#include "documents/printing/DatosComprobante.h"
#include "documents/printing/ImprimirComprobante.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace printingtest {

inline QString CarpetaReportesFuente() { return QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports/"); }

// Every report file and fragment that ships, copied into the program folder.
inline void CopiarReportes()
{
    QDirIterator it(CarpetaReportesFuente(), QDir::Files);
    while (it.hasNext()) {
        const QString origen = it.next();
        const QString destino = CarpetaPrograma() + QFileInfo(origen).fileName();
        QFile::remove(destino);
        QFile::copy(origen, destino);
    }
}

// The decoded texts of the QR codes of a PDF's first page, as an independent reader finds them
// (zbarimg of Debian's zbar-tools on the page drawn at 300 dpi).
inline QStringList CodigosQR(const QString& pdf)
{
    const QString png = pdf + QStringLiteral("-qr");
    QProcess dibujo;
    dibujo.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png});
    if (!dibujo.waitForFinished(60000) || dibujo.exitCode() != 0)
        return {};
    QProcess lector;
    lector.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), png + QStringLiteral(".png")});
    if (!lector.waitForFinished(60000))
        return {};
    return QString::fromUtf8(lector.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// When the environment names a folder (REPORTES_CAPTURAS), the first page of a PDF is drawn into
// it as a PNG picture, to look at the layouts.
inline void Captura(const QString& pdf, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("REPORTES_CAPTURAS");
    if (carpeta.isEmpty())
        return;
    QDir().mkpath(carpeta);
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                         QDir(carpeta).filePath(nombre)});
    p.waitForFinished(60000);
}

// The demo company on a fresh database, opened by the program as ADMIN on the fixed machine
// ESTACION1 / operador, with the shipped report files and the real report runner behind a
// recorder.
class DemoTest : public testdb::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        cerrarBase();
        for (const QString& viejo : QDir(CarpetaPrograma()).entryList(
                 {QStringLiteral("*.rpt"), QStringLiteral("*.RPT"), QStringLiteral("*.rpti"), QStringLiteral("*.pdf")},
                 QDir::Files))
            QFile::remove(CarpetaPrograma() + viejo);
        QFile demo(QStringLiteral(REPORTES_SOURCE_DIR "/db/demo.sql"));
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        base = testdb::makeTestDatabase(QString::fromUtf8(demo.readAll()) + extraSql());
        data::hooks().nombrePrograma = [] { return QStringLiteral("REPORTES"); };
        data::DB_Dll& db = data::gDB();
        db.gLogErr = CarpetaPrograma() + QStringLiteral("QXERR.LOG");
        testdb::openAsAdmin(db, base, QStringLiteral("Clave#9"));
        ASSERT_TRUE(db.gOpenFlag);
        directo = base.open();
        app::gUsuarioAux = kEstacion;
        app::gClaveEstacion = kEstacion;
        app::gConexionReportes = QStringLiteral("DSN=") + base.name + QStringLiteral("; UID=sa; PWD=Clave#9");
        report::DLL_Print& p = report::gDllPrint();
        p.pPathSistema = CarpetaPrograma();
        p.setDestino(0);
        p.setPrinterOutputFile(QString());
        p.PedirImpresora = false;
        p.FinImpresion(0);
        CopiarReportes();
        grabador.reenviar = true;
        printing::InstalarEjecutor(&grabador);
    }

    void TearDown() override
    {
        printing::InstalarEjecutor(nullptr);
        while (report::PreviewWindow* w = report::lastPreview())
            delete w;
        testdb::closeQuietly(directo);
        cerrarBase();
        data::hooks().nombrePrograma = nullptr;
        app::gUsuarioLogeado.clear();
    }

    virtual QString extraSql() const { return {}; }

    static void cerrarBase()
    {
        data::DB_Dll& db = data::gDB();
        testdb::closeQuietly(db.gCnn);
        db.gOpenFlag = false;
        db.gEsAdmin = false;
        db.gDBName.clear();
        db.gConnString.clear();
    }

    // The document's rows built as the send dialog builds them, then one copy printed to a PDF
    // file with its own layout; the PDF's path (empty when nothing was written).
    QString ImprimirPdf(const QString& tc, const QString& id, const QString& cuenta = {}, const QString& clave = {})
    {
        QStringList formulas{QString()};
        if (!printing::PrepararDatosComprobante(tc, id, cuenta, formulas))
            return {};
        const QString pdf = CarpetaPrograma() + tc + QLatin1Char('_') + id + QStringLiteral(".pdf");
        QFile::remove(pdf);
        report::DLL_Print& p = report::gDllPrint();
        p.AsignarPropiedad(QStringLiteral("PrintFileName"), pdf);
        p.AsignarPropiedad(QStringLiteral("PrintFileType"), 31);
        QStringList orden{QString()};
        QString seleccion;
        int destino = p.DestinoArchivo();
        bool contable = false;
        printing::ImprimirComprobante(tc, id, QStringLiteral("0"), clave.isEmpty() ? tc : clave, orden, seleccion, formulas,
                                      destino, false, QString(), printing::EsRecibo(tc) ? QString() : QStringLiteral("Todos"),
                                      contable, true);
        return QFileInfo::exists(pdf) ? pdf : QString();
    }

    Grabador grabador;
};

// A text's lines with their runs of blanks made one, for searching in what pdftotext lays out.
inline QString Compacto(const QString& texto)
{
    QString t = texto;
    t.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return t;
}

} // namespace printingtest
