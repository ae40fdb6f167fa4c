#include "platform/ui/BasicControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Globals.h"
#include "platform/ui/UiTesting.h"
#include "support/Printers.h"

using namespace ui;

namespace {
struct ThreeBoxes : Form {
    explicit ThreeBoxes(const QString& name = "ThreeBoxes") : Form(name)
    {
        ClientSize(3000, 2000);
        for (int i = 0; i < 3; ++i) {
            box[i] = add<TextBox>(QStringLiteral("box%1").arg(i));
            box[i]->Move(120, 120 + 400 * i, 2000, 285);
            box[i]->GotFocus = [this, i] { log << QStringLiteral("GotFocus %1").arg(i); };
        }
    }
    TextBox* box[3];
    QStringList log;
};

Control* focusedControl() { return QApplication::focusWidget() ? Control::controlFor(QApplication::focusWidget()) : nullptr; }
} // namespace

TEST(ActiveControl, FollowsSetFocusTabAndClicksAtOnce)
{
    ThreeBoxes f;
    uitest::showActive(f);
    f.box[1]->SetFocus();
    EXPECT_EQ(f.ActiveControl(), f.box[1]);
    EXPECT_EQ(Screen.ActiveControl(), f.box[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedControl(), f.box[2]);
    EXPECT_EQ(f.ActiveControl(), f.box[2]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(f.ActiveControl(), f.box[0]);
    uitest::click(f.box[2]);
    EXPECT_EQ(f.ActiveControl(), f.box[2]);
    EXPECT_EQ(Screen.ActiveControl(), f.box[2]);
    // The focus leaves a box that hides for the next one.
    f.box[2]->Visible(false);
    EXPECT_EQ(f.ActiveControl(), focusedControl());
    EXPECT_NE(f.ActiveControl(), f.box[2]);
}

// Before the window system has made the form active (a form just shown, a modal form in the
// test's hook) the focus already belongs to the control; GotFocus comes when the form is active.
TEST(ActiveControl, SetFocusBeforeTheFormIsActive)
{
    ThreeBoxes f;
    f.Show();
    f.box[2]->SetFocus();
    EXPECT_EQ(f.ActiveControl(), f.box[2]);
    EXPECT_EQ(Screen.ActiveControl(), f.box[2]);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 1000));
    EXPECT_EQ(f.ActiveControl(), f.box[2]);
    EXPECT_EQ(focusedControl(), f.box[2]);
    EXPECT_EQ(f.log, QStringList{"GotFocus 2"});
    f.Hide();

    ThreeBoxes modal("Modal");
    QList<Control*> seen;
    uitest::Modals modals;
    modals.expect<ThreeBoxes>([&](ThreeBoxes& m) {
        m.box[1]->SetFocus();
        seen << m.ActiveControl() << Screen.ActiveControl();
        QTest::keyClick(m.box[1]->focusTarget(), Qt::Key_Tab);
        seen << m.ActiveControl();
        m.Hide();
    });
    modal.Show(vbModal);
    EXPECT_EQ(seen, (QList<Control*>{modal.box[1], modal.box[1], modal.box[2]}));
}

// Each form keeps the control that had its focus while another form is active; the program's
// active control is the active form's, and goes back to the first form when the other goes.
TEST(ActiveControl, EachFormKeepsItsOwnWhileAnotherIsActive)
{
    ThreeBoxes main("Principal");
    uitest::showActive(main);
    main.box[1]->SetFocus();
    ThreeBoxes other("Consulta");
    uitest::showActive(other);
    other.box[2]->SetFocus();
    EXPECT_EQ(Screen.ActiveForm(), &other);
    EXPECT_EQ(Screen.ActiveControl(), other.box[2]);
    EXPECT_EQ(main.ActiveControl(), main.box[1]);
    EXPECT_EQ(other.ActiveControl(), other.box[2]);
    // SetFocus on a control of the form that is not active.
    main.box[0]->SetFocus();
    EXPECT_EQ(main.ActiveControl(), main.box[0]);
    EXPECT_EQ(other.ActiveControl(), other.box[2]);
    QTest::qWait(20);
    EXPECT_EQ(Screen.ActiveControl(), main.box[0]);
    uitest::showActive(other);
    EXPECT_EQ(Screen.ActiveControl(), other.box[2]);
    EXPECT_EQ(main.ActiveControl(), main.box[0]);
    // A form that unloads or hides hands the activation back.
    other.Unload();
    EXPECT_EQ(Screen.ActiveForm(), &main);
    EXPECT_EQ(Screen.ActiveControl(), main.box[0]);

    ThreeBoxes modal("Modal");
    uitest::Modals modals;
    modals.expect<ThreeBoxes>([](ThreeBoxes& m) {
        m.box[2]->SetFocus();
        m.Hide();
    });
    modal.Show(vbModal);
    EXPECT_EQ(Screen.ActiveForm(), &main);
    EXPECT_EQ(Screen.ActiveControl(), main.box[0]);
}

// During Validate the control being left is still the active one; in its LostFocus and in the
// next one's GotFocus the active control is the new one.
TEST(ActiveControl, DuringValidateLostFocusAndGotFocus)
{
    ThreeBoxes f;
    QStringList seen;
    auto active = [&f] { return f.ActiveControl() ? f.ActiveControl()->Name() : QStringLiteral("-"); };
    bool refuse = true;
    f.box[0]->Validate = [&](bool& Cancel) {
        seen << "Validate " + active();
        Cancel = refuse;
    };
    f.box[0]->LostFocus = [&] { seen << "LostFocus " + active(); };
    f.box[1]->GotFocus = [&] { seen << "GotFocus " + active(); };
    uitest::showActive(f);
    f.box[0]->SetFocus();
    QTest::keyClick(f.box[0]->focusTarget(), Qt::Key_Tab);
    EXPECT_EQ(f.ActiveControl(), f.box[0]);
    refuse = false;
    QTest::keyClick(f.box[0]->focusTarget(), Qt::Key_Tab);
    EXPECT_EQ(f.ActiveControl(), f.box[1]);
    EXPECT_EQ(seen, (QStringList{"Validate box0", "Validate box0", "LostFocus box1", "GotFocus box1"}));
}
