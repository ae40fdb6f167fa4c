#include "LookupFixture.h"

#include "lookup/Lib_ClsCons3.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/sys/Folders.h"
#include "platform/ado/Faults.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QHeaderView>
#include <QTreeView>

#include <cmath>

using namespace lookup;
using lookuptest::LookupDb;
using lookuptest::textos;

namespace {

QStringList titulos(Lib_FrmCons3& w)
{
    QStringList t;
    for (int i = 1; i <= w.ListView1->ColumnHeaders().Count(); ++i)
        t << w.ListView1->ColumnHeaders(i)->Text();
    return t;
}

QStringList columna(Lib_FrmCons3& w, int c = 1)
{
    QStringList t;
    for (ui::ListItem* item : w.ListView1->ListItems())
        t << (c == 1 ? item->Text() : item->SubItems(c - 1));
    return t;
}

QStringList marcadas(Lib_FrmCons3& w)
{
    QStringList t;
    for (ui::ListItem* item : w.ListView1->ListItems())
        if (item->Checked())
            t << item->Text();
    return t;
}

// A driver set up as start-up leaves it, with the demo's definitions.
struct Driver {
    Driver()
    {
        c.gUsarMascarasConsultas = true;
        c.gRutaMascaraConsultas = QStringLiteral(CONSULTAS_QXM);
    }
    Lib_ClsCons3 c;
};

class ListWindow : public LookupDb {};

} // namespace

TEST_F(ListWindow, AccountLookUpShowsTheDefinedColumnsAndEnterChoosesTheSelectedRow)
{
    Driver d;
    d.c.CampoDevuelto = "CODIGO";
    d.c.Checks = false;
    uitest::Modals modals;
    modals.expect<Lib_FrmCons3>([&](Lib_FrmCons3& w) {
        EXPECT_EQ(w.Caption(), "Consulta...");
        EXPECT_EQ(titulos(w), (QStringList{"CODIGO", "DESCRIPCION", "CodigoOpcional", "TIPOVISTA"}));
        EXPECT_EQ(columna(w), (QStringList{"1", "1110101001", "1110101002", "1110101003", "2110101001"}));
        EXPECT_EQ(columna(w, 2)[1], "GARCIA Juan");
        // One search box per column, over it, named by the field it searches.
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(w.CmbSearch.Exists(i));
            EXPECT_TRUE(w.CmbSearch[i]->Visible());
            EXPECT_EQ(w.CmbSearch[i]->Tag(), titulos(w)[i]);
            EXPECT_EQ(w.CmbSearch[i]->Left(), w.ListView1->ColumnHeaders(i + 1)->Left());
            EXPECT_EQ(w.CmbSearch[i]->Width(), w.ListView1->ColumnHeaders(i + 1)->Width() - 50);
            EXPECT_EQ(w.CmbSearch[i]->ToolTipText(), "F5 realiza nueva busqueda");
        }
        EXPECT_EQ(w.ListView1->ColumnHeaders(2)->Width(), w.TextWidth(QString(60, u'X')));
        EXPECT_LT(w.ListView1->ColumnHeaders(1)->Width(), w.ListView1->ColumnHeaders(2)->Width());
        // The statement ordered the rows; the list keeps them so.
        EXPECT_FALSE(w.OrdenarPorLwv);
        EXPECT_EQ(w.Clave(), "MA_CUENTAS");
        EXPECT_TRUE(w.gConnString.isEmpty());

        QDir().mkpath(REPORTES_BINARY_DIR "/screenshots");
        EXPECT_TRUE(w.grab().save(REPORTES_BINARY_DIR "/screenshots/lookup-list-window.png", "PNG"));

        uitest::typeText(w.CmbSearch[1], "gom");
        ASSERT_NE(w.ListView1->SelectedItem(), nullptr);
        EXPECT_EQ(w.ListView1->SelectedItem()->Text(), "1110101002");
        uitest::keyClick(w.ListView1, Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
    });
    d.c.ConsultaSearch("MA_CUENTAS");
    EXPECT_EQ(d.c.ValorDevuelto.toString(), "1110101002");
    EXPECT_EQ(d.c.CampoDevuelto, "");
    EXPECT_FALSE(d.c.Checks);
    ASSERT_EQ(grabado.abiertas.size(), 1u);
    EXPECT_EQ(grabado.abiertas[0].sql,
              "SELECT TOP 1000 CODIGO,DESCRIPCION,CodigoOpcional,TIPOVISTA FROM MA_CUENTAS  with(nolock)  ORDER BY CODIGO ");
    EXPECT_FALSE(gLib_FrmCons3().exists());
}

TEST_F(ListWindow, TheCallersConditionAndTheRowLimitReachTheStatement)
{
    ejecutar("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('TOPCONSART', '2')");
    Driver d;
    d.c.CampoDevuelto = "CODIGO";
    QString where = "TITULO = 0";
    QString campo;
    uitest::Modals modals;
    modals.expect<Lib_FrmCons3>([&](Lib_FrmCons3& w) {
        EXPECT_EQ(columna(w), (QStringList{"1110101001", "1110101002"}));
        w.cmdCancelar->Value(true);
    });
    d.c.ConsultaSearch("MA_CUENTAS", nullptr, nullptr, &campo, &where);
    EXPECT_EQ(where, " (TITULO = 0) ");
    EXPECT_EQ(campo, "CODIGO");
    ASSERT_EQ(grabado.abiertas.size(), 1u);
    EXPECT_TRUE(grabado.abiertas[0].sql.startsWith("SELECT TOP 2 CODIGO,"));
    EXPECT_TRUE(grabado.abiertas[0].sql.contains(" WHERE  (TITULO = 0)  ORDER BY CODIGO"));
}

TEST_F(ListWindow, EscCancelsWhateverWasChecked)
{
    Driver d;
    d.c.Checks = true;
    d.c.CampoDevuelto = "email";
    d.c.ValorDevuelto = "anterior";
    ejecutar("INSERT INTO MA_CONTACTOS (Nombre_y_Apellido, email) VALUES ('Ana', 'ana@example.com'), ('Luis', 'luis@example.com')");
    uitest::Modals modals;
    modals.expect<Lib_FrmCons3>([&](Lib_FrmCons3& w) {
        ASSERT_EQ(w.ListView1->ListItems().Count(), 2);
        EXPECT_TRUE(w.ListView1->Checkboxes());
        w.ListView1->ListItems(1)->Checked(true);
        uitest::keyClick(w.ListView1, Qt::Key_Escape);
    });
    d.c.ConsultaSearch("Select * from vt_e_mail order by razonsocial");
    EXPECT_EQ(d.c.ValorDevuelto.toString(), "");
    EXPECT_TRUE(d.c.ValorDevuelto.isValid());
    EXPECT_EQ(d.c.Valores, nullptr);
    EXPECT_FALSE(d.c.Checks);
}

TEST_F(ListWindow, CheckedRowsComeBackInListOrder)
{
    Driver d;
    d.c.Checks = true;
    d.c.CampoDevuelto = "email";
    ejecutar("INSERT INTO MA_CONTACTOS (Nombre_y_Apellido, email) VALUES ('Ana', 'ana@example.com'),"
             " ('Luis', 'luis@example.com'), ('Eva', 'eva@example.com')");
    uitest::Modals modals;
    modals.expect<Lib_FrmCons3>([&](Lib_FrmCons3& w) {
        EXPECT_TRUE(marcadas(w).isEmpty());
        w.ListView1->ListItems(3)->Checked(true);
        w.ListView1->ListItems(1)->Checked(true);
        w.CmdAceptar->Value(true);
    });
    d.c.ConsultaSearch("Select * from vt_e_mail order by email");
    EXPECT_EQ(textos(d.c.Valores), (QStringList{"ana@example.com", "luis@example.com"}));
}

TEST_F(ListWindow, TypingFindsTheFirstRowThatStartsWithTheText)
{
    Lib_FrmCons3 w;
    w.Sql = "SELECT DESCRIPCION, CODIGO FROM MA_CUENTAS WHERE TITULO = 0 ORDER BY CODIGO";
    w.Load();
    uitest::showActive(w);
    auto elegida = [&] { return w.ListView1->SelectedItem() ? w.ListView1->SelectedItem()->Text() : QString(); };
    uitest::typeText(w.CmbSearch[0], "gar");
    EXPECT_EQ(elegida(), "GARCIA Juan");
    uitest::typeText(w.CmbSearch[0], "x");
    EXPECT_EQ(elegida(), "GARCIA Juan");
    w.CmbSearch[0]->Text("gard");
    EXPECT_EQ(elegida(), "GARDEL Carlos");
    w.CmbSearch[0]->Text("");
    EXPECT_EQ(elegida(), "GARCIA Juan");
    // The second column: box 1.
    w.CmbSearch[1]->Text("1110101002");
    EXPECT_EQ(elegida(), "Gomez Ana");
    EXPECT_EQ(w.Busqueda(5, "x"), 0);
    EXPECT_EQ(w.IndiceColumna(" codigo "), 2);
    EXPECT_EQ(w.IndiceColumna("PRECIO"), 0);
}

TEST_F(ListWindow, F5NarrowsWithBoundTextsAndNuevaBusquedaGoesBack)
{
    Lib_FrmCons3 w;
    w.Sql = "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS ORDER BY CODIGO";
    w.Load();
    uitest::showActive(w);
    ASSERT_EQ(w.ListView1->ListItems().Count(), 5);
    w.CmbSearch[1]->Text("gar");
    uitest::keyClick(w.CmbSearch[1], Qt::Key_F5);
    EXPECT_EQ(columna(w, 2), (QStringList{"GARCIA Juan", "GARDEL Carlos"}));
    EXPECT_EQ(w.CmbSearch[1]->Text(), "");
    EXPECT_EQ(w.Sql, "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS  where [DESCRIPCION] like ? ORDER BY CODIGO  ");
    EXPECT_EQ(w.ValoresSql(), (QVariantList{"gar%"}));

    // A second condition joins the first; "*" stands for any run of characters.
    w.CmbSearch[0]->Text("1*3");
    uitest::keyClick(w.CmbSearch[0], Qt::Key_F5);
    EXPECT_EQ(columna(w, 2), (QStringList{"GARDEL Carlos"}));
    EXPECT_EQ(w.ValoresSql(), (QVariantList{"gar%", "1%3%"}));
    EXPECT_TRUE(w.Sql.contains("[DESCRIPCION] like ?  and [CODIGO] like ? ORDER BY CODIGO"));

    w.CmdNueva->Value(true);
    EXPECT_EQ(w.ListView1->ListItems().Count(), 5);
    EXPECT_TRUE(w.ValoresSql().isEmpty());
    EXPECT_EQ(w.Sql.trimmed(), "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS ORDER BY CODIGO");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ListWindow, F5WithTheWordsAnywhereWhenTheSettingSaysSo)
{
    Lib_FrmCons3 w;
    w.Sql = "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS";
    w.CfgUsaConsultaLIKE = true;
    w.Load();
    w.CmbSearch[1]->Text("ar los");
    uitest::keyClick(w.CmbSearch[1], Qt::Key_F5);
    EXPECT_EQ(w.ValoresSql(), (QVariantList{"%ar%los%"}));
    EXPECT_EQ(columna(w, 2), (QStringList{"GARDEL Carlos"}));
}

TEST_F(ListWindow, AQuoteOrAStatementTypedInASearchBoxFindsNothingAndRunsNothing)
{
    Lib_FrmCons3 w;
    w.Sql = "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS ORDER BY CODIGO";
    w.Load();
    const QStringList intentos = {"x' OR '1'='1", "'; DELETE FROM MA_CUENTAS; --", "' UNION SELECT CLAVE, VALOR FROM TA_CONFIGURACION --",
                                  "O'Brien"};
    for (const QString& texto : intentos) {
        grabado.abiertas.clear();
        w.CmdNueva->Value(true);
        grabado.abiertas.clear();
        w.CmbSearch[0]->Text(texto);
        uitest::keyClick(w.CmbSearch[0], Qt::Key_F5);
        // One statement, the text only as its bound value.
        ASSERT_EQ(grabado.abiertas.size(), 1u) << texto.toStdString();
        EXPECT_FALSE(grabado.abiertas[0].sql.contains(texto)) << texto.toStdString();
        EXPECT_EQ(grabado.abiertas[0].valores, (QVariantList{texto + "%"}));
        EXPECT_EQ(w.ListView1->ListItems().Count(), 0) << texto.toStdString();
    }
    EXPECT_TRUE(grabado.ejecutadas.empty());
    EXPECT_EQ(escalar("SELECT COUNT(*) FROM MA_CUENTAS"), "5");
    // A quote that is part of the data is found as such.
    w.CmdNueva->Value(true);
    w.CmbSearch[1]->Text("Proveedor O'B");
    uitest::keyClick(w.CmbSearch[1], Qt::Key_F5);
    EXPECT_EQ(columna(w), (QStringList{"2110101001"}));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ListWindow, AColumnClickSortsAndADateColumnAsksTheDatabase)
{
    Lib_FrmCons3 w;
    w.Sql = "SELECT CODIGO, DESCRIPCION, FECHA_COMPRA FROM MA_BIENES";
    w.OrdenarPorLwv = true;
    w.Load();
    EXPECT_EQ(columna(w, 2), (QStringList{"Camioneta", "Autoelevador", "Computadora"}));
    // Each click turns the one sort order round.
    w.ListView1_ColumnClick(w.ListView1->ColumnHeaders(2));
    EXPECT_EQ(columna(w, 2), (QStringList{"Computadora", "Camioneta", "Autoelevador"}));
    w.ListView1_ColumnClick(w.ListView1->ColumnHeaders(2));
    EXPECT_EQ(columna(w, 2), (QStringList{"Autoelevador", "Camioneta", "Computadora"}));

    grabado.abiertas.clear();
    w.ListView1_ColumnClick(w.ListView1->ColumnHeaders(3));
    ASSERT_EQ(grabado.abiertas.size(), 1u);
    EXPECT_EQ(grabado.abiertas[0].sql, "SELECT CODIGO, DESCRIPCION, FECHA_COMPRA FROM MA_BIENES  order by [FECHA_COMPRA] ");
    EXPECT_EQ(columna(w, 2), (QStringList{"Autoelevador", "Camioneta", "Computadora"}));
    EXPECT_EQ(columna(w, 3), (QStringList{"01/02/2021", "10/05/2023", "30/11/2024"}));
    EXPECT_FALSE(w.ListView1->Sorted());
    // The statement itself stays as it was.
    EXPECT_EQ(w.Sql, "SELECT CODIGO, DESCRIPCION, FECHA_COMPRA FROM MA_BIENES ");
}

TEST_F(ListWindow, ValoresDefaultChecksItsRowsAndAcceptingReturnsThem)
{
    ejecutar("CREATE TABLE T_MARCAS (CODIGO VARCHAR(10), DESCRIPCION VARCHAR(20))");
    ejecutar("INSERT INTO T_MARCAS VALUES ('A', 'a'), ('B', 'b'), ('B,C', 'bc'), ('', 'vacio'), ('D', 'd'), (NULL, 'nulo')");
    Driver d;
    d.c.Checks = true;
    d.c.CampoDevuelto = "CODIGO";
    QString porDefecto = "A,B,C";
    uitest::Modals modals;
    modals.expect<Lib_FrmCons3>([&](Lib_FrmCons3& w) {
        // Rows A, B, B,C, D, NULL and the empty code, in that order.
        EXPECT_EQ(marcadas(w), (QStringList{"A", "B", "B,C", ""}));
        EXPECT_FALSE(w.ListView1->ListItems(5)->Checked());
        w.ListView1->ListItems(4)->Checked(true);
        w.CmdAceptar->Value(true);
    });
    d.c.ConsultaSearch("SELECT CODIGO, DESCRIPCION FROM T_MARCAS ORDER BY DESCRIPCION", nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, &porDefecto);
    EXPECT_EQ(textos(d.c.Valores), (QStringList{"A", "B", "B,C", "D", ""}));

    // Without ValoresDefault no row starts checked.
    Lib_FrmCons3 w;
    w.Sql = "SELECT CODIGO, DESCRIPCION FROM T_MARCAS";
    w.CheckBoxes = true;
    w.CampoDevuelto = "CODIGO";
    w.Load();
    EXPECT_TRUE(marcadas(w).isEmpty());
    w.CmdTodos->Value(true);
    EXPECT_EQ(marcadas(w).size(), 6);
}

TEST_F(ListWindow, ColumnsNamedByTheCallerComeBackAndItsCollectionIsEmptied)
{
    ejecutar("INSERT INTO MA_CONTACTOS (IdContacto, Nombre_y_Apellido, CELULAR, TELEFONO) VALUES (7, 'Ana Paz', '', '4444-1234')");
    ejecutar("INSERT INTO MA_CONTACTOS_CUENTAS (IDCONTACTO, CUENTA) VALUES (7, '1110101001')");
    Driver d;
    d.c.CampoDevuelto = "celular";
    Coleccion pedidas = NuevaColeccion();
    *pedidas << "celular" << "telefono" << "fax";
    const Coleccion mia = pedidas;
    uitest::Modals modals;
    modals.expect<Lib_FrmCons3>([&](Lib_FrmCons3& w) { w.CmdAceptar->Value(true); });
    d.c.ConsultaSearch("select nombre_y_apellido,celular,telefono From vt_ma_cuentas_contactos where cuenta='1110101001' "
                       "order by nombre_y_apellido ",
                       &pedidas);
    // A title the list does not have keeps its place with an empty value.
    EXPECT_EQ(textos(d.c.Valores), (QStringList{"", "4444-1234", ""}));
    EXPECT_EQ(d.c.ValorDevuelto.toString(), "");
    EXPECT_EQ(pedidas, nullptr);
    EXPECT_TRUE(mia->isEmpty());
}

TEST_F(ListWindow, KeysInTheListGoToTheSearchBoxAsKeys)
{
    Lib_FrmCons3 w;
    w.Sql = "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS ORDER BY CODIGO";
    w.Load();
    uitest::showActive(w);
    w.CmbSearch[1]->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.ColumnaActual(), 1);
    w.ListView1->SetFocus();
    QCoreApplication::processEvents();
    uitest::keyClick(w.ListView1, Qt::Key_G);
    EXPECT_EQ(w.CmbSearch[1]->Text(), "G");
    EXPECT_EQ(w.ListView1->SelectedItem()->Text(), "1110101001");
    w.ListView1->SetFocus();
    uitest::keyClick(w.ListView1, Qt::Key_5, Qt::KeypadModifier);
    uitest::keyClick(w.ListView1, Qt::Key_F7);
    EXPECT_EQ(w.CmbSearch[1]->Text(), "G5");
    w.ListView1->SetFocus();
    uitest::keyClick(w.ListView1, Qt::Key_Backspace);
    EXPECT_EQ(w.CmbSearch[1]->Text(), "G");
    w.ListView1->SetFocus();
    uitest::keyClick(w.ListView1, Qt::Key_O);
    EXPECT_EQ(w.CmbSearch[1]->Text(), "GO");
    EXPECT_EQ(w.ListView1->SelectedItem()->Text(), "1110101002");
    // Arrows in a search box take the focus to the list without moving its selection.
    uitest::keyClick(w.CmbSearch[1], Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.ListView1->SelectedItem()->Text(), "1110101002");
    w.Hide();
}

TEST_F(ListWindow, AnEmptyListAcceptsWithoutAValueAndAnEmptyStatementLeavesTheListToTheCaller)
{
    Lib_FrmCons3 w;
    w.Sql = "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS WHERE CODIGO = 'no hay'";
    w.CampoDevuelto = "CODIGO";
    w.ValorDevuelto = "previo";
    w.Load();
    EXPECT_EQ(titulos(w), (QStringList{"CODIGO", "DESCRIPCION"}));
    EXPECT_EQ(w.ListView1->ListItems().Count(), 0);
    w.Show();
    w.CmdAceptar->Value(true);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.ValorDevuelto.toString(), "previo");
    // F12 outside an article look-up does nothing.
    int f12 = ui::vbKeyF12;
    w.Form_KeyDown(f12, 0);
    EXPECT_EQ(f12, ui::vbKeyF12);

    grabado.abiertas.clear();
    Lib_FrmCons3 vacia;
    vacia.Load();
    EXPECT_EQ(vacia.ListView1->ColumnHeaders().Count(), 0);
    EXPECT_TRUE(grabado.abiertas.empty());
}

TEST_F(ListWindow, ArticleRowsTakeTheirStockColourAndF12ReportsAShortage)
{
    ejecutar("INSERT INTO MA_ARTICULOS (IDARTICULO, DESCRIPCION, PUNTOPEDIDO) VALUES"
             " ('1', 'Agua', 0), ('2', 'Soda', 0), ('3', 'Jugo', 5), ('4', 'Vino', 5), ('5', 'Cerveza', 5), ('6', 'Te', -1)");
    ejecutar("INSERT INTO MV_STOCK (IDARTICULO, CANTIDAD) VALUES ('1', 3), ('3', 6), ('4', 4), ('5', 5)");
    Lib_FrmCons3 w;
    w.Sql = "SELECT IDARTICULO, DESCRIPCION, Stock, PUNTOPEDIDO FROM VT_MA_ARTICULOS ORDER BY IDARTICULO";
    w.MuestraStock = "si";
    w.StkNivel1 = "255";
    w.StkNivel2 = "65280";
    w.StkNivel3 = "16711680";
    w.StkNivel4 = " ";
    w.Load();
    ASSERT_TRUE(w.EsArticulos());
    struct {
        int fila;
        long color; // -1: not coloured
    } esperado[] = {{1, 255}, {2, -1}, {3, 65280}, {4, 16711680}, {5, -1}, {6, -1}};
    for (const auto& e : esperado) {
        ui::ListItem* item = w.ListView1->ListItems(e.fila);
        EXPECT_EQ(item->ForeColor(), e.color) << e.fila;
        EXPECT_EQ(item->Bold(), e.color != -1) << e.fila;
        EXPECT_EQ(item->ListSubItems(1)->ForeColor(), e.color) << e.fila;
    }

    w.ListView1->SelectedItem(w.ListView1->ListItems(3));
    boxes.answerWith([](const ui::RecordedBox& b) {
        EXPECT_EQ(b.text, "Desea informar el articulo 3 Jugo\r\ncomo un faltante de stock?");
        EXPECT_EQ(b.title, QString::fromUtf8("Atención!"));
        EXPECT_EQ(b.buttons, ui::vbYesNo);
        EXPECT_EQ(b.icon, ui::vbQuestion);
        return ui::vbYes;
    });
    int f12 = ui::vbKeyF12;
    w.Form_KeyDown(f12, 0);
    EXPECT_EQ(f12, 0);
    ASSERT_EQ(grabado.ejecutadas.size(), 1u);
    EXPECT_EQ(escalar("SELECT IdArticulo FROM MV_FALTANTES"), QString(24, u' ') + "3");
    EXPECT_EQ(escalar("SELECT Descripcion FROM MV_FALTANTES"), "Jugo");
    EXPECT_EQ(escalar("SELECT Usuario FROM MV_FALTANTES"), "juan");
    // A real date and time, not a regional text.
    const QVariant fecha = valor("SELECT FechaHora FROM MV_FALTANTES");
    ASSERT_EQ(fecha.typeId(), QMetaType::QDateTime);
    EXPECT_LT(std::abs(fecha.toDateTime().secsTo(QDateTime::currentDateTime())), 120);
    // Answered No, nothing is written.
    boxes.answer(ui::vbNo);
    f12 = ui::vbKeyF12;
    w.Form_KeyDown(f12, 0);
    EXPECT_EQ(escalar("SELECT COUNT(*) FROM MV_FALTANTES"), "1");
}

TEST_F(ListWindow, QuantitiesChangeWithInsertAndDelete)
{
    ejecutar("CREATE TABLE T_CANT (IDARTICULO VARCHAR(10), [**Cantidad**] VARCHAR(10))");
    ejecutar("INSERT INTO T_CANT VALUES ('A', '0.00')");
    Lib_FrmCons3 w;
    w.Sql = "SELECT IDARTICULO, [**Cantidad**] FROM T_CANT";
    w.UsaCantidades = true;
    w.CheckBoxes = true;
    w.Load();
    ui::ListItem* item = w.ListView1->ListItems(1);
    w.ListView1->SelectedItem(item);
    int k = ui::vbKeyInsert;
    w.ListView1_KeyDown(k, 0);
    EXPECT_EQ(item->SubItems(1), "1,0");
    EXPECT_TRUE(item->Checked());
    k = ui::vbKeyInsert;
    w.ListView1_KeyDown(k, 0);
    EXPECT_EQ(item->SubItems(1), "2,0");
    k = ui::vbKeyDelete;
    w.ListView1_KeyDown(k, 0);
    k = ui::vbKeyDelete;
    w.ListView1_KeyDown(k, 0);
    EXPECT_EQ(item->SubItems(1), "0.00");
    EXPECT_FALSE(item->Checked());
    boxes.type("2,5");
    k = ui::vbKeyInsert;
    w.ListView1_KeyDown(k, ui::vbShiftMask);
    EXPECT_EQ(item->SubItems(1), "2,50");
    k = ui::vbKeyInsert;
    w.ListView1_KeyDown(k, 0);
    EXPECT_EQ(item->SubItems(1), "3,5");
    boxes.cancelInput();
    k = ui::vbKeyInsert;
    w.ListView1_KeyDown(k, ui::vbShiftMask);
    EXPECT_EQ(item->SubItems(1), "0.00");
    EXPECT_TRUE(item->Checked());
}

TEST_F(ListWindow, SavedWidthsAreAppliedAndWrittenBackWhenAsked)
{
    QFile f(sys::outputPath("CONSULTASLEN.QXM"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("\"TA_CCOSTO\",\"500|\"\r\n\"MA_CUENTAS\",\"1500|3000|\"\r\n");
    f.close();
    {
        Lib_FrmCons3 w;
        w.Sql = "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS";
        w.GrabarCfg = true;
        w.Load();
        EXPECT_EQ(w.ListView1->ColumnHeaders(1)->Width(), 1500);
        EXPECT_EQ(w.ListView1->ColumnHeaders(2)->Width(), 3000);
        EXPECT_EQ(w.CmbSearch[1]->Width(), 2950);
        w.ListView1->ColumnHeaders(1)->Width(1200);
        w.Unload();
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "\"TA_CCOSTO\",\"500|\"\r\n\"MA_CUENTAS\",\"1200|3000|\"\r\n");
    f.close();
    EXPECT_FALSE(QFile::exists(sys::outputPath("CONSULTASLEN.AUX")));
    QFile::remove(sys::outputPath("CONSULTASLEN.QXM"));
}

TEST_F(ListWindow, ColumnWidthsFollowTheFieldsAndPriceListsTakeTheirTitles)
{
    ejecutar("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('NOM_PCLASE1', 'Mayorista')");
    struct Caso {
        const char* sql;
        const char* valoresDefault;
        QStringList titulos;
        QList<int> equis; // the width of each column in capital X
    } casos[] = {
        // A text of 100 is capped at 60, a money column is 12 wide whatever its size.
        {"SELECT IDARTICULO, DESCRIPCION, PRECIO1, COSTO FROM MA_ARTICULOS", "",
         {"IDARTICULO", "DESCRIPCION", "PRECIO1", "COSTO"}, {25, 60, 12, 12}},
        {"SELECT IDARTICULO, DESCRIPCION, PRECIO1 FROM MA_ARTICULOS", "@10", {"IDARTICULO", "DESCRIPCION", "PRECIO1"},
         {35, 70, 22}},
        // Article views title the price lists from the settings and never widen.
        {"SELECT IDARTICULO, PRECIO1, PRECIO2 FROM V_MA_ARTICULOS", "@10", {"IDARTICULO", "Mayorista", " "}, {25, 12, 12}},
    };
    for (const Caso& c : casos) {
        Lib_FrmCons3 w;
        w.Sql = c.sql;
        w.ValoresDefault = c.valoresDefault;
        w.Load();
        EXPECT_EQ(titulos(w), c.titulos) << c.sql;
        for (int i = 0; i < c.equis.size() && i < w.ListView1->ColumnHeaders().Count(); ++i)
            EXPECT_EQ(w.ListView1->ColumnHeaders(i + 1)->Width(), w.TextWidth(QString(c.equis[i], u'X'))) << c.sql << i;
    }
}

TEST_F(ListWindow, TheInitialFilterPositionsTheListAndADoubleClickChooses)
{
    Lib_FrmCons3 w;
    w.Sql = "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS ORDER BY CODIGO";
    w.FiltroInicial = "11101010";
    w.CampoDevuelto = "DESCRIPCION";
    w.Load();
    EXPECT_EQ(w.CmbSearch[0]->Text(), "11101010");
    ASSERT_NE(w.ListView1->SelectedItem(), nullptr);
    EXPECT_EQ(w.ListView1->SelectedItem()->Text(), "1110101001");
    uitest::showActive(w);
    QTreeView* tv = w.ListView1->treeView();
    const QRect fila = tv->visualRect(tv->model()->index(3, 1));
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, Qt::NoModifier, fila.center());
    EXPECT_EQ(w.ListView1->SelectedItem()->Text(), "1110101003");
    QTest::mouseDClick(tv->viewport(), Qt::LeftButton, Qt::NoModifier, fila.center());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.ValorDevuelto.toString(), "GARDEL Carlos");
}

TEST_F(ListWindow, ANarrowingThatFailsLeavesTheListEmptyUntilNuevaBusqueda)
{
    Lib_FrmCons3 w;
    w.Sql = "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS ORDER BY CODIGO";
    w.Load();
    ado::faults::injectStatements(ado::Fault::Timeout);
    boxes.answer(ui::vbAbort);
    w.CmbSearch[1]->Text("gar");
    uitest::keyClick(w.CmbSearch[1], Qt::Key_F5);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_EQ(w.ListView1->ListItems().Count(), 0);
    w.CmdNueva->Value(true);
    EXPECT_EQ(w.ListView1->ListItems().Count(), 5);
    // Answered "Reintentar", the same narrowing runs again and answers.
    ado::faults::injectStatements(ado::Fault::Timeout);
    boxes.answer(ui::vbRetry);
    w.CmbSearch[1]->Text("gar");
    uitest::keyClick(w.CmbSearch[1], Qt::Key_F5);
    EXPECT_EQ(columna(w, 2), (QStringList{"GARCIA Juan", "GARDEL Carlos"}));
    ado::faults::clear();
}

// The look-up opens over the dialog that asked for it (kept inside the screen), and every
// caption, every column title and the scroll bar show whole at the program's fonts.
TEST_F(ListWindow, OpensOverItsDialogWithEveryCaptionWhole)
{
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    ui::Form dialogo(QStringLiteral("Rp_Dialogo"));
    dialogo.ClientSize(4800, 2400);
    uitest::showActive(dialogo);
    // Low on the screen, so that a window left at the top does not cover it.
    dialogo.move(pantalla.center().x() - dialogo.width() / 2, pantalla.bottom() - dialogo.height() - 40);
    QApplication::processEvents();

    Driver d;
    d.c.CampoDevuelto = "CODIGO";
    uitest::Modals modals;
    modals.expect<Lib_FrmCons3>([&](Lib_FrmCons3& w) {
        QApplication::processEvents();
        const QRect dueno = dialogo.frameGeometry();
        const QRect mia = w.frameGeometry();
        // The frame that the window system puts around the window is known only once it is shown.
        const int marco = mia.height() - w.height();
        ASSERT_TRUE(pantalla.adjusted(0, 0, marco, marco).contains(mia))
            << mia.x() << "," << mia.y() << " " << mia.width() << "x" << mia.height();
        const int x = std::clamp(dueno.center().x() - mia.width() / 2, pantalla.left(), pantalla.right() + 1 - mia.width());
        const int y = std::clamp(dueno.center().y() - mia.height() / 2, pantalla.top(), pantalla.bottom() + 1 - mia.height());
        EXPECT_NEAR(mia.x(), x, 2 + marco);
        EXPECT_NEAR(mia.y(), y, 2 + marco);
        EXPECT_TRUE(mia.contains(dueno.center()));

        const QRect cliente = w.rect();
        auto rectEnVentana = [&](ui::Control* c) {
            QWidget* wd = c->widget();
            return QRect(wd->mapTo(&w, QPoint(0, 0)), wd->size());
        };
        for (ui::CommandButton* b : {w.CmdNuevo, w.CmdTodos, w.CmdAceptar, w.cmdCancelar, w.CmdNueva}) {
            EXPECT_GE(b->widget()->width(), b->widget()->sizeHint().width()) << b->Caption().toStdString();
            EXPECT_TRUE(cliente.contains(rectEnVentana(b))) << b->Caption().toStdString();
        }
        // The three buttons of the foot do not overlap.
        EXPECT_LE(rectEnVentana(w.CmdAceptar).right(), rectEnVentana(w.cmdCancelar).left());
        EXPECT_LE(rectEnVentana(w.cmdCancelar).right(), rectEnVentana(w.CmdNueva).left());
        QHeaderView* cabecera = w.ListView1->treeView()->header();
        ASSERT_EQ(cabecera->count(), 4);
        for (int i = 0; i < cabecera->count(); ++i)
            EXPECT_GE(cabecera->sectionSize(i), cabecera->sectionSizeHint(i)) << titulos(w)[i].toStdString();
        const QRect barra = rectEnVentana(w.HScroll1);
        EXPECT_FALSE(barra.intersects(rectEnVentana(w.Frame1)));
        EXPECT_FALSE(barra.intersects(rectEnVentana(w.ListView1)));
        EXPECT_GE(barra.top(), 0);
        EXPECT_LE(barra.bottom(), cliente.bottom());

        QDir().mkpath(REPORTES_BINARY_DIR "/screenshots");
        EXPECT_TRUE(w.grab().save(REPORTES_BINARY_DIR "/screenshots/lookup-over-its-dialog.png", "PNG"));
        uitest::keyClick(w.ListView1, Qt::Key_Escape);
    });
    d.c.ConsultaSearch("MA_CUENTAS");
}
