// The dispatcher opens the fixed-asset dialogs by their menu codes.
#include "DialogFixture.h"

#include "reports/cashflow_assets/RP_Bienes.h"
#include "reports/cashflow_assets/RegistroReportes.h"
#include "reports/cashflow_assets/Rp_BienesKardex.h"
#include "reports/cashflow_assets/Rp_BienesStock.h"

#include "app/AbrirReporte.h"

namespace {

class Registro : public cashflowtest::DemoDialog {};

TEST_F(Registro, CadaCodigoDelMenuAbreSuDialogoSinModo)
{
    app::QuitarRegistroReporte();
    cashflow_assets::registerCashflowAssetsReports();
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

} // namespace
