#pragma once

// The rows of the trial balance by store as the report engine reads them, for tests that check
// another listing of the same journal against it. Header only: it reaches the report engine, so
// only tests whose module links `report` include it.

#include "platform/ado/Connection.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportEngine.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace testsupport {

// The rows of RP_HV743_2_BYSTORE.rpt from `desde` to `hasta` (dd/mm/yyyy) on that connection, the
// closing entries included and the pro forma vouchers left out when asked; each row by the
// report's column names in small letters (codigo, cuenta, saldoanterior, debe, haber, saldo).
inline QList<QHash<QString, QVariant>> FilasBalance(ado::Connection& cn, const QString& desde, const QString& hasta,
                                                    bool sinProformas)
{
    const report::ReportDefinition def =
        report::loadReportDefinition(QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports/RP_HV743_2_BYSTORE.rpt"));
    report::PrintRequest pedido;
    pedido.report = def.code;
    pedido.parameters << QStringLiteral("@FECHAD;") + desde + QStringLiteral(";TRUE")
                      << QStringLiteral("@FECHAH;") + hasta + QStringLiteral(";TRUE")
                      << QStringLiteral("@APERTURA;1;TRUE");
    if (sinProformas)
        pedido.parameters << QStringLiteral("@WHERE; and NOT (TC = 'FP' OR TC = 'NCFP'  OR TC = 'NDFP'  OR "
                                            "TC = 'CBFP'  OR TC = 'FPC'  OR TC = 'NCCP'  OR TC = 'PGFP');TRUE");
    auto fuente = report::adoDataSource(cn);
    const report::BuiltStatement st = report::buildStatement(def, pedido, report::FormulaValues{}, *fuente);
    auto cursor = fuente->query(st.sql, st.values);
    QList<QHash<QString, QVariant>> filas;
    while (cursor->next()) {
        QHash<QString, QVariant> fila;
        for (size_t i = 0; i < def.columns.size(); ++i)
            fila.insert(def.columns[i].column.toLower(), cursor->value(st.columnIndex[i]));
        filas << fila;
    }
    return filas;
}

} // namespace testsupport
