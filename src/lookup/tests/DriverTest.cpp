#include "LookupFixture.h"

#include "app/Globals.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/MascaraConsulta.h"
#include "lookup/Lib_FrmCons3.h"
#include "lookup/Lib_FrmCons3Tree.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace lookup;
using lookuptest::LookupDb;
using lookuptest::textos;

namespace {

class Driver : public LookupDb {
protected:
    // A definitions file of the test's own, records written by hand.
    QString definiciones(const QList<QStringList>& registros)
    {
        QByteArray bytes;
        for (const QStringList& r : registros) {
            MascaraConsulta m;
            m.Tabla = r.value(0);
            m.Columnas = r.value(1);
            m.Criterio = r.value(2);
            bytes += *EscribirRegistroMascara(m);
        }
        const QString ruta = dir.filePath("consultas.qxm");
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return ruta;
    }
    QString armar(Lib_ClsCons3& c, const QString& sql, QString where = {}, QString campo = {}, const QString& opcional = {})
    {
        return c.ArmarSentencia(sql, campo, where, opcional);
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Driver, StatementsForTablesWithAndWithoutADefinition)
{
    Lib_ClsCons3 c;
    c.gUsarMascarasConsultas = true;
    c.gRutaMascaraConsultas = definiciones({{"MA_CUENTAS", "CODIGO|DESCRIPCION|", ""},
                                            {"VT_CLIENTES", "Codigo|Descripcion", ""},
                                            {"MA_BIENES", "CODIGO", ""}});
    struct Caso {
        const char* sql;
        const char* where;
        const char* opcional;
        const char* sentencia;
    } casos[] = {
        {"MA_CUENTAS", "", "", "SELECT TOP 1000 CODIGO,DESCRIPCION FROM MA_CUENTAS  with(nolock)  ORDER BY CODIGO"},
        {"  ma_cuentas ", "TITULO = 0", "SELECT 1",
         "SELECT TOP 1000 CODIGO,DESCRIPCION FROM MA_CUENTAS  with(nolock)  WHERE  (TITULO = 0)  ORDER BY CODIGO"},
        {"VT_CLIENTES", "", "", "SELECT TOP 1000 Codigo,Descripcion FROM VT_CLIENTES  with(nolock)  WHERE Dada_De_Baja = 0 ORDER BY Codigo"},
        // No definition: the table's own fields, quoted, the last first; DESCRIPCION leads the search.
        {"TA_CCOSTO", "", "", "SELECT TOP 1000 [DESCRIPCION],[CODIGO] FROM TA_CCOSTO  ORDER BY [DESCRIPCION]"},
        {"TA_CCOSTO", "", "SELECT CODIGO FROM TA_CCOSTO", "SELECT CODIGO FROM TA_CCOSTO"},
        {"V_TA_STATUS", "", "", "SELECT TOP 1000 Descripcion,Tipo,CodigoEstado FROM V_TA_STATUS  ORDER BY CodigoEstado"},
        {"SELECT CODIGO FROM TA_CCOSTO", "CODIGO <> ''", "SELECT 1", "SELECT CODIGO FROM TA_CCOSTO WHERE  (CODIGO <> '') "},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(armar(c, k.sql, k.where, {}, k.opcional), k.sentencia) << k.sql;

    // Definitions off: every name is built in, and the optional statement takes its place.
    c.gUsarMascarasConsultas = false;
    EXPECT_EQ(armar(c, "MA_CUENTAS", {}, {}, "SELECT 2"), "SELECT 2");
    EXPECT_TRUE(armar(c, "MA_CUENTAS").startsWith("SELECT TOP 1000 [CONFIDENCIAL],[MONEDA],"));
    // A missing definitions file passes the name on unchanged, optional statement or not.
    c.gUsarMascarasConsultas = true;
    c.gRutaMascaraConsultas = dir.filePath("falta.qxm");
    EXPECT_EQ(armar(c, "MA_CUENTAS", {}, {}, "SELECT 2"), "MA_CUENTAS");
}

TEST_F(Driver, ASingleColumnDefinitionWithoutSearchColumnShowsTheMessageAndNoWindow)
{
    Lib_ClsCons3 c;
    c.gUsarMascarasConsultas = true;
    c.gRutaMascaraConsultas = definiciones({{"MA_BIENES", "CODIGO", ""}});
    c.ValorDevuelto = "anterior";
    c.CampoDevuelto = "CODIGO";
    c.Checks = true;
    boxes.answerWith([](const ui::RecordedBox& b) {
        EXPECT_EQ(b.text, "Debe configurar la consulta para esta tabla");
        EXPECT_EQ(b.title, "Aviso al operador");
        EXPECT_EQ(b.icon, ui::vbInformation);
        EXPECT_EQ(b.buttons, ui::vbOKOnly);
        return ui::vbOK;
    });
    uitest::Modals modals;
    c.ConsultaSearch("MA_BIENES");
    EXPECT_TRUE(modals.shown().isEmpty());
    EXPECT_EQ(c.ValorDevuelto.toString(), "anterior");
    EXPECT_EQ(c.CampoDevuelto, "CODIGO");
    EXPECT_TRUE(c.Checks);
    EXPECT_TRUE(grabado.abiertas.empty());
}

TEST_F(Driver, SettingsAreReadWhenTheDriverIsMadeAndTheSharedOneTakesStartUpsRecord)
{
    ejecutar("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('MOSTRARSTOCKENCONSULTAS', 'SI'),"
             " ('STK_NIVEL1', '255'), ('STK_NIVEL2', ''), ('USACONSULTALIKE', 'si')");
    Lib_ClsCons3 c;
    EXPECT_EQ(c.MuestraStock, "SI");
    EXPECT_EQ(c.StkNivel1.toString(), "255");
    EXPECT_EQ(c.StkNivel2, QVariant(0));
    EXPECT_EQ(c.StkNivel3.toString(), " ");
    ASSERT_TRUE(c.Valores);
    EXPECT_TRUE(c.Valores->isEmpty());
    ASSERT_TRUE(c.CmpsDevueltos);

    // The words-anywhere search reaches the window.
    c.CampoDevuelto = "CODIGO";
    uitest::Modals modals;
    modals.expect<Lib_FrmCons3>([&](Lib_FrmCons3& w) {
        EXPECT_TRUE(w.CfgUsaConsultaLIKE);
        EXPECT_EQ(w.MuestraStock, "SI");
        EXPECT_TRUE(w.OrdenarPorLwv);
        w.cmdCancelar->Value(true);
    });
    c.ConsultaSearch("SELECT CODIGO FROM TA_CCOSTO");
    EXPECT_EQ(c.gConnString, data::gDB().gConnString);

    app::gConsultaSettings.gUsarMascarasConsultas = true;
    app::gConsultaSettings.gRutaMascaraConsultas = QStringLiteral(CONSULTAS_QXM);
    EXPECT_EQ(gConsulta().gRutaMascaraConsultas, QStringLiteral(CONSULTAS_QXM));
    EXPECT_TRUE(gConsulta().gUsarMascarasConsultas);
    EXPECT_EQ(&gConsulta(), &gConsulta());
}

TEST_F(Driver, TheTreeWindowReturnsItsChoice)
{
    ejecutar("INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('   1', 'Administracion'), ('   2', 'Ventas')");
    Lib_ClsCons3 c;
    c.CampoDevuelto = "CODIGO";
    bool arbol = true;
    uitest::Modals modals;
    modals.expect<Lib_FrmCons3Tree>([&](Lib_FrmCons3Tree& t) {
        EXPECT_EQ(t.TreeV->Nodes().Count(), 3);
        t.TreeV->SelectedItem(t.TreeV->Nodes("A   2"));
        t.CmdAceptar->Value(true);
    });
    c.ConsultaSearch("SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO ORDER BY CODIGO", nullptr, nullptr, nullptr, nullptr, nullptr,
                     &arbol);
    EXPECT_EQ(c.ValorDevuelto.toString(), "   2");
    EXPECT_FALSE(gLib_FrmCons3Tree().exists());
    EXPECT_EQ(c.CampoDevuelto, "");
}

TEST_F(Driver, OptionListsWithChecksAndASingleChoice)
{
    Lib_ClsCons3 c;
    uitest::Modals modals;
    modals.expect<Lib_FrmCons3>([&](Lib_FrmCons3& w) {
        EXPECT_EQ(w.Caption(), "Numeros del sorteo");
        EXPECT_FALSE(w.CmdNueva->Visible());
        ASSERT_EQ(w.ListView1->ListItems().Count(), 3);
        EXPECT_EQ(w.ListView1->ListItems(1)->Text(), "Uno");
        EXPECT_TRUE(w.ListView1->ListItems(1)->Checked());
        EXPECT_FALSE(w.ListView1->ListItems(2)->Checked());
        EXPECT_TRUE(w.ListView1->ListItems(3)->Checked());
        EXPECT_EQ(w.ListView1->ColumnHeaders(1)->Text(), "Numeros del sorteo");
        // 120 twips for each character of the longest text, the title here.
        EXPECT_NEAR(w.Width(), 120 * 18, 90);
        w.CmdAceptar->Value(true);
    });
    EXPECT_EQ(c.CheckOpciones("Numeros del sorteo", nullptr, {"1Uno", "0Dos", "1Tres"}), "");
    EXPECT_EQ(textos(c.Valores), (QStringList{"Uno", "Tres"}));

    // The same options as one list; a single option is listed too.
    modals.expect<Lib_FrmCons3>([&](Lib_FrmCons3& w) {
        EXPECT_EQ(w.ListView1->ListItems().Count(), 1);
        w.CmdAceptar->Value(true);
    });
    c.CheckOpciones("Uno solo", nullptr, {QVariant(QVariantList{"1Unico"})});
    EXPECT_EQ(textos(c.Valores), (QStringList{"Unico"}));

    modals.expect<Lib_FrmCons3>([&](Lib_FrmCons3& w) {
        EXPECT_FALSE(w.ListView1->Checkboxes());
        w.ListView1->SelectedItem(w.ListView1->ListItems(2));
        w.CmdAceptar->Value(true);
    });
    EXPECT_EQ(c.MenuOpciones("Elegir", {QVariant(QStringList{"Pantalla", "Impresora"})}), "Impresora");
    modals.expect<Lib_FrmCons3>([&](Lib_FrmCons3& w) { w.cmdCancelar->Value(true); });
    EXPECT_EQ(c.MenuOpciones("Elegir", {"Pantalla", "Impresora"}), "");
    EXPECT_EQ(c.MenuOpciones("Elegir", {}), "");
}

TEST_F(Driver, AFileListShowsEachLineWholeAndAMissingFileSaysSo)
{
    Lib_ClsCons3 c;
    const QString ruta = dir.filePath("lineas.txt");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(vb::EncodeCp1252(QString::fromUtf8("Córdoba, Capital;1\r\nRosario\rMendoza\r\n")));
    f.close();
    uitest::Modals modals;
    modals.expect<Lib_FrmCons3>([&](Lib_FrmCons3& w) {
        ASSERT_EQ(w.ListView1->ListItems().Count(), 3);
        EXPECT_EQ(w.ListView1->ListItems(1)->Text(), QString::fromUtf8("Córdoba, Capital;1"));
        w.ListView1->SelectedItem(w.ListView1->ListItems(3));
        uitest::keyClick(w.ListView1, Qt::Key_Return);
    });
    EXPECT_EQ(c.ConsultaDesdeArchivo("Ciudades", ruta), "Mendoza");

    boxes.answerWith([&](const ui::RecordedBox& b) {
        EXPECT_EQ(b.text, "No existe el archivo " + dir.filePath("no.txt") + " que desea consultar consulta ");
        EXPECT_EQ(b.icon, 0);
        return ui::vbOK;
    });
    EXPECT_EQ(c.ConsultaDesdeArchivo("Ciudades", dir.filePath("no.txt")), "");
}
