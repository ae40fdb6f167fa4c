#include "app/AbrirReporte.h"
#include "app/FrmInfo.h"
#include "app/FrmRpMenu.h"
#include "app/Globals.h"

#include "platform/ui/App.h"
#include "platform/ui/Program.h"
#include "platform/ui/UiTesting.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

class SaldosMensuales : public ui::Form {
public:
    SaldosMensuales() : Form(QStringLiteral("Rp_SaldosMensuales")) {}
    bool gSaldosAjustados = false;
};

class Despacho : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::QuitarRegistroReporte();
        for (const QString& c : app::CodigosReportes())
            app::RegistrarReporte(c, [this, c] { abiertos << c; });
    }
    void TearDown() override
    {
        app::QuitarRegistroReporte();
        ui::resetProgramEnd();
    }
    QStringList abiertos;
    uitest::Boxes boxes;
    uitest::Modals modals;
};

TEST_F(Despacho, CodigosEnOrden)
{
    EXPECT_EQ(app::CodigosReportes(),
              (QStringList{"RP_ANEXOA", "RP_PLANCTAS", "RP_ASIENTOS", "RP_BALANCESS", "RP_BALANCES", "RP_MAYOR",
                           "RP_SUBDIARIOS", "RP_LibrosIvaC", "RP_LIBROSIVAV", "RP_BIENES", "RP_BIENESKARDEX",
                           "RP_BIENESSTOCK", "Rp_CASHFLOW", "RP_SALDOSMENSUALESA", "RP_SALDOSMENSUALES",
                           "FRMARCHIVOLEGALINF", "FRMINFO"}));
}

TEST_F(Despacho, CadaCodigoAbreSuDialogo)
{
    const struct {
        const char* codigo;
        const char* abre;
    } casos[] = {
        {"RP_MAYOR", "RP_MAYOR"},         {"  rp_mayor ", "RP_MAYOR"},       {"RP_BALANCES", "RP_BALANCES"},
        {"RP_BALANCESS", "RP_BALANCESS"}, {"rp_cashflow", "Rp_CASHFLOW"},   {"RP_SALDOSMENSUALESA", "RP_SALDOSMENSUALESA"},
        {"Rp_Bienes", "RP_BIENES"},       {"RP_BIENESKARDEX", "RP_BIENESKARDEX"},
    };
    for (const auto& c : casos) {
        abiertos.clear();
        app::AbrirReporte(QString::fromUtf8(c.codigo));
        EXPECT_EQ(abiertos, QStringList{QString::fromUtf8(c.abre)}) << c.codigo;
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Despacho, CodigosQueNoAbrenNada)
{
    for (const char* c : {"RP_LibrosIvaC", "FRMARCHIVOLEGALINF", "RP_MAYORES", "RP_BALANCE", "", "   ", "XYZ"})
        app::AbrirReporte(QString::fromUtf8(c));
    // A dialog code whose dialog nobody registered opens nothing either.
    app::QuitarRegistroReporte(QStringLiteral("RP_ANEXOA"));
    app::AbrirReporte(QStringLiteral("RP_ANEXOA"));
    EXPECT_TRUE(abiertos.isEmpty());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(modals.shown().isEmpty());
}

TEST_F(Despacho, LibrosIvaVentasSoloMuestraUnMensaje)
{
    boxes.answer(ui::vbOK);
    app::AbrirReporte(QStringLiteral("rp_librosivav"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("RP_LIBROIVA.EXE"));
    EXPECT_EQ(boxes.last().buttons, ui::vbOKOnly);
    EXPECT_EQ(boxes.last().icon, 0);
    EXPECT_EQ(boxes.last().title, ui::App.Title());
    EXPECT_TRUE(abiertos.isEmpty());
}

TEST_F(Despacho, AcercaDeSeMuestraModal)
{
    modals.expect<app::FrmInfo>([](app::FrmInfo& f) {
        EXPECT_TRUE(f.IsModal());
        f.Unload();
    });
    app::AbrirReporte(QStringLiteral("FrmInfo"));
    EXPECT_EQ(modals.shown(), QStringList{QStringLiteral("FrmInfo")});
}

TEST_F(Despacho, SoloLosCodigosDeDialogoSeRegistran)
{
    for (const char* c : {"RP_LIBROSIVAV", "RP_LibrosIvaC", "FRMINFO", "FRMARCHIVOLEGALINF", "IndicesDeAjuste|2023", "RP_OTRO"})
        EXPECT_FALSE(app::RegistrarReporte(QString::fromUtf8(c), [] {})) << c;
    EXPECT_FALSE(app::RegistrarReporte(QStringLiteral("RP_MAYOR"), {}));
    EXPECT_TRUE(app::RegistrarReporte(QStringLiteral(" rp_mayor "), [this] { abiertos << QStringLiteral("otro"); }));
    app::AbrirReporte(QStringLiteral("RP_MAYOR"));
    EXPECT_EQ(abiertos, QStringList{QStringLiteral("otro")});
}

TEST_F(Despacho, LosSaldosMensualesAbrenElMismoDialogo)
{
    app::RegistrarReporte(QStringLiteral("RP_SALDOSMENSUALESA"),
                          app::MostrarDialogo<SaldosMensuales>([](SaldosMensuales& d) { d.gSaldosAjustados = true; }));
    app::RegistrarReporte(QStringLiteral("RP_SALDOSMENSUALES"),
                          app::MostrarDialogo<SaldosMensuales>([](SaldosMensuales& d) { d.gSaldosAjustados = false; }));
    app::AbrirReporte(QStringLiteral("RP_SALDOSMENSUALESA"));
    SaldosMensuales* d = app::DialogoReporte<SaldosMensuales>().get();
    EXPECT_TRUE(d->Visible());
    EXPECT_FALSE(d->IsModal());
    EXPECT_TRUE(d->gSaldosAjustados);
    app::AbrirReporte(QStringLiteral("RP_SALDOSMENSUALES"));
    EXPECT_EQ(app::DialogoReporte<SaldosMensuales>().get(), d);
    EXPECT_FALSE(d->gSaldosAjustados);
    d->Unload();
}

TEST(IndicesDeAjuste, AnioDelCodigo)
{
    EXPECT_EQ(app::AnioDeCodigoIndices(QStringLiteral("IndicesDeAjuste|2023")), QStringLiteral("2023"));
    EXPECT_EQ(app::AnioDeCodigoIndices(QStringLiteral("IndicesDeAjuste")), QStringLiteral("0"));
    EXPECT_EQ(app::AnioDeCodigoIndices(QStringLiteral("indicesdeajuste| 2024 extra|1999")), QStringLiteral("2024"));
    EXPECT_EQ(app::AnioDeCodigoIndices(QStringLiteral("IndicesDeAjuste|x2023")), QStringLiteral("0"));
    // Nothing but the number read reaches the selection.
    EXPECT_EQ(app::AnioDeCodigoIndices(QStringLiteral("IndicesDeAjuste|2023 or {MA_INDAJUSTE.MES}=1")), QStringLiteral("2023"));
}

class Menu : public Despacho {};

TEST_F(Menu, ListaYEleccion)
{
    app::FrmRpMenu* menu = app::MenuReportes().get();
    menu->Show();
    EXPECT_EQ(menu->Caption(), QStringLiteral("Opciones de Reporte"));
    ASSERT_EQ(menu->LstOpciones->ListCount(), 17);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(menu->LstOpciones->List(i), app::CodigosReportes()[i]);
    EXPECT_EQ(menu->CmdAceptar->Caption(), QStringLiteral("Aceptar"));
    EXPECT_EQ(menu->CmdCerrar->Caption(), QStringLiteral("Cancelar"));

    // Nothing chosen: nothing opens and the menu stays.
    menu->LstOpciones->ListIndex(-1);
    menu->CmdAceptar->Value(true);
    EXPECT_TRUE(abiertos.isEmpty());
    EXPECT_EQ(app::gCmdMenu, QString());
    EXPECT_TRUE(menu->Visible());

    menu->LstOpciones->ListIndex(5);
    menu->CmdAceptar->Value(true);
    EXPECT_EQ(abiertos, QStringList{QStringLiteral("RP_MAYOR")});
    EXPECT_EQ(app::gCmdMenu, QStringLiteral("RP_MAYOR"));
    EXPECT_TRUE(menu->Visible());

    // A double click on the list does the same.
    menu->LstOpciones->ListIndex(9);
    ui::fire(menu->LstOpciones->DblClick);
    EXPECT_EQ(abiertos.last(), QStringLiteral("RP_BIENES"));

    // A code that opens nothing leaves the menu for another choice.
    menu->LstOpciones->ListIndex(7);
    menu->CmdAceptar->Value(true);
    EXPECT_TRUE(menu->Visible());

    menu->CmdCerrar->Value(true);
    EXPECT_TRUE(ui::ProgramEnding());
    app::MenuReportes().reset();
}

// As the operator meets it: the list has the focus and nothing is chosen; Enter and "Aceptar"
// open nothing; a row chosen with the keys opens.
TEST_F(Menu, EnterSinEleccionNoAbreNada)
{
    app::FrmRpMenu* menu = app::MenuReportes().get();
    uitest::showActive(*menu);
    menu->LstOpciones->SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(menu->LstOpciones->focusTarget()->hasFocus());
    EXPECT_EQ(menu->LstOpciones->ListIndex(), -1);

    uitest::keyClick(menu->LstOpciones, Qt::Key_Return);
    uitest::click(menu->CmdAceptar);
    EXPECT_TRUE(abiertos.isEmpty()) << abiertos.join(",").toStdString();
    EXPECT_EQ(app::gCmdMenu, QString());
    EXPECT_TRUE(menu->Visible());

    menu->LstOpciones->SetFocus();
    uitest::keyClick(menu->LstOpciones, Qt::Key_Down);
    uitest::keyClick(menu->LstOpciones, Qt::Key_Down);
    uitest::keyClick(menu->LstOpciones, Qt::Key_Return);
    EXPECT_EQ(abiertos, QStringList{QStringLiteral("RP_PLANCTAS")});
    app::MenuReportes().reset();
}

} // namespace
