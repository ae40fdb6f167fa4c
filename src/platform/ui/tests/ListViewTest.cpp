#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ListView.h"
#include "platform/ui/UiTesting.h"
#include "support/Printers.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QTreeView>

using namespace ui;

namespace {

struct LookupForm : Form {
    LookupForm() : Form("Lib_FrmCons3")
    {
        ClientSize(7245, 5115);
        ListView1 = add<ListView>("ListView1");
        ListView1->Move(0, 360, 7200, 4215);
        ListView1->ColumnHeaders().Add(-1, "", "Codigo", 1000);
        ListView1->ColumnHeaders().Add(-1, "", "Descripcion", 1500, lvwColumnLeft);
        ListView1->ColumnHeaders().Add(-1, "", "Saldo", 800, lvwColumnRight);
    }
    void fill(const QList<QStringList>& rows)
    {
        for (const QStringList& r : rows) {
            ListItem* it = ListView1->ListItems().Add(-1, {}, r.at(0));
            for (int i = 1; i < r.size(); ++i)
                it->SubItems(i, r.at(i));
        }
    }
    QStringList texts(int column = 0)
    {
        QStringList out;
        for (ListItem* it : ListView1->ListItems())
            out << (column == 0 ? it->Text() : it->SubItems(column));
        return out;
    }
    ListView* ListView1;
};

} // namespace

TEST(ListView, ColumnsRowsAndSubItems)
{
    LookupForm f;
    f.fill({{"GARCIA", "Juan", "10,00"}, {"Gomez", "Ana", "5,00"}});
    ListView* lv = f.ListView1;
    EXPECT_EQ(lv->ListItems().Count(), 2);
    EXPECT_EQ(lv->ListItems(2)->SubItems(1), "Ana");
    EXPECT_EQ(lv->ListItems(2)->SubItems(2), "5,00");
    EXPECT_EQ(lv->ListItems(2)->Index(), 2);
    // The view sees the rows once the program returns to the loop, or touches the view.
    QCoreApplication::processEvents();
    QAbstractItemModel* m = lv->treeView()->model();
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->index(1, 2).data().toString(), "5,00");
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Saldo");
    EXPECT_TRUE(m->index(0, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    // Widths in twips: read back as written, as the layout of the look-up window needs.
    double total = 0;
    for (int i = 1; i <= lv->ColumnHeaders().Count(); ++i)
        total += lv->ColumnHeaders(i)->Width();
    EXPECT_EQ(total, 3300);
    EXPECT_EQ(lv->ColumnHeaders(3)->Left(), 2500);
    EXPECT_EQ(lv->treeView()->header()->sectionSize(0), 67);
    // Sub-item 3 names no column.
    try {
        lv->ListItems(1)->SubItems(3, "x");
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 380);
    }
    // The first item of a list that fills is its selected item.
    ASSERT_NE(lv->SelectedItem(), nullptr);
    EXPECT_EQ(lv->SelectedItem()->Text(), "GARCIA");
}

TEST(ListView, KeysAreUniqueAndNotNumbers)
{
    LookupForm f;
    ListItemList& items = f.ListView1->ListItems();
    items.Add(-1, "A01", "uno");
    struct Case {
        QString key;
        long error;
    } cases[] = {{"a01", 35602}, {"12", 35603}, {" 3.5", 35603}};
    for (const Case& c : cases) {
        try {
            items.Add(-1, c.key, "x");
            ADD_FAILURE() << c.key.toStdString();
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.Number, c.error) << c.key.toStdString();
        }
    }
    EXPECT_EQ(items("A01")->Text(), "uno");
    EXPECT_EQ(items.Count(), 1);
    try {
        (void)items(5);
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 35600);
    }
    try {
        (void)items("zz");
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 35601);
    }
    items.Add(1, "B", "cero");
    EXPECT_EQ(items(1)->Text(), "cero");
    EXPECT_EQ(items("A01")->Index(), 2);
    items.Remove("B");
    EXPECT_EQ(items("A01")->Index(), 1);
}

TEST(ListView, SortsAsTextIgnoringCaseByTheSortKey)
{
    LookupForm f;
    f.fill({{"gomez", "b", "10"}, {"Álvarez", "a", "9"}, {"GARCIA", "c", "100"}, {"Zapata", "d", "2"},
            {"alvarez", "e", "1"}, {"garcia", "f", "3"}});
    ListView* lv = f.ListView1;
    lv->Sorted(true);
    // Letter case does not count (equal texts keep their order); an accent sorts by its letter.
    EXPECT_EQ(f.texts(), (QStringList{"alvarez", "Álvarez", "GARCIA", "garcia", "gomez", "Zapata"}));
    // Numbers sort as text, as VB's list view does.
    lv->SortKey(2);
    EXPECT_EQ(f.texts(2), (QStringList{"1", "10", "100", "2", "3", "9"}));
    lv->SortOrder(lvwDescending);
    EXPECT_EQ(f.texts(2), (QStringList{"9", "3", "2", "100", "10", "1"}));
    // New items take their place in a sorted list.
    lv->SortKey(0);
    lv->SortOrder(lvwAscending);
    ListItem* added = lv->ListItems().Add(-1, {}, "Bravo");
    EXPECT_EQ(added->Index(), 3);
    EXPECT_EQ(lv->ListItems().Count(), 7);
    EXPECT_TRUE(lv->treeView()->header()->isSortIndicatorShown());
}

TEST(ListView, SelectionSurvivesSortingAndColumnClicksAreTheProgramsToHandle)
{
    LookupForm f;
    f.fill({{"c", "", ""}, {"a", "", ""}, {"b", "", ""}});
    ListView* lv = f.ListView1;
    QList<int> clicked;
    lv->ColumnClick = [&](ColumnHeader* h) {
        clicked << h->Index();
        lv->SortKey(h->Index() - 1);
        lv->SortOrder(lv->SortOrder() == lvwAscending ? lvwDescending : lvwAscending);
        lv->Sorted(true);
    };
    uitest::showActive(f);
    lv->ListItems(3)->Selected(true);
    EXPECT_EQ(lv->SelectedItem()->Text(), "b");
    const QRect header = lv->treeView()->header()->rect();
    QTest::mouseClick(lv->treeView()->header()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, header.height() / 2));
    EXPECT_EQ(clicked, QList<int>{1});
    EXPECT_EQ(f.texts(), (QStringList{"c", "b", "a"}));
    EXPECT_EQ(lv->SelectedItem()->Text(), "b");
    EXPECT_EQ(lv->SelectedItem()->Index(), 2);
}

TEST(ListView, CheckBoxesItemCheckAndClicks)
{
    LookupForm f;
    f.fill({{"A", "", ""}, {"B", "", ""}, {"C", "", ""}});
    ListView* lv = f.ListView1;
    lv->Checkboxes(true);
    QStringList events;
    lv->ItemCheck = [&](ListItem* it) { events << "check " + it->Text() + (it->Checked() ? "+" : "-"); };
    lv->ItemClick = [&](ListItem* it) { events << "click " + it->Text(); };
    lv->ListItems(1)->Checked(true); // by code: no ItemCheck
    uitest::showActive(f);
    lv->SetFocus();
    QTest::keyClick(lv->treeView(), Qt::Key_Down);
    QTest::keyClick(lv->treeView(), Qt::Key_Space);
    EXPECT_TRUE(lv->ListItems(2)->Checked());
    EXPECT_EQ(events, (QStringList{"click B", "check B+"}));
    QAbstractItemModel* m = lv->treeView()->model();
    EXPECT_EQ(m->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // A click on the current row raises ItemClick again.
    events.clear();
    const QRect r = lv->treeView()->visualRect(m->index(1, 1));
    QTest::mouseClick(lv->treeView()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(events, QStringList{"click B"});
}

TEST(ListView, ColoursAndBoldPerItemAndSubItem)
{
    LookupForm f;
    f.fill({{"ART1", "Tornillo", "3"}});
    ListItem* it = f.ListView1->ListItems(1);
    it->ForeColor(vbRed);
    it->Bold(true);
    it->ListSubItems(2)->ForeColor(RGB(0, 128, 0));
    it->ListSubItems(2)->Bold(true);
    f.ListView1->ensureReady();
    QAbstractItemModel* m = f.ListView1->treeView()->model();
    EXPECT_EQ(m->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(m->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(m->index(0, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(m->index(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
    EXPECT_TRUE(m->index(0, 2).data(Qt::FontRole).value<QFont>().bold());
}

TEST(ListView, FindItemAndEnsureVisible)
{
    LookupForm f;
    for (int i = 0; i < 500; ++i)
        f.ListView1->ListItems().Add(-1, {}, QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')));
    uitest::showActive(f);
    ListItem* it = f.ListView1->FindItem("c04", lvwText, 1, lvwPartial);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->Text(), "C0400");
    it->EnsureVisible();
    const QRect r = f.ListView1->treeView()->visualRect(f.ListView1->treeView()->model()->index(400, 0));
    EXPECT_TRUE(f.ListView1->treeView()->viewport()->rect().intersects(r));
    EXPECT_EQ(f.ListView1->FindItem("nada"), nullptr);
}

TEST(ListView, AHundredThousandRowsFillAndSortQuickly)
{
    LookupForm f;
    QElapsedTimer t;
    t.start();
    ListItemList& items = f.ListView1->ListItems();
    for (int i = 0; i < 100000; ++i) {
        ListItem* it = items.Add(-1, {}, QStringLiteral("Cuenta %1").arg((i * 7919) % 100000));
        it->SubItems(1, QStringLiteral("Descripción %1").arg(i));
        it->SubItems(2, QString::number(i % 977));
    }
    f.ListView1->Sorted(true);
    EXPECT_EQ(items(1)->Text(), "Cuenta 0");
    // Generous: the benchmark measures it; this only catches a quadratic fill.
    EXPECT_LT(t.elapsed(), 10000);
}
