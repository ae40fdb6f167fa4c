#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

namespace ado {
class Recordset;
}

namespace app {

// Widths of the account-code levels and their cumulative lengths (CargarDigitosNiveles,
// CargarLargosNiveles).
inline qint16 gDigitosCapitulo = 0;
inline qint16 gDigitosSubcapitulo = 0;
inline qint16 gDigitosRubro = 0;
inline qint16 gDigitosSubrubro = 0;
inline qint16 gDigitosCuenta = 0;
inline qint16 gDigitosSubcuenta = 0;
inline qint16 gDigitosTotal = 0;
inline qint16 gLargoCapitulo = 0;
inline qint16 gLargoSubcapitulo = 0;
inline qint16 gLargoRubro = 0;
inline qint16 gLargoSubrubro = 0;
inline qint16 gLargoCuenta = 0;
inline qint16 gLargoSubcuenta = 0;
inline qint16 gLargoTotal = 0;

// Fill the globals above from the configuration ("DIGITOS_CAPITULO" ... "DIGITOS_SUBCUENTA"); a
// missing key counts as 0. A sum beyond 16 bits raises vb::VbError 6; a read that failed raises
// the settings' kConfiguracionNoLeida.
void CargarDigitosNiveles();
void CargarLargosNiveles();

// Fills a list with the voucher types, "Descripcion (CODIGO)", for the journal filter: "*" all,
// "" those without a journal, any other text the types of that journal. The filter receives the
// condition built from it (" IS NULL", "*", " = 'VE'"). Proforma types only for users allowed to
// see them. A failure leaves the items added so far.
void CargarCptes(const std::function<void()>& vaciar, const std::function<void(const QString&)>& agregar,
                 QString& filtro);
template <class Lista>
void CargarCptes(Lista* lista, QString& filtro)
{
    CargarCptes([lista] { lista->Clear(); }, [lista](const QString& item) { lista->AddItem(item); }, filtro);
}

// The fiscal period (MV_EJERCICIOS) whose first and last day hold the date; -1 when none.
long PeriodoDeFecha(const QVariant& fecha);

// Looks an account up by its code or its alternate code (CodigoOpcional), the flag's column
// first; true when found. Found by the alternate code, `codigo` receives the account's Codigo
// (and `porAlternativo` turns true when it was the second query). `rs` is left open on the row.
bool BuscarCuenta(QString& codigo, ado::Recordset& rs, bool soloLectura, bool& porAlternativo);

} // namespace app
