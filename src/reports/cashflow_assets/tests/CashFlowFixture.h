#pragma once

// The demo company with a small cash-flow structure beside it whose every figure is worked out by
// hand, for the engine, dialog and report tests.
#include "reports/common/tests/DialogFixture.h"

namespace cashflowtest {

// Structure 9 over the year 2026 (fiscal year 3), beside the demo company: two main cash
// accounts (cash and bank), five filed accounts, the supplier's account filed twice (money out
// under "(-) Pagos", money in under "Otros ingresos"), and a row with stale balances.
inline const char* const kEstructuraPrueba = R"SQL(
INSERT INTO MV_EJERCICIOS (PERIODO, DESCRIPCION, [FECHA DESDE], [FECHA HASTA]) VALUES (3, 'Ejercicio 2026', '2026-01-01', '2026-12-31');
INSERT INTO [MA_CASH-FLOW] (CODIGO, NOMBRE, [Periodo 1], [Periodo 2], [Periodo 3], [Periodo 4], [Periodo 5], [Periodo 6], [Periodo 7], [Periodo 8], [Periodo 9], [Periodo 10], [Periodo 11], [Periodo 12])
VALUES ('9', 'Prueba 2026', '01/2026', '02/2026', '03/2026', '04/2026', '', '01/2026', '1/2026', NULL, '05/2026', NULL, NULL, NULL);
INSERT INTO MA_CASH_CTAS_PRINCIPALES (CODIGO_CASH, Cuenta) VALUES ('9', '1110101001'), ('9', '1110201001');
INSERT INTO [MA_CASH-DETALLE] (CODIGO_CASH, NOMBRE_GRUPO, NOMBRE_SUBGRUPO, CUENTA) VALUES
 ('9', 'Cobranzas', 'Clientes', '1130101001'),
 ('9', 'Cobranzas', 'Clientes', '1130101002'),
 ('9', '(-) Pagos', 'Proveedores', '2110101001'),
 ('9', 'Otros ingresos', 'Reintegros', '2110101001'),
 ('9', '(-) Impuestos', 'IVA', '1140101001');
INSERT INTO [MA_CASH-DETALLE] (CODIGO_CASH, NOMBRE_GRUPO, NOMBRE_SUBGRUPO, CUENTA, SaldoPeriodo1, SaldoPeriodo2, SaldoPeriodo12)
VALUES ('9', '(-) Impuestos', 'IVA', '2130101002', 999, 999, 999),
       ('8', 'Otra estructura', 'Intacta', '1130101001', 77, 77, 77);
INSERT INTO MA_CASH_CONTROL (Codigo_Cash, Nombre_Grupo, Nombre_SubGrupo, PERIODO, Cuenta, [Debe-Haber], Importe)
VALUES ('8', 'Otra estructura', 'Intacta', '01/2020', '1130101001', 'D', 5);
INSERT INTO MV_ASIENTOS (PERIODO, TIPO_REG, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], IMPORTE, ESRESUMEN, ES_SALDO_APERTURA) VALUES
 -- opening balances and a summary entry never count
 (3, '', 1, 90, '2026-01-01', '1110101001', 'D', 5555, 0, 1),
 (3, '', 1, 90, '2026-01-01', '1130101002', 'H', 5555, 0, 1),
 (3, '', 1, 91, '2026-01-31', '1110101001', 'D', 9999, 1, 0),
 (3, '', 1, 91, '2026-01-31', '1130101001', 'H', 9999, 1, 0),
 -- a receipt in cash, all of it filed
 (3, '', 1, 1, '2026-01-10', '1110101001', 'D', 1000, 0, 0),
 (3, '', 1, 1, '2026-01-10', '1130101001', 'H', 1000, 0, 0),
 -- a receipt in the bank less a withholding that is not filed: the difference rides on the row
 (3, 'CB', 1, 2, '2026-01-15', '1110201001', 'D', 950, 0, 0),
 (3, 'CB', 1, 2, '2026-01-15', '2130102001', 'D', 50, 0, 0),
 (3, 'CB', 1, 2, '2026-01-15', '1130101002', 'H', 1000, 0, 0),
 -- a payment to the supplier, on the last day of the month
 (3, 'PG', 1, 3, '2026-01-31', '2110101001', 'D', 1210.55, 0, 0),
 (3, 'PG', 1, 3, '2026-01-31', '1110201001', 'H', 1210.55, 0, 0),
 -- a refund of the supplier at the first moment of February
 (3, '', 2, 1, '2026-02-01', '1110101001', 'D', 100, 0, 0),
 (3, '', 2, 1, '2026-02-01', '2110101001', 'H', 100, 0, 0),
 -- VAT paid with its bank interest, which is not filed
 (3, '', 2, 2, '2026-02-20', '1140101001', 'D', 300, 0, 0),
 (3, '', 2, 2, '2026-02-20', '5220101001', 'D', 20, 0, 0),
 (3, '', 2, 2, '2026-02-20', '1110201001', 'H', 320, 0, 0),
 -- a transfer between the two cash accounts
 (3, '', 2, 3, '2026-02-25', '1110201001', 'D', 500, 0, 0),
 (3, '', 2, 3, '2026-02-25', '1110101001', 'H', 500, 0, 0),
 -- cash lines that add up to less than nothing
 (3, '', 2, 4, '2026-02-26', '1110101001', 'D', -100, 0, 0),
 (3, '', 2, 4, '2026-02-26', '1130101001', 'H', -100, 0, 0),
 -- two customers credited for less cash: the whole difference on the first, which goes negative
 (3, '', 2, 5, '2026-02-27', '1130101001', 'H', 100, 0, 0),
 (3, '', 2, 5, '2026-02-27', '1130101002', 'H', 300, 0, 0),
 (3, '', 2, 5, '2026-02-27', '1110101001', 'D', 100, 0, 0),
 (3, '', 2, 5, '2026-02-27', '4110101001', 'D', 300, 0, 0),
 -- the parent of the cash account is no cash account
 (3, '', 2, 6, '2026-02-28', '1110101', 'D', 50, 0, 0),
 (3, '', 2, 6, '2026-02-28', '1130101001', 'H', 50, 0, 0),
 -- an entry of March whose credit is dated in April: taken in March, not again in April
 (3, 'VE', 3, 1, '2026-03-31', '1110101001', 'D', 700, 0, 0),
 (3, 'VE', 3, 1, '2026-04-01', '1130101001', 'H', 700, 0, 0),
 -- the same record type, operative month and number in another fiscal year
 (4, '', 1, 1, '2027-01-10', '1110101001', 'D', 5000, 0, 0),
 (4, '', 1, 1, '2027-01-10', '1130101001', 'H', 5000, 0, 0);
)SQL";

class DemoCashFlow : public reportstest::DialogoReporteTest {
protected:
    QString extraSql() const override { return QString::fromUtf8(kEstructuraPrueba); }
};

} // namespace cashflowtest
