// The dispatcher opens the four dialogs by their menu codes, modeless, each with its caption.
#include "reports/common/tests/DialogFixture.h"

#include "reports/ledger/Instalacion.h"
#include "reports/ledger/RP_ASIENTOS.h"
#include "reports/ledger/RP_SUBDIARIOS.h"
#include "reports/ledger/Rp_Mayor.h"
#include "reports/ledger/Rp_PlanCtas.h"

#include "app/AbrirReporte.h"

namespace {

class Registro : public reportstest::DialogoReporteTest {};

TEST_F(Registro, CadaCodigoDelMenuAbreSuDialogoSinModo)
{
    app::QuitarRegistroReporte();
    ledger::Instalar();
    for (const char* codigo : {"RP_PLANCTAS", "RP_ASIENTOS", "RP_MAYOR", "RP_SUBDIARIOS"})
        EXPECT_TRUE(app::ReporteRegistrado(codigo)) << codigo;

    app::AbrirReporte(QStringLiteral(" rp_planctas "));
    app::AbrirReporte(QStringLiteral("RP_Asientos"));
    app::AbrirReporte(QStringLiteral("RP_MAYOR"));
    app::AbrirReporte(QStringLiteral("RP_SUBDIARIOS"));
    QApplication::processEvents();
    const std::pair<ui::Form*, const char*> dialogos[] = {
        {app::DialogoReporte<ledger::Rp_PlanCtas>().get(), "Plan de Cuentas"},
        {app::DialogoReporte<ledger::RP_ASIENTOS>().get(), "Libro Diario"},
        {app::DialogoReporte<ledger::Rp_Mayor>().get(), "Libro Mayor"},
        {app::DialogoReporte<ledger::RP_SUBDIARIOS>().get(), "Subdiarios de Compras y Ventas"},
    };
    for (const auto& [f, caption] : dialogos) {
        SCOPED_TRACE(caption);
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->IsModal());
        EXPECT_TRUE(f->Loaded());
        EXPECT_EQ(f->Caption(), caption);
    }
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM CONTROL_ACCESO WHERE Maquina = 'ESTACION1'")[0][0].toInt(), 4);
    for (const auto& [f, caption] : dialogos)
        f->closeForEnd();
    app::QuitarRegistroReporte();
}

} // namespace
