#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/UiTesting.h"
#include "support/Printers.h"
#include "support/VbErrorNumber.h"

#include <QStandardItemModel>
#include <QTreeView>

using testsupport::vbErrorNumber;

using namespace ui;

namespace {

struct TreeForm : Form {
    TreeForm() : Form("Lib_FrmCons3Tree")
    {
        ClientSize(5000, 5000);
        TreeV = add<TreeView>("TreeV");
        TreeV->Move(0, 400, 4900, 4500);
        TreeV->LineStyle(tvwRootLines);
        TreeV->Style(tvwTreelinesPlusMinusPictureText);
    }
    // The order of the nodes under `parent`, by key.
    static QStringList children(Node* parent)
    {
        QStringList keys;
        for (Node* n = parent->Child(); n; n = n->Next())
            keys << n->Key();
        return keys;
    }
    TreeView* TreeV;
};

} // namespace

TEST(TreeView, RelationshipsPlaceTheNewNode)
{
    TreeForm f;
    NodeList& nodes = f.TreeV->Nodes();
    Node* root = nodes.Add({}, tvwNext, "A", "Consulta...");
    root->Expanded(true);
    nodes.Add("A", tvwChild, "A01", "01 - Activo");
    nodes.Add("A", tvwChild, "A03", "03 - Patrimonio");
    nodes.Add("A03", tvwPrevious, "A02", "02 - Pasivo");
    nodes.Add("A01", tvwFirst, "A00", "00 - Primero");
    nodes.Add("A01", tvwNext, "A015", "01.5");
    nodes.Add("A00", tvwLast, "A99", "99 - Último");
    nodes.Add("A01", tvwChild, "A0101", "0101 - Caja");
    EXPECT_EQ(TreeForm::children(root), (QStringList{"A00", "A01", "A015", "A02", "A03", "A99"}));
    Node* caja = nodes("A0101");
    EXPECT_EQ(caja->Parent()->Key(), "A01");
    EXPECT_EQ(caja->Root()->Key(), "A");
    EXPECT_EQ(caja->FullPath(), "Consulta...\\01 - Activo\\0101 - Caja");
    EXPECT_EQ(nodes("A01")->Children(), 1);
    EXPECT_EQ(root->Parent(), nullptr);
    // Index is the order of addition, whatever the place in the tree.
    EXPECT_EQ(nodes("A00")->Index(), 5);
    EXPECT_EQ(nodes(5)->Key(), "A00");
    EXPECT_EQ(nodes.Count(), 8);
    QStringList order;
    for (Node* n : nodes)
        order << n->Key();
    EXPECT_EQ(order.first(), "A");
    EXPECT_EQ(order.last(), "A0101");
}

TEST(TreeView, VbErrorsOfNodesAdd)
{
    TreeForm f;
    NodeList& nodes = f.TreeV->Nodes();
    nodes.Add({}, tvwNext, "A", "Consulta...");
    EXPECT_EQ(vbErrorNumber([&] { nodes.Add("A", tvwChild, "A", "otra vez"); }), 35602);
    EXPECT_EQ(vbErrorNumber([&] { nodes.Add("A", tvwChild, "a", "otra vez"); }), 35602);
    EXPECT_EQ(vbErrorNumber([&] { nodes.Add("AX", tvwChild, "AY", "sin padre"); }), 35601);
    EXPECT_EQ(vbErrorNumber([&] { nodes.Add("A", tvwChild, "0101", "clave numérica"); }), 35603);
    EXPECT_EQ(vbErrorNumber([&] { nodes.Add("A", 9, "AZ", "x"); }), 5);
    EXPECT_EQ(vbErrorNumber([&] { (void)nodes("nada"); }), 35601);
    EXPECT_EQ(vbErrorNumber([&] { (void)nodes(2); }), 35600);
    // A failed add leaves the tree as it was.
    EXPECT_EQ(nodes.Count(), 1);
    EXPECT_EQ(f.TreeV->model()->rowCount(), 1);
}

TEST(TreeView, NodeCheckComesFromTheOperatorOnly)
{
    TreeForm f;
    f.TreeV->Checkboxes(true);
    NodeList& nodes = f.TreeV->Nodes();
    nodes.Add({}, tvwNext, "A", "Consulta...")->Expanded(true);
    nodes.Add("A", tvwChild, "A01", "01 - Activo");
    nodes.Add("A", tvwChild, "A02", "02 - Pasivo");
    QStringList checks;
    // As the tree window: a ticked node ticks its children.
    f.TreeV->NodeCheck = [&](Node* n) {
        checks << n->Key() + (n->Checked() ? "+" : "-");
        for (Node* c = n->Child(); c; c = c->Next())
            c->Checked(n->Checked());
    };
    nodes("A02")->Checked(true); // by code
    EXPECT_TRUE(checks.isEmpty());
    uitest::showActive(f);
    f.TreeV->SetFocus();
    nodes("A")->Selected(true);
    QTest::keyClick(f.TreeV->treeView(), Qt::Key_Space);
    EXPECT_EQ(checks, QStringList{"A+"});
    EXPECT_TRUE(nodes("A01")->Checked());
    QTest::keyClick(f.TreeV->treeView(), Qt::Key_Space);
    EXPECT_FALSE(nodes("A02")->Checked());
    EXPECT_EQ(checks, (QStringList{"A+", "A-"}));
}

TEST(TreeView, NodeClickRemoveAndClear)
{
    TreeForm f;
    NodeList& nodes = f.TreeV->Nodes();
    nodes.Add({}, tvwNext, "A", "Consulta...")->Expanded(true);
    nodes.Add("A", tvwChild, "A1", "1 - Uno");
    nodes.Add("A1", tvwChild, "A10", "10 - Diez");
    nodes.Add("A", tvwChild, "A2", "2 - Dos");
    QStringList clicked;
    f.TreeV->NodeClick = [&](Node* n) { clicked << n->Key(); };
    uitest::showActive(f);
    f.TreeV->SetFocus();
    nodes("A1")->Selected(true);
    QTest::keyClick(f.TreeV->treeView(), Qt::Key_Down);
    nodes("A10")->EnsureVisible();
    EXPECT_TRUE(nodes("A1")->Expanded());
    EXPECT_EQ(clicked, QStringList{"A2"});
    EXPECT_EQ(f.TreeV->SelectedItem()->Key(), "A2");
    nodes.Remove("A1");
    EXPECT_EQ(nodes.Count(), 2);
    EXPECT_FALSE(nodes.Exists("A10"));
    EXPECT_EQ(TreeForm::children(nodes("A")), QStringList{"A2"});
    nodes.Clear();
    EXPECT_EQ(nodes.Count(), 0);
    EXPECT_EQ(f.TreeV->model()->rowCount(), 0);
    nodes.Add({}, tvwNext, "A", "Consulta...");
    EXPECT_EQ(nodes.Count(), 1);
}
