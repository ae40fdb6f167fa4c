#include "controls/BarConvert.h"

#include "platform/vb/VbConvert.h"
#include "platform/vb/VbVariant.h"

namespace controls::conv {

namespace {

bool isNumericType(const QVariant& v)
{
    return v.metaType().id() == QMetaType::Bool || vb::IsNumberType(v);
}

double numberOf(const QVariant& v)
{
    // VB's True is -1.
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    return v.toDouble();
}

} // namespace

bool ToBoolean(const QVariant& value)
{
    return vb::CBool(value);
}

float ToSingle(const QVariant& value)
{
    return vb::CSng(value);
}

short ToInteger(const QVariant& value)
{
    return vb::CInt(value);
}

qint32 ToLong(const QVariant& value)
{
    return vb::CLng(value);
}

QString ToText(const QVariant& value)
{
    return vb::CStr(value);
}

double Val(const QString& text)
{
    return vb::Val(text);
}

short RoundToInteger(double value)
{
    return vb::CInt(QVariant(value));
}

bool SameValue(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    const bool aText = a.metaType().id() == QMetaType::QString;
    const bool bText = b.metaType().id() == QMetaType::QString;
    if (aText || bText)
        return aText && bText && a.toString() == b.toString();
    if (isNumericType(a) && isNumericType(b))
        return numberOf(a) == numberOf(b);
    return a == b;
}

} // namespace controls::conv
