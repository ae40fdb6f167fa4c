#pragma once

// The parts of the condition texts the balances' stored procedures get (@WHERE), as the tests
// expect them letter by letter.

#include <QString>

namespace balancestest {

// The trial balance's proforma exclusion (two blanks between the types) and the balance sheet's
// (one blank, a blank after the parenthesis).
inline const QString kSinProformasSumas = QStringLiteral(
    " and NOT (TC = 'FP' OR TC = 'NCFP'  OR TC = 'NDFP'  OR TC = 'CBFP'  OR TC = 'FPC'  OR TC = 'NCCP'  OR TC = 'PGFP')");
inline const QString kSinProformasGeneral = QStringLiteral(
    " and NOT ( TC = 'FP' OR TC = 'NCFP' OR TC = 'NDFP' OR TC = 'CBFP' OR TC = 'FPC' OR TC = 'NCCP' OR TC = 'PGFP')");
// The balance sheet's customers and suppliers left out unless asked for.
inline const QString kSinClientes =
    QStringLiteral(" and  ( NOT MA_CUENTAS.TIPOVISTA IN ('CL','PR','PE','MT','BN') OR MA_CUENTAS.TIPOVISTA IS NULL)");
inline const QString kSinCierre = QStringLiteral(" and  (ESCIERRE=0 OR ESCIERRE IS NULL) ");

} // namespace balancestest
