// The pages of the document layouts: each family of documents of the demo company built as the
// send dialog builds it and printed with its own layout, and the other layouts of the report
// choices (stock, purchases, withholdings, work orders, commissions, production, kitchen, entries
// with cost centres) through the report runner as the print job hands them over; compared whole
// with their references. Documents need customers, articles, authorisations and the report
// choices of a real company, which the demo company has and the golden ledger has not.
#include "Golden.h"

#include "documents/printing/tests/DemoFixture.h"

#include "platform/report/Sinks.h"

#include <QFile>

namespace {

class PaginasDeDocumentos : public printingtest::DemoTest {
protected:
    void SetUp() override
    {
        maquina.clock = QDateTime(QDate(2025, 10, 1), QTime(9, 0));
        printingtest::DemoTest::SetUp();
    }

    // The saved report a print to a file of type 7 leaves, read back as the text of its pages.
    static QString Paginas(const QString& archivo)
    {
        EXPECT_TRUE(QFileInfo::exists(archivo)) << report::gDllPrint().ultimoMensaje().toStdString();
        // With REPORTES_CAPTURAS naming a folder the first page is also drawn there, to look at it.
        if (QFileInfo::exists(archivo) && !qEnvironmentVariable("REPORTES_CAPTURAS").isEmpty()) {
            const QString pdf = archivo + QStringLiteral(".pdf");
            report::exportSavedReport(archivo, pdf, 31);
            printingtest::Captura(pdf, QFileInfo(archivo).completeBaseName());
        }
        return QFileInfo::exists(archivo) ? golden::TextoDePaginas(archivo) : QString();
    }
    // Saved apart from the report files: the program folder is the report folder, where a saved
    // "TK.RPT" would take the place of the layout TK.rpt for the next print.
    static QString Guardado(const QString& nombre)
    {
        const QString carpeta = printingtest::CarpetaPrograma() + QStringLiteral("paginas/");
        QDir().mkpath(carpeta);
        const QString archivo = carpeta + nombre + QStringLiteral(".RPT");
        QFile::remove(archivo);
        report::DLL_Print& p = report::gDllPrint();
        p.AsignarPropiedad(QStringLiteral("PrintFileName"), archivo);
        p.AsignarPropiedad(QStringLiteral("PrintFileType"), 7);
        p.setDestino(p.DestinoArchivo());
        return archivo;
    }
};

TEST_F(PaginasDeDocumentos, CadaFamiliaConSuFormulario)
{
    const struct {
        const char* tc;
        const char* id;
        const char* cuenta;
        const char* referencia;
    } casos[] = {
        {"FC", "000200000086A", "", "FC-A"},          {"FC", "000200000001B", "", "FC-B"},
        {"NC", "000100000008A", "", "NC-A"},          {"CB", "000100000004X", "", "CB-X"},
        {"OPG", "000100000002X", "2110101008", "OPG-X"}, {"OT", "000100000001X", "", "OT-X"},
        {"PR", "000100000001X", "", "PR-X"},          {"RM", "000200000001R", "", "RM-R"},
        {"FP", "000100000001X", "", "FP-X"},          {"NP", "000200000001X", "", "NP-X"},          {"CBCT", "000200000001X", "", "CB-X-contado"},
        {"CBFP", "000100000001X", "", "CB-X-proforma"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.referencia);
        const QString tc = QString::fromLatin1(c.tc), id = QString::fromLatin1(c.id);
        QStringList formulas{QString()};
        ASSERT_TRUE(printing::PrepararDatosComprobante(tc, id, QString::fromLatin1(c.cuenta), formulas));
        const QString archivo = Guardado(QString::fromLatin1(c.referencia));
        QStringList orden{QString()};
        QString seleccion;
        int destino = report::gDllPrint().DestinoArchivo();
        bool contable = false;
        printing::ImprimirComprobante(tc, id, QStringLiteral("0"), tc, orden, seleccion, formulas, destino, false, QString(),
                                      printing::EsRecibo(tc) ? QString() : QStringLiteral("Todos"), contable, true);
        const QString texto = Paginas(archivo);
        ASSERT_FALSE(texto.isEmpty());
        golden::CompararConReferencia(QString::fromLatin1(c.referencia), texto);
        EXPECT_EQ(boxes.count(), 0);
    }
}

TEST_F(PaginasDeDocumentos, LosOtrosFormulariosDeLasElecciones)
{
    const struct {
        const char* reporte;
        const char* seleccion;
    } casos[] = {
        {"STK5", "{V_MV_STOCK.TC} = 'STK5' AND {V_MV_STOCK.IDCOMPROBANTE} = '000100000001X'"},
        {"CpteCompras", "{C_MV_CPTE.IDCOMPROBANTE} = '000300002406A' AND {C_MV_CPTE.TC} = 'FCC'"},
        {"FCC", "{C_MV_CPTE.IDCOMPROBANTE} = '000300002406A' AND {C_MV_CPTE.TC} = 'FCC'"},
        {"RETIGAN", "{V_MV_CPTE.TC} = 'OPG' AND {V_MV_CPTE.IDCOMPROBANTE} = '000100000003X'"},
        {"RETSUSS", "{V_MV_CPTE.TC} = 'OPG' AND {V_MV_CPTE.IDCOMPROBANTE} = '000100000010X'"},
        {"RP_MV_3ros", "({v_mv_cpte.tc} = 'OT')"},
        {"RP_Liq_Com", "{V_MV_CPTE.TC} = 'OT'"},
        {"OP", "{V_MV_CPTE.TC} = 'NP'"},
        {"COMANDA_COCINA", "{V_MV_CPTE.TC} = 'NP'"},
        {"COMANDA", "{V_MV_CPTE.TC} = 'NP'"},
        {"COMANDA_BAR", "{V_MV_CPTE.TC} = 'NP'"},
        {"COMANDA_BAR2", "{V_MV_CPTE.TC} = 'NP'"},
        {"STK5CLIENTE", "{V_MV_STOCK.TC} = 'STK5' AND {V_MV_STOCK.IDCOMPROBANTE} = '000100000001X'"},
        {"AsientoCCosto", "{MV_ASIENTOS.TC} = 'AS' AND {MV_ASIENTOS.MES_OPERATIVO} = 9 AND {MV_ASIENTOS.PERIODO} = 2"},
        {"AsientoSueldosCC", "{MV_ASIENTOS.TC} = 'AS' AND {MV_ASIENTOS.MES_OPERATIVO} = 9 AND {MV_ASIENTOS.PERIODO} = 2"},
    };
    report::DLL_Print& p = report::gDllPrint();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.reporte);
        const QString archivo = Guardado(QString::fromLatin1(c.reporte));
        p.AsignarFormulas({QStringLiteral("NombreEmpresa = 'Distribuidora del Plata S.A.'"),
                           QStringLiteral("EMPRESA = 'Distribuidora del Plata S.A.'"),
                           QStringLiteral("Empresa='Distribuidora del Plata S.A.'"), QStringLiteral("CUIT= 'CUIT:30-71482537-9'")});
        const bool impreso = p.Imprimir(QString::fromLatin1(c.reporte), {QString()}, QString::fromUtf8(c.seleccion),
                                        app::gConexionReportes, QVariantList{});
        p.FinImpresion(30);
        ASSERT_TRUE(impreso) << p.ultimoMensaje().toStdString();
        const QString texto = Paginas(archivo);
        ASSERT_FALSE(texto.isEmpty());
        golden::CompararConReferencia(QString::fromLatin1(c.reporte), texto);
    }
}

// The demo company with the documents it does not have of its own (DocumentosExtra.sql): the other
// letters and types of sales, purchases, stock and payments, each printed with the layout the
// program chooses for it.
class PaginasDeDocumentosAgregados : public PaginasDeDocumentos {
protected:
    QString extraSql() const override
    {
        QFile archivo(QStringLiteral(REPORTES_SOURCE_DIR "/tests/golden/DocumentosExtra.sql"));
        EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << archivo.fileName().toStdString();
        return QString::fromUtf8(archivo.readAll());
    }

    // One copy of a document built as the send dialog builds it (from the rows of `preparado`, the
    // type whose data the print reads) and printed under the type and report key given.
    void Comparar(const char* tc, const char* id, const char* clave, const char* preparado, const char* referencia,
                  const char* cuenta = "", const char* seleccionPedida = "")
    {
        SCOPED_TRACE(referencia);
        const QString tipo = QString::fromLatin1(tc), ident = QString::fromLatin1(id);
        const QString datos = QString::fromLatin1(*preparado ? preparado : tc);
        QStringList formulas{QString()};
        ASSERT_TRUE(printing::PrepararDatosComprobante(datos, ident, QString::fromLatin1(cuenta), formulas));
        const QString archivo = Guardado(QString::fromLatin1(referencia));
        QStringList orden{QString()};
        QString seleccion = QString::fromUtf8(seleccionPedida);
        int destino = report::gDllPrint().DestinoArchivo();
        bool contable = false;
        printing::ImprimirComprobante(tipo, ident, QStringLiteral("0"), QString::fromLatin1(*clave ? clave : tc), orden,
                                      seleccion, formulas, destino, false, QString(),
                                      printing::EsRecibo(tipo) ? QString() : QStringLiteral("Todos"), contable, true);
        const QString texto = Paginas(archivo);
        ASSERT_FALSE(texto.isEmpty());
        golden::CompararConReferencia(QString::fromLatin1(referencia), texto);
        EXPECT_EQ(boxes.count(), 0);
    }
};

TEST_F(PaginasDeDocumentosAgregados, CadaTipoYLetraConSuFormulario)
{
    const struct {
        const char* tc;
        const char* id;
        const char* clave;
        const char* preparado;
        const char* referencia;
    } casos[] = {
        {"FC", "000100000001M", "", "", "FC-M"},
        {"FC", "000100000001C", "", "", "FC"},
        {"NC", "000100000001B", "", "", "NC-B"},
        {"NC", "000100000001M", "", "", "NC-M"},
        {"NC", "000100000001C", "", "", "NC"},
        {"ND", "000100000001A", "", "", "ND-A"},
        {"ND", "000100000001M", "", "", "ND-M"},
        {"ND", "000100000001B", "", "", "ND"},
        {"NCFP", "000100000001X", "", "", "NCFP"},
        {"TK", "000100000001X", "", "", "TK"},
        {"TK", "000100000002X", "", "", "TK-con-descuento"},
        {"TKFC", "000100000001B", "", "", "TKFC"},
        {"GF", "000100000001X", "", "", "GF"},
        {"REC", "000100000001X", "", "", "REC"},
        {"OT", "000100000001X", "OT2", "", "OT-X2"},
        {"AutOt", "000100000001X", "", "OT", "AutOT"},
        {"NCC", "000300000101A", "", "", "NCC"},
        {"NDC", "000300000102A", "", "", "NDC"},
        {"NCCP", "000300000103X", "", "", "NCCP"},
        {"FPC", "000300000104X", "", "", "FPC"},
        {"LNCC", "000300000105A", "", "", "LNCC"},
        {"LNDC", "000300000106A", "", "", "LNDC"},
        {"LQCO", "000300000107A", "", "", "LQCO"},
        {"OC", "000100000001X", "", "", "OC"},
        {"RMC", "000300000108R", "", "", "RMC"},
        {"STK7", "000100000001X", "", "", "STK7"},
        {"IR", "000100000001X", "", "", "IR-OC"},
        {"PR", "000100000001B", "", "", "PR"},
        {"NP", "000100000001B", "", "", "NP"},
        {"FP", "000100000001B", "", "", "FP"},
        {"OT", "000100000001B", "", "", "OT"},
        {"OT", "000100000001B", "OT2", "", "OT2"},
        {"RM", "000100000001X", "", "", "RM"},
    };
    for (const auto& c : casos)
        Comparar(c.tc, c.id, c.clave, c.preparado, c.referencia);
}

// A kitchen order's consumption slip, through the report runner with the order's selection: the
// company prints its kitchen orders on a kitchen printer, which takes the print job's way.
TEST_F(PaginasDeDocumentosAgregados, ElParteDeConsumoDeUnPedido)
{
    report::DLL_Print& p = report::gDllPrint();
    const QString archivo = Guardado(QStringLiteral("ParteConsumoPE"));
    // The company's formulas as the print job writes them for a document of the company.
    p.AsignarFormulas({QStringLiteral("NombreEmpresa = 'Distribuidora del Plata S.A.'"),
                       QStringLiteral("Direccion = 'Av. Belgrano 1452  3 B'"),
                       QStringLiteral("Localidad= 'Ciudad Autónoma de Buenos Aires'"),
                       QStringLiteral("Telefono= 'Telefono:(011) 4383-5520'"), QStringLiteral("CUIT= 'CUIT:30-71482537-9'")});
    const bool impreso = p.Imprimir(QStringLiteral("ParteConsumoPE"), {QString()},
                                    QStringLiteral("{V_MV_CPTE.TC} = 'PE' AND {V_MV_CPTE.IDCOMPROBANTE} = '000100000001X'"),
                                    app::gConexionReportes, QVariantList{});
    p.FinImpresion(30);
    ASSERT_TRUE(impreso) << p.ultimoMensaje().toStdString();
    const QString texto = Paginas(archivo);
    ASSERT_FALSE(texto.isEmpty());
    golden::CompararConReferencia(QStringLiteral("ParteConsumoPE"), texto);
}

// Payments and their certificates, as the mailing of a payment prints them: the payment, its
// settlement, and each withholding certificate (types IBR and IVA) with the payment's selection.
TEST_F(PaginasDeDocumentosAgregados, LosPagosYSusCertificados)
{
    const char* pago = "{V_MV_CPTE.TC} = 'PG' AND {V_MV_CPTE.IDCOMPROBANTE} = '000100000001X'";
    const struct {
        const char* tc;
        const char* clave;
        const char* preparado;
        const char* referencia;
        const char* seleccion;
    } casos[] = {
        {"PG", "", "", "PG", ""},
        {"PGFP", "", "", "PGFP", ""},
        {"PG", "RETIBR", "", "LiqOPG", ""},
        {"IBR", "RETIBR", "PG", "RETIBR", pago},
        {"IVA", "RETIVA", "PG", "RETIVA", pago},
    };
    for (const auto& c : casos)
        Comparar(c.tc, "000100000001X", c.clave, c.preparado, c.referencia, "2110101001", c.seleccion);
}

// The demo's cash and proforma collections, printed with their types' own files when the report
// choices name none, and a collection and a payment order of a letter without a file of its own.
TEST_F(PaginasDeDocumentosAgregados, LosRecibosConElFormularioDeSuTipo)
{
    Comparar("CBCT", "000200000001X", "", "", "CBCT");
    Comparar("CBFP", "000100000001X", "", "", "CBFP");
    Comparar("CB", "000100000001A", "", "", "CB");
    Comparar("OPG", "000100000001A", "", "", "OPG", "2110101001");
}

} // namespace
