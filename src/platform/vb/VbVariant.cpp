#include "platform/vb/VbVariant.h"

#include "platform/vb/Currency.h"
#include "platform/vb/NumberText.h"

#include <QDateTime>

namespace vb {

bool IsNumberType(const QVariant& v)
{
    const int id = v.metaType().id();
    return detail::isIntegerType(id) || id == QMetaType::Double || id == QMetaType::Float;
}

int VarType(const QVariant& v)
{
    if (!v.isValid())
        return vbEmpty;
    if (v.isNull())
        return vbNull;
    const QMetaType t = v.metaType();
    if (t == QMetaType::fromType<Currency>())
        return vbCurrency;
    switch (t.id()) {
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char: return vbInteger;
    case QMetaType::Int:
    case QMetaType::UShort:
    case QMetaType::Long: return vbLong;
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return vbDecimal;
    case QMetaType::Float: return vbSingle;
    case QMetaType::Double: return vbDouble;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime: return vbDate;
    case QMetaType::QString:
    case QMetaType::QChar: return vbString;
    case QMetaType::Bool: return vbBoolean;
    case QMetaType::UChar: return vbByte;
    case QMetaType::QByteArray: return vbArray | vbByte;
    case QMetaType::QStringList: return vbArray | vbString;
    case QMetaType::QVariantList: return vbArray | vbVariant;
    default: break;
    }
    return vbObject;
}

QString TypeName(const QVariant& v)
{
    switch (VarType(v)) {
    case vbEmpty: return QStringLiteral("Empty");
    case vbNull: return QStringLiteral("Null");
    case vbInteger: return QStringLiteral("Integer");
    case vbLong: return QStringLiteral("Long");
    case vbSingle: return QStringLiteral("Single");
    case vbDouble: return QStringLiteral("Double");
    case vbCurrency: return QStringLiteral("Currency");
    case vbDate: return QStringLiteral("Date");
    case vbString: return QStringLiteral("String");
    case vbBoolean: return QStringLiteral("Boolean");
    case vbDecimal: return QStringLiteral("Decimal");
    case vbByte: return QStringLiteral("Byte");
    case vbArray | vbByte: return QStringLiteral("Byte()");
    case vbArray | vbString: return QStringLiteral("String()");
    case vbArray | vbVariant: return QStringLiteral("Variant()");
    default: break;
    }
    return QString::fromLatin1(v.metaType().name());
}

} // namespace vb
