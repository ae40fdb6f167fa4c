// Where windows open and how their captions read: inside the screen, over the window they come
// from, with captions whole at the program's fonts whatever style sheet is applied, and Qt's own
// texts in Spanish.
#include "platform/ui/BasicControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/UiTesting.h"
#include "platform/ui/WindowRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetricsF>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

using namespace ui;

namespace {

const QRect kPantalla(0, 0, 1366, 768);
const QMargins kMarco(4, 30, 4, 4);

TEST(WindowRules, PlacementFitsTheAreaAndCentresOverTheOwner)
{
    struct Caso {
        const char* que;
        QSize interior;
        bool redimensionable;
        QRect duenio;
        QPoint actual;
        bool centrar;
        QRect marco;   // what comes out, frame included
    };
    const Caso casos[] = {
        // A preview of A4 landscape at 800 high: as high as the screen lets it, over its dialog.
        {"vista apaisada", QSize(1182, 800), true, QRect(469, 260, 428, 248), QPoint(0, 0), true, QRect(88, 0, 1190, 768)},
        // Wider than the screen (legal landscape): as wide as the screen.
        {"vista oficio", QSize(1404, 800), true, QRect(469, 260, 428, 248), QPoint(0, 0), true, QRect(0, 0, 1366, 768)},
        // A small window over its owner, centred on it.
        {"consulta", QSize(400, 300), true, QRect(100, 100, 600, 400), QPoint(0, 0), true, QRect(196, 133, 408, 334)},
        // Over an owner near the edge: moved inside the screen.
        {"junto al borde", QSize(400, 300), false, QRect(1200, 600, 160, 160), QPoint(0, 0), true, QRect(958, 434, 408, 334)},
        // No owner: over the middle of the screen.
        {"sin duenio", QSize(428, 248), false, QRect(), QPoint(0, 0), true, QRect(465, 243, 436, 282)},
        // Placed by its code: kept there, only brought inside the screen.
        {"colocada", QSize(300, 200), false, QRect(), QPoint(1300, -50), false, QRect(1058, 0, 308, 234)},
        // Fixed and larger than the screen: its top-left corner (title bar, close box) in sight.
        {"fija enorme", QSize(1500, 900), false, QRect(), QPoint(300, 300), true, QRect(0, 0, 1508, 934)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const Placement p = PlaceIn(kPantalla, c.interior, kMarco, QSize(50, 50), c.redimensionable, c.duenio, c.actual,
                                    c.centrar);
        EXPECT_EQ(p.frame, c.marco);
        EXPECT_EQ(p.client, c.marco.size().shrunkBy(kMarco));
        if (c.redimensionable || c.marco.width() <= kPantalla.width()) {
            EXPECT_TRUE(kPantalla.contains(p.frame));
        }
    }
}

// A form opened from another opens centred over it and belongs to it; a window that is not a form
// (the report preview) follows the same rules once they are installed.
TEST(WindowRules, WindowsOpenOverTheWindowTheyComeFrom)
{
    InstallWindowRules();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Form dialogo("RP_Bienes");
    dialogo.ClientSize(4995, 2880);
    dialogo.Show();
    ASSERT_TRUE(dialogo.isVisible());
    EXPECT_TRUE(dialogo.frameGeometry().contains(area.center()));
    uitest::showActive(dialogo);

    Form consulta("Lib_FrmCons3");
    consulta.ClientSize(3000, 1500);
    consulta.Show();
    EXPECT_LE((consulta.frameGeometry().center() - dialogo.frameGeometry().center()).manhattanLength(), 2);
    ASSERT_NE(consulta.windowHandle(), nullptr);
    EXPECT_EQ(consulta.windowHandle()->transientParent(), dialogo.windowHandle());
    consulta.Hide();
    uitest::showActive(dialogo);

    // Taller and wider than the screen, as a preview of legal paper asks to be.
    QWidget vista(nullptr, Qt::Window);
    vista.resize(area.width() + 40, area.height() + 32);
    vista.show();
    EXPECT_TRUE(area.contains(vista.frameGeometry())) << vista.frameGeometry().x() << "," << vista.frameGeometry().y();
    ASSERT_NE(vista.windowHandle(), nullptr);
    EXPECT_EQ(vista.windowHandle()->transientParent(), dialogo.windowHandle());
    vista.hide();
    dialogo.Hide();
}

// Captions measured on narrower fonts are drawn narrower until they fit their control; the
// control's font stays the one the program set, and a caption that fits keeps it.
TEST(CaptionFit, ACaptionTooWideForItsControlIsNarrowedUntilItFits)
{
    Form f("Rp_BalanceSS");
    f.ClientSize(6500, 3000);
    auto* cierre = f.add<CheckBox>("chkExcCierre");
    cierre->Caption("Excluir Ast. Cierre");
    cierre->Move(1800, 120, 1560, 240);
    auto* corto = f.add<CheckBox>("chkCorto");
    corto->Caption("Sí");
    corto->Move(120, 120, 1560, 240);
    auto* opcion = f.add<OptionButton>("optTipo");
    opcion->Caption("Anexo \"A\"  Detalle Analítico");
    opcion->Move(120, 600, 2460, 285);
    auto* boton = f.add<CommandButton>("cmdEnviar");
    boton->Caption("[F2] Enviar Email");
    boton->Move(120, 1200, 1500, 375);
    f.Show();
    QApplication::processEvents();

    auto* caja = static_cast<QCheckBox*>(cierre->widget());
    // What the style needs to show the whole caption is no wider than the control.
    EXPECT_GT(QFontMetricsF(f.font()).horizontalAdvance("Excluir Ast. Cierre") + 16, caja->width());
    EXPECT_LE(caja->sizeHint().width(), caja->width() + 1);
    for (Control* c : {static_cast<Control*>(opcion), static_cast<Control*>(boton)})
        EXPECT_LE(c->widget()->sizeHint().width(), c->widget()->width() + 1) << c->Name().toStdString();
    // The program's font is still 8.25 points, and a caption that fits keeps it.
    EXPECT_DOUBLE_EQ(cierre->FontSize(), 8.25);
    EXPECT_EQ(corto->widget()->font(), f.font());
    // Room enough again: the natural font comes back; a font the program sets is the new start.
    cierre->Width(4500);
    QApplication::processEvents();
    EXPECT_EQ(caja->font().stretch(), f.font().stretch());
    EXPECT_DOUBLE_EQ(caja->font().pointSizeF(), 8.25);
    cierre->FontBold(true);
    cierre->Width(1200);
    QApplication::processEvents();
    EXPECT_TRUE(caja->font().bold());
    EXPECT_TRUE(cierre->FontBold());
    EXPECT_DOUBLE_EQ(cierre->FontSize(), 8.25);
    f.Hide();
}

// A dialog opened after the program applied its skin to the whole application (as the report
// menu does before the dialog it opens) reads in the same font as one opened first.
TEST(CaptionFit, TheFormFontHoldsUnderTheApplicationsStyleSheet)
{
    QFile archivo(REPORTES_SOURCE_DIR "/resources/styles/Office2007.qss");
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QString hoja = QString::fromUtf8(archivo.readAll());
    // A dialog laid out and skinned as the report dialogs do it on their load.
    auto fuentes = [&] {
        Form f("RP_Bienes");
        f.ClientSize(4000, 1500);
        auto* marco = f.add<Frame>("Frame1");
        marco->Caption("Cuenta Contable");
        marco->Move(0, 0, 3900, 615);
        auto* l = f.add<Label>("lblTitulo", marco);
        l->Caption("Desde");
        l->Move(120, 270, 615, 285);
        auto* c = f.add<CheckBox>("chkExcProforma");
        c->Caption("Excluir Proformas");
        c->Move(120, 800, 3000, 240);
        f.setSkinStyleSheet(hoja);
        qApp->setStyleSheet(hoja);
        f.Show();
        QApplication::processEvents();
        const std::pair<double, double> tamanos{QFontInfo(l->widget()->font()).pointSizeF(),
                                                QFontInfo(c->widget()->font()).pointSizeF()};
        f.Hide();
        return tamanos;
    };
    const QString anterior = qApp->styleSheet();
    const auto primero = fuentes();
    const auto despues = fuentes();
    qApp->setStyleSheet(anterior);
    EXPECT_EQ(despues, primero);
    EXPECT_NEAR(primero.first, 8.25, 0.3);
    EXPECT_NEAR(primero.second, 8.25, 0.3);
}

TEST(WindowRules, QtsOwnTextsInSpanish)
{
    ASSERT_TRUE(LoadQtTranslations()) << "qtbase_es not installed (Debian qt6-translations-l10n)";
    EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Name"), "Nombre");
    EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Size"), "Tamaño");
}

} // namespace
