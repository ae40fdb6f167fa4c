#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace maker::detail {

// A number read from a text exactly, as digits and a power of ten: no binary fractions on the
// way, so that "0,1" is a tenth and sums of amounts stay exact.
struct NumeroDecimal {
    bool negativo = false;
    QString digitos;      // without leading zeros; empty for zero
    int exponente = 0;    // value = digitos × 10^exponente
};

// Reads the whole text as a number: blanks around, a sign (or parentheses around it for a
// negative amount), a currency symbol, digits with thousands separators, one decimal mark and
// an exponent ("1,5E-03"). When the text has no decimal mark and the decimal mark is "," a
// single "." serves as one. Anything else is no number.
std::optional<NumeroDecimal> leerNumero(const QString& texto, QChar decimal, QChar miles,
                                        const QString& simboloMoneda);

// The number scaled by 10^escala and rounded to a whole number, halves to even; nullopt when
// it does not fit between the limits.
std::optional<qint64> escalar(const NumeroDecimal& n, int escala, qint64 minimo, qint64 maximo);

} // namespace maker::detail
