#pragma once

#include <QString>
#include <QDateTime>
#include <QVariant>

#include <optional>

namespace report {

// Money and amounts are summed as VB Currency does: a 64-bit count of ten-thousandths, so that a
// column of amounts adds up to the cent whatever its length.
struct Amount {
    qint64 units = 0;  // value × 10,000
    static Amount fromVariant(const QVariant& v, bool* ok = nullptr);
    Amount& operator+=(const Amount& o) { units += o.units; return *this; }
    double toDouble() const { return static_cast<double>(units) / 10000.0; }
};

// Numbers are written with the decimal and thousands signs of the regional settings (vb::Regional).
// A number written by a mask of the kind "#,##0.00" (grouping when the mask holds ",", as many
// decimals as digits after "."), "0", "0.0000"; an empty mask writes the number as it is, with up
// to four decimals and no grouping. Halves round away from zero, on the number's decimal digits
// (a Double's 15 significant digits), as VB's Format does: 1,345 → "1,35", -1,345 → "-1,35".
QString formatNumber(double value, const QString& mask);
QString formatAmount(const Amount& a, const QString& mask);

// A date written by a mask with dd, mm, yyyy, yy, hh, nn, ss (VB's letters; "mm" after "hh" or
// before "ss" is minutes); an empty mask gives dd/mm/yyyy, with the time when it is not midnight.
QString formatDate(const QDateTime& value, const QString& mask);

// Any cell value: numbers by the number mask, dates by the date mask, ISO date texts that the
// embedded database returns for DATETIME columns as dates, Null as an empty text.
QString formatValue(const QVariant& value, const QString& mask);

bool isNumeric(const QVariant& v);
bool looksLikeDateMask(const QString& mask);

// "2024-01-31" and "2024-01-31 10:00:00" as a date; invalid otherwise.
QDateTime parseIsoDate(const QString& text);

// A date typed in a formula: "dd/mm/yyyy", "d/m/yyyy" or "yyyy-mm-dd", optionally followed by
// " hh:mm:ss"; nothing when it is no date.
std::optional<QDateTime> parseDateText(const QString& text);

} // namespace report
