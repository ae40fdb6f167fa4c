#pragma once

#include <QString>

namespace docdata {

// The accounts the company assigned to the withholdings and the discount of collections
// (`cobranza` true: CB_ columns) or payments (PG_ columns) in the first row of TA_CUENTASIVA,
// trimmed; an empty one falls back to the common column of the same row (CFI_RETPERC,
// CFI_RETIBTOS, CFI_RETIGAN) or, for the discount, to the setting "CuentaDesCuentosObtenidos"
// as stored. Without a row the three withholding accounts are empty and the discount account is
// the setting. Errors go to the data-access error dialog under "CuentaIVADF"; an answer that
// leaves keeps the accounts read so far.
void CuentaIVADF(QString& cuentaRetIva, QString& cuentaRetIB, QString& cuentaRetGanancias, QString& cuentaDescuento,
                 bool cobranza);

// Payment-medium tests of an account of MA_CUENTAS. Each finds the account (by its alternate
// code CodigoOpcional or by its Codigo, in the order given below) and tells whether its
// MedioDePago is of one kind; the account's description (and, where a test takes the code by
// reference, its main code) come back on the way, also when the kind does not match. An account
// that is not found gives false and leaves the outputs as they were.

// Alternate code first. Bank account ("BC") whose medium is cheque ("CH").
bool EsCuentaBancoCheque(const QString& codigoAlternativo, QString& codigo, const QString& sinUso,
                         QString& descripcion);
// Alternate code first. Debit ("DB").
bool EsCuentaMedioDB(const QString& codigoAlternativo, QString& codigo, const QString& sinUso, QString& descripcion);
// Alternate code first, else the code even when empty. "DC" in exact letter case (trimmed when
// found by the code, as stored when found by the alternate code).
bool EsCuentaMedioDC(const QString& codigoAlternativo, QString& codigo, const QString& sinUso, QString& descripcion);
// Code first. Cheque ("CH").
bool EsCuentaMedioCH(const QString& codigoAlternativo, QString& descripcion, const QString& codigo);
// Code first. Card ("TJ").
bool EsCuentaMedioTJ(const QString& codigoAlternativo, QString& descripcion, const QString& codigo);
// Code first (the alternate code through BuscarCuenta). Cash or a withholding ("EF", "RI", "RG",
// "RB", "RO"). The description is emptied first.
bool EsCuentaEfectivoRetencion(const QString& codigoAlternativo, QString& descripcion, const QString& codigo);

} // namespace docdata
