#include "AppFixture.h"

#include "app/SentenciasSQL.h"

namespace {

using app::CampoValor;

TEST(ArmarSentenciaSQL, InsertYUpdate)
{
    app::AgregarCampoValor(QStringLiteral("Cargo"), QStringLiteral("Jefe"), QStringLiteral("'"), true);
    app::AgregarCampoValor(QStringLiteral("CELULAR"), QStringLiteral("1155"), QStringLiteral("'"), false);
    app::AgregarCampoValor(QStringLiteral("Nota"), QStringLiteral("O'Brien"), QStringLiteral("'"), false);
    app::AgregarCampoValor(QStringLiteral("Baja"), QStringLiteral("null"), QStringLiteral("'"), false);
    app::AgregarCampoValor(QStringLiteral("Texto"), QStringLiteral("nullo"), QStringLiteral("'"), false);
    app::AgregarCampoValor(QStringLiteral("Importe"), QStringLiteral("12.5"), QStringLiteral("@"), false);
    QStringList sentencias{QString()};
    QString condicion = QStringLiteral(" where idcontacto = 7");
    app::ArmarSentenciaSQL(app::gCamposValores, sentencias, QStringLiteral("MA_CONTACTOS"), true, condicion);
    ASSERT_EQ(sentencias.size(), 2);
    EXPECT_EQ(sentencias[0], QStringLiteral("UPDATE MA_CONTACTOS SET Cargo = 'Jefe',CELULAR = '1155',Nota = 'O''Brien',"
                                            "Baja = Null,Texto = 'nullo',Importe = 12.5  where idcontacto = 7"));
    EXPECT_EQ(sentencias[1], QString());
    EXPECT_EQ(condicion, QStringLiteral(" where idcontacto = 7"));
    ASSERT_EQ(app::gCamposValores.size(), 1u);
    EXPECT_TRUE(app::gCamposValores[0].Campo.isEmpty());

    app::AgregarCampoValor(QStringLiteral("a"), QStringLiteral("v"), QStringLiteral("'"), true);
    QString vacia;
    app::ArmarSentenciaSQL(app::gCamposValores, sentencias, QStringLiteral("T"), true, vacia);
    EXPECT_EQ(sentencias[1], QStringLiteral("UPDATE T SET a = 'v'  WHERE "));
    EXPECT_EQ(vacia, QStringLiteral(" WHERE "));

    app::AgregarCampoValor(QStringLiteral("a"), QStringLiteral("v"), QStringLiteral("'"), true);
    QString sinUso;
    app::ArmarSentenciaSQL(app::gCamposValores, sentencias, QStringLiteral("T"), false, sinUso);
    EXPECT_EQ(sentencias[2], QStringLiteral("INSERT INTO T (a) VALUES ('v')"));
    EXPECT_EQ(sentencias.size(), 4);

    app::AgregarCampoValor(QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("@"), true);
    app::AgregarCampoValor(QStringLiteral("y"), QStringLiteral("NULL"), QStringLiteral("@"), false);
    QString texto = QStringLiteral("INSERT INTO T ");
    app::ArmarCamposValores(texto, app::gCamposValores, true);
    EXPECT_EQ(texto, QStringLiteral("INSERT INTO T (x,y) VALUES (1,Null)"));
    EXPECT_TRUE(app::gCamposValores.empty());
    EXPECT_EQ(app::FormatoFechaHora(), QStringLiteral("dd/mm/yy hh:mm"));
}

class Transaccion : public apptest::ConBase {
protected:
    void SetUp() override
    {
        ConBase::SetUp();
        data::hooks().nombrePrograma = [] { return QStringLiteral("reportes"); };
    }
    void TearDown() override
    {
        data::hooks().nombrePrograma = nullptr;
        ConBase::TearDown();
    }
    QString extraSql() const override
    {
        return QStringLiteral("CREATE TABLE PRUEBA (ID INTEGER PRIMARY KEY, NOMBRE VARCHAR(20) COLLATE NOCASE NOT NULL);"
                              "INSERT INTO PRUEBA VALUES (1, 'uno');");
    }
    QList<QVariantList> Errores()
    {
        return Filas(QStringLiteral("SELECT Proceso, fecha, Error, Descripcion, Sql, PC, Usuario FROM AUX_ERR ORDER BY ID"));
    }
};

TEST_F(Transaccion, LoteCorrectoSeConfirma)
{
    bool fallo = true;
    long nativo = -1;
    const QStringList lote = {QStringLiteral("INSERT INTO PRUEBA VALUES (2, 'dos')"), QStringLiteral("  "),
                              QStringLiteral("UPDATE PRUEBA SET NOMBRE = 'UNO' WHERE ID = 1"), QString()};
    EXPECT_EQ(app::EjecutarTransaccion(lote, fallo, nativo), 0);
    EXPECT_FALSE(fallo);
    EXPECT_EQ(nativo, 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM PRUEBA")).toInt(), 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT NOMBRE FROM PRUEBA WHERE ID = 1")).toString(), QStringLiteral("UNO"));
    EXPECT_TRUE(Errores().isEmpty());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Transaccion, ListaEnBlancoSeConfirma)
{
    bool fallo = true;
    long nativo = -1;
    app::EjecutarTransaccion({QString(), QStringLiteral("   ")}, fallo, nativo);
    EXPECT_FALSE(fallo);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Transaccion, ClaveDuplicadaDeshaceTodoYRegistraElError)
{
    bool fallo = false;
    long nativo = 0;
    const QStringList lote = {QStringLiteral("INSERT INTO PRUEBA VALUES (2, 'dos')"), QStringLiteral("INSERT INTO PRUEBA VALUES (1, 'otra')")};
    boxes.answer(ui::vbOK);
    EXPECT_EQ(app::EjecutarTransaccion(lote, fallo, nativo), 2627);
    EXPECT_TRUE(fallo);
    EXPECT_EQ(nativo, 2627);
    // Nothing of the batch stays.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM PRUEBA")).toInt(), 1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Aviso al Operador!"));
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_TRUE(boxes.last().text.startsWith(QLatin1String("2627 : ")));
    // Of the two errors (the refusal and the server's notice) only the first is shown.
    EXPECT_EQ(boxes.last().text.count(QLatin1String("\r\n")), 1);
    const auto errores = Errores();
    ASSERT_EQ(errores.size(), 1);
    EXPECT_EQ(errores[0][0].toString(), QStringLiteral("reportes"));
    EXPECT_EQ(errores[0][1].toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
    EXPECT_EQ(errores[0][2].toInt(), 2627);
    EXPECT_EQ(errores[0][3].toString().trimmed(), boxes.last().text.trimmed());
    EXPECT_EQ(errores[0][4].toString(), QStringLiteral("BEGIN TRANSACTION \r\r\rINSERT INTO PRUEBA VALUES (2, 'dos')\r"
                                                       "INSERT INTO PRUEBA VALUES (1, 'otra')\r"));
    EXPECT_EQ(errores[0][5].toString(), QStringLiteral("ESTACION1"));
    EXPECT_EQ(errores[0][6].toString(), QStringLiteral("sa"));

    // The connection goes on working, outside any transaction.
    bool otroFallo = true;
    app::EjecutarTransaccion({QStringLiteral("INSERT INTO PRUEBA VALUES (3, 'tres')")}, otroFallo, nativo);
    EXPECT_FALSE(otroFallo);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM PRUEBA")).toInt(), 2);
}

TEST_F(Transaccion, DuplicadoIgnoradoNoMuestraPeroFalla)
{
    bool fallo = false;
    long nativo = 0;
    app::EjecutarTransaccion({QStringLiteral("INSERT INTO PRUEBA VALUES (1, 'otra')")}, fallo, nativo, true);
    EXPECT_TRUE(fallo);
    EXPECT_EQ(nativo, 2627);
    EXPECT_EQ(boxes.count(), 0);
    const auto errores = Errores();
    ASSERT_EQ(errores.size(), 1);
    EXPECT_TRUE(errores[0][3].toString().trimmed().isEmpty());
}

TEST_F(Transaccion, SinConexionEsUnFallo)
{
    data::gDB().gCnn.Close();
    boxes.acceptAll();
    bool fallo = false;
    long nativo = 0;
    try {
        app::EjecutarTransaccion({QStringLiteral("INSERT INTO PRUEBA VALUES (2, 'dos')")}, fallo, nativo);
    } catch (const vb::VbError&) {
        // The error row may not be written without a connection.
    }
    EXPECT_TRUE(fallo);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM PRUEBA")).toInt(), 1);
}

} // namespace
