#pragma once

#include <QString>
#include <QVariant>

// The conversions the button bars apply to the values that hosts and property bags hand them:
// VB's own (a value that does not convert raises error 13, a Null 94, a number out of range 6).
namespace controls::conv {

bool ToBoolean(const QVariant& value);     // CBool
float ToSingle(const QVariant& value);     // CSng
short ToInteger(const QVariant& value);    // CInt, halves to the even number
qint32 ToLong(const QVariant& value);      // CLng, halves to the even number
QString ToText(const QVariant& value);     // CStr

// VB's Val: the leading number of a text, 0 when it has none.
double Val(const QString& text);

// A double rounded to a 16-bit whole number as CInt does; error 6 outside -32768..32767.
short RoundToInteger(double value);

// True when both values would compare equal in VB (numbers by value, texts exactly): what a
// property bag uses to leave out a value equal to its default.
bool SameValue(const QVariant& a, const QVariant& b);

} // namespace controls::conv
