#pragma once

#include "platform/vb/Currency.h"

#include <QString>
#include <QVariant>

namespace printing {

// Shows, one after the other in the preview window, the journal entries that an accounting
// voucher produced on its date (`Fecha`: a date text in the regional form, or as the journal
// stores it). `CentroCosto` prints them with their cost centres. Errors go to the caller.
void ImprimeAsientoComprobante(const QString& TC, const QString& IdComprobante, const QString& Fecha,
                               bool CentroCosto);

// Prints one journal entry of a voucher with the journal-entry report ("Asientos",
// "Asientos_80mm" or, with cost centres, "AsientoCCosto" and its sub-report). A `Periodo` of 0
// selects every entry of the voucher. Errors go to the caller.
void ImprimeAsiento(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                    const QString& MesOperativo, const QString& NumeroAsiento, const QVariant& Periodo,
                    bool CentroCosto, bool EnPantalla, bool Formato80mm);

// How an invoice was paid: the cash and card lines of the receipt that settled it ("CBFP" for a
// pro-forma invoice "FP", else "CBCT"), summed with their sign, and their descriptions (that of
// the account, or "EFECTIVO" / "TARJETA" when the lines are on accounts of different
// descriptions). Zero amounts and empty descriptions when no receipt settled it. Errors go to the
// caller.
void MediosDePagoComprobante(const QString& TC, const QString& IdComprobante, vb::Currency& ImporteEfectivo,
                             vb::Currency& ImporteTarjeta, QString& DescripcionEfectivo,
                             QString& DescripcionTarjeta);

} // namespace printing
