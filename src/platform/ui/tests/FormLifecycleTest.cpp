#include "platform/ui/BasicControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Program.h"
#include "platform/ui/UiTesting.h"
#include "support/Printers.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace ui;

namespace {

// A small modal dialog in the manner of the connection dialog: the caller fills it, shows it
// modally and reads it once it has hidden itself.
class Dialog : public Form {
public:
    Dialog() : Form("Dialog")
    {
        Caption("Control de Acceso");
        ClientSize(3000, 1500);
        TxtDbName = add<TextBox>("TxtDbName");
        TxtDbName->Move(120, 120, 2000, 285);
        bcAceptar = add<CommandButton>("bcAceptar");
        bcAceptar->Caption("Conectar");
        bcAceptar->Move(120, 600, 1200, 375);
        bcAceptar->Click = [this] {
            Aceptar = true;
            Hide();
        };
        bcCancelar = add<CommandButton>("bcCancelar");
        bcCancelar->Caption("Cancelar");
        bcCancelar->Cancel(true);
        bcCancelar->Move(1500, 600, 1200, 375);
        bcCancelar->Click = [this] {
            Aceptar = false;
            Hide();
        };
    }
    void Form_Load() override { events << "Load"; }
    void Form_Activate() override { events << "Activate"; }
    void Form_QueryUnload(int& Cancel, int UnloadMode) override
    {
        events << QStringLiteral("QueryUnload %1").arg(UnloadMode);
        Cancel = refuseQuery ? 1 : 0;
    }
    void Form_Unload(int& Cancel) override
    {
        events << "Unload";
        (void)Cancel;
        if (endOnUnload)
            EndProgram(7);
    }

    TextBox* TxtDbName;
    CommandButton* bcAceptar;
    CommandButton* bcCancelar;
    bool Aceptar = false;
    bool refuseQuery = false;
    bool endOnUnload = false;
    QStringList events;
};

class ProgramEndGuard {
public:
    ~ProgramEndGuard() { resetProgramEnd(); }
};

} // namespace

TEST(ModalForms, TheHookActsOnTheFormInsteadOfAnOperator)
{
    uitest::Modals modals;
    modals.expect<Dialog>([](Dialog& d) {
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.IsModal());
        EXPECT_EQ(d.TxtDbName->Text(), "demo");
        d.TxtDbName->SetFocus();
        d.TxtDbName->SelStart(4);
        uitest::typeText(d.TxtDbName, "2");
        uitest::click(d.bcAceptar);
    });
    Dialog d;
    d.Load();
    d.TxtDbName->Text("demo");
    d.Show(vbModal);
    // The show returned because the dialog hid itself.
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.Aceptar);
    EXPECT_EQ(d.TxtDbName->Text(), "demo2");
    EXPECT_EQ(d.events, (QStringList{"Load", "Activate"}));
    EXPECT_EQ(modals.shown(), QStringList{"Dialog"});
    EXPECT_TRUE(d.Unload());
    EXPECT_TRUE(d.wasUnloaded());
}

TEST(ModalForms, NestedModalFormAndMessageBoxesInsideTheHook)
{
    uitest::Boxes boxes;
    uitest::Modals modals;
    Dialog outer;
    Dialog inner;
    outer.bcAceptar->Click = [&] {
        if (MsgBox("¿Continuar?", vbYesNo + vbQuestion, "Aviso") == vbYes)
            inner.Show(vbModal);
        outer.Aceptar = inner.Aceptar;
        outer.Hide();
    };
    boxes.answer(vbYes);
    modals.expect<Dialog>([](Dialog& d) { uitest::click(d.bcAceptar); })
        .expect<Dialog>([](Dialog& d) { QTest::keyClick(d.TxtDbName->focusTarget(), Qt::Key_Escape); });
    outer.Show(vbModal);
    EXPECT_FALSE(outer.Aceptar); // Esc pressed the inner dialog's cancel button
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(modals.shown().size(), 2);
}

TEST(ModalForms, ShowingModalAFormShownModelessIsError400)
{
    Dialog d;
    d.Show();
    try {
        d.Show(vbModal);
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 400);
    }
    d.Unload();
}

TEST(Unloading, QueryUnloadAndUnloadCanCancelAndTellTheMode)
{
    Dialog d;
    d.Show();
    d.refuseQuery = true;
    EXPECT_FALSE(d.Unload());
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.Loaded());
    // The close box asks with mode 0.
    d.close();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.events.filter("QueryUnload"), (QStringList{"QueryUnload 1", "QueryUnload 0"}));
    d.refuseQuery = false;
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(d.events.last(), "Unload");
    bool listed = false;
    for (Form* f : Forms())
        listed = listed || f == &d;
    EXPECT_FALSE(listed);
}

TEST(EndingTheProgram, EndProgramFromAModalFormUnwindsEveryLevel)
{
    ProgramEndGuard guard;
    uitest::Modals modals;
    Dialog outer;
    Dialog inner;
    inner.endOnUnload = true;
    bool afterInnerShow = false;
    outer.bcAceptar->Click = [&] {
        inner.Show(vbModal);
        afterInnerShow = true; // never reached: the end unwinds this handler too
    };
    modals.expect<Dialog>([](Dialog& d) { uitest::click(d.bcAceptar); })
        .expect<Dialog>([](Dialog& d) { d.close(); });
    try {
        outer.Show(vbModal);
        ADD_FAILURE() << "the modal show returned normally";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.code, 7);
    }
    EXPECT_FALSE(afterInnerShow);
    EXPECT_TRUE(ProgramEnding());
    EXPECT_EQ(ProgramExitCode(), 7);
    EXPECT_FALSE(outer.isVisible());
    EXPECT_FALSE(inner.isVisible());
    EXPECT_TRUE(Forms().empty());
    // Once ending, the boxes that wait for the operator do not open.
    EXPECT_THROW(MsgBox("x"), ProgramEnd);
}

TEST(EndingTheProgram, RunProgramEndsWhenTheLastWindowCloses)
{
    ProgramEndGuard guard;
    Dialog d;
    const int code = RunProgram([&] {
        d.Show();
        QTimer::singleShot(0, &d, [&] { d.close(); });
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(d.Loaded());
}

// A window that is not a form (the report preview) is a window of the program too: when it is the
// last one and it closes, the program ends; while a form is still open it goes on.
TEST(EndingTheProgram, RunProgramEndsWhenTheLastWindowThatIsNoFormCloses)
{
    ProgramEndGuard guard;
    QElapsedTimer reloj;
    const int code = RunProgram([&] {
        auto* vista = new QWidget(nullptr, Qt::Window);
        vista->setAttribute(Qt::WA_DeleteOnClose);
        vista->show();
        reloj.start();
        QTimer::singleShot(0, vista, [vista] { vista->close(); });
    });
    EXPECT_EQ(code, 0);
    EXPECT_LT(reloj.elapsed(), 1000);

    resetProgramEnd();
    Dialog d;
    bool seguia = false;
    const int otro = RunProgram([&] {
        d.Show();
        auto* vista = new QWidget(nullptr, Qt::Window);
        vista->setAttribute(Qt::WA_DeleteOnClose);
        vista->show();
        QTimer::singleShot(0, vista, [vista] { vista->close(); });
        QTimer::singleShot(50, &d, [&] {
            seguia = !ProgramEnding() && d.isVisible();
            d.close();
        });
    });
    EXPECT_EQ(otro, 0);
    EXPECT_TRUE(seguia);
}

TEST(EndingTheProgram, RunProgramReturnsTheCodeOfEndProgram)
{
    ProgramEndGuard guard;
    Dialog d;
    d.endOnUnload = true;
    const int code = RunProgram([&] {
        d.Show();
        QTimer::singleShot(0, &d, [&] { uitest::click(d.bcCancelar); d.Unload(); });
    });
    EXPECT_EQ(code, 7);
    // Nothing shown at start: the program ends at once.
    resetProgramEnd();
    EXPECT_EQ(RunProgram([] {}), 0);
}

TEST(Errors, AnErrorThatEscapesAHandlerIsReportedAndTheWindowStays)
{
    uitest::Boxes boxes;
    Dialog d;
    d.bcAceptar->Click = [] { throw vb::VbError(13, "No coinciden los tipos"); };
    d.Show();
    boxes.answer(vbOK);
    uitest::click(d.bcAceptar);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Se ha producido el error '13' en tiempo de ejecución:\n\nNo coinciden los tipos");
    EXPECT_EQ(boxes.last().icon, vbCritical);

    // The program may report them its own way.
    QList<long> reported;
    auto previous = setUnhandledErrorReporter([&](const vb::VbError& e) { reported << e.Number; });
    uitest::click(d.bcAceptar);
    setUnhandledErrorReporter(previous);
    EXPECT_EQ(reported, QList<long>{13});
    d.Unload();
}

TEST(AutoForms, AFreshInstanceAfterUnload)
{
    AutoForm<Dialog> frm;
    frm->Aceptar = true;
    Dialog* first = frm.get();
    frm->Show();
    EXPECT_EQ(frm.get(), first);
    frm->Unload();
    EXPECT_FALSE(frm.exists());
    EXPECT_NE(frm.get(), nullptr);
    EXPECT_FALSE(frm->Aceptar);
    EXPECT_FALSE(frm->Loaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
