#pragma once

#include "platform/vb/Currency.h"

#include <QString>

#include <vector>

namespace cashflow_assets {

// A title account of the schedule whose net value differs from its balance in the journal.
struct DiferenciaAnexoA {
    QString cuentaTitulo;
    vb::Currency neto;    // the sum of COLUMNA10 of its rows
    vb::Currency saldo;   // debits minus credits of every account that begins with it
};

// The title accounts of the station's schedule (AUX_ANEXOA) whose net differs, to the fourth
// decimal, from the journal balance up to the period: every ordinary entry (summary entries
// left out) of the period and of the earlier ones, except the period's own closing entries, which
// bring the balance sheet to zero once the year is closed. In title-account order. Nothing when
// a statement could not be run (the data-access class has told the operator why).
std::vector<DiferenciaAnexoA> DiferenciasAnexoA(qint32 periodo);

// The difference log as it is written: the heading, then one line per title account; every
// line ends in a carriage return and a line end (CR, CR LF).
QString TextoRegistroAnexoA(const std::vector<DiferenciaAnexoA>& diferencias);

// The question put to the operator when the log was written.
QString TextoAvisoDiferenciasAnexoA(const QString& rutaRegistro);

// The check the schedule goes through before it prints. Without differences nothing is shown
// or written. With them the log "CN<hhmmss>.LOG" goes into the program folder (replacing a file
// of that name), the operator is told, and on Yes the desktop's text program opens the log
// without being waited for. Returns the log's path, empty when none was written.
QString VerificarAnexoA(qint32 Periodo);

} // namespace cashflow_assets
