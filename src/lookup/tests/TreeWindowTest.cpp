#include "LookupFixture.h"

#include "lookup/Lib_FrmCons3Tree.h"
#include "platform/ui/Keys.h"

using namespace lookup;
using lookuptest::LookupDb;
using lookuptest::textos;

namespace {

// Each node as key < parent key.
QStringList arbol(Lib_FrmCons3Tree& t)
{
    QStringList r;
    for (ui::Node* n : t.TreeV->Nodes())
        r << n->Key() + "<" + (n->Parent() ? n->Parent()->Key() : QString());
    return r;
}

QString elegido(Lib_FrmCons3Tree& t) { return t.TreeV->SelectedItem() ? t.TreeV->SelectedItem()->Key() : QString(); }

class TreeWindow : public LookupDb {
protected:
    void SetUp() override
    {
        abrir(filasBase()
              + "INSERT INTO TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('01', 'Bebidas'), ('0101', 'Gaseosas'),"
                " ('0102', 'Aguas'), ('02', 'Almacen'), ('0201', 'Harinas');"
                "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('1', 'Administracion'), ('10', 'Caja chica'),"
                " ('2', 'Logistica');");
    }
};

} // namespace

TEST_F(TreeWindow, TheAutomaticTreeHangsCodesUnderTheirLongestPrefix)
{
    Lib_FrmCons3Tree t;
    t.Sql = "SELECT CODIGO, DESCRIPCION FROM MA_SUBDIARIOS ORDER BY CODIGO";
    t.Load();
    EXPECT_EQ(arbol(t), (QStringList{"A<", "A1<A", "A10<A1", "A2<A"}));
    EXPECT_EQ(t.TreeV->Nodes("A")->Text(), "Consulta...");
    EXPECT_EQ(t.TreeV->Nodes("A10")->Text(), "10 - Caja chica");
    EXPECT_TRUE(t.TreeV->Nodes("A")->Expanded());
    ASSERT_TRUE(t.Valores);
}

TEST_F(TreeWindow, TheFamiliesTreeUsesItsOwnStatementAndParentColumn)
{
    Lib_FrmCons3Tree t;
    t.Sql = "SELECT * FROM V_TA_FAMILIAS";
    t.Load();
    EXPECT_EQ(arbol(t), (QStringList{"A<", "A01<A", "A0101<A01", "A0102<A01", "A02<A", "A0201<A02"}));
    EXPECT_TRUE(t.Sql.startsWith("SELECT     TOP 100 PERCENT IdFamilia"));
    // A filter leaves the families tree whole: that builder always reads its own statement.
    t.CmbSearch[0]->Text("Gas");
    uitest::keyClick(t.CmbSearch[0], Qt::Key_F5);
    EXPECT_EQ(t.TreeV->Nodes().Count(), 6);
}

TEST_F(TreeWindow, AStatementWithoutRowsGivesTheRootOnly)
{
    Lib_FrmCons3Tree t;
    t.Sql = "SELECT CODIGO, DESCRIPCION FROM MA_SUBDIARIOS WHERE CODIGO = 'x'";
    t.Load();
    EXPECT_EQ(arbol(t), (QStringList{"A<"}));
}

TEST_F(TreeWindow, TypingSelectsByCodeOrDescriptionAndF5FiltersWithABoundText)
{
    Lib_FrmCons3Tree t;
    t.Sql = "SELECT CODIGO, DESCRIPCION FROM MA_SUBDIARIOS ORDER BY CODIGO";
    t.Load();
    uitest::showActive(t);
    t.CmbSearch[0]->Text("log");
    EXPECT_EQ(elegido(t), "A2");
    t.CmbSearch[0]->Text("10");
    EXPECT_EQ(elegido(t), "A10");
    t.CmbSearch[0]->Text("C");
    EXPECT_EQ(elegido(t), "A");

    grabado.abiertas.clear();
    t.CmbSearch[0]->Text("a' OR 'x'='x");
    uitest::keyClick(t.CmbSearch[0], Qt::Key_F5);
    ASSERT_EQ(grabado.abiertas.size(), 1u);
    EXPECT_EQ(grabado.abiertas[0].sql,
              "SELECT CODIGO, DESCRIPCION FROM MA_SUBDIARIOS  where Descripcion like ? ORDER BY CODIGO");
    EXPECT_EQ(grabado.abiertas[0].valores, (QVariantList{"%a' OR 'x'='x%"}));
    EXPECT_EQ(arbol(t), (QStringList{"A<"}));

    t.CmbSearch[0]->Text("caja");
    uitest::keyClick(t.CmbSearch[0], Qt::Key_F5);
    // The new filter joins the first one.
    EXPECT_TRUE(t.Sql.contains("like ?  and Descripcion like ? ORDER BY CODIGO"));
    EXPECT_EQ(t.ValoresSql().size(), 2);
    EXPECT_EQ(arbol(t), (QStringList{"A<"}));
    t.Hide();
}

TEST_F(TreeWindow, TickingANodeTicksSixLevelsBelowIt)
{
    ejecutar("DELETE FROM TA_FAMILIAS");
    ejecutar("INSERT INTO TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('1', 'n1'), ('12', 'n2'), ('123', 'n3'), ('1234', 'n4'),"
             " ('12345', 'n5'), ('123456', 'n6'), ('1234567', 'n7'), ('12345678', 'n8'), ('2', 'otro')");
    Lib_FrmCons3Tree t;
    t.Sql = "SELECT IDFAMILIA, DESCRIPCION FROM TA_FAMILIAS ORDER BY IDFAMILIA";
    t.CheckBoxes = true;
    t.CampoDevuelto = "IDFAMILIA";
    t.Load();
    ASSERT_TRUE(t.TreeV->Checkboxes());
    ui::Node* n1 = t.TreeV->Nodes("A1");
    n1->Checked(true);
    t.TreeV_NodeCheck(n1);
    QStringList marcados;
    for (ui::Node* n : t.TreeV->Nodes())
        if (n->Checked())
            marcados << n->Key();
    EXPECT_EQ(marcados, (QStringList{"A1", "A12", "A123", "A1234", "A12345", "A123456", "A1234567"}));
    t.Show();
    t.CmdAceptar->Value(true);
    EXPECT_EQ(textos(t.Valores), (QStringList{"1", "12", "123", "1234", "12345", "123456", "1234567"}));
}

TEST_F(TreeWindow, AcceptLooksTheCodeUpAndCancelReturnsNothing)
{
    ejecutar("INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('11', 'Tambien cuenta')");
    ejecutar("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('11', 'Cuenta 11')");
    Lib_FrmCons3Tree t;
    t.Sql = "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS ORDER BY CODIGO";
    t.CampoDevuelto = "codigo";
    t.Load();
    t.Show();
    // Present in both tables: the cost centre's row answers (its code is a CHAR(4)).
    t.TreeV->SelectedItem(t.TreeV->Nodes("A11"));
    t.CmdAceptar->Value(true);
    EXPECT_EQ(t.ValorDevuelto.toString(), "11  ");
    EXPECT_FALSE(t.isVisible());
    // Only in the chart of accounts.
    t.Show();
    t.TreeV->SelectedItem(t.TreeV->Nodes("A1110101002"));
    t.CmdAceptar->Value(true);
    EXPECT_EQ(t.ValorDevuelto.toString(), "1110101002");
    // The root's code is empty and found nowhere.
    t.Show();
    t.TreeV->SelectedItem(t.TreeV->Nodes("A"));
    t.CmdAceptar->Value(true);
    EXPECT_EQ(t.ValorDevuelto.toString(), "");
    // A column the window does not know leaves the value as it was.
    t.ValorDevuelto = "previo";
    t.CampoDevuelto = "OTRO";
    t.Show();
    t.CmdAceptar->Value(true);
    EXPECT_EQ(t.ValorDevuelto.toString(), "previo");

    t.Show();
    t.cmdCancelar->Value(true);
    EXPECT_EQ(t.ValorDevuelto.toString(), "");
    EXPECT_EQ(t.Valores, nullptr);
    EXPECT_FALSE(t.isVisible());
}

TEST_F(TreeWindow, WithChecksATickedRootGivesAnEmptyCode)
{
    Lib_FrmCons3Tree t;
    t.Sql = "SELECT CODIGO, DESCRIPCION FROM MA_SUBDIARIOS ORDER BY CODIGO";
    t.CheckBoxes = true;
    t.CampoDevuelto = "CODIGO";
    t.Load();
    t.TreeV->Nodes("A")->Checked(true);
    t.TreeV->Nodes("A2")->Checked(true);
    t.Show();
    t.CmdAceptar->Value(true);
    EXPECT_EQ(textos(t.Valores), (QStringList{"", "2"}));
}
