#include "ReciboFixture.h"

namespace {

using recibotest::Fila;
using recibotest::N;

const QString kProveedor = QStringLiteral("2110101002");

// Payment orders to a supplier: one settling a purchase invoice with an own cheque and four
// withholdings (more lines than documents), one settling two purchase invoices with an own
// cheque and cash (as many documents as lines).
class ReciboPago : public recibotest::BaseRecibos {
protected:
    QString extraSql() const override
    {
        const QString opg = QStringLiteral("OPG");
        return Cabecera("C_MV_CPTE", "FCC", "000300003757A", "2024-01-20", kProveedor, "10000")
            // The purchase's entry: the supplier's line, with the sub-journal's date, and another.
            + Linea("FCC", "0003", "00003757", "A", "5110101001", "D", "9000", "CABIMPORTE, FECHASUBDIARIO",
                    "9999, '2024-01-17'")
            + Linea("FCC", "0003", "00003757", "A", kProveedor, "H", "10000", "CABIMPORTE, FECHASUBDIARIO",
                    "10000, '2024-01-18'")
            + QStringLiteral("INSERT INTO MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE, "
                             "RETSUSS_IMPORTE) VALUES ('OPG', '000100000201X', '0001', '00000201', 'X', '2110101002', "
                             "8950, 50);\n")
            + Aplicacion(opg, "000100000201X", kProveedor, "FCC", "000300003757A", "10000", opg, "000100000201X")
            + Linea(opg, "0001", "00000201", "X", kProveedor, "D", "10000", "DETALLE",
                    "'OPG X 0001-00000201 Cervecería y Maltería del Sur S.A.'")
            + Linea(opg, "0001", "00000201", "X", "1110201001", "H", "8950",
                    "ChPropio, NROCOMPROBANTEBANCARIO, IdBanco, vencimiento, tj_observaciones, MONEDA",
                    "1, '28353306', '007', '2024-02-28', '30/71482537/9', '   2'")
            + Linea(opg, "0001", "00000201", "X", "2130102001", "H", "600")
            + Linea(opg, "0001", "00000201", "X", "2130102002", "H", "250")
            + Linea(opg, "0001", "00000201", "X", "2130102003", "H", "150")
            + Linea(opg, "0001", "00000201", "X", "2130102004", "H", "50")

            // Another supplier's invoice under the same number comes first; the account tells them apart.
            + Cabecera("C_MV_CPTE", "FCC", "000300000010A", "2023-12-01", "2110101009", "999")
            + Cabecera("C_MV_CPTE", "FCC", "000300000010A", "2024-02-01", kProveedor, "500")
            + Cabecera("C_MV_CPTE", "FCC", "000300000011A", "2024-02-02", kProveedor, "200")
            + Aplicacion(opg, "000100000202X", kProveedor, "FCC", "000300000010A", "500", opg, "000100000202X")
            + Aplicacion(opg, "000100000202X", kProveedor, "FCC", "000300000011A", "200", opg, "000100000202X")
            + Linea(opg, "0001", "00000202", "X", "1110201002", "H", "680", "ChPropio, NROCOMPROBANTEBANCARIO, IdBanco",
                    "1, '111', '099'")
            + Linea(opg, "0001", "00000202", "X", "1110101001", "D", "20");
    }
};

TEST_F(ReciboPago, ALineLedPaymentShowsTheOwnChequeAndLeavesTheWithholdingRowsEmpty)
{
    base.exec("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('CTA_RET_OTRA_2130102004', 'su')");

    ASSERT_TRUE(Generar("OPG", "000100000201X", kProveedor));

    // The invoice is no sales document: the supplier's line of its entry gives the sub-journal's
    // date and the entry's amount.
    const Fila vacia = {"1", N, N, N, N, N, N, N, N, N, N, N, N, N};
    const std::vector<Fila> esperadas = {
        {"1", "18/01/2024", "FCC-000300003757A", "10000,00", "Banco de la Nación Argentina cta. cte.(Propio)",
         "28353306 (30714825379)", "007-Banco de Galicia", "28/02/2024", "8950,00", "10000,00", "   1", "0", N, N},
        vacia, vacia, vacia, vacia,
    };
    EXPECT_EQ(FilasImpresas(), esperadas);

    const QStringList esperadas12 = {
        "elemento cero",
        "Prm_ImporteCpte = '10.000,00'",
        "Prm_ImporteAplicado = '10.000,00'",
        "Prm_ImporteSaldo = '0,00'",
        "Prm_ImporteEnLetras = 'Ocho Mil Novecientos Cincuenta Pesos Con 00/100'",
        "Prm_ImporteMP = '8.950,00'",
        "Prm_RetGanancias = '600,00'",
        "Prm_RetIVA = '250,00'",
        "Prm_RetIBrtos = '150,00'",
        "Prm_RetSUSS = '50,00'",
        "Prm_DescuentosOtorgados = '0,00'",
        "Prm_Concepto = 'OPG X 0001-00000201 Cervecería y Maltería del Sur S.A.'",
        "Anticipo =  '0'",
    };
    EXPECT_EQ(formulas, esperadas12);
}

TEST_F(ReciboPago, OtherWithholdingsAreSocialSecurityOnlyWhenTheirAccountSaysSo)
{
    struct Caso {
        const char* valor;   // nullptr: no setting
        const char* iva;
        const char* suss;
        const char* anticipo;
    };
    // The voucher records the withholding of 50 as social security. Not marked "SU", the line
    // counts it among the other withholdings, and the voucher's figure must not count it again.
    for (const Caso& c : {Caso{"SU", "250,00", "50,00", "Anticipo =  '0'"},
                          Caso{"su", "250,00", "50,00", "Anticipo =  '0'"},
                          Caso{"OT", "300,00", "0,00", "Anticipo =  '0'"},
                          Caso{nullptr, "300,00", "0,00", "Anticipo =  '0'"}}) {
        base.exec("DELETE FROM TA_CONFIGURACION WHERE CLAVE LIKE 'CTA_RET_OTRA_%'");
        if (c.valor)
            base.exec(QStringLiteral("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('CTA_RET_OTRA_2130102004', '%1')")
                          .arg(c.valor));
        ASSERT_TRUE(Generar("OPG", "000100000201X", kProveedor));
        ASSERT_EQ(formulas.size(), 13);
        const char* nombre = c.valor ? c.valor : "(no setting)";
        EXPECT_EQ(formulas[7], QStringLiteral("Prm_RetIVA = '%1'").arg(c.iva)) << nombre;
        EXPECT_EQ(formulas[9], QStringLiteral("Prm_RetSUSS = '%1'").arg(c.suss)) << nombre;
        EXPECT_EQ(formulas[12], c.anticipo) << nombre;
    }
}

TEST_F(ReciboPago, ADocumentLedPaymentReadsPurchasesOfTheAccountAndNegatesCashOnTheDebitSide)
{
    ASSERT_TRUE(Generar("OPG", "000100000202X", kProveedor));

    const std::vector<Fila> esperadas = {
        {"1", "01/02/2024", "FCC-000300000010A", "500,00", "Banco de Galicia cta. cte.(Propio)", "111", "099-", "",
         "680,00", "500,00", "   1", "0", N, N},
        {"1", "02/02/2024", "FCC-000300000011A", "200,00", "Caja en pesos", N, N, N, "-20,00", "200,00", "   1", "0",
         "1", N},
    };
    EXPECT_EQ(FilasImpresas(), esperadas);
    ASSERT_EQ(formulas.size(), 13);
    EXPECT_EQ(formulas[5], "Prm_ImporteMP = '660,00'");
    EXPECT_EQ(formulas[4], "Prm_ImporteEnLetras = 'Seiscientos Sesenta Pesos Con 00/100'");
    EXPECT_EQ(formulas[12], "Anticipo =  '0'");
}

TEST_F(ReciboPago, WithoutTheSuppliersAccountTheDocumentsAreLookedUpByTypeAndNumberAlone)
{
    ASSERT_TRUE(Generar("OPG", "000100000202X"));

    // The first purchase of that number, of whichever account.
    EXPECT_EQ(FilasImpresas()[0][1], "01/12/2023");
    EXPECT_EQ(FilasImpresas()[0][9], "999,00");
}

TEST_F(ReciboPago, AnAccountThatTriesToWidenTheStatementsMatchesNoDocument)
{
    ASSERT_TRUE(Generar("OPG", "000100000202X", QStringLiteral("2110101002' OR '1'='1")));

    const std::vector<Fila> filas = FilasImpresas();
    ASSERT_EQ(filas.size(), 2u);
    for (const Fila& f : filas) {
        EXPECT_EQ(f[1], "");        // no date
        EXPECT_EQ(f[9], "0,00");    // no total
        EXPECT_EQ(f[11], "0");      // no balance
    }
    EXPECT_EQ(filas[0][3], "500,00");
}

} // namespace
