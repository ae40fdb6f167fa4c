#include "platform/maker/DialogoError.h"
#include "platform/maker/Funciones.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/UiTesting.h"

#include "VentanasTestSupport.h"

#include <QFileInfo>
#include <QGuiApplication>

using maker::FrmDialogoError;
using maker::gFunciones;

namespace {

const vb::VbError kSinFila(3021, "BOF o EOF es True, o el registro actual se eliminó.", "ADODB.Recordset");

} // namespace

TEST(DialogoError, AnswersAbortRetryIgnoreThroughTheResponderWithItsTexts)
{
    for (int respuesta : {ui::vbAbort, ui::vbRetry, ui::vbIgnore}) {
        uitest::Boxes boxes;
        boxes.answer(respuesta);
        EXPECT_EQ(gFunciones().DialogoError(kSinFila, "AbrirRecordset"), respuesta);
        ASSERT_EQ(boxes.count(), 1);
        const ui::RecordedBox& box = boxes.last();
        EXPECT_EQ(box.text, "Ha ocurrido el siguiente error (3021):\n"
                            "BOF o EOF es True, o el registro actual se eliminó.\n\n"
                            "Rutina: AbrirRecordset\n"
                            "Origen: ADODB.Recordset");
        EXPECT_EQ(box.title, "Aviso al Operador");
        EXPECT_EQ(box.buttons, ui::vbAbortRetryIgnore);
        EXPECT_EQ(box.icon, ui::vbCritical);
    }
}

TEST(DialogoError, WithoutRoutineOrSourceShowsNumberAndDescriptionOnly)
{
    uitest::Boxes boxes;
    boxes.answer(ui::vbIgnore);
    EXPECT_EQ(gFunciones().DialogoError(vb::VbError(13, "No coinciden los tipos")), ui::vbIgnore);
    EXPECT_EQ(boxes.last().text, "Ha ocurrido el siguiente error (13):\nNo coinciden los tipos");
}

TEST(DialogoError, MissingButtonsAreTheDefaultSetAndOthersAreKept)
{
    uitest::Boxes boxes;
    boxes.answer(ui::vbRetry).answer(ui::vbNo);
    EXPECT_EQ(gFunciones().DialogoError(kSinFila, std::nullopt, "Cfg"), ui::vbRetry);
    EXPECT_EQ(boxes.boxes().at(0).buttons, ui::vbAbortRetryIgnore);
    EXPECT_EQ(gFunciones().DialogoError(kSinFila, ui::vbYesNo | ui::vbQuestion, "Cfg"), ui::vbNo);
    EXPECT_EQ(boxes.boxes().at(1).buttons, ui::vbYesNo);
    EXPECT_EQ(boxes.boxes().at(1).icon, ui::vbQuestion);
}

TEST(DialogoError, ErrorZeroShowsNothing)
{
    uitest::Boxes boxes; // any box would fail the test
    EXPECT_EQ(gFunciones().DialogoError(vb::VbError(0, ""), "IniContable"), 0);
    EXPECT_EQ(boxes.count(), 0);
}

TEST(DialogoError, PasswordsOfConnectStringsNeverShow)
{
    uitest::Boxes boxes;
    boxes.answer(ui::vbAbort);
    const vb::VbError error(-2147217843,
                            "Error de inicio de sesión: PROVIDER=SQLOLEDB;UID=sa;PWD=Secreto1;Data Source=srv",
                            "DSN=conta; UID=sa; Password=Otra2");
    gFunciones().DialogoError(error, "AsegurarConexion");
    const QString text = boxes.last().text;
    EXPECT_FALSE(text.contains("Secreto1")) << text.toStdString();
    EXPECT_FALSE(text.contains("Otra2")) << text.toStdString();
    EXPECT_TRUE(text.contains("PWD=***;Data Source=srv")) << text.toStdString();
    EXPECT_TRUE(text.contains("UID=sa; Password=***")) << text.toStdString();
}

TEST(DialogoError, HidesEveryFormOfPasswordValue)
{
    const struct {
        const char* texto;
        const char* oculto;
    } casos[] = {
        {"UID=sa;PWD=abc;DATABASE=x", "UID=sa;PWD=***;DATABASE=x"},
        {"uid=sa; pwd = abc ; x=1", "uid=sa; pwd = ***; x=1"},
        {"Jet OLEDB:Database Password=clave;Mode=1", "Jet OLEDB:Database Password=***;Mode=1"},
        {"Password=\"a;b\";User=u", "Password=***;User=u"},
        {"PWD={x;y};UID=u", "PWD=***;UID=u"},
        {"PWD=al final", "PWD=***"},
        {"PWD=una\nsegunda línea", "PWD=***\nsegunda línea"},
        {"PWDX=no es clave; MyPassword=tampoco", "PWDX=no es clave; MyPassword=tampoco"},
        {"sin claves", "sin claves"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(maker::OcultarClaves(QString::fromUtf8(c.texto)), QString::fromUtf8(c.oculto)) << c.texto;
}

TEST(DialogoError, WindowAnswersWithTheButtonPressed)
{
    for (int respuesta : {ui::vbAbort, ui::vbRetry, ui::vbIgnore}) {
        uitest::Modals modals;
        modals.expect<FrmDialogoError>([&](FrmDialogoError& f) {
            EXPECT_EQ(f.Caption(), "Aviso al Operador");
            EXPECT_EQ(f.Respuestas(), (QList<int>{ui::vbAbort, ui::vbRetry, ui::vbIgnore}));
            EXPECT_EQ(f.Boton(ui::vbRetry)->Caption(), "&Reintentar");
            EXPECT_TRUE(f.Texto().contains("Rutina: GrabaDfg"));
            if (respuesta == ui::vbRetry)
                makertest::capturar(f, "dialogo-error.png");
            f.Boton(respuesta)->Value(true);
        });
        EXPECT_EQ(gFunciones().DialogoError(kSinFila, "GrabaDfg"), respuesta);
    }
    EXPECT_TRUE(QFileInfo::exists(makertest::carpetaCapturas() + "/dialogo-error.png"));
}

TEST(DialogoError, WindowCannotBeClosedWithoutAnAnswer)
{
    uitest::Modals modals;
    modals.expect<FrmDialogoError>([](FrmDialogoError& f) {
        f.close();
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Respuesta(), 0);
        // Enter takes the default button, the first.
        QTest::keyClick(f.Boton(ui::vbIgnore)->widget(), Qt::Key_Return);
    });
    EXPECT_EQ(gFunciones().DialogoError(kSinFila, "Campo_Valida"), ui::vbIgnore);
}

TEST(DialogoError, WindowUnloadedByCodeLeavesTheRoutine)
{
    ui::Form* visto = nullptr;
    ui::setModalHook([&](ui::Form& f) {
        visto = &f;
        f.Unload();
    });
    const int respuesta = gFunciones().DialogoError(kSinFila, "LlenarUnidades");
    ui::setModalHook({});
    EXPECT_NE(visto, nullptr);
    EXPECT_EQ(respuesta, ui::vbAbort);
}

TEST(DialogoError, ShowsTheArrowWhileTheProgramWaits)
{
    gFunciones().ModoEspera(true);
    {
        uitest::Modals modals;
        modals.expect<FrmDialogoError>([](FrmDialogoError& f) {
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
            f.Boton(ui::vbAbort)->Value(true);
        });
        gFunciones().DialogoError(kSinFila, "ArmarSaldosCash");
    }
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    gFunciones().ModoEspera(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
