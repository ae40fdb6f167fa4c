#include "ReciboFixture.h"

#include "platform/ado/StatementLog.h"

namespace {

using recibotest::Fila;
using recibotest::N;

// A collection settling two invoices (the first in two applications) paid with cash and a
// third party's cheque; the customer's line closes the entry.
class ReciboCobranza : public recibotest::BaseRecibos {
protected:
    QString extraSql() const override
    {
        const QString cb = QStringLiteral("CB");
        return Cabecera("MV_CPTE", "FC", "000100000001A", "2024-03-01", "1130101001", "1000")
            + Cabecera("MV_CPTE", "FC", "000100000002A", "2024-03-05", "1130101001", "500.50")
            + Cabecera("MV_CPTE", "CB", "000100000101X", "2024-03-10", "1130101001", "1300.25")
            + Aplicacion(cb, "000100000101X", "1130101001", "FC", "000100000001A", "600", cb, "000100000101X")
            + Aplicacion(cb, "000100000101X", "1130101001", "FC", "000100000002A", "300.25", cb, "000100000101X")
            + Aplicacion(cb, "000100000101X", "1130101001", "FC", "000100000001A", "400", cb, "000100000101X")
            + Linea(cb, "0001", "00000101", "X", "1110101001", "D", "800.25", "DETALLE", "'Cobranza facturas de marzo'")
            + Linea(cb, "0001", "00000101", "X", "1110103001", "D", "500",
                    "ChPropio, NROCOMPROBANTEBANCARIO, IdBanco, vencimiento, tj_observaciones",
                    "0, 'ab-123', '011', '2024-04-15', ' 20-12345678-9 '")
            + Linea(cb, "0001", "00000101", "X", "1130101001", "H", "1300.25", "DETALLE", "'CB X 0001-00000101'");
    }
};

TEST_F(ReciboCobranza, PairsTheSettledInvoicesWithTheLinesOfTheEntryWhenTheLinesAreMore)
{
    ASSERT_TRUE(Generar("CB", "000100000101X"));

    const std::vector<Fila> esperadas = {
        {"1", "01/03/2024", "FC-000100000001A", "1000,00", "Caja en pesos", N, N, N, "800,25", "1000,00", "   1", "0",
         "1", "800,25"},
        {"1", "05/03/2024", "FC-000100000002A", "300,25", "Cheques de terceros en cartera", "AB-123 (20123456789)",
         "011-Banco de la Nación Argentina", "15/04/2024", "500,00", "500,50", "   1", "200,25", N, N},
        // The customer's line shows nothing: its row keeps only who and what it belongs to.
        {"1", N, N, N, N, N, N, N, N, N, N, N, N, N},
    };
    EXPECT_EQ(FilasImpresas(true), esperadas);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE TC = 'CB' AND IDCOMPROBANTE = '000100000101X' "
                     "AND IDCOMPLEMENTO = 0 AND SECCION IS NULL AND IMPORTEENLETRAS IS NULL"),
              3);
}

TEST_F(ReciboCobranza, AppendsTheTwelveFormulasAfterTheCallersElement)
{
    ASSERT_TRUE(Generar("CB", "000100000101X"));

    const QStringList esperadas = {
        "elemento cero",
        "Prm_ImporteCpte = '1.500,50'",
        "Prm_ImporteAplicado = '1.300,25'",
        "Prm_ImporteSaldo = '200,25'",
        "Prm_ImporteEnLetras = 'Un Mil Trescientos Pesos Con 25/100'",
        "Prm_ImporteMP = '1.300,25'",
        "Prm_RetGanancias = '0,00'",
        "Prm_RetIVA = '0,00'",
        "Prm_RetIBrtos = '0,00'",
        "Prm_RetSUSS = '0,00'",
        "Prm_DescuentosOtorgados = '0,00'",
        "Prm_Concepto = 'Cobranza facturas de marzo'",
        "TOTAL =  '0,00'",
    };
    EXPECT_EQ(formulas, esperadas);

    // A second build writes the same twelve texts anew, a longer list is cut to them.
    formulas << QStringLiteral("sobrante");
    ASSERT_TRUE(receipts::GeneraAuxiliarRecibo_PagoCobranza("CB", "0001", "00000101", "X", {}, formulas, 1, -1));
    EXPECT_EQ(formulas, esperadas);
}

TEST_F(ReciboCobranza, TheTypeIsReadIgnoringCaseAndStoredAsPassed)
{
    ASSERT_TRUE(Generar("cb", "000100000101X"));

    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE TC = 'cb' COLLATE BINARY"), 3);
    ASSERT_EQ(formulas.size(), 13);
    EXPECT_EQ(formulas[12], "TOTAL =  '0,00'");
    EXPECT_EQ(FilasImpresas()[1][8], "500,00");
}

TEST_F(ReciboCobranza, TheDrawersTaxIdFollowsTheChequeOnlyWhenTheSettingAsksForIt)
{
    struct Caso {
        const char* valor;   // nullptr: no setting
        const char* numero;
    };
    for (const Caso& c : {Caso{"SI", "AB-123 (20123456789)"}, Caso{"si", "AB-123 (20123456789)"},
                          Caso{"NO", "AB-123"}, Caso{nullptr, "AB-123"}}) {
        base.exec("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'INCLUIRCUITLIBRADOR'");
        if (c.valor)
            base.exec(QStringLiteral("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('INCLUIRCUITLIBRADOR', '%1')")
                          .arg(c.valor));
        ASSERT_TRUE(Generar("CB", "000100000101X"));
        EXPECT_EQ(FilasImpresas()[1][5], c.numero) << (c.valor ? c.valor : "(no setting)");
    }
}

TEST_F(ReciboCobranza, FillerRowsAndCopiesFollowTheTwoSettings)
{
    struct Caso {
        qint32 copias;
        qint32 items;
        int porCopia;   // rows of each copy
        int copiasHechas;
    };
    for (const Caso& c : {Caso{1, -1, 3, 1}, Caso{1, 6, 6, 1}, Caso{1, 3, 3, 1}, Caso{1, 2, 3, 1}, Caso{1, 0, 3, 1},
                          Caso{2, 6, 6, 2}, Caso{3, -1, 3, 3}, Caso{0, 6, 6, 1}, Caso{-1, -1, 3, 1}}) {
        ASSERT_TRUE(Generar("CB", "000100000101X", {}, c.copias, c.items));
        const std::vector<Fila> filas = FilasImpresas(true);
        ASSERT_EQ(int(filas.size()), c.porCopia * c.copiasHechas) << c.copias << " copies, " << c.items << " items";
        for (int copia = 0; copia < c.copiasHechas; ++copia) {
            for (int i = 0; i < c.porCopia; ++i) {
                Fila esperada = filas[size_t(i)];
                esperada[0] = QString::number(copia + 1);
                if (copia > 0)
                    esperada[12] = esperada[13] = N;   // rate and quantity print on the first copy only
                EXPECT_EQ(filas[size_t(copia * c.porCopia + i)], esperada) << "copy " << copia + 1 << ", row " << i;
            }
        }
    }
}

TEST_F(ReciboCobranza, FillerRowsHoldTwoBlanksInTheDescription)
{
    ASSERT_TRUE(Generar("CB", "000100000101X", {}, 2, 5));

    const std::vector<Fila> filas = FilasImpresas(true);
    ASSERT_EQ(filas.size(), 10u);
    const Fila relleno = {"1", N, N, N, "  ", N, N, N, N, N, N, N, N, N};
    EXPECT_EQ(filas[3], relleno);
    EXPECT_EQ(filas[4], relleno);
    Fila copia = relleno;
    copia[0] = "2";
    EXPECT_EQ(filas[9], copia);
    EXPECT_EQ(filas[5][1], "01/03/2024");
    EXPECT_EQ(filas[5][8], "800,25");
}

TEST_F(ReciboCobranza, ReplacesOnlyTheStationsRowsAndLeavesOtherStationsAlone)
{
    base.exec("INSERT INTO AUX_MV_CPTE (TC, USUARIO, TIPO, IDCOMPROBANTE, COLUMNA4) VALUES "
              "('FC', 'ESTACION1|operador', '', '000100000009A', 'de un documento'), "
              "('CB', 'ESTACION2|operador', '1', '000100000101X', 'de otra estación')");

    ASSERT_TRUE(Generar("CB", "000100000101X", {}, 2, 4));

    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE USUARIO = 'ESTACION1|operador'"), 8);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE USUARIO = 'ESTACION1|operador' AND TC = 'FC'"), 0);
    EXPECT_EQ(base.scalar("SELECT COLUMNA4 FROM AUX_MV_CPTE WHERE USUARIO = 'ESTACION2|operador'"), "de otra estación");
}

TEST_F(ReciboCobranza, AStationKeyWithAnApostropheIsOneValue)
{
    base.exec("INSERT INTO AUX_MV_CPTE (TC, USUARIO, TIPO, COLUMNA4) VALUES "
              "('CB', 'ESTACION1|o''brien', '1', 'anterior'), ('CB', 'ESTACION3|x', '1', 'ajena')");
    app::gUsuarioAux = QStringLiteral("ESTACION1|o'brien");

    QStringList sentencias;
    {
        ado::StatementRecorder grabadas;
        ASSERT_TRUE(Generar("CB", "000100000101X", {}, 2, 4));
        sentencias = grabadas.texts();
    }

    EXPECT_EQ(FilasImpresas(true, QStringLiteral("ESTACION1|o'brien")).size(), 8u);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE COLUMNA4 = 'anterior'"), 0);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE USUARIO = 'ESTACION3|x'"), 1);
    ASSERT_FALSE(sentencias.isEmpty());
    for (const QString& sql : sentencias)
        EXPECT_FALSE(sql.contains(QStringLiteral("brien"))) << sql.toStdString();
}

TEST_F(ReciboCobranza, AnIdentifierThatTriesToWidenTheStatementsFindsNothing)
{
    base.exec("INSERT INTO AUX_MV_CPTE (TC, USUARIO, TIPO, COLUMNA4) VALUES ('CB', 'ESTACION3|x', '1', 'ajena')");

    formulas = QStringList{QStringLiteral("cero")};
    ASSERT_TRUE(receipts::GeneraAuxiliarRecibo_PagoCobranza("CB", "0001", "0' OR '1'='1", "X", {}, formulas, 2, 10));

    EXPECT_EQ(formulas, QStringList{QStringLiteral("cero")});
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AUX_MV_CPTE"), 1);
}

TEST_F(ReciboCobranza, AReceiptWithNothingToPrintLeavesNoRowsAndTheFormulasAsTheyWere)
{
    base.exec("INSERT INTO AUX_MV_CPTE (TC, USUARIO, TIPO) VALUES ('CB', 'ESTACION1|operador', '1')");

    formulas = QStringList{QString()};
    ASSERT_TRUE(receipts::GeneraAuxiliarRecibo_PagoCobranza("CB", "0001", "00000999", "X", {}, formulas, 2, 10));

    EXPECT_EQ(formulas, QStringList{QString()});
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AUX_MV_CPTE"), 0);
}

} // namespace
