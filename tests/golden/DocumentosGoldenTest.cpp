// The pages of the document layouts: each family of documents of the demo company built as the
// send dialog builds it and printed with its own layout, and the other layouts of the report
// choices (stock, purchases, withholdings, work orders, commissions, production, kitchen, entries
// with cost centres) through the report runner as the print job hands them over; compared whole
// with their references. Documents need customers, articles, authorisations and the report
// choices of a real company, which the demo company has and the golden ledger has not.
#include "Golden.h"

#include "documents/printing/tests/DemoFixture.h"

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
        return QFileInfo::exists(archivo) ? golden::TextoDePaginas(archivo) : QString();
    }
    static QString Guardado(const QString& nombre)
    {
        const QString archivo = printingtest::CarpetaPrograma() + nombre + QStringLiteral(".RPT");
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

} // namespace
