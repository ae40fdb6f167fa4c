#include "platform/ui/BasicControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Globals.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiTesting.h"
#include "support/Printers.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

using namespace ui;

// When a modal form, a message box or an input box ends, the window that was active before it is
// active again with the focus on the control that had it: the keys typed next or queued by the
// program (SendKeys) reach that control, not a window that is gone.

namespace {

struct TwoBoxes : Form {
    TwoBoxes() : Form("TwoBoxes")
    {
        ClientSize(3000, 1500);
        first = add<TextBox>("first");
        first->Move(120, 120, 2000, 285);
        second = add<TextBox>("second");
        second->Move(120, 600, 2000, 285);
        first->KeyDown = [this](int& KeyCode, int) {
            if (KeyCode != vbKeyF2 || !onF2)
                return;
            KeyCode = 0;
            onF2();
        };
        second->GotFocus = [this] { events << "GotFocus second"; };
    }
    void Form_Activate() override { events << "Activate"; }
    TextBox* first;
    TextBox* second;
    std::function<void()> onF2;
    QStringList events;
};

struct LookUp : Form {
    LookUp() : Form("LookUp")
    {
        ClientSize(2000, 1000);
        answer = add<TextBox>("answer");
        answer->Move(60, 60, 1800, 285);
    }
    TextBox* answer;
};

Control* focusedControl()
{
    QWidget* w = QApplication::focusWidget();
    return w ? Control::controlFor(w) : nullptr;
}

bool someoneHasTheKeyboard()
{
    if (QGuiApplication::focusWindow() || QApplication::focusWidget() || QApplication::activeWindow())
        return true;
    ADD_FAILURE() << "no window has the keyboard: the key is lost";
    return false;
}

// Keys as the window system hands them: to the window that has the keyboard.
void keyAtTheKeyboard(Qt::Key key)
{
    if (someoneHasTheKeyboard())
        QTest::keyClick(static_cast<QWidget*>(nullptr), key);
}
void typeAtTheKeyboard(const QString& text)
{
    if (someoneHasTheKeyboard())
        QTest::keyClicks(static_cast<QWidget*>(nullptr), text);
}

// The real Qt dialog of a box, answered with Enter once the window system made it active.
void answerTheBoxWithEnter()
{
    QTimer::singleShot(0, qApp, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no box on screen";
            return;
        }
        // Qt counts a dialog as active while its parent is; the box must have the keyboard itself.
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 1000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "Enter did not answer the box";
            dialog->accept();
        }
    });
}

struct Ending {
    const char* name;
    // Shows the modal window and ends it as an operator would.
    std::function<void(uitest::Modals&)> run;
    // The form below raises Activate again (after another form, not after a box).
    bool activatesAgain = true;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

// The modal form outlives its end, as an AutoForm's instance does.
std::unique_ptr<LookUp> kept;

const Ending kEndings[] = {
    {"form hidden by the hook",
     [](uitest::Modals& modals) {
         LookUp lookUp;
         modals.expect<LookUp>([](LookUp& m) {
             m.answer->SetFocus();
             QTest::keyClicks(m.answer->focusTarget(), "abc");
             m.Hide();
         });
         lookUp.Show(vbModal);
     }},
    {"form unloaded by the hook",
     [](uitest::Modals& modals) {
         LookUp lookUp;
         modals.expect<LookUp>([](LookUp& m) { m.Unload(); });
         lookUp.Show(vbModal);
     }},
    {"form kept after it hid",
     [](uitest::Modals& modals) {
         kept = std::make_unique<LookUp>();
         modals.expect<LookUp>([](LookUp& m) { m.Hide(); });
         kept->Show(vbModal);
     }},
    {"form closed once it was active",
     [](uitest::Modals& modals) {
         kept = std::make_unique<LookUp>();
         modals.expect<LookUp>([](LookUp& m) {
             EXPECT_TRUE(QTest::qWaitForWindowActive(&m, 1000));
             m.close();
         });
         kept->Show(vbModal);
     }},
    {"message box",
     [](uitest::Modals&) {
         answerTheBoxWithEnter();
         EXPECT_EQ(MsgBox("Cuenta Inexistente", vbInformation, "Aviso al operador..."), vbOK);
     },
     false},
    {"input box",
     [](uitest::Modals&) {
         answerTheBoxWithEnter();
         EXPECT_FALSE(InputBoxAnswerOf("Cantidad", "Carga de Datos", "1").cancelled);
     },
     false},
};

class AfterTheModal : public ::testing::TestWithParam<Ending> {
protected:
    void TearDown() override { kept.reset(); }
};

} // namespace

TEST_P(AfterTheModal, TheKeysGoToTheBoxThatHadTheFocus)
{
    TwoBoxes f;
    uitest::Modals modals;
    f.onF2 = [&] { GetParam().run(modals); };
    uitest::showActive(f);
    f.first->SetFocus();
    f.events.clear();
    keyAtTheKeyboard(Qt::Key_F2);
    EXPECT_EQ(QApplication::activeWindow(), &f);
    EXPECT_EQ(Screen.ActiveForm(), &f);
    EXPECT_EQ(focusedControl(), f.first);
    EXPECT_EQ(f.ActiveControl(), f.first);
    // Typed right after, before any event is processed.
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "the key is lost";
    QTest::keyClicks(QApplication::focusWidget(), "z");
    EXPECT_EQ(f.first->Text(), "z");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedControl(), f.second);
    EXPECT_EQ(f.ActiveControl(), f.second);
    // Once the window system caught up, it agrees: the form keeps the keyboard.
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeWindow(), &f);
    EXPECT_EQ(QGuiApplication::focusWindow(), f.windowHandle());
    typeAtTheKeyboard("y");
    EXPECT_EQ(f.second->Text(), "y");
    EXPECT_EQ(f.events.count("GotFocus second"), 1);
    EXPECT_EQ(f.events.count("Activate"), GetParam().activatesAgain ? 1 : 0);
}

TEST_P(AfterTheModal, KeysQueuedBySendKeysMoveOnFromTheBox)
{
    TwoBoxes f;
    uitest::Modals modals;
    f.onF2 = [&] {
        GetParam().run(modals);
        SendKeys("x{TAB}");
    };
    uitest::showActive(f);
    f.first->SetFocus();
    keyAtTheKeyboard(Qt::Key_F2);
    QTest::qWait(20);
    EXPECT_EQ(f.first->Text(), "x");
    EXPECT_EQ(focusedControl(), f.second);
    EXPECT_EQ(f.ActiveControl(), f.second);
}

INSTANTIATE_TEST_SUITE_P(ModalReturn, AfterTheModal, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// A modeless form that hides or unloads hands the activation back to the form active before it.
TEST(ModalReturn, AModelessFormThatGoesHandsTheActivationBack)
{
    for (bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "unload" : "hide");
        TwoBoxes f;
        uitest::showActive(f);
        f.second->SetFocus();
        LookUp other;
        uitest::showActive(other);
        ASSERT_EQ(QApplication::activeWindow(), &other);
        if (unload)
            other.Unload();
        else
            other.Hide();
        EXPECT_EQ(QApplication::activeWindow(), &f);
        EXPECT_EQ(focusedControl(), f.second);
        QTest::qWait(20);
        EXPECT_EQ(QGuiApplication::focusWindow(), f.windowHandle());
        typeAtTheKeyboard("q");
        EXPECT_EQ(f.second->Text(), "q");
    }
}

// A modal form shown over another modal one gives the keyboard back to that one, not to the
// form below both.
TEST(ModalReturn, NestedModalFormsGiveTheActivationBackInTurn)
{
    TwoBoxes f;
    uitest::Modals modals;
    QWidget* activeAfterInner = nullptr;
    Control* focusAfterInner = nullptr;
    modals.expect<LookUp>([&](LookUp& outer) {
        outer.answer->SetFocus();
        LookUp inner;
        modals.expect<LookUp>([](LookUp& m) { m.Unload(); });
        inner.Show(vbModal);
        activeAfterInner = QApplication::activeWindow();
        focusAfterInner = focusedControl();
        outer.Unload();
    });
    f.onF2 = [&] {
        LookUp outer;
        outer.Show(vbModal);
        EXPECT_EQ(activeAfterInner, &outer);
        EXPECT_EQ(focusAfterInner, outer.answer);
    };
    uitest::showActive(f);
    f.first->SetFocus();
    keyAtTheKeyboard(Qt::Key_F2);
    EXPECT_EQ(QApplication::activeWindow(), &f);
    EXPECT_EQ(focusedControl(), f.first);
}

// A window that the code made active while the modal form was up keeps the activation.
TEST(ModalReturn, AWindowShownMeanwhileKeepsTheActivation)
{
    TwoBoxes f;
    LookUp shownMeanwhile;
    uitest::Modals modals;
    modals.expect<LookUp>([&](LookUp& m) {
        m.Hide();
        uitest::showActive(shownMeanwhile);
    });
    f.onF2 = [&] {
        LookUp lookUp;
        lookUp.Show(vbModal);
    };
    uitest::showActive(f);
    f.first->SetFocus();
    keyAtTheKeyboard(Qt::Key_F2);
    EXPECT_EQ(QApplication::activeWindow(), &shownMeanwhile);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeWindow(), &shownMeanwhile);
}
