// The dispatcher opens the fixed-asset dialogs by their menu codes.
#include "reports/common/tests/DialogFixture.h"

#include "reports/cashflow_assets/RP_Bienes.h"
#include "reports/cashflow_assets/Instalacion.h"
#include "reports/cashflow_assets/Rp_BienesKardex.h"
#include "reports/cashflow_assets/Rp_BienesStock.h"

#include "app/AbrirReporte.h"
#include "app/Principal.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportEngine.h"
#include "platform/sys/Folders.h"

namespace {

class Registro : public reportstest::DialogoReporteTest {};

TEST_F(Registro, CadaCodigoDelMenuAbreSuDialogoSinModo)
{
    app::QuitarRegistroReporte();
    cashflow_assets::Instalar();
    for (const char* codigo : {"RP_BIENES", "RP_BIENESKARDEX", "RP_BIENESSTOCK"})
        EXPECT_TRUE(app::ReporteRegistrado(codigo)) << codigo;

    app::AbrirReporte(QStringLiteral(" rp_bienes "));
    app::AbrirReporte(QStringLiteral("RP_BienesKardex"));
    app::AbrirReporte(QStringLiteral("RP_BIENESSTOCK"));
    QApplication::processEvents();
    EXPECT_EQ(ui::Form::activeForm() != nullptr, true);
    auto* bienes = app::DialogoReporte<cashflow_assets::RP_Bienes>().get();
    auto* kardex = app::DialogoReporte<cashflow_assets::Rp_BienesKardex>().get();
    auto* stock = app::DialogoReporte<cashflow_assets::Rp_BienesStock>().get();
    for (ui::Form* f : std::initializer_list<ui::Form*>{bienes, kardex, stock}) {
        SCOPED_TRACE(f->Name().toStdString());
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->IsModal());
        EXPECT_TRUE(f->Loaded());
    }
    EXPECT_EQ(kardex->Caption(), "Reporte de Bienes de Uso - Ficha Kardex");
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM CONTROL_ACCESO WHERE Maquina = 'ESTACION1'")[0][0].toInt(), 3);
}

// The whole road of one report in the program: the command line names the report, the program
// connects and opens the dialog, the operator prints to the window and closes, and the exit is
// stamped.
TEST_F(Registro, ElProgramaAbreElDialogoDelMenuImprimeYAlCerrarSellaLaSalida)
{
    const QString carpeta = sys::programFolder() + QLatin1Char('/');
    for (const char* archivo : {"rp_hv762.rpt", "rp_hv768.rpt", "RP_HV765.rpt"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports/") + archivo, carpeta + archivo));
    cashflow_assets::Instalar();
    testdb::resetProgramDatabase(data::gDB());
    const ui::ErrorReporter anterior = ui::setUnhandledErrorReporter({});

    app::Main(QStringLiteral("kbzu@ ;@Menu=RP_BIENES;@Server=sqlite:;@DbName=") + base.name
              + QStringLiteral(";@Usuario=sa;@Password=Clave#9;@UsuarioLogeado=ADMIN;"));
    ASSERT_TRUE(data::gDB().gOpenFlag);
    EXPECT_EQ(report::gDllPrint().pPathSistema, carpeta);
    ASSERT_TRUE(app::DialogoReporte<cashflow_assets::RP_Bienes>().exists());
    cashflow_assets::RP_Bienes& d = *app::DialogoReporte<cashflow_assets::RP_Bienes>();
    EXPECT_TRUE(d.isVisible());
    const QString id = app::gIdControlAcceso;
    ASSERT_FALSE(id.isEmpty());

    uitest::showActive(d);
    d.Caja("Codigo_Desde")->Text("8");
    pulsar(d, "PANTALLA");
    const QString texto = textoVistaPrevia("programa");
    EXPECT_TRUE(texto.contains("Cámara de frío 40 m3")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Camioneta"));

    maquina.advance(60 * 1000);
    pulsar(d, "CERRAR");
    EXPECT_TRUE(ui::ProgramEnding());
    const auto filas = Filas("SELECT Formulario, EGRESO FROM CONTROL_ACCESO WHERE id = " + id);
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0][0].toString(), "REPORTE DE BIENES DE USO");
    EXPECT_EQ(filas[0][1].toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(9, 8)));

    ui::setUnhandledErrorReporter(anterior);
    report::setReportLog({});
    report::setEmbeddedDatabaseFolder(QString());
    data::hooks().dialogoError = nullptr;
    data::hooks().manejarError = nullptr;
    data::hooks().aplicarSkin = nullptr;
}

} // namespace
