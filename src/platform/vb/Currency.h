#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <compare>
#include <cstdint>

class QDebug;

namespace vb {

// VB's Currency: a 64-bit integer count of ten-thousandths. Sums and differences are exact;
// products and quotients are rounded to four decimals with halves going to the even digit, as
// VB rounds. Results outside ±922.337.203.685.477,5807 raise error 6; a quotient by zero
// raises error 11. Money never goes through floating point unless the caller asks for it.
class Currency {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() noexcept = default;

    // From a whole number of currency units (5 means 5,0000). Error 6 when out of range.
    static Currency fromInteger(qint64 units);
    // From the ten-thousandths themselves.
    static constexpr Currency fromRaw(qint64 raw) noexcept { Currency c; c.raw_ = raw; return c; }
    // CCur of a Double: rounded to four decimals, halves to even. Error 6 when out of range.
    static Currency fromDouble(double value);
    // CCur of a text, read with the regional rules ("1.234,5"). Error 13 when not a number.
    static Currency parse(const QString& text);
    // CCur of a variant (number, numeric text, Boolean, Empty); error 94 for Null, 13 otherwise.
    static Currency fromVariant(const QVariant& value);

    static constexpr Currency max() noexcept { return fromRaw(INT64_MAX); }
    static constexpr Currency min() noexcept { return fromRaw(INT64_MIN); }

    constexpr qint64 raw() const noexcept { return raw_; }
    double toDouble() const noexcept;
    // CStr: regional decimal separator, no thousands separator, no trailing zeros ("1234,5").
    QString toString() const;
    QVariant toVariant() const { return QVariant::fromValue(*this); }
    operator QVariant() const { return toVariant(); }   // a Variant holding a Currency

    // Round to 0..4 decimals, halves to the even digit (VB's Round). Error 5 for other counts.
    Currency rounded(int decimals) const;
    // Fix (toward zero) and Int (downward) to whole units.
    Currency truncated() const noexcept;
    Currency floored() const noexcept;
    bool isZero() const noexcept { return raw_ == 0; }
    int sign() const noexcept { return raw_ > 0 ? 1 : (raw_ < 0 ? -1 : 0); }

    friend constexpr bool operator==(Currency a, Currency b) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) noexcept = default;

    Currency operator-() const;
    Currency operator+() const noexcept { return *this; }
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    Currency& operator*=(Currency other);
    Currency& operator*=(qint64 factor);
    Currency& operator*=(int factor) { return *this *= qint64(factor); }
    Currency& operator*=(double factor);
    Currency& operator/=(Currency divisor);
    Currency& operator/=(qint64 divisor);
    Currency& operator/=(int divisor) { return *this /= qint64(divisor); }
    Currency& operator/=(double divisor);

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b) { return a *= b; }
    friend Currency operator*(Currency a, qint64 b) { return a *= b; }
    friend Currency operator*(qint64 a, Currency b) { return b *= a; }
    friend Currency operator*(Currency a, int b) { return a *= qint64(b); }
    friend Currency operator*(int a, Currency b) { return b *= qint64(a); }
    friend Currency operator*(Currency a, double b) { return a *= b; }
    friend Currency operator*(double a, Currency b) { return b *= a; }
    friend Currency operator/(Currency a, Currency b) { return a /= b; }
    friend Currency operator/(Currency a, qint64 b) { return a /= b; }
    friend Currency operator/(Currency a, int b) { return a /= qint64(b); }
    friend Currency operator/(Currency a, double b) { return a /= b; }

private:
    qint64 raw_ = 0;
};

QDebug operator<<(QDebug debug, Currency value);

} // namespace vb

Q_DECLARE_METATYPE(vb::Currency)
