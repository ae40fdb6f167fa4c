#include "ReciboFixture.h"

#include "app/Configuracion.h"
#include "platform/maker/Funciones.h"

namespace {

using recibotest::Fila;
using recibotest::N;

// The demo company's collections and payment orders, built as the send dialog builds them.
class ReciboDemo : public recibotest::BaseRecibos {
protected:
    QString filas() const override
    {
        return testdb::demoScript()
               + QStringLiteral("INSERT OR IGNORE INTO TA_USUARIOS (NOMBRE, Administrador, ADMINCENTRAL, VerProforma) "
                                "VALUES ('ADMIN', 1, 1, 1);");
    }

    bool GenerarComoElEnvio(const QString& tc, const QString& id, const QString& cuenta = {})
    {
        const maker::Funciones& f = maker::gFunciones();
        return Generar(tc, id, cuenta, f.TextoAEntero(app::Cfg(QStringLiteral("CobranzasCopiasPorPagina"))),
                       f.TextoAEntero(app::Cfg(QStringLiteral("CobranzasItems"))));
    }
};

TEST_F(ReciboDemo, ACollectionWithWithholdingsOnTwoCopiesOfTenItems)
{
    ASSERT_TRUE(GenerarComoElEnvio("CB", "000100000004X"));

    // The transfer, then the VAT and gross-income withholdings and the customer's line, each
    // taking a row that shows nothing; six filler rows; the same again as copy 2.
    const Fila vacia = {"1", N, N, N, N, N, N, N, N, N, N, N, N, N};
    const Fila relleno = {"1", N, N, N, "  ", N, N, N, N, N, N, N, N, N};
    std::vector<Fila> esperadas = {
        {"1", "11/12/2023", "FC-000100000001A", "17124463,74", "Banco de la Nación Argentina cta. cte.", "TRF7319316",
         "011-Banco de la Nación Argentina", "25/01/2024", "16614154,72", "17124463,74", "   1", "0", N, N},
        vacia, vacia, vacia, relleno, relleno, relleno, relleno, relleno, relleno,
    };
    for (size_t i = 0; i < 10; ++i) {
        Fila copia = esperadas[i];
        copia[0] = "2";
        esperadas.push_back(copia);
    }
    EXPECT_EQ(FilasImpresas(true), esperadas);

    const QStringList esperadas12 = {
        "elemento cero",
        "Prm_ImporteCpte = '17.124.463,74'",
        "Prm_ImporteAplicado = '17.124.463,74'",
        "Prm_ImporteSaldo = '0,00'",
        "Prm_ImporteEnLetras = 'Dieciseis Millones Seiscientos Catorce Mil Ciento Cincuenta Y Cuatro Pesos Con 72/100'",
        "Prm_ImporteMP = '16.614.154,72'",
        "Prm_RetGanancias = '0,00'",
        "Prm_RetIVA = '297.965,67'",
        "Prm_RetIBrtos = '212.343,35'",
        "Prm_RetSUSS = '0,00'",
        "Prm_DescuentosOtorgados = '0,00'",
        "Prm_Concepto = 'Transferencia Supermercados La Estrella S.A.'",
        "TOTAL =  '0,00'",
    };
    EXPECT_EQ(formulas, esperadas12);
}

TEST_F(ReciboDemo, APaymentOrderWithAnOwnChequeAndAnIncomeTaxWithholding)
{
    ASSERT_TRUE(GenerarComoElEnvio("OPG", "000100000004X", QStringLiteral("2110101002")));

    // More lines than documents: the purchase invoice is looked for among the sales documents
    // and in the journal, which holds neither, so its date and total stay empty.
    const std::vector<Fila> filas = FilasImpresas();
    ASSERT_EQ(filas.size(), 10u);
    const Fila primera = {"1", "", "FCC-000300003757A", "5834307,66", "Banco de Galicia cta. cte.(Propio)",
                          "28353306 (30714825379)", "007-Banco de Galicia y Buenos Aires", "28/02/2024", "5740354,19",
                          "0,00", "   1", "0", N, N};
    EXPECT_EQ(filas[0], primera);
    ASSERT_EQ(formulas.size(), 13);
    EXPECT_EQ(formulas[4],
              "Prm_ImporteEnLetras = 'Cinco Millones Setecientos Cuarenta Mil Trescientos Cincuenta Y Cuatro Pesos Con 19/100'");
    EXPECT_EQ(formulas[5], "Prm_ImporteMP = '5.740.354,19'");
    EXPECT_EQ(formulas[6], "Prm_RetGanancias = '93.953,47'");
    EXPECT_EQ(formulas[11], "Prm_Concepto = 'OPG X 0001-00000004 Cervecería y Maltería del Sur S.A.'");
    EXPECT_EQ(formulas[12], "Anticipo =  '0'");
}

} // namespace
