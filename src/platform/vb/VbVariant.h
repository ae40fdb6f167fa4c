#pragma once

#include <QString>
#include <QVariant>

// VB's Variant is QVariant: Empty is an invalid QVariant(); Null is a null value of its type
// (what QtSql gives for SQL NULL), or Null() when no type is at hand.
namespace vb {

inline bool IsNull(const QVariant& v)
{
    return v.isValid() && v.isNull();
}

inline bool IsEmpty(const QVariant& v)
{
    return !v.isValid();
}

// A typeless Null.
inline QVariant Null()
{
    return QVariant::fromValue(nullptr);
}

enum VbVarType {
    vbEmpty = 0,
    vbNull = 1,
    vbInteger = 2,
    vbLong = 3,
    vbSingle = 4,
    vbDouble = 5,
    vbCurrency = 6,
    vbDate = 7,
    vbString = 8,
    vbObject = 9,
    vbError = 10,
    vbBoolean = 11,
    vbVariant = 12,
    vbDataObject = 13,
    vbDecimal = 14,
    vbByte = 17,
    vbArray = 8192,
};

// VarType and TypeName with VB's codes and names: short "Integer" 2, int "Long" 3, float
// "Single" 4, double "Double" 5, Currency 6, QDateTime/QDate/QTime "Date" 7, QString 8, bool
// "Boolean" 11, 64-bit integers "Decimal" 14 (what a bigint column gives), uchar "Byte" 17,
// QByteArray "Byte()" 8209, lists "Variant()" 8204, QStringList "String()" 8200.
int VarType(const QVariant& v);
QString TypeName(const QVariant& v);

// Held as a number: an integer of any width (the char types among them), Single or Double.
// Not Boolean, not Currency, and never a text that reads as a number (that is IsNumeric).
bool IsNumberType(const QVariant& v);

} // namespace vb
