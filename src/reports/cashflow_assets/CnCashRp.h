#pragma once

#include "platform/vb/Currency.h"

#include <QDateTime>
#include <QString>

namespace cashflow_assets {

// One journal line of a cash entry filed under one detail row of the structure: what a control
// row is made of. The texts have the widths of the control table (code 6, group and subgroup 50,
// account 15), cut or padded with blanks.
struct MovimientoCash {
    QString Codigo_Cash;
    QString Nombre_Grupo;
    QString Nombre_SubGrupo;
    QString Cuenta;
    quint8 Mes_Operativo = 0;
    qint32 Numero_Asiento = 0;
    QString Tipo_Reg;
    QDateTime Fecha;
    vb::Currency Debe;
    vb::Currency Haber;
    bool GrupoPositivo = false;   // the group's name holds no "(-)": it receives money in
};

// Rebuilds, for the cash-flow structure `Codigo`, the control rows of MA_CASH_CONTROL and the
// twelve period balances of its rows of MA_CASH-DETALLE from the journal: for every period of the
// structure, every entry of that month that moves one of its main cash accounts gives one control
// row per line filed in the detail ("D" money in, under groups without "(-)"; "H" money out, under
// "(-)" groups), and each detail row's balance of a period is the signed sum of its control rows.
//
// The whole rebuild is one transaction: the control table of every structure is emptied and the
// structure's balances replaced together, or, when the operator leaves after an error, nothing
// changes. Errors go to the library's error dialog ("ArmarSaldosCash": 4 repeats the failing step,
// 5 goes on, anything else leaves). A progress window shows the entries while it runs and is
// closed however the run ends. The code is left unchanged.
void ArmarSaldosCash(QString& Codigo);

} // namespace cashflow_assets
