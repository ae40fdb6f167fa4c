#include "ReciboFixture.h"

#include "platform/ado/StatementLog.h"
#include "platform/ui/MsgBox.h"

namespace {

// A small collection (three rows) and, for the station, the rows of an earlier build.
class ReciboErrores : public recibotest::BaseRecibos {
protected:
    QString extraSql() const override
    {
        return Cabecera("MV_CPTE", "FC", "000100000001A", "2024-03-01", "1130101001", "100")
            + Aplicacion("CB", "000100000101X", "1130101001", "FC", "000100000001A", "100", "CB", "000100000101X")
            + Linea("CB", "0001", "00000101", "X", "1110101001", "D", "60")
            + Linea("CB", "0001", "00000101", "X", "1110101001", "D", "40")
            + Linea("CB", "0001", "00000101", "X", "1130101001", "H", "100")
            + QStringLiteral("INSERT INTO AUX_MV_CPTE (TC, USUARIO, TIPO, IDCOMPROBANTE, COLUMNA4) VALUES "
                             "('FC', 'ESTACION1|operador', '', '000100000009A', 'anterior 1'), "
                             "('FC', 'ESTACION1|operador', 'IN', '000100000009A', 'anterior 2');\n"
                             "CREATE TABLE PRUEBA_CLAVE (ID INTEGER PRIMARY KEY);\n"
                             "INSERT INTO PRUEBA_CLAVE VALUES (1);\n");
    }

    // Filler rows refused by the database as a broken key.
    void RechazarRelleno()
    {
        base.exec("CREATE TRIGGER PRUEBA_RELLENO AFTER INSERT ON AUX_MV_CPTE WHEN NEW.COLUMNA4 = '  ' "
                  "BEGIN INSERT INTO PRUEBA_CLAVE VALUES (1); END;");
    }

    QStringList Anteriores()
    {
        QStringList r;
        for (const QVariantList& f : Filas("SELECT COLUMNA4 FROM AUX_MV_CPTE WHERE USUARIO = 'ESTACION1|operador' "
                                           "ORDER BY ID"))
            r << f.value(0).toString();
        return r;
    }
};

TEST_F(ReciboErrores, EndingTheBuildFromTheErrorDialogKeepsTheStationsEarlierRows)
{
    RechazarRelleno();
    boxes.answer(ui::vbAbort);

    EXPECT_FALSE(Generar("CB", "000100000101X", {}, 2, 6));

    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error (")))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().title.contains(QStringLiteral("GeneraAuxiliarRecibo_PagoCobranza")))
        << boxes.last().title.toStdString();
    EXPECT_EQ(Anteriores(), (QStringList{"anterior 1", "anterior 2"}));
}

TEST_F(ReciboErrores, EndingTheBuildWhileARowIsBeingAddedKeepsTheEarlierRowsToo)
{
    base.exec("CREATE TRIGGER PRUEBA_FILA AFTER INSERT ON AUX_MV_CPTE WHEN NEW.COLUMNA2 LIKE 'FC-%' "
              "BEGIN INSERT INTO PRUEBA_CLAVE VALUES (1); END;");
    boxes.answer(ui::vbAbort);

    EXPECT_FALSE(Generar("CB", "000100000101X", {}, 2, 6));

    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(Anteriores(), (QStringList{"anterior 1", "anterior 2"}));
    // The connection is usable afterwards: the next build runs.
    base.exec("DROP TRIGGER PRUEBA_FILA");
    EXPECT_TRUE(Generar("CB", "000100000101X", {}, 2, 6));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE USUARIO = 'ESTACION1|operador'"), 12);
}

TEST_F(ReciboErrores, IgnoringAnErrorGoesOnWithTheNextStatement)
{
    RechazarRelleno();
    boxes.answer(ui::vbIgnore).answer(ui::vbIgnore).answer(ui::vbIgnore);

    EXPECT_TRUE(Generar("CB", "000100000101X", {}, 2, 6));

    // Three fillers refused, the copy made of the rows there are.
    EXPECT_EQ(boxes.count(), 3);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE USUARIO = 'ESTACION1|operador' AND TIPO = '1'"), 3);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE USUARIO = 'ESTACION1|operador' AND TIPO = '2'"), 3);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE COLUMNA4 LIKE 'anterior%'"), 0);
    EXPECT_EQ(formulas.size(), 13);
}

TEST_F(ReciboErrores, AStatementTheDatabaseCallsErroneousIsPassedOverWithoutAsking)
{
    base.exec("CREATE TRIGGER PRUEBA_RELLENO BEFORE INSERT ON AUX_MV_CPTE WHEN NEW.COLUMNA4 = '  ' "
              "BEGIN SELECT RAISE(ABORT, 'relleno rechazado'); END;");

    EXPECT_TRUE(Generar("CB", "000100000101X", {}, 1, 6));

    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE USUARIO = 'ESTACION1|operador'"), 3);
}

TEST_F(ReciboErrores, AFailedClearingIsReportedAndNothingIsAddedToTheEarlierRows)
{
    base.exec("CREATE TRIGGER PRUEBA_BORRADO BEFORE DELETE ON AUX_MV_CPTE "
              "BEGIN INSERT INTO PRUEBA_CLAVE VALUES (1); END;");
    boxes.answer(ui::vbAbort);

    EXPECT_FALSE(Generar("CB", "000100000101X"));

    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(Anteriores(), (QStringList{"anterior 1", "anterior 2"}));
    EXPECT_EQ(formulas, QStringList{QStringLiteral("elemento cero")});
}

TEST_F(ReciboErrores, WithholdingAccountsAreToldByTheirMedium)
{
    struct Caso {
        const char* cuenta;
        const char* iva;
        const char* ganancias;
        const char* ibrutos;
        const char* otra;
    };
    for (const Caso& c : {Caso{"2130102002", "2130102002", "", "", ""}, Caso{"1140102002", "", "1140102002", "", ""},
                          Caso{"2130102003", "", "", "2130102003", ""}, Caso{"2130102004", "", "", "", "2130102004"},
                          Caso{"2130102002  ", "2130102002  ", "", "", ""}, Caso{"1110101001", "", "", "", ""},
                          Caso{"9999999999", "", "", "", ""}, Caso{"2130102002' OR '1'='1", "", "", "", ""}}) {
        const QString cuenta = QString::fromUtf8(c.cuenta);
        EXPECT_EQ(receipts::CuentaRetencionIVA(cuenta), c.iva) << c.cuenta;
        EXPECT_EQ(receipts::CuentaRetencionGanancias(cuenta), c.ganancias) << c.cuenta;
        EXPECT_EQ(receipts::CuentaRetencionIBrutos(cuenta), c.ibrutos) << c.cuenta;
        EXPECT_EQ(receipts::CuentaRetencionOtra(cuenta), c.otra) << c.cuenta;
    }
}

TEST_F(ReciboErrores, AnEmptyAccountIsNoWithholdingAndIsNotLookedUp)
{
    ado::StatementRecorder grabadas;
    EXPECT_EQ(receipts::CuentaRetencionIVA({}), "");
    EXPECT_EQ(receipts::CuentaRetencionGanancias({}), "");
    EXPECT_EQ(receipts::CuentaRetencionIBrutos({}), "");
    EXPECT_EQ(receipts::CuentaRetencionOtra({}), "");
    EXPECT_TRUE(grabadas.texts().isEmpty());
}

} // namespace
