#include "platform/maker/Funciones.h"
#include "platform/ui/Form.h"
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

using maker::Funciones;
using maker::gFunciones;

namespace {

QRectF areaEnTwips()
{
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    return QRectF(ui::TwipsFromPixels(a.left()), ui::TwipsFromPixels(a.top()), ui::TwipsFromPixels(a.width()),
                  ui::TwipsFromPixels(a.height()));
}

} // namespace

TEST(ModoEspera, NestsAndIgnoresAnUnmatchedOff)
{
    // A pointer that someone else set must survive our calls.
    QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
    gFunciones().ModoEspera(false);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);

    gFunciones().ModoEspera(true, QVariant());
    gFunciones().ModoEspera(true);
    EXPECT_EQ(Funciones::NivelEspera(), 2);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    gFunciones().ModoEspera(false);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    gFunciones().ModoEspera(false);
    EXPECT_EQ(Funciones::NivelEspera(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    gFunciones().ModoEspera(false);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(AjustarFormulario, CentresTheWindowOnTheScreen)
{
    const QRectF area = areaEnTwips();
    ui::Form f("RP_Bienes");
    f.ClientSize(4995, 2880);
    f.Move(area.right() + 3000, -4000);
    gFunciones().AjustarFormulario(&f, false);
    EXPECT_NEAR(f.Left(), area.left() + (area.width() - f.Width()) / 2, ui::kTwipsPerPixel);
    EXPECT_NEAR(f.Top(), area.top() + (area.height() - f.Height()) / 2, ui::kTwipsPerPixel);
}

// A window opened from another is centred over it, not over the screen, and belongs to it.
TEST(AjustarFormulario, CentresTheWindowOverTheOneItOpensFrom)
{
    const QRectF area = areaEnTwips();
    ui::Form dialogo("RP_Bienes");
    dialogo.ClientSize(4995, 2880);
    dialogo.Move(area.left() + 300, area.top() + 600);
    dialogo.Show();
    ui::Form consulta("Lib_FrmCons3");
    consulta.ClientSize(3000, 1500);
    gFunciones().AjustarFormulario(&consulta, false);
    EXPECT_NEAR(consulta.Left() + consulta.Width() / 2, dialogo.Left() + dialogo.Width() / 2, ui::kTwipsPerPixel);
    EXPECT_NEAR(consulta.Top() + consulta.Height() / 2, dialogo.Top() + dialogo.Height() / 2, ui::kTwipsPerPixel);
    // Near the screen's edge it stays inside the screen.
    ui::Form ancha("Lib_FrmCons3");
    ancha.ClientSize(dialogo.ScaleWidth() + 3000, 1500);
    gFunciones().AjustarFormulario(&ancha, false);
    EXPECT_NEAR(ancha.Left(), area.left(), ui::kTwipsPerPixel);
    consulta.Show();
    ASSERT_NE(consulta.windowHandle(), nullptr);
    EXPECT_EQ(consulta.windowHandle()->transientParent(), dialogo.windowHandle());
    // Its first show leaves it where it was put.
    EXPECT_NEAR(consulta.Top() + consulta.Height() / 2, dialogo.Top() + dialogo.Height() / 2, ui::kTwipsPerPixel);
    consulta.Hide();
    dialogo.Hide();
}

TEST(AjustarFormulario, KeepsTheWindowInsideTheScreen)
{
    const QRectF area = areaEnTwips();
    ui::Form f("Rp_Balances");
    f.ClientSize(3000, 2000);
    f.Move(area.left() + 600, area.bottom() + 2000);
    gFunciones().AjustarFormulario(f, true);
    EXPECT_NEAR(f.Left(), area.left() + 600, ui::kTwipsPerPixel);
    EXPECT_NEAR(f.Top() + f.Height(), area.top() + area.height(), ui::kTwipsPerPixel);

    // Larger than the screen: its top left corner, with the title bar, stays in sight.
    ui::Form grande("RP_CASHFLOW");
    grande.ClientSize(area.width() + 3000, area.height() + 3000);
    grande.Move(area.left() + 900, area.top() + 900);
    gFunciones().AjustarFormulario(grande, false);
    EXPECT_NEAR(grande.Left(), area.left(), ui::kTwipsPerPixel);
    EXPECT_NEAR(grande.Top(), area.top(), ui::kTwipsPerPixel);
    gFunciones().AjustarFormulario(nullptr, false);
}

TEST(FormularioAbierto, TellsLoadedFormsByName)
{
    ui::Form uno("Rp_BalanceSS");
    EXPECT_FALSE(gFunciones().FormularioAbierto("Rp_BalanceSS"));
    uno.Load();
    EXPECT_TRUE(gFunciones().FormularioAbierto("RP_BALANCESS"));
    EXPECT_FALSE(gFunciones().FormularioAbierto(""));
    // Itself does not count as a second copy.
    EXPECT_FALSE(gFunciones().FormularioAbierto(&uno, ""));
    ui::Form otro("Rp_BalanceSS");
    otro.Load();
    EXPECT_TRUE(gFunciones().FormularioAbierto(&uno, ""));
    EXPECT_TRUE(gFunciones().FormularioAbierto(&uno, "rp_balancess"));
    otro.Unload();
    uno.Unload();
    EXPECT_FALSE(gFunciones().FormularioAbierto("Rp_BalanceSS"));
}
