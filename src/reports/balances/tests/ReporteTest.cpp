// The print on the dialog's own report control: every number set, in order, with its value and
// type; the destinations; the printer dialog; the error answers of both routines.
#include "BalancesFixture.h"

#include "reports/balances/Reporte.h"

#include "platform/maker/DialogoComun.h"
#include "platform/report/CrystalReport.h"
#include "platform/report/DLL_Print.h"
#include "platform/report/PreviewWindow.h"
#include "platform/ui/App.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiTesting.h"
#include "platform/vb/VbError.h"

#include <QMap>
#include <QMetaType>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using balances::ImpresionEnControl;
using namespace balancestest::control;

class Reporte : public ::testing::Test {
protected:
    void SetUp() override
    {
        report::DLL_Print& p = report::gDllPrint();
        p.pPathSistema = QStringLiteral("/srv/reportes");
        p.setDestino(3);
        p.PedirImpresora = false;
        p.ImpresoraNombre(QString());
        p.AsignarPropiedad(QStringLiteral("PrintFileName"), QString());
        ui::App.Title(QStringLiteral("Reportes Contables"));
        impresion.usarControl(&grabador);
    }
    void TearDown() override
    {
        report::DLL_Print& p = report::gDllPrint();
        p.setDestino(0);
        p.PedirImpresora = false;
        p.ImpresoraNombre(QString());
        ui::App.Title(QString());
        while (report::PreviewWindow* w = report::lastPreview())
            delete w;
    }

    // The usual request of the trial balance, on the demo company's connection.
    void pedidoDelBalance()
    {
        impresion.Reporte("RP_HV743_2_BYSTORE", QStringList{QString()}, QString(), kConexion,
                          QStringLiteral("Empresa = 'Demo'"), QStringLiteral("Ordenado = ' Fecha : '"), QString(),
                          QStringLiteral("1"), QString(), QString(), QString(), QString());
    }

    static inline const QString kConexion = QStringLiteral("DSN=DEMO; UID=sa; PWD=Clave#9");

    uitest::Boxes boxes;
    report::CrystalReport control;
    ImpresionEnControl impresion{control};
    Grabador grabador;
};

TEST_F(Reporte, CargaElPedidoEnElOrdenYConLosTiposDelControl)
{
    impresion.Reporte("RP_HV746_2_BYSTORE", QStringList{"+{A.X}", QString(), "-{A.Y}"}, "{A.X} = 1", kConexion,
                      QStringLiteral("f0"), QStringLiteral("f1"), std::nullopt, QStringLiteral("f3"), QStringLiteral("f4"),
                      QStringLiteral("   "), QStringLiteral("sub2"), QString());
    const std::vector<Llamada> esperadas =
        std::vector<Llamada>{
            P(Crystal::Connect, Str("DSN=DEMO; UID=sa; PWD=Clave#9")), P(Crystal::LogOnServer, Str("DEMO")),
            P(Crystal::LogOnUser, Str("sa")), P(Crystal::LogOnPassword, Str("Clave#9")),
            P(Crystal::ReportFileName, Str("/srv/reportes/RP_HV746_2_BYSTORE.rpt")),
            P(Crystal::SelectionFormula, Str("{A.X} = 1")), I(Crystal::Formulas, 0, Str("f0")),
            I(Crystal::Formulas, 1, Str("f1")), I(Crystal::Formulas, 3, Str("f3")), I(Crystal::Formulas, 4, Str("f4")),
            I(Crystal::SortFields, 0, Str("+{A.X}")), I(Crystal::SortFields, 1, Str("")),
            I(Crystal::SortFields, 2, Str("-{A.Y}")),
            // A blank sub-report name is passed over; the next one gets the connection.
            P(Crystal::SubreportToChange, Str("sub2")), P(Crystal::Connect, Str("DSN=DEMO; UID=sa; PWD=Clave#9")),
            P(Crystal::LogOnServer, Str("DEMO")), P(Crystal::LogOnUser, Str("sa")),
            P(Crystal::LogOnPassword, Str("Clave#9")), P(Crystal::SubreportToChange, Str("")),
            // The e-mail destination is copied and never run.
            P(Crystal::Destination, Lng(3))}
        + Limpieza();
    EXPECT_EQ(grabador.llamadas, esperadas);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Reporte, LaCarpetaYElNombreDelArchivo)
{
    struct Caso {
        const char* carpeta;
        const char* nombre;
        const char* archivo;
    } casos[] = {
        {"/srv/reportes", "rp_hv743a", "/srv/reportes/rp_hv743a.rpt"},
        {"/srv/reportes/", "rp_hv743a", "/srv/reportes/rp_hv743a.rpt"},
        {"C:\\Sistema\\", "rp_hv743a", "C:\\Sistema\\rp_hv743a.rpt"},
        {"/srv/reportes", "C:\\Otros\\Balance.RPT", "C:\\Otros\\Balance.RPT"},
        {"/srv/reportes", "/opt/otros/balance.rpt", "/opt/otros/balance.rpt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        grabador.llamadas.clear();
        report::gDllPrint().pPathSistema = QString::fromUtf8(c.carpeta);
        impresion.Reporte(QString::fromUtf8(c.nombre), {}, QString(), QString());
        ASSERT_FALSE(grabador.llamadas.empty());
        EXPECT_EQ(grabador.llamadas.front(), P(Crystal::ReportFileName, Str(c.archivo)));
    }
}

TEST_F(Reporte, ValoresDeIngresoCortadosDeLaConexion)
{
    struct Caso {
        const char* conexion;
        const char* origen;
        const char* usuario;
        const char* clave;
    } casos[] = {
        {"DSN=DEMO; UID=sa; PWD=Clave#9", "DEMO", "sa", "Clave#9"},
        {"dsn=Contable 2025; uid=Juan Pérez; pwd=a;b; pwd=c", "Contable 2025", "Juan Pérez", "a;b; pwd=c"},
        {"DSN=DEMO; UID=; PWD=", "DEMO", "", ""},
        {"DSN=DEMO", "DEMO", "", ""},
        {"DSN=DEMO; UID=sa", "DEMO", "sa", ""},
        {"", "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conexion);
        const QString s = QString::fromUtf8(c.conexion);
        EXPECT_EQ(ImpresionEnControl::OrigenDeDatos(s), QString::fromUtf8(c.origen));
        EXPECT_EQ(ImpresionEnControl::UsuarioDe(s), QString::fromUtf8(c.usuario));
        EXPECT_EQ(ImpresionEnControl::ClaveDe(s), QString::fromUtf8(c.clave));
    }
}

TEST_F(Reporte, SinConexionNiSubreportesNoTocaLaConexionDelControl)
{
    impresion.Reporte("rp_hv743a", QStringList{}, "x", "   ", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, " ", "", "  ");
    const std::vector<Llamada> esperadas =
        std::vector<Llamada>{P(Crystal::ReportFileName, Str("/srv/reportes/rp_hv743a.rpt")),
                             P(Crystal::SelectionFormula, Str("x")), P(Crystal::SubreportToChange, Str("")),
                             P(Crystal::Destination, Lng(3))}
        + Limpieza();
    EXPECT_EQ(grabador.llamadas, esperadas);
}

TEST_F(Reporte, UnSubreporteConLaConexionEnBlancoRecibeValoresVacios)
{
    impresion.Reporte("rp_hv743a", QStringList{}, QString(), QString(), std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, "sub");
    const std::vector<Llamada> esperadas =
        std::vector<Llamada>{P(Crystal::ReportFileName, Str("/srv/reportes/rp_hv743a.rpt")),
                             P(Crystal::SelectionFormula, Str("")),
                             P(Crystal::SubreportToChange, Str("sub")),
                             P(Crystal::Connect, Str("")),
                             P(Crystal::LogOnServer, Str("")),
                             P(Crystal::LogOnUser, Str("")),
                             P(Crystal::LogOnPassword, Str("")),
                             P(Crystal::SubreportToChange, Str("")),
                             P(Crystal::Destination, Lng(3))}
        + Limpieza();
    EXPECT_EQ(grabador.llamadas, esperadas);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Reporte, SinCarpetaDeReportesAvisaYNoImprime)
{
    report::gDllPrint().pPathSistema = QStringLiteral("  ");
    boxes.answer(ui::vbOK);
    pedidoDelBalance();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Se debe informar la Variable pPathSistema$ del Control DLL_Print");
    EXPECT_EQ(boxes.last().title, "Aviso al operador");
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_EQ(boxes.last().buttons, ui::vbOKOnly);
    EXPECT_TRUE(grabador.llamadas.empty());
}

TEST_F(Reporte, VentanaMuestraElReporteYLimpia)
{
    report::gDllPrint().setDestino(0);
    impresion.Reporte("x", {}, QString(), QString());
    const std::vector<Llamada> esperadas = std::vector<Llamada>{P(Crystal::ReportFileName, Str("/srv/reportes/x.rpt")),
                                                                P(Crystal::SelectionFormula, Str("")),
                                                                P(Crystal::SubreportToChange, Str("")),
                                                                P(Crystal::Destination, Lng(0)),
                                                                P(Crystal::PreviewSetting5, Int(0)),
                                                                P(Crystal::PreviewSetting67, Lng(2)),
                                                                P(Crystal::Action, Int(1))}
        + Limpieza();
    EXPECT_EQ(grabador.llamadas, esperadas);
    EXPECT_TRUE(impresion.Impreso());
}

TEST_F(Reporte, ImpresoraSinDialogoCopiaElRangoDePaginasDelObjetoDeDialogo)
{
    report::gDllPrint().setDestino(1);
    impresion.DialogoImpresora().DesdePagina(2);
    impresion.DialogoImpresora().HastaPagina(5);
    impresion.DialogoImpresora().Copias(4);
    impresion.Reporte("x", {}, QString(), QString());
    const std::vector<Llamada> esperadas = std::vector<Llamada>{P(Crystal::ReportFileName, Str("/srv/reportes/x.rpt")),
                                                                P(Crystal::SelectionFormula, Str("")),
                                                                P(Crystal::SubreportToChange, Str("")),
                                                                P(Crystal::Destination, Lng(1)),
                                                                P(Crystal::PrinterStartPage, Int(2)),
                                                                P(Crystal::PrinterStopPage, Int(5)),
                                                                P(Crystal::Action, Int(1))}
        + Limpieza();
    EXPECT_EQ(grabador.llamadas, esperadas);
    EXPECT_TRUE(impresion.DialogoImpresora().ErrorAlCancelar());
}

TEST_F(Reporte, ImpresoraConDialogoAceptadoLlevaCopiasPaginasEImpresoraElegidas)
{
    report::gDllPrint().setDestino(1);
    report::gDllPrint().PedirImpresora = true;
    maker::DialogosDePrueba dialogos;
    dialogos.imprimir("Depósito", 3, 2, 4);
    impresion.Reporte("x", {}, QString(), QString());
    const std::vector<Llamada> esperadas = std::vector<Llamada>{P(Crystal::ReportFileName, Str("/srv/reportes/x.rpt")),
                                                                P(Crystal::SelectionFormula, Str("")),
                                                                P(Crystal::SubreportToChange, Str("")),
                                                                P(Crystal::Destination, Lng(1)),
                                                                P(Crystal::CopiesToPrinter, Int(3)),
                                                                P(Crystal::PrinterStartPage, Int(2)),
                                                                P(Crystal::PrinterStopPage, Int(4)),
                                                                P(Crystal::Action, Int(1))}
        + Limpieza();
    EXPECT_EQ(grabador.llamadas, esperadas);
    EXPECT_EQ(report::gDllPrint().impresora(), "Depósito");
    EXPECT_EQ(dialogos.pendientes(), 0);
}

TEST_F(Reporte, ImpresoraConDialogoCanceladoNoImprimeYLimpiaSinAviso)
{
    report::gDllPrint().setDestino(1);
    report::gDllPrint().PedirImpresora = true;
    report::gDllPrint().ImpresoraNombre(QStringLiteral("Oficina"));
    maker::DialogosDePrueba dialogos;
    dialogos.cancelarImpresora();
    impresion.Reporte("x", {}, QString(), QString());
    // The dialog raises its cancel error (ErrorAlCancelar), which goes straight to the clean-up.
    const std::vector<Llamada> esperadas =
        std::vector<Llamada>{P(Crystal::ReportFileName, Str("/srv/reportes/x.rpt")),
                             P(Crystal::SelectionFormula, Str("")), P(Crystal::SubreportToChange, Str("")),
                             P(Crystal::Destination, Lng(1))}
        + Limpieza();
    EXPECT_EQ(grabador.llamadas, esperadas);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(report::gDllPrint().impresora(), "Oficina");
}

TEST_F(Reporte, ElReporteCanceladoAvisaYLimpia)
{
    report::gDllPrint().setDestino(0);
    grabador.fallar(Crystal::Action, 20000);
    boxes.answer(ui::vbOK);
    impresion.Reporte("x", {}, QString(), QString());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "El usuario ha cancelado el reporte");
    EXPECT_EQ(boxes.last().icon, ui::vbInformation);
    EXPECT_EQ(boxes.last().buttons, ui::vbOKOnly);
    EXPECT_EQ(boxes.last().title, "Reportes Contables");
    const std::vector<Llamada> esperadas = std::vector<Llamada>{P(Crystal::ReportFileName, Str("/srv/reportes/x.rpt")),
                                                                P(Crystal::SelectionFormula, Str("")),
                                                                P(Crystal::SubreportToChange, Str("")),
                                                                P(Crystal::Destination, Lng(0)),
                                                                P(Crystal::PreviewSetting5, Int(0)),
                                                                P(Crystal::PreviewSetting67, Lng(2))}
        + Limpieza();
    EXPECT_EQ(grabador.llamadas, esperadas);
    EXPECT_FALSE(impresion.Impreso());
}

TEST_F(Reporte, OtroErrorAlCorrerSePreguntaAbortarReintentarOmitir)
{
    const QString texto = QStringLiteral("Ha ocurrido el siguiente error: 20540 Falla del control Nro Intero: ContErr% = 0"
                                         "\r\n ORIGEN POSIBLE DEL ERROR: \r\n La Impresora no esta en Linea \r\n"
                                         " Falta Crear el Origen de Datos ODBC ");
    struct Caso {
        int respuesta;
        int corridas;     // Action set successfully
        bool limpia;
    } casos[] = {{ui::vbRetry, 1, true}, {ui::vbIgnore, 0, true}, {ui::vbAbort, 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.respuesta);
        Grabador g;
        impresion.usarControl(&g);
        report::gDllPrint().setDestino(1);
        g.fallar(Crystal::Action, 20540);
        boxes.answer(c.respuesta);
        impresion.Reporte("x", {}, QString(), QString());
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, texto);
        EXPECT_EQ(boxes.last().title, "Aviso al operador");
        EXPECT_EQ(boxes.last().icon, ui::vbCritical);
        EXPECT_EQ(boxes.last().buttons, ui::vbAbortRetryIgnore);
        EXPECT_EQ(std::count(g.llamadas.begin(), g.llamadas.end(), P(Crystal::Action, Int(1))), c.corridas);
        EXPECT_EQ(!g.llamadas.empty() && g.llamadas.back() == P(Crystal::OutputSetting36, Str("")), c.limpia);
        EXPECT_EQ(impresion.Impreso(), c.corridas == 1);
        boxes.clear();
    }
}

TEST_F(Reporte, UnErrorAlCargarElPedidoSePreguntaYSeRespeta)
{
    struct Caso {
        int respuesta;
        bool conSeleccion;
        bool corre;
    } casos[] = {{ui::vbRetry, true, true}, {ui::vbIgnore, false, true}, {ui::vbAbort, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.respuesta);
        Grabador g;
        impresion.usarControl(&g);
        g.fallar(Crystal::SelectionFormula, 5);
        boxes.answer(c.respuesta);
        pedidoDelBalance();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "Ha ocurrido el siguiente error: 5 Falla del control ContErr% = 0");
        EXPECT_EQ(boxes.last().title, "Aviso al operador");
        EXPECT_EQ(boxes.last().icon, ui::vbCritical);
        EXPECT_EQ(boxes.last().buttons, ui::vbAbortRetryIgnore);
        EXPECT_EQ(std::count(g.llamadas.begin(), g.llamadas.end(), P(Crystal::SelectionFormula, Str(""))),
                  c.conSeleccion ? 1 : 0);
        // Ignore goes on with the formula slots; abort leaves before them.
        EXPECT_EQ(std::count(g.llamadas.begin(), g.llamadas.end(), I(Crystal::Formulas, 0, Str("Empresa = 'Demo'"))),
                  c.corre ? 1 : 0);
        EXPECT_EQ(std::count(g.llamadas.begin(), g.llamadas.end(), P(Crystal::Destination, Lng(3))), c.corre ? 1 : 0);
        boxes.clear();
    }
}

TEST_F(Reporte, LoQueNoSeFijaQuedaDelPedidoAnteriorEnElControl)
{
    impresion.usarControl(nullptr);
    report::gDllPrint().setDestino(3);
    impresion.Reporte("a", QStringList{"+{T.A}", "+{T.B}"}, "{T.A} = 1", kConexion, QStringLiteral("x = 1"),
                      QStringLiteral("y = 2"), QStringLiteral("z = 3"));
    impresion.Reporte("b", QStringList{"-{T.C}"}, QString(), QString(), std::nullopt, QStringLiteral("y = 9"));
    EXPECT_EQ(control.property(report::CrystalReport::ReportFileName).toString(), "/srv/reportes/b.rpt");
    EXPECT_EQ(control.property(report::CrystalReport::SelectionFormula).toString(), "");
    EXPECT_EQ(control.connectOf(), kConexion);
    EXPECT_EQ(control.indexed(report::CrystalReport::Formulas, 0).toString(), "x = 1");
    EXPECT_EQ(control.indexed(report::CrystalReport::Formulas, 1).toString(), "y = 9");
    EXPECT_EQ(control.indexed(report::CrystalReport::Formulas, 2).toString(), "z = 3");
    EXPECT_EQ(control.indexed(report::CrystalReport::SortFields, 0).toString(), "-{T.C}");
    EXPECT_EQ(control.indexed(report::CrystalReport::SortFields, 1).toString(), "+{T.B}");
    EXPECT_EQ(control.property(report::CrystalReport::CopiesToPrinter).toInt(), 1);
}

TEST_F(Reporte, UnReporteQueNoExisteLlegaAlOperadorDesdeElControl)
{
    impresion.usarControl(nullptr);
    report::gDllPrint().pPathSistema = QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports/");
    report::gDllPrint().setDestino(0);
    boxes.answer(ui::vbAbort);
    impresion.Reporte("NO_EXISTE", QStringList{QString()}, QString(), kConexion);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(
        "Ha ocurrido el siguiente error: 20504 No se encontró el reporte NO_EXISTE en la carpeta de reportes Nro Intero: "))
        << boxes.last().text.toStdString();
    EXPECT_EQ(report::openPreviewCount(), 0);
    // Abort leaves before the clean-up: the window settings stay on the control.
    EXPECT_EQ(control.property(67).toInt(), 2);
}

} // namespace
