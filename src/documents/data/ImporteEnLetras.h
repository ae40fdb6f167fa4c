#pragma once

#include <QString>

#include <optional>

namespace docdata {

// An amount written out in Spanish words with its cents as a fraction of one hundred:
// "1234,5" gives "un mil doscientos treinta y cuatro con 50/100". The amount is a text with the
// workstation's decimal separator; its blanks are dropped. The cents are the first two digits
// after the separator, cut, not rounded; an amount without separator gets " con 00/100" and one
// whose cents are "00" gets no cents text. The currency word goes, trimmed, between the number
// and the cents. A width other than 0 fits the text, blank-padded or cut, into that many
// characters (before " con 00/100" is appended to an amount without separator). The fourth
// argument is taken and not used.
QString ImporteEnLetras(const QString& importe, int ancho = 0, const std::optional<QString>& moneda = std::nullopt,
                        const std::optional<QString>& centavos = std::nullopt);

// The words of a whole number given as text (read by the regional rules; a text that is not a
// number counts as 0): "cero" below 1, "menos " in front of a negative number of at least 1.
// Up to 999 999 999 999; of a larger number only its last twelve digits are worded.
QString NumeroEnLetras(const QString& numero);

// True when the text holds an apostrophe.
bool TieneApostrofe(const QString& texto);

} // namespace docdata
