#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/UiTesting.h"
#include "support/Printers.h"

#include <QComboBox>
#include <QListWidget>

using namespace ui;

namespace {
struct ListsForm : Form {
    ListsForm() : Form("Listas")
    {
        ClientSize(6000, 4000);
        CmbMoneda = add<ComboBox>("CmbMoneda");
        CmbMoneda->Style(vbComboDropdownList);
        CmbMoneda->Move(120, 120, 1815, 315);
        CmbNivel = add<ComboBox>("CmbNivel");
        CmbNivel->Move(120, 600, 1815, 315);
        List1 = add<ListBox>("List1");
        List1->Style(vbListBoxCheckbox);
        List1->Move(2400, 120, 3000, 1260);
    }
    ComboBox* CmbMoneda;
    ComboBox* CmbNivel;
    ListBox* List1;
};
} // namespace

TEST(ComboBox, ItemsIndexesAndItemData)
{
    ListsForm f;
    ComboBox* c = f.CmbMoneda;
    int clicks = 0;
    c->Click = [&] { ++clicks; };
    c->AddItem("Pesos");
    c->ItemData(c->NewIndex(), 1);
    c->AddItem("Dólares");
    c->ItemData(c->NewIndex(), 2);
    c->AddItem("Euros", 1);
    // Adding does not select anything, as in VB.
    EXPECT_EQ(c->ListIndex(), -1);
    EXPECT_EQ(c->Text(), "");
    EXPECT_EQ(c->ListCount(), 3);
    EXPECT_EQ(c->List(1), "Euros");
    EXPECT_EQ(c->List(7), "");
    EXPECT_EQ(c->ItemData(2), 2);
    c->ListIndex(2);
    EXPECT_EQ(c->Text(), "Dólares");
    c->Text("pesos");
    EXPECT_EQ(c->ListIndex(), 0);
    EXPECT_EQ(clicks, 2);
    try {
        c->Text("Reales");
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 383);
    }
    c->RemoveItem(0);
    EXPECT_EQ(c->ListIndex(), -1);
    EXPECT_EQ(c->ListCount(), 2);
    c->Clear();
    EXPECT_EQ(c->ListCount(), 0);
    try {
        c->ListIndex(0);
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 380);
    }
}

TEST(ComboBox, SortedListsAndTheEditField)
{
    ListsForm f;
    ComboBox* c = f.CmbNivel;
    c->Sorted(true);
    for (const char* n : {"b", "C", "a"}) {
        c->AddItem(n);
    }
    EXPECT_EQ(c->List(0), "a");
    EXPECT_EQ(c->List(2), "C");
    c->AddItem("B2");
    EXPECT_EQ(c->NewIndex(), 2);
    QStringList changes;
    c->Change = [&] { changes << c->Text(); };
    c->Text("4");
    EXPECT_EQ(c->Text(), "4");
    uitest::showActive(f);
    c->SetFocus();
    c->SelStart(1);
    uitest::typeText(c, "5");
    EXPECT_EQ(c->Text(), "45");
    EXPECT_EQ(changes, (QStringList{"4", "45"}));
}

TEST(ComboBox, KeyPressSwallowsWhatIsTypedIntoADropDownList)
{
    ListsForm f;
    ComboBox* c = f.CmbMoneda;
    c->AddItem("Dólares");
    c->AddItem("Pesos");
    c->KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    uitest::showActive(f);
    c->SetFocus();
    uitest::typeText(c, "p");
    EXPECT_EQ(c->ListIndex(), -1);
    c->KeyPress = nullptr;
    uitest::typeText(c, "p");
    EXPECT_EQ(c->Text(), "Pesos");
}

TEST(ListBox, CheckBoxStyleSelectedIsTheTick)
{
    ListsForm f;
    ListBox* l = f.List1;
    QList<int> checks;
    l->ItemCheck = [&](int Item) { checks << Item; };
    for (const char* n : {"1.1.01   Caja", "1.1.02   Bancos", "2.1.01   Proveedores"})
        l->AddItem(n);
    EXPECT_FALSE(l->Selected(1));
    l->Selected(1, true);
    EXPECT_TRUE(l->Selected(1));
    EXPECT_EQ(l->SelCount(), 1);
    uitest::showActive(f);
    l->SetFocus();
    l->ListIndex(2);
    QTest::keyClick(l->focusTarget(), Qt::Key_Space);
    EXPECT_TRUE(l->Selected(2));
    EXPECT_EQ(checks, (QList<int>{1, 2}));
    EXPECT_EQ(l->Text(), "2.1.01   Proveedores");
    l->RemoveItem(0);
    EXPECT_TRUE(l->Selected(0));
    try {
        (void)l->Selected(9);
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 381);
    }
}

TEST(ListBox, MultiSelectAndItemData)
{
    ListsForm f;
    ListBox* l = f.add<ListBox>("lstStatus");
    l->MultiSelect(vbMultiSelectExtended);
    for (int i = 0; i < 4; ++i) {
        l->AddItem(QStringLiteral("linea %1").arg(i));
        l->ItemData(l->NewIndex(), 100 + i);
    }
    l->Selected(0, true);
    l->Selected(3, true);
    EXPECT_EQ(l->SelCount(), 2);
    EXPECT_EQ(l->ItemData(3), 103);
    l->Selected(0, false);
    EXPECT_EQ(l->SelCount(), 1);
    // The send log selects its last line and then none.
    ListBox* single = f.add<ListBox>("single");
    single->AddItem("x");
    single->ListIndex(0);
    single->ListIndex(-1);
    EXPECT_EQ(single->ListIndex(), -1);
    EXPECT_FALSE(single->Selected(0));
}

// A code assignment sets everything the handler may read before the event runs.
TEST(ListControls, TheEventOfACodeAssignmentSeesTheNewState)
{
    ListsForm f;
    for (ComboBox* c : {f.CmbMoneda, f.CmbNivel})
        for (const char* n : {"Pesos", "Dólares", "Euros"})
            c->AddItem(n);
    for (const char* n : {"1.1.01   Caja", "1.1.02   Bancos"})
        f.List1->AddItem(n);
    ListBox* plain = f.add<ListBox>("lstPlain");
    plain->AddItem("uno");
    plain->AddItem("dos");
    QStringList seen;
    for (ComboBox* c : {f.CmbMoneda, f.CmbNivel})
        c->Click = [&seen, c] { seen << QStringLiteral("%1 %2 %3").arg(c->Name()).arg(c->ListIndex()).arg(c->Text()); };
    plain->Click = [&] {
        seen << QStringLiteral("lstPlain %1 %2 %3").arg(plain->ListIndex()).arg(plain->Text()).arg(plain->Selected(1));
    };

    f.CmbMoneda->ListIndex(1);
    f.CmbMoneda->Text("euros");
    f.CmbNivel->ListIndex(2);
    plain->ListIndex(1);
    EXPECT_EQ(seen, (QStringList{"CmbMoneda 1 Dólares", "CmbMoneda 2 Euros", "CmbNivel 2 Euros", "lstPlain 1 dos 1"}));

    // An item typed over and then chosen again by code: Click sees the item's text.
    seen.clear();
    uitest::showActive(f);
    f.CmbNivel->SetFocus();
    f.CmbNivel->SelStart(0);
    f.CmbNivel->SelLength(5);
    uitest::typeText(f.CmbNivel, "Yenes");
    EXPECT_EQ(f.CmbNivel->Text(), "Yenes");
    f.CmbNivel->ListIndex(2);
    EXPECT_EQ(seen, QStringList{"CmbNivel 2 Euros"});
    EXPECT_EQ(f.CmbNivel->Text(), "Euros");
}

TEST(ComboBox, TextFromCodeRaisesChangeOnlyWhenTheTextChanges)
{
    ListsForm f;
    ComboBox* c = f.CmbNivel;
    c->AddItem("Nivel 1");
    QStringList changes;
    c->Change = [&] { changes << c->Text(); };
    c->Text("Nivel 1");
    c->Text("Nivel 1");
    c->Text("3");
    c->Text("3");
    EXPECT_EQ(changes, (QStringList{"Nivel 1", "3"}));
    EXPECT_EQ(c->ListIndex(), -1);
}

// Qt makes the first row current when a list gets the focus; ListIndex stays -1 (and no Click
// comes) until the operator or the program chooses a row.
TEST(ListControls, TheFocusAloneChoosesNoRow)
{
    ListsForm f;
    ListBox* plain = f.add<ListBox>("lstPlain");
    plain->Move(2400, 1500, 3000, 1260);
    ListBox* multi = f.add<ListBox>("lstMulti");
    multi->MultiSelect(vbMultiSelectExtended);
    multi->Move(2400, 2800, 3000, 1000);
    for (ListBox* l : {plain, multi, f.List1})
        for (const char* n : {"uno", "dos", "tres"})
            l->AddItem(n);
    for (ComboBox* c : {f.CmbMoneda, f.CmbNivel})
        for (const char* n : {"Pesos", "Dólares"})
            c->AddItem(n);
    QStringList clicks;
    for (ListBox* l : {plain, multi, f.List1})
        l->Click = [&clicks, l] { clicks << l->Name(); };
    for (ComboBox* c : {f.CmbMoneda, f.CmbNivel})
        c->Click = [&clicks, c] { clicks << c->Name(); };

    uitest::showActive(f);
    for (Control* c : std::initializer_list<Control*>{plain, multi, f.List1, f.CmbMoneda, f.CmbNivel}) {
        c->SetFocus();
        QApplication::processEvents();
        EXPECT_TRUE(c->focusTarget()->hasFocus()) << c->Name().toStdString();
        QTest::keyClick(c->focusTarget(), Qt::Key_Tab);   // the focus comes and goes
        c->SetFocus();
        QApplication::processEvents();
    }
    EXPECT_EQ(plain->ListIndex(), -1);
    EXPECT_EQ(plain->Text(), QString());
    EXPECT_EQ(plain->SelCount(), 0);
    EXPECT_EQ(multi->ListIndex(), -1);
    EXPECT_EQ(f.List1->ListIndex(), -1);
    EXPECT_EQ(f.CmbMoneda->ListIndex(), -1);
    EXPECT_EQ(f.CmbNivel->ListIndex(), -1);
    EXPECT_TRUE(clicks.isEmpty()) << clicks.join(",").toStdString();

    // The operator's Down chooses the first row, and that is a Click.
    plain->SetFocus();
    uitest::keyClick(plain, Qt::Key_Down);
    EXPECT_EQ(plain->ListIndex(), 0);
    EXPECT_EQ(plain->Text(), QStringLiteral("uno"));
    EXPECT_EQ(clicks, QStringList{"lstPlain"});
    // A chosen row stays chosen when the focus comes back.
    f.CmbNivel->SetFocus();
    plain->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(plain->ListIndex(), 0);
}
