#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

#include <string>

// Decimal digit strings behind the conversions and Format: numbers are taken to their decimal
// digits once (a Double to its 15 significant digits, as VB shows it) and rounded and laid out
// as digits, so that no binary fraction leaks into a text or a Currency.
namespace vb {
struct RegionalSettings;
class Currency;
}

namespace vb::detail {

// value = digits × 10^exponent; digits has no leading zeros and no trailing zeros; zero has no
// digits.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
    void normalize();
    // Number of digits before the decimal point (may be <= 0 for values below 1).
    int integerDigitCount() const { return int(digits.size()) + exponent; }
};

DecimalNumber decimalFromDouble(double value, int significantDigits = 15);
DecimalNumber decimalFromInteger(qint64 value);
DecimalNumber decimalFromCurrency(const Currency& value);

// Rounds to `fractionDigits` decimals (may be negative), halves away from zero (Format's rule).
void roundHalfAwayFromZero(DecimalNumber& n, int fractionDigits);
// Multiplies by 10^power.
void shift(DecimalNumber& n, int power);

// The digits before and after the point; the integer part is "" for values below 1.
std::string integerDigits(const DecimalNumber& n);
std::string fractionDigits(const DecimalNumber& n, int count);

double toDouble(const DecimalNumber& n);   // may be infinite for huge exponents
// The value times 10^decimals, rounded half to even; false when it does not fit 64 bits.
bool toScaledHalfEven(const DecimalNumber& n, int decimals, qint64* out);
// Ten-thousandths, rounded half to even; false when out of Currency's range.
inline bool toCurrencyRaw(const DecimalNumber& n, qint64* raw) { return toScaledHalfEven(n, 4, raw); }

// A number read as the VB run time reads text with the regional settings (the rules of
// OLE's VarParseNumFromStr): blanks around, a sign in front or behind, parentheses for a
// negative amount, the currency symbol, thousands separators after the first digit, one
// regional decimal separator, an exponent E/D, or "&H"/"&O" whole numbers.
struct ParsedNumber {
    DecimalNumber value;       // for "&H"/"&O" the digits' unsigned value with the sign
    bool hexOct = false;
    quint64 hexOctValue = 0;   // when hexOct: the digits' unsigned value (may exceed 32 bits)
    bool negativeSign = false; // a "-" (or parentheses) stood before or after the number
};
bool parseRegionalNumber(QStringView text, const RegionalSettings& regional, ParsedNumber* out);

// The value of a parsed "&H"/"&O" number as VB takes it: up to 16 bits it is an Integer,
// up to 32 bits a Long (so "&HFFFF" is -1). False when it does not fit 32 bits.
bool hexOctToLong(quint64 raw, qint64* value);

// The base of a "&H"/"&O" number whose "&" stands just before s[j]: 16 after "H", 8 after "O"
// (j moves past the letter), 8 for an octal digit (left in place); 0 when none of them.
int hexOctBase(QStringView s, qsizetype& j);
// A digit's value: 0-9, and A-F in either case as 10-15; 99 for any other character.
int hexDigitValue(QChar c);

// The kinds of Variant that the conversions and Format tell apart.
bool isIntegerType(int typeId);   // the integer types, Bool not among them
bool isDateType(int typeId);      // QDateTime, QDate, QTime
bool isCurrencyValue(const QVariant& v);

} // namespace vb::detail
