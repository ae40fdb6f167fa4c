#include "platform/ui/BasicControls.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Program.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiTesting.h"
#include "support/Printers.h"

#include <QLineEdit>
#include <QTimer>

using namespace ui;

namespace {

// The kind of form the report dialogs are: an array of boxes with a gap, handled by index.
class ArrayForm : public Form {
public:
    ArrayForm() : Form("ArrayForm")
    {
        ClientSize(4995, 2880);
        frame = add<Frame>("Frame1");
        frame->Caption("Cuenta Contable");
        frame->Move(0, 960, 4935, 615);
        for (int i : {0, 1, 3}) {
            TextBox* t = txtfields.Add(i, frame);
            t->Move(840 + 100 * i, 240, 975, 285);
            t->DataField(QStringLiteral("campo%1").arg(i));
        }
        txtfields[3]->MaxLength(10);
        txtfields[3]->Tag("FECHA");
        txtfields.KeyPress = [this](int Index, int& KeyAscii) {
            log << QStringLiteral("KeyPress %1 %2").arg(Index).arg(KeyAscii);
            if (Index == 3 && (KeyAscii < '0' || KeyAscii > '9'))
                KeyAscii = 0;
        };
        txtfields.GotFocus = [this](int Index) { log << QStringLiteral("GotFocus %1").arg(Index); };
        txtfields.MouseDown = [this](int Index, int Button, int, double, double) {
            log << QStringLiteral("MouseDown %1 %2").arg(Index).arg(Button);
        };
    }
    Frame* frame;
    ControlArray<TextBox> txtfields{this, "txtfields"};
    QStringList log;
};

} // namespace

TEST(ControlArrays, BoundsGapsAndIndexedEvents)
{
    ArrayForm f;
    EXPECT_EQ(f.txtfields.LBound(), 0);
    EXPECT_EQ(f.txtfields.UBound(), 3);
    EXPECT_EQ(f.txtfields.Count(), 3);
    EXPECT_FALSE(f.txtfields.Exists(2));
    try {
        (void)f.txtfields[2];
        ADD_FAILURE() << "a missing member was found";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 340);
        EXPECT_EQ(e.Description, "No existe el elemento '2' de la matriz de controles");
    }
    QList<int> walked;
    for (TextBox* t : f.txtfields)
        walked << t->Index();
    EXPECT_EQ(walked, (QList<int>{0, 1, 3}));

    uitest::showActive(f);
    f.txtfields[3]->SetFocus();
    uitest::typeText(f.txtfields[3], "1a2");
    EXPECT_EQ(f.txtfields[3]->Text(), "12");
    // Showing the form gave the first box the focus.
    EXPECT_EQ(f.log, (QStringList{"GotFocus 0", "GotFocus 3", "KeyPress 3 49", "KeyPress 3 97", "KeyPress 3 50"}));
    f.log.clear();
    uitest::click(f.txtfields[1], Qt::RightButton);
    EXPECT_TRUE(f.log.contains("MouseDown 1 2")) << f.log.join("; ").toStdString();
}

TEST(ControlArrays, MembersLoadedAndUnloadedAtRunTime)
{
    ArrayForm f;
    TextBox* added = f.txtfields.Load(7);
    // A loaded member copies the lowest member, starts hidden and ends the tab order.
    EXPECT_FALSE(added->Visible());
    EXPECT_EQ(added->Container(), f.frame);
    EXPECT_EQ(added->DataField(), "campo0");
    EXPECT_EQ(added->Width(), f.txtfields[0]->Width());
    EXPECT_EQ(added->TabIndex(), static_cast<int>(f.Controls().size()) - 1);
    EXPECT_EQ(f.txtfields.UBound(), 7);
    EXPECT_EQ(f.txtfields.Count(), 4);

    try {
        f.txtfields.Load(1);
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 360);
    }
    try {
        f.txtfields.Unload(0);
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 362);
    }
    f.txtfields.Unload(7);
    EXPECT_FALSE(f.txtfields.Exists(7));
    EXPECT_EQ(f.txtfields.UBound(), 3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ControlArrays, TheControlsCollectionNamesEveryControl)
{
    ArrayForm f;
    auto* lbl = f.add<Label>("lblDesc");
    lbl->Caption("&Descripción");
    QStringList seen;
    for (Control* c : f.Controls())
        seen << QStringLiteral("%1 %2 %3").arg(c->TypeName(), c->Name()).arg(c->Index());
    EXPECT_EQ(seen, (QStringList{"Frame Frame1 -1", "TextBox txtfields 0", "TextBox txtfields 1",
                                 "TextBox txtfields 3", "Label lblDesc -1"}));
    EXPECT_EQ(f.Controls("LBLDESC"), lbl);
    EXPECT_EQ(lbl->Caption(), "&Descripción");
    EXPECT_EQ(StripMnemonic("&Aceptar && Salir"), "Aceptar & Salir");
}

TEST(ControlArrays, TabIndexRenumbersAsVbAndTabFollowsIt)
{
    ArrayForm f;
    // Frame 0, boxes 1..3: moving box 3 to the front shifts the others.
    f.txtfields[3]->TabIndex(0);
    EXPECT_EQ(f.txtfields[3]->TabIndex(), 0);
    EXPECT_EQ(f.frame->TabIndex(), 1);
    EXPECT_EQ(f.txtfields[0]->TabIndex(), 2);
    EXPECT_EQ(f.txtfields[1]->TabIndex(), 3);
    uitest::showActive(f);
    f.txtfields[3]->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.txtfields[0]->focusTarget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.txtfields[3]->focusTarget());
    // Reaching a box with Tab leaves its caret alone (Qt would select the whole text).
    f.txtfields[1]->Text("abc");
    f.txtfields[1]->SelStart(2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.txtfields[1]->focusTarget());
    EXPECT_EQ(f.txtfields[1]->SelLength(), 0);
    EXPECT_EQ(f.txtfields[1]->SelStart(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // A box without TabStop is passed over.
    f.txtfields[0]->TabStop(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.txtfields[1]->focusTarget());
}

namespace {

class ValidateForm : public Form {
public:
    ValidateForm() : Form("ValidateForm")
    {
        ClientSize(4000, 3000);
        a = add<TextBox>("a");
        a->Move(120, 120, 1500, 285);
        b = add<TextBox>("b");
        b->Move(120, 600, 1500, 285);
        c = add<TextBox>("c");
        c->Move(120, 1080, 1500, 285);
        c->CausesValidation(false);
        ok = add<CommandButton>("ok");
        ok->Caption("Conectar");
        ok->Move(120, 1560, 1200, 375);
        a->Validate = [this](bool& Cancel) {
            log << "a.Validate";
            if (a->Text().trimmed().isEmpty()) {
                MsgBox("La fecha ingresada no es correcta!!", vbInformation, "Aviso al operador...");
                Cancel = true;
            }
        };
        a->LostFocus = [this] { log << "a.LostFocus"; };
        b->GotFocus = [this] { log << "b.GotFocus"; };
        c->GotFocus = [this] { log << "c.GotFocus"; };
        ok->Click = [this] { log << "ok.Click"; };
    }
    TextBox *a, *b, *c;
    CommandButton* ok;
    QStringList log;
};

} // namespace

TEST(Focus, ValidateCancelKeepsTheFocus)
{
    uitest::Boxes boxes;
    ValidateForm f;
    uitest::showActive(f);
    f.a->SetFocus();
    boxes.answer(vbOK);
    QTest::keyClick(f.a->focusTarget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.a->focusTarget());
    EXPECT_EQ(f.log, QStringList{"a.Validate"});
    EXPECT_EQ(boxes.last().title, "Aviso al operador...");

    // A click on the button does not move the focus nor press the button.
    f.log.clear();
    boxes.answer(vbOK);
    uitest::click(f.ok);
    EXPECT_EQ(QApplication::focusWidget(), f.a->focusTarget());
    EXPECT_EQ(f.log, QStringList{"a.Validate"});

    // With a valid value the focus moves: Validate, LostFocus, GotFocus.
    f.log.clear();
    uitest::typeText(f.a, "01/02/2024");
    QTest::keyClick(f.a->focusTarget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.b->focusTarget());
    EXPECT_EQ(f.log, (QStringList{"a.Validate", "a.LostFocus", "b.GotFocus"}));
}

TEST(Focus, NoValidationTowardsAControlThatDoesNotCauseIt)
{
    ValidateForm f;
    uitest::showActive(f);
    f.a->SetFocus();
    f.c->SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), f.c->focusTarget());
    EXPECT_EQ(f.log, (QStringList{"a.LostFocus", "c.GotFocus"}));
}

TEST(Focus, SetFocusOnAHiddenOrDisabledControlIsError5)
{
    ValidateForm f;
    uitest::showActive(f);
    f.b->Visible(false);
    f.c->Enabled(false);
    for (Control* c : {static_cast<Control*>(f.b), static_cast<Control*>(f.c)}) {
        try {
            c->SetFocus();
            ADD_FAILURE() << c->Name().toStdString();
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.Number, 5);
        }
    }
}

TEST(OptionButtons, GroupedByTheirContainer)
{
    Form f("Opciones");
    auto* frame = f.add<Frame>("Frame2");
    frame->Move(0, 1000, 3000, 1000);
    auto* a = f.add<OptionButton>("Option1");
    auto* b = f.add<OptionButton>("Option2");
    auto* c = f.add<OptionButton>("optTipo", frame);
    auto* d = f.add<OptionButton>("optTipo2", frame);
    a->Move(0, 0, 1500, 300);
    b->Move(0, 400, 1500, 300);
    c->Move(100, 200, 1500, 300);
    d->Move(100, 500, 1500, 300);
    QStringList clicks;
    for (OptionButton* o : {a, b, c, d})
        o->Caption(o->Name());
    for (OptionButton* o : {a, b, c, d})
        o->Click = [&clicks, o] { clicks << o->Name(); };
    uitest::showActive(f);
    a->Value(true);
    c->Value(true);
    EXPECT_TRUE(a->Value());
    EXPECT_TRUE(c->Value());
    uitest::click(d);
    EXPECT_TRUE(a->Value());
    EXPECT_FALSE(c->Value());
    EXPECT_TRUE(d->Value());
    EXPECT_EQ(clicks, (QStringList{"Option1", "optTipo", "optTipo2"}));
    // The program may clear every option of a group.
    d->Value(false);
    EXPECT_FALSE(c->Value());
    EXPECT_FALSE(d->Value());
}

TEST(CheckBoxes, ValuesAndClick)
{
    Form f("Checks");
    auto* chk = f.add<CheckBox>("ChkMensual");
    chk->Move(45, 2955, 3000, 255);
    chk->Caption("Mostrar &Saldos Mensuales");
    int clicks = 0;
    chk->Click = [&] { ++clicks; };
    uitest::showActive(f);
    chk->Value(vbGrayed);
    EXPECT_EQ(chk->Value(), vbGrayed);
    uitest::click(chk);
    EXPECT_EQ(chk->Value(), vbChecked);
    uitest::click(chk);
    EXPECT_EQ(chk->Value(), vbUnchecked);
    chk->Value(vbUnchecked); // no change, no Click
    EXPECT_EQ(clicks, 3);
    try {
        chk->Value(3);
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 380);
    }
}

TEST(Twips, OneConversionForWindowsAndControls)
{
    EXPECT_EQ(kTwipsPerPixel, 15);
    EXPECT_EQ(PixelsFromTwips(1575), 105);
    EXPECT_EQ(TwipsFromPixels(333), 4995);
    Form f("Medidas");
    f.ClientSize(4995, 2880);
    EXPECT_EQ(f.ScaleWidth(), 4995);
    EXPECT_EQ(f.ScaleHeight(), 2880);
    auto* t = f.add<TextBox>("t");
    t->Move(840, 240, 1575, 285);
    EXPECT_EQ(t->widget()->geometry(), QRect(56, 16, 105, 19));
    // A value written is read back as written, though the window rounds it to pixels...
    t->Width(1580);
    EXPECT_EQ(t->Width(), 1580);
    EXPECT_EQ(t->widget()->width(), 105);
    // ...until the window itself changes size.
    t->widget()->resize(110, 19);
    EXPECT_EQ(t->Width(), 1650);
    try {
        t->Height(-15);
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 380);
    }
    f.Width(6000);
    EXPECT_EQ(f.Width(), 6000);
    EXPECT_EQ(f.TextWidth("XXXX"), 4 * f.TextWidth("X"));
}

TEST(Labels, TheAccessKeyOfALabelGoesToTheNextControl)
{
    Form f("Acceso");
    f.ClientSize(4000, 2000);
    auto* l1 = f.add<Label>("Label2");
    l1->Caption("&Usuario");
    l1->Move(120, 120, 1000, 255);
    auto* user = f.add<TextBox>("TxtUserId");
    user->Move(1200, 120, 2000, 285);
    auto* l2 = f.add<Label>("Label3");
    l2->Caption("&Contraseña");
    l2->Move(120, 600, 1000, 255);
    auto* pass = f.add<TextBox>("TxtUserPassword");
    pass->Move(1200, 600, 2000, 285);
    uitest::showActive(f);
    pass->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), user->focusTarget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), pass->focusTarget());
    EXPECT_EQ(l1->Caption(), "&Usuario");
}
