#include "AppFixture.h"

#include "app/Dll_Texto.h"

namespace {

class Cajas : public ui::Form {
public:
    explicit Cajas(const QList<int>& indices) : Form(QStringLiteral("Cajas"))
    {
        for (int i : indices)
            txtfields.Add(i);
    }
    ui::ControlArray<ui::TextBox> txtfields{this, QStringLiteral("txtfields")};
};

class TextoConDatos : public apptest::ConBase {
protected:
    QString extraSql() const override
    {
        return QStringLiteral(
            "CREATE TABLE PRUEBA (Fecha DATETIME, Nombre VARCHAR(30) COLLATE NOCASE, Nota TEXT, Importe1 MONEY,"
            " PeriodoDesde DATETIME, Cantidad INTEGER);"
            "INSERT INTO PRUEBA VALUES ('2024-03-05', 'Caja', NULL, 1234.5, '2025-01-31', 7);");
    }
};

TEST_F(TextoConDatos, AsignarDatosDesdeLaFila)
{
    Cajas c({0, 1, 2, 4, 5, 6});
    const QStringList claves = {" PeriodoDesde ", "Importe1", "Nombre", "Nota", "NoExiste", ""};
    int k = 0;
    for (ui::TextBox* t : c.txtfields) {
        t->DataField(claves[k++]);
        t->Text(QStringLiteral("antes"));
    }
    ado::Recordset rs = directo.Execute(QStringLiteral("SELECT * FROM PRUEBA"));
    app::gTexto().ClsAsignarDatos(c.txtfields, rs);
    EXPECT_EQ(c.txtfields[0]->Text(), QStringLiteral("31/01/2025"));
    EXPECT_EQ(c.txtfields[1]->Text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(c.txtfields[2]->Text(), QStringLiteral("Caja"));
    EXPECT_EQ(c.txtfields[4]->Text(), QString());
    EXPECT_EQ(c.txtfields[5]->Text(), QStringLiteral("antes"));
    EXPECT_EQ(c.txtfields[6]->Text(), QStringLiteral("antes"));

    // No current row: nothing changes and nothing is shown.
    for (ui::TextBox* t : c.txtfields)
        t->Text(QStringLiteral("x"));
    ado::Recordset vacio = directo.Execute(QStringLiteral("SELECT * FROM PRUEBA WHERE 1 = 0"));
    app::gTexto().ClsAsignarDatos(c.txtfields, vacio);
    rs.MoveNext();
    app::gTexto().ClsAsignarDatos(c.txtfields, rs);
    EXPECT_EQ(c.txtfields[0]->Text(), QStringLiteral("x"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(TextoConDatos, LimitaTextosSegunLasColumnas)
{
    Cajas c({0, 1, 2, 3, 4});
    const QStringList claves = {"FECHA", "nombre", "Nota", "Importe1", "Nombre"};
    for (int i = 0; i < 5; ++i) {
        c.txtfields[i]->DataField(claves[i]);
        c.txtfields[i]->MaxLength(99);
    }
    app::gTexto().ClsLimitaTextos(c.txtfields, QStringLiteral("PRUEBA"), data::gDB().gConnString);
    EXPECT_EQ(c.txtfields[0]->MaxLength(), 10);
    EXPECT_EQ(c.txtfields[0]->Tag(), QStringLiteral("FECHA"));
    EXPECT_EQ(c.txtfields[1]->MaxLength(), 30);
    EXPECT_EQ(c.txtfields[1]->Tag(), QString());
    EXPECT_EQ(c.txtfields[2]->MaxLength(), 50000);
    EXPECT_EQ(c.txtfields[3]->MaxLength(), 0);
    EXPECT_EQ(c.txtfields[4]->MaxLength(), 30);
    EXPECT_EQ(boxes.count(), 0);

    // A table the catalogue does not know leaves the boxes as they are.
    c.txtfields[1]->MaxLength(5);
    app::gTexto().ClsLimitaTextos(c.txtfields, QStringLiteral("NO_EXISTE"), data::gDB().gConnString);
    EXPECT_EQ(c.txtfields[1]->MaxLength(), 5);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(TextoConDatos, LimitaTextosConUnHuecoAvisa)
{
    Cajas c({0, 2});
    c.txtfields[0]->DataField(QStringLiteral("Fecha"));
    boxes.answer(ui::vbOK);
    app::gTexto().ClsLimitaTextos(c.txtfields, QStringLiteral("PRUEBA"), data::gDB().gConnString);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Error en ClsLimitaTextos, falta un elemento de la matriz de controles"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(c.txtfields[0]->Tag(), QStringLiteral("FECHA"));
}

} // namespace
