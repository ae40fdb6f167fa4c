#include "documents/printing/AsientoComprobante.h"
#include "documents/printing/tests/PrintingFixture.h"

namespace {

class AsientoComprobanteTest : public printingtest::PrintingTest {
protected:
    QString extraSql() const override
    {
        return printingtest::ConfiguracionEmpresa()
               + QStringLiteral(
                   "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago) VALUES "
                   "('1110101001', 'Caja', 'EF'), ('1110101002', 'Caja chica', 'EF'), ('1110301001', 'Visa', 'TJ'),"
                   "('1110301002', 'Mastercard', 'TJ'), ('1130101001', 'Cliente', NULL), ('1110201001', 'Banco', 'DB');"
                   // Voucher AS 0001-00000007-X: two entries on 10/03/2025, one on another day.
                   "INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], "
                   "IMPORTE, TC, SUCURSAL, NUMERO, LETRA) VALUES "
                   "(2, 3, 41, '2025-03-10', '1110101001', 'D', 100, 'AS', '0001', '00000007', 'X'),"
                   "(2, 3, 41, '2025-03-10', '1130101001', 'H', 100, 'AS', '0001', '00000007', 'X'),"
                   "(2, 3, 40, '2025-03-10', '1110101001', 'D', 5, 'AS', '0001', '00000007', 'X'),"
                   "(2, 3, 40, '2025-03-10', '1130101001', 'H', 5, 'AS', '0001', '00000007', 'X'),"
                   "(2, 3, 45, '2025-03-11', '1110101001', 'D', 9, 'AS', '0001', '00000007', 'X'),"
                   "(0, 1, 3, '2025-01-02', '1110101001', 'D', 9, 'AP', '0001', '00000001', 'X');"
                   // Invoice 0001-00000012-A settled by receipt CBCT 0001-00000090-X.
                   "INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
                   "LETRA_ORIGEN) VALUES ('CBCT', '000100000090X', '0001', '00000090', 'X', '0001', '00000012', 'A'),"
                   "('CBCT', '000100000091X', '0001', '00000091', 'X', '0001', '00000012', 'A'),"
                   "('CBFP', '000100000095X', '0001', '00000095', 'X', '0001', '00000012', 'A');"
                   "INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], "
                   "IMPORTE, TC, SUCURSAL, NUMERO, LETRA) VALUES "
                   "(2, 3, 50, '2025-03-10', '1110101001', 'H', 100, 'CBCT', '0001', '00000090', 'X'),"
                   "(2, 3, 50, '2025-03-10', '1110101002', 'D', 250, 'CBCT', '0001', '00000090', 'X'),"
                   "(2, 3, 50, '2025-03-10', '1110301001', 'D', 80.25, 'CBCT', '0001', '00000090', 'X'),"
                   "(2, 3, 50, '2025-03-10', '1110201001', 'D', 1000, 'CBCT', '0001', '00000090', 'X'),"
                   "(2, 3, 50, '2025-03-10', '1130101001', 'H', 1230.25, 'CBCT', '0001', '00000090', 'X'),"
                   "(2, 3, 51, '2025-03-10', '1110101001', 'D', 7, 'CBCT', '0001', '00000091', 'X'),"
                   "(2, 3, 52, '2025-03-10', '1110301002', 'D', 12, 'CBFP', '0001', '00000095', 'X'),"
                   "(2, 3, 52, '2025-03-10', '1110301002', 'D', 3, 'CBFP', '0001', '00000095', 'X');");
    }

    static QString Voucher()
    {
        return QStringLiteral("{MV_ASIENTOS.TC} = 'AS' AND {MV_ASIENTOS.SUCURSAL} = '0001' AND "
                              "{MV_ASIENTOS.NUMERO} = '00000007' AND {MV_ASIENTOS.LETRA} = 'X'");
    }
};

TEST_F(AsientoComprobanteTest, EachEntryOfTheVoucherOnItsDateGoesToThePreviewInTurn)
{
    printing::ImprimeAsientoComprobante(QStringLiteral("AS"), QStringLiteral("000100000007X"), QStringLiteral("10/03/2025"),
                                        false);
    ASSERT_EQ(grabador.impresiones.size(), 2u);
    const QString entrada = QStringLiteral("{MV_ASIENTOS.PERIODO} = '2' AND ") + Voucher()
                            + QStringLiteral(" AND {MV_ASIENTOS.MES_OPERATIVO} = 3 AND {MV_ASIENTOS.NUMERO ASIENTO} = ");
    EXPECT_EQ(grabador.impresiones[0].seleccion, entrada + QStringLiteral("40"));
    EXPECT_EQ(grabador.impresiones[1].seleccion, entrada + QStringLiteral("41"));
    for (const printingtest::Impresion& i : grabador.impresiones) {
        EXPECT_EQ(i.reporte, QStringLiteral("Asientos"));
        EXPECT_EQ(i.destino, 0);
        EXPECT_EQ(i.orden, QStringList{QString()});
        EXPECT_EQ(i.conexion, app::gConexionReportes);
        EXPECT_EQ(i.formulas, (QStringList{QStringLiteral("EMPRESA = 'Distribuidora del Plata S.A.'"),
                                           QStringLiteral("ENQUEMONEDA = '1'"), QStringLiteral("-"), QStringLiteral("-"),
                                           QStringLiteral("-")}));
        EXPECT_EQ(i.subreportes, (QStringList{QString(), QString(), QString()}));
    }
    EXPECT_EQ(grabador.sucesos, (QStringList{QStringLiteral("Destino=0"), QStringLiteral("Pedir=1"), QStringLiteral("Imprimir"),
                                             QStringLiteral("Fin=10"), QStringLiteral("Destino=0"), QStringLiteral("Pedir=1"),
                                             QStringLiteral("Imprimir"), QStringLiteral("Fin=10")}));

    // An empty date finds no entry and prints nothing.
    grabador.impresiones.clear();
    printing::ImprimeAsientoComprobante(QStringLiteral("AS"), QStringLiteral("000100000007X"), QString(), false);
    EXPECT_TRUE(grabador.impresiones.empty());
}

TEST_F(AsientoComprobanteTest, ReportChoiceAndTheVoucherWideSelectionOfPeriodZero)
{
    printing::ImprimeAsientoComprobante(QStringLiteral("AS"), QStringLiteral("000100000007X"), QStringLiteral("2025-03-11"),
                                        true);
    ASSERT_EQ(grabador.impresiones.size(), 1u);
    EXPECT_EQ(grabador.impresiones[0].reporte, QStringLiteral("AsientoCCosto"));
    EXPECT_EQ(grabador.impresiones[0].subreportes, (QStringList{QStringLiteral("AsientoSueldosCC"), QString(), QString()}));

    grabador.impresiones.clear();
    printing::ImprimeAsiento(QStringLiteral("AP"), QStringLiteral("0001"), QStringLiteral("00000001"), QStringLiteral("X"),
                             QStringLiteral("1"), QStringLiteral("3"), 0, false, false, true);
    ASSERT_EQ(grabador.impresiones.size(), 1u);
    EXPECT_EQ(grabador.impresiones[0].reporte, QStringLiteral("Asientos_80mm"));
    EXPECT_EQ(grabador.impresiones[0].destino, 1);
    EXPECT_EQ(grabador.impresiones[0].seleccion,
              QStringLiteral("{MV_ASIENTOS.TC} = 'AP' AND {MV_ASIENTOS.SUCURSAL} = '0001' AND "
                             "{MV_ASIENTOS.NUMERO} = '00000001' AND {MV_ASIENTOS.LETRA} = 'X'"));

    // Values reach the formula as texts that cannot end early; entry numbers must be numbers.
    grabador.impresiones.clear();
    printing::ImprimeAsiento(QStringLiteral("A'S"), QStringLiteral("0001"), QStringLiteral("1"), QStringLiteral("X"),
                             QStringLiteral("1"), QStringLiteral("3"), 0, false, true, false);
    EXPECT_TRUE(grabador.impresiones[0].seleccion.startsWith(QStringLiteral("{MV_ASIENTOS.TC} = 'A''S' AND")));
    EXPECT_THROW(printing::ImprimeAsiento(QStringLiteral("AS"), QStringLiteral("0001"), QStringLiteral("1"),
                                          QStringLiteral("X"), QStringLiteral("3 OR 1=1"), QStringLiteral("3"), 2, false,
                                          true, false),
                 vb::VbError);
}

TEST_F(AsientoComprobanteTest, CashAndCardOfTheFirstReceiptThatSettledTheInvoice)
{
    vb::Currency efectivo, tarjeta;
    QString textoEfectivo = QStringLiteral("x"), textoTarjeta = QStringLiteral("y");
    printing::MediosDePagoComprobante(QStringLiteral("FC"), QStringLiteral("000100000012A"), efectivo, tarjeta,
                                      textoEfectivo, textoTarjeta);
    // A cash credit of 100 and a cash debit of 250 on accounts of different names.
    EXPECT_EQ(efectivo, vb::Currency::fromInteger(150));
    EXPECT_EQ(textoEfectivo, QStringLiteral("EFECTIVO"));
    EXPECT_EQ(tarjeta, vb::Currency::parse(QStringLiteral("80,25")));
    EXPECT_EQ(textoTarjeta, QStringLiteral("Visa"));

    // A pro-forma invoice looks for its pro-forma receipt; two lines of one account keep its name.
    printing::MediosDePagoComprobante(QStringLiteral("FP"), QStringLiteral("000100000012A"), efectivo, tarjeta,
                                      textoEfectivo, textoTarjeta);
    EXPECT_EQ(efectivo, vb::Currency());
    EXPECT_EQ(textoEfectivo, QString());
    EXPECT_EQ(tarjeta, vb::Currency::fromInteger(15));
    EXPECT_EQ(textoTarjeta, QStringLiteral("Mastercard"));

    // Not settled: nothing.
    printing::MediosDePagoComprobante(QStringLiteral("FC"), QStringLiteral("000100000013A"), efectivo, tarjeta,
                                      textoEfectivo, textoTarjeta);
    EXPECT_EQ(efectivo, vb::Currency());
    EXPECT_EQ(tarjeta, vb::Currency());
    EXPECT_EQ(textoEfectivo, QString());
    EXPECT_EQ(textoTarjeta, QString());
}

TEST_F(AsientoComprobanteTest, OnceTheCashLinesDifferTheDescriptionStaysGeneral)
{
    // Caja, Caja chica, then Caja again: the amount covers both accounts, so the name does too.
    Ejecutar(QStringLiteral("INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], "
                            "IMPORTE, TC, SUCURSAL, NUMERO, LETRA) VALUES "
                            "(2, 3, 50, '2025-03-10', '1110101001', 'D', 1, 'CBCT', '0001', '00000090', 'X')"));
    vb::Currency efectivo, tarjeta;
    QString textoEfectivo, textoTarjeta;
    printing::MediosDePagoComprobante(QStringLiteral("FC"), QStringLiteral("000100000012A"), efectivo, tarjeta,
                                      textoEfectivo, textoTarjeta);
    EXPECT_EQ(efectivo, vb::Currency::fromInteger(151));
    EXPECT_EQ(textoEfectivo, QStringLiteral("EFECTIVO"));
}

} // namespace
