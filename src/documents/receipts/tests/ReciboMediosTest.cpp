#include "ReciboFixture.h"

namespace {

using recibotest::Fila;
using recibotest::N;

const Fila kVacia = {"1", N, N, N, N, N, N, N, N, N, N, N, N, N};

class ReciboMedios : public recibotest::BaseRecibos {
protected:
    QString extraSql() const override
    {
        const QString cb = QStringLiteral("CB");
        return Cabecera("MV_CPTE", "FC", "000100000003A", "2024-03-02", "1130101002", "1000")
            + Cabecera("MV_CPTE", "FC", "000100000004A", "2024-03-04", "1130101002", "2000")
            + Cabecera("MV_CPTE", "FC", "000100000006A", "2024-03-06", "1130101003", "100000")
            + Cabecera("MV_CPTE", "FC", "000100000007A", "2024-03-07", "1130101002", "50")

            // Settled partly with a credit note; an application of the receipt itself is no
            // counter-document, nor one of a type a collection does not take.
            + Aplicacion(cb, "000100000102X", "1130101002", "FC", "000100000003A", "800", cb, "000100000102X")
            + Aplicacion("NC", "000100000005A", "1130101002", "FC", "000100000003A", "200", cb, "000100000102X")
            + Aplicacion("NCC", "000100000008A", "1130101002", "FC", "000100000007A", "30", cb, "000100000102X")
            + Linea(cb, "0001", "00000102", "X", "1110101001", "D", "800")
            + Linea(cb, "0001", "00000102", "X", "1130101002", "H", "1030")

            // No journal lines: the withholdings come from the voucher.
            + QStringLiteral("INSERT INTO MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE, "
                             "RETGAN_IMPORTE, RETIVA_IMPORTE, RETIBR_IMPORTE, RETSUSS_IMPORTE, IMPDESCUENTO1) VALUES "
                             "('CB', '000100000103X', '0001', '00000103', 'X', '1130101002', 1900, 5, 60, 40, 7, 3);\n")
            + Aplicacion(cb, "000100000103X", "1130101002", "FC", "000100000004A", "1900", cb, "000100000103X")

            // Card, dollars, a document and a discount.
            + Aplicacion(cb, "000100000104X", "1130101003", "FC", "000100000006A", "100000", cb, "000100000104X")
            + Linea(cb, "0001", "00000104", "X", "1110103002", "D", "20000",
                    "ChPropio, TJ_NroCupon, TJ_NroSocio, TJ_cuotas, DETALLE", "0, 'cp-77', NULL, 3, '   '")
            + Linea(cb, "0001", "00000104", "X", "1110101002", "D", "35000", "MONEDA, COTIZACION, DETALLE",
                    "'   2', 350, 'Dólares de Patagónica'")
            + Linea(cb, "0001", "00000104", "X", "2110102001", "D", "40000")
            + Linea(cb, "0001", "00000104", "X", "5220101003", "D", "5000")
            + Linea(cb, "0001", "00000104", "X", "1130101003", "H", "100000");
    }
};

TEST_F(ReciboMedios, CounterDocumentsOfTheReceiptAreListedAmongTheMeansOfPayment)
{
    ASSERT_TRUE(Generar("CB", "000100000102X"));

    // As many settled documents as lines: the documents lead.
    const std::vector<Fila> esperadas = {
        {"1", "02/03/2024", "FC-000100000003A", "1000,00", "Caja en pesos", N, N, N, "800,00", "1000,00", "   1", "0",
         "1", N},
        // Every application printed under the receipt counts among the settled amounts.
        {"1", "07/03/2024", "FC-000100000007A", "30,00", N, N, N, N, N, "50,00", N, "20,00", N, N},
        {"1", N, N, N, "NC", N, "NC 000100000005A", N, "200,00", N, "   1", N, N, N},
    };
    EXPECT_EQ(FilasImpresas(), esperadas);
    ASSERT_EQ(formulas.size(), 13);
    EXPECT_EQ(formulas[5], "Prm_ImporteMP = '1.000,00'");
    EXPECT_EQ(formulas[12], "TOTAL =  '-30,00'");
}

TEST_F(ReciboMedios, AReceiptWithoutJournalLinesTakesItsWithholdingsFromItsVoucher)
{
    ASSERT_TRUE(Generar("CB", "000100000103X"));

    const std::vector<Fila> esperadas = {
        {"1", "04/03/2024", "FC-000100000004A", "1900,00", N, N, N, N, N, "2000,00", N, "100,00", N, N},
    };
    EXPECT_EQ(FilasImpresas(), esperadas);
    const QStringList esperadas12 = {
        "elemento cero",
        "Prm_ImporteCpte = '2.000,00'",
        "Prm_ImporteAplicado = '1.900,00'",
        "Prm_ImporteSaldo = '100,00'",
        "Prm_ImporteEnLetras = 'Cero Pesos Con 00/100'",
        "Prm_ImporteMP = '0,00'",
        "Prm_RetGanancias = '5,00'",
        "Prm_RetIVA = '60,00'",
        "Prm_RetIBrtos = '40,00'",
        "Prm_RetSUSS = '7,00'",
        "Prm_DescuentosOtorgados = '3,00'",
        "Prm_Concepto = ''",
        "TOTAL =  '-1.785,00'",
    };
    EXPECT_EQ(formulas, esperadas12);
}

TEST_F(ReciboMedios, CardForeignCurrencyDocumentAndDiscountLines)
{
    ASSERT_TRUE(Generar("CB", "000100000104X"));

    const std::vector<Fila> esperadas = {
        {"1", "06/03/2024", "FC-000100000006A", "100000,00", "Cupones de tarjetas a cobrar(Propio)", "CP-77", N,
         " Nº Cuotas 3", "20000,00", "100000,00", "   1", "0", N, N},
        {"1", N, N, N, "Caja en dólares", N, "Cotiz: 350 Cant: 100", N, "35000,00", N, "   2", N, "350", "100"},
        {"1", N, N, N, "Documentos a pagar", N, N, N, "40000,00", N, "   1", N, "1", "40000"},
        kVacia,   // the discount
        kVacia,   // the customer's line
    };
    EXPECT_EQ(FilasImpresas(), esperadas);
    ASSERT_EQ(formulas.size(), 13);
    EXPECT_EQ(formulas[4], "Prm_ImporteEnLetras = 'Noventa Y Cinco Mil Pesos Con 00/100'");
    EXPECT_EQ(formulas[5], "Prm_ImporteMP = '95.000,00'");
    EXPECT_EQ(formulas[10], "Prm_DescuentosOtorgados = '5.000,00'");
    // The first line whose detail is not blank.
    EXPECT_EQ(formulas[11], "Prm_Concepto = 'Dólares de Patagónica'");
    EXPECT_EQ(formulas[12], "TOTAL =  '0,00'");
}

TEST_F(ReciboMedios, TheSignOfCashFollowsTheReceiptTypeTheSideAndThePairing)
{
    struct Caso {
        const char* tc;
        const char* lado;
        bool porLineas;   // a second line makes the lines lead
        const char* importe;
    };
    const Caso casos[] = {
        {"CB", "H", false, "-10,00"},   {"CB", "H", true, "-10,00"},  {"CBFP", "H", true, "-10,00"},
        {"CBCT", "H", false, "10,00"},  {"CB", "D", false, "10,00"},  {"PG", "D", false, "-10,00"},
        {"OPG", "D", false, "-10,00"},  {"PGFP", "D", false, "-10,00"}, {"PG", "D", true, "10,00"},
        {"OPG", "H", false, "10,00"},
    };
    int n = 500;
    for (const Caso& c : casos) {
        const QString tc = QString::fromLatin1(c.tc);
        const QString numero = QStringLiteral("%1").arg(++n, 8, 10, QLatin1Char('0'));
        const QString id = QStringLiteral("0001") + numero + QStringLiteral("X");
        base.exec(Aplicacion(tc, id, "1130101002", "FC", "000100000003A", "10", tc, id)
                  + Linea(tc, "0001", numero, "X", "1110101001", c.lado, "10")
                  + (c.porLineas ? Linea(tc, "0001", numero, "X", "1130101002", "H", "10") : QString()));
        ASSERT_TRUE(Generar(tc, id));
        const std::vector<Fila> filas = FilasImpresas();
        ASSERT_FALSE(filas.empty());
        EXPECT_EQ(filas[0][8], c.importe) << c.tc << " " << c.lado << (c.porLineas ? " led by lines" : "");
        EXPECT_EQ(formulas.value(5), QStringLiteral("Prm_ImporteMP = '%1'").arg(c.importe)) << c.tc << " " << c.lado;
    }
}

TEST_F(ReciboMedios, TheLineOfTheAddresseesOwnAccountIsNoPaymentButAChequeStillIs)
{
    struct Caso {
        const char* cuenta;      // the addressee's account, on the application and the line
        const char* columna4;    // the row's description
    };
    // Cash and debit lines of the addressee's account are passed over (the next line, a
    // withholding, takes the row); a cheque line is shown.
    for (const Caso& c : {Caso{"1110101001", nullptr}, Caso{"1110202001", nullptr},
                          Caso{"1110103001", "Cheques de terceros en cartera"}}) {
        base.exec("DELETE FROM MV_APLICACION WHERE TC = 'OPG'; DELETE FROM MV_ASIENTOS WHERE TC = 'OPG';");
        const QString cuenta = QString::fromLatin1(c.cuenta);
        base.exec(Aplicacion("OPG", "000100000301X", cuenta, "FCC", "000300000020A", "10", "OPG", "000100000301X")
                  + Aplicacion("OPG", "000100000301X", cuenta, "FCC", "000300000021A", "10", "OPG", "000100000301X")
                  + Linea("OPG", "0001", "00000301", "X", cuenta, "H", "10")
                  + Linea("OPG", "0001", "00000301", "X", "2130102001", "H", "3"));
        ASSERT_TRUE(Generar("OPG", "000100000301X", cuenta));
        const std::vector<Fila> filas = FilasImpresas();
        ASSERT_EQ(filas.size(), 2u) << c.cuenta;
        EXPECT_EQ(filas[0][4], c.columna4 ? QString::fromUtf8(c.columna4) : N) << c.cuenta;
        EXPECT_EQ(formulas.value(6), "Prm_RetGanancias = '3,00'") << c.cuenta;
    }
}

TEST_F(ReciboMedios, WhenTheLinesLeadTheDocumentsLeftOverStillGetTheirRows)
{
    // Three invoices; of four lines one pays and the other three are no payment at all.
    base.exec(Aplicacion("CB", "000100000105X", "1130101002", "FC", "000100000003A", "100", "CB", "000100000105X")
              + Aplicacion("CB", "000100000105X", "1130101002", "FC", "000100000004A", "200", "CB", "000100000105X")
              + Aplicacion("CB", "000100000105X", "1130101003", "FC", "000100000006A", "300", "CB", "000100000105X")
              + Linea("CB", "0001", "00000105", "X", "1130101002", "H", "300")
              + Linea("CB", "0001", "00000105", "X", "1110101001", "D", "600")
              + Linea("CB", "0001", "00000105", "X", "1130101003", "H", "300")
              + Linea("CB", "0001", "00000105", "X", "1130101002", "H", "0"));

    ASSERT_TRUE(Generar("CB", "000100000105X"));

    const std::vector<Fila> filas = FilasImpresas();
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0][2], "FC-000100000003A");
    EXPECT_EQ(filas[0][4], "Caja en pesos");
    EXPECT_EQ(filas[1][2], "FC-000100000004A");
    EXPECT_EQ(filas[1][4], N);
    EXPECT_EQ(filas[2][2], "FC-000100000006A");
    EXPECT_EQ(filas[2][3], "300,00");
    ASSERT_EQ(formulas.size(), 13);
    EXPECT_EQ(formulas[2], "Prm_ImporteAplicado = '600,00'");
    EXPECT_EQ(formulas[12], "TOTAL =  '0,00'");
}

TEST_F(ReciboMedios, AnApostropheInTheConceptStaysInItsFormula)
{
    base.exec(Aplicacion("CB", "000100000106X", "1130101002", "FC", "000100000003A", "10", "CB", "000100000106X")
              + Linea("CB", "0001", "00000106", "X", "1110101001", "D", "10", "DETALLE", "'Pago de O''Higgins S.A.'"));

    ASSERT_TRUE(Generar("CB", "000100000106X"));

    EXPECT_EQ(formulas.value(11), "Prm_Concepto = 'Pago de O'Higgins S.A.'");
}

TEST_F(ReciboMedios, ADollarLineWithoutARateShowsItsAmountAlone)
{
    base.exec(Aplicacion("CB", "000100000107X", "1130101002", "FC", "000100000003A", "10", "CB", "000100000107X")
              + Linea("CB", "0001", "00000107", "X", "1110101002", "D", "35000", "MONEDA, COTIZACION", "'   2', 0")
              + Linea("CB", "0001", "00000107", "X", "1130101002", "H", "35000"));

    ASSERT_TRUE(Generar("CB", "000100000107X"));

    const Fila fila = FilasImpresas().at(0);
    EXPECT_EQ(fila[6], N);
    EXPECT_EQ(fila[8], "35000,00");
    EXPECT_EQ(fila[12], "0");
    EXPECT_EQ(fila[13], "35000");
}

TEST_F(ReciboMedios, WhenTheAddresseeIsTheDiscountAccountTheFirstOtherLineEndsItsDiscounts)
{
    base.exec("UPDATE TA_CUENTASIVA SET PG_DESCUENTO = '2110101002'");
    struct Caso {
        bool propiaPrimero;
        const char* descuentos;
    };
    for (const Caso& c : {Caso{true, "5,00"}, Caso{false, "0,00"}}) {
        base.exec("DELETE FROM MV_APLICACION WHERE TC = 'OPG'; DELETE FROM MV_ASIENTOS WHERE TC = 'OPG';");
        const QString propia = Linea("OPG", "0001", "00000302", "X", "2110101002", "D", "5");
        const QString efectivo = Linea("OPG", "0001", "00000302", "X", "1110101001", "H", "10");
        base.exec(Aplicacion("OPG", "000100000302X", "2110101002", "FCC", "000300000020A", "10", "OPG", "000100000302X")
                  + Aplicacion("OPG", "000100000302X", "2110101002", "FCC", "000300000021A", "5", "OPG", "000100000302X")
                  + (c.propiaPrimero ? propia + efectivo : efectivo + propia));
        ASSERT_TRUE(Generar("OPG", "000100000302X", QStringLiteral("2110101002")));
        EXPECT_EQ(formulas.value(10), QStringLiteral("Prm_DescuentosOtorgados = '%1'").arg(c.descuentos))
            << (c.propiaPrimero ? "own line first" : "own line last");
    }
}

} // namespace
