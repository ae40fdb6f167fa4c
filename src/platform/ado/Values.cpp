#include "platform/ado/DateText.h"
#include "platform/ado/Engine.h"
#include "platform/vb/Regional.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace ado::detail {

namespace {

struct Declared {
    QString base;
    QList<int> sizes;   // -1 for MAX
};

Declared readDeclaration(const QString& declaredType)
{
    Declared d;
    const QString up = declaredType.trimmed().toUpper();
    const qsizetype open = up.indexOf(QLatin1Char('('));
    d.base = (open < 0 ? up : up.left(open)).simplified();
    if (open >= 0) {
        const qsizetype close = up.indexOf(QLatin1Char(')'), open);
        for (const QString& part : up.mid(open + 1, close < 0 ? -1 : close - open - 1).split(QLatin1Char(','))) {
            const QString p = part.trimmed();
            d.sizes.append(p == QLatin1String("MAX") ? -1 : p.toInt());
        }
    }
    // "UNSIGNED BIG INT", "DOUBLE PRECISION", "INT IDENTITY": the first word decides.
    if (d.base.contains(QLatin1Char(' ')) && d.base != QLatin1String("DOUBLE PRECISION"))
        d.base = d.base.section(QLatin1Char(' '), 0, 0);
    return d;
}

void setText(ColumnInfo& c, long type, long size, bool fixed)
{
    c.type = type;
    c.definedSize = size;
    c.kind = fixed ? ValueKind::FixedText : ValueKind::Text;
    c.precision = 255;
    c.scale = 255;
}

void setNumber(ColumnInfo& c, long type, long size, int precision, int scale, ValueKind kind)
{
    c.type = type;
    c.definedSize = size;
    c.precision = precision;
    c.scale = scale;
    c.kind = kind;
}

double roundTo(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    static const double factors[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    const double factor = decimals >= 0 && decimals <= 12 ? factors[decimals] : std::pow(10.0, decimals);
    const double scaled = value * factor;
    if (std::fabs(scaled) >= 9.0e15)
        return value;
    return std::round(scaled) / factor;
}

bool isIntegral(const QVariant& v)
{
    const int id = v.typeId();
    return id == QMetaType::LongLong || id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::ULongLong
        || id == QMetaType::Long || id == QMetaType::Short || id == QMetaType::UShort;
}

// A number in a text as the program's user writes it, by the regional rules.
std::optional<double> regionalNumber(const QString& text)
{
    if (!vb::IsNumeric(text))
        return std::nullopt;
    try {
        return vb::CDbl(text);
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}

// A number in a text: as SQLite writes it ("12.5"), else by the regional rules ("1.234,5").
std::optional<double> numberFromText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (ok)
        return d;
    return regionalNumber(t);
}

// A stored Double, or a text that reads as a number, rounded to a whole number; a text that is
// no number stays as it is. Empty for any other value.
std::optional<QVariant> storedWholeNumber(const QVariant& raw, bool int32)
{
    double d = 0;
    if (raw.typeId() == QMetaType::Double) {
        d = raw.toDouble();
    } else if (raw.typeId() == QMetaType::QString) {
        const auto n = numberFromText(raw.toString());
        if (!n)
            return raw;
        d = *n;
    } else {
        return std::nullopt;
    }
    const long long r = std::llround(d);
    return int32 ? QVariant(int(r)) : QVariant(qlonglong(r));
}

// A number to store: a text read by the regional rules, any other value that converts to one.
std::optional<double> numberToStore(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return regionalNumber(value.toString());
    if (value.canConvert<double>())
        return value.toDouble();
    return std::nullopt;
}

} // namespace

QVariant intWhereItFits(qlonglong value)
{
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        return int(value);
    return value;
}

QVariant numberOrText(const QVariant& v)
{
    if (v.canConvert<double>()) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok)
            return d;
    }
    return v.toString();
}

ColumnInfo columnFromDeclaration(const QString& name, const QString& declaredType)
{
    ColumnInfo c;
    c.name = name;
    const Declared d = readDeclaration(declaredType);
    const QString& b = d.base;
    const int size0 = d.sizes.isEmpty() ? -2 : d.sizes[0];
    if (b.isEmpty()) {
        c.kind = ValueKind::Dynamic;
        c.type = adVarWChar;
        c.definedSize = 4000;
    } else if (b == QLatin1String("VARCHAR") || b == QLatin1String("VARYING") || b == QLatin1String("CHARACTER VARYING")) {
        if (size0 == -1)
            setText(c, adLongVarChar, 2147483647, false);
        else
            setText(c, adVarChar, size0 > 0 ? size0 : 8000, false);
    } else if (b == QLatin1String("NVARCHAR") || b == QLatin1String("NATIONAL")) {
        if (size0 == -1)
            setText(c, adLongVarWChar, 1073741823, false);
        else
            setText(c, adVarWChar, size0 > 0 ? size0 : 4000, false);
    } else if (b == QLatin1String("CHAR") || b == QLatin1String("CHARACTER")) {
        setText(c, adChar, size0 > 0 ? size0 : 1, true);
    } else if (b == QLatin1String("NCHAR")) {
        setText(c, adWChar, size0 > 0 ? size0 : 1, true);
    } else if (b == QLatin1String("TEXT") || b == QLatin1String("CLOB")) {
        setText(c, adLongVarChar, 2147483647, false);
    } else if (b == QLatin1String("NTEXT")) {
        setText(c, adLongVarWChar, 1073741823, false);
    } else if (b == QLatin1String("INT") || b == QLatin1String("INTEGER") || b == QLatin1String("MEDIUMINT")) {
        setNumber(c, adInteger, 4, 10, 255, ValueKind::Int32);
    } else if (b == QLatin1String("SMALLINT")) {
        setNumber(c, adSmallInt, 2, 5, 255, ValueKind::Int32);
    } else if (b == QLatin1String("TINYINT")) {
        setNumber(c, adUnsignedTinyInt, 1, 3, 255, ValueKind::Int32);
    } else if (b == QLatin1String("BIGINT")) {
        setNumber(c, adBigInt, 8, 19, 255, ValueKind::Int64);
    } else if (b == QLatin1String("BIT") || b == QLatin1String("BOOLEAN") || b == QLatin1String("BOOL")) {
        setNumber(c, adBoolean, 2, 255, 255, ValueKind::Bool);
    } else if (b == QLatin1String("MONEY")) {
        setNumber(c, adCurrency, 8, 19, 4, ValueKind::Rounded);
        c.roundTo = 4;
    } else if (b == QLatin1String("SMALLMONEY")) {
        setNumber(c, adCurrency, 8, 10, 4, ValueKind::Rounded);
        c.roundTo = 4;
    } else if (b == QLatin1String("DECIMAL") || b == QLatin1String("NUMERIC") || b == QLatin1String("DEC")) {
        const int precision = size0 > 0 ? size0 : 18;
        const int scale = d.sizes.size() > 1 ? d.sizes[1] : 0;
        setNumber(c, adNumeric, 19, precision, scale, scale > 0 ? ValueKind::Rounded : ValueKind::Int64);
        c.roundTo = scale;
    } else if (b == QLatin1String("FLOAT") || b == QLatin1String("DOUBLE") || b == QLatin1String("DOUBLE PRECISION")) {
        setNumber(c, adDouble, 8, 15, 255, ValueKind::Double);
    } else if (b == QLatin1String("REAL")) {
        setNumber(c, adSingle, 4, 7, 255, ValueKind::Double);
    } else if (b == QLatin1String("DATETIME") || b == QLatin1String("SMALLDATETIME") || b == QLatin1String("DATETIME2")
               || b == QLatin1String("TIMESTAMP")) {
        setNumber(c, adDBTimeStamp, 16, 23, 3, ValueKind::DateTime);
    } else if (b == QLatin1String("DATE")) {
        setNumber(c, adDate, 8, 255, 255, ValueKind::Date);
    } else if (b == QLatin1String("UNIQUEIDENTIFIER")) {
        setText(c, adGUID, 16, false);
    } else if (b == QLatin1String("BLOB") || b == QLatin1String("IMAGE")) {
        c.type = adLongVarBinary;
        c.definedSize = 2147483647;
        c.kind = ValueKind::Blob;
    } else if (b == QLatin1String("VARBINARY")) {
        c.type = size0 == -1 ? adLongVarBinary : adVarBinary;
        c.definedSize = size0 > 0 ? size0 : 2147483647;
        c.kind = ValueKind::Blob;
    } else if (b == QLatin1String("BINARY")) {
        c.type = adBinary;
        c.definedSize = size0 > 0 ? size0 : 1;
        c.kind = ValueKind::Blob;
    } else {
        // A name SQLite would take by its affinity rules.
        if (b.contains(QLatin1String("INT")))
            setNumber(c, adInteger, 4, 10, 255, ValueKind::Int32);
        else if (b.contains(QLatin1String("CHAR")) || b.contains(QLatin1String("TEXT")))
            setText(c, adVarWChar, 4000, false);
        else if (b.contains(QLatin1String("DATE")) || b.contains(QLatin1String("TIME")))
            setNumber(c, adDBTimeStamp, 16, 23, 3, ValueKind::DateTime);
        else if (b.contains(QLatin1String("REAL")) || b.contains(QLatin1String("FLOA")) || b.contains(QLatin1String("DOUB")))
            setNumber(c, adDouble, 8, 15, 255, ValueKind::Double);
        else {
            c.kind = ValueKind::Dynamic;
            c.type = adVarWChar;
            c.definedSize = 4000;
        }
    }
    return c;
}

void settleDynamicColumn(ColumnInfo& c, const QVariant& v)
{
    if (c.kind != ValueKind::Dynamic || !v.isValid() || v.isNull())
        return;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        if (v.toLongLong() >= std::numeric_limits<int>::min() && v.toLongLong() <= std::numeric_limits<int>::max())
            setNumber(c, adInteger, 4, 10, 255, ValueKind::Dynamic);
        else
            setNumber(c, adBigInt, 8, 19, 255, ValueKind::Dynamic);
        break;
    case QMetaType::Double:
        setNumber(c, adDouble, 8, 15, 255, ValueKind::Dynamic);
        break;
    case QMetaType::QByteArray:
        c.type = adLongVarBinary;
        c.definedSize = 2147483647;
        break;
    case QMetaType::QDateTime:
        setNumber(c, adDBTimeStamp, 16, 23, 3, ValueKind::Dynamic);
        break;
    default:
        break;
    }
}

QVariant nullValue(const ColumnInfo& c)
{
    switch (c.kind) {
    case ValueKind::Text:
    case ValueKind::FixedText:
        return QVariant(QMetaType::fromType<QString>());
    case ValueKind::Int32:
        return QVariant(QMetaType::fromType<int>());
    case ValueKind::Int64:
        return QVariant(QMetaType::fromType<qlonglong>());
    case ValueKind::Bool:
        return QVariant(QMetaType::fromType<bool>());
    case ValueKind::Double:
    case ValueKind::Rounded:
        return QVariant(QMetaType::fromType<double>());
    case ValueKind::DateTime:
    case ValueKind::Date:
        return QVariant(QMetaType::fromType<QDateTime>());
    case ValueKind::Blob:
        return QVariant(QMetaType::fromType<QByteArray>());
    case ValueKind::Dynamic:
        break;
    }
    switch (c.type) {
    case adInteger:
        return QVariant(QMetaType::fromType<int>());
    case adBigInt:
        return QVariant(QMetaType::fromType<qlonglong>());
    case adDouble:
        return QVariant(QMetaType::fromType<double>());
    case adDBTimeStamp:
        return QVariant(QMetaType::fromType<QDateTime>());
    default:
        return QVariant(QMetaType::fromType<QString>());
    }
}

QVariant convertValue(QVariant raw, const ColumnInfo& c)
{
    // `raw` is taken by value so that the common cases hand it on without a copy.
    if (raw.isNull() || !raw.isValid())
        return nullValue(c);
    switch (c.kind) {
    case ValueKind::Text:
        if (raw.typeId() == QMetaType::QString)
            return raw;
        return raw.toString();
    case ValueKind::FixedText: {
        // A CHAR(n) column gives its values padded to n, as SQL Server stores them.
        QString s = raw.toString();
        if (s.size() < c.definedSize && c.definedSize <= 8000)
            s.append(QString(c.definedSize - s.size(), QLatin1Char(' ')));
        return s;
    }
    case ValueKind::Int32:
        if (raw.typeId() == QMetaType::LongLong)
            return intWhereItFits(raw.toLongLong());
        if (auto whole = storedWholeNumber(raw, true))
            return std::move(*whole);
        return raw.toInt();
    case ValueKind::Int64:
        if (auto whole = storedWholeNumber(raw, false))
            return std::move(*whole);
        return raw.toLongLong();
    case ValueKind::Bool:
        if (raw.typeId() == QMetaType::QString) {
            const QString s = raw.toString().trimmed();
            if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                return true;
            if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                return false;
            return s.toDouble() != 0;
        }
        return raw.toDouble() != 0;
    case ValueKind::Double:
        if (raw.typeId() == QMetaType::Double)
            return raw;
        if (raw.typeId() == QMetaType::QString) {
            if (const auto d = numberFromText(raw.toString()))
                return *d;
            return raw;
        }
        return raw.toDouble();
    case ValueKind::Rounded: {
        double d = 0;
        if (raw.typeId() == QMetaType::QString) {
            const auto n = numberFromText(raw.toString());
            if (!n)
                return raw;
            d = *n;
        } else {
            d = raw.toDouble();
        }
        return roundTo(d, c.roundTo);
    }
    case ValueKind::DateTime:
    case ValueKind::Date:
        if (raw.typeId() == QMetaType::QString) {
            if (const auto dt = parseStoredDate(raw.toString())) {
                if (c.kind == ValueKind::Date && dt->time() != QTime(0, 0))
                    return vb::MakeDateTime(dt->date());
                return *dt;
            }
            return raw;
        }
        if (raw.typeId() == QMetaType::QDateTime) {
            const QDateTime dt = raw.toDateTime();
            if (dt.timeSpec() == Qt::LocalTime && (c.kind == ValueKind::DateTime || dt.time() == QTime(0, 0)))
                return raw;
            return vb::MakeDateTime(dt.date(), c.kind == ValueKind::Date ? QTime(0, 0) : dt.time());
        }
        if (raw.typeId() == QMetaType::QDate)
            return vb::MakeDateTime(raw.toDate());
        return raw;
    case ValueKind::Blob:
        return raw.toByteArray();
    case ValueKind::Dynamic:
        if (raw.typeId() == QMetaType::LongLong)
            return intWhereItFits(raw.toLongLong());
        return raw;
    }
    return raw;
}

std::optional<QVariant> valueForColumn(const QVariant& value, const ColumnInfo& c)
{
    if (!value.isValid() || value.isNull())
        return nullValue(c);
    switch (c.kind) {
    case ValueKind::Text:
    case ValueKind::FixedText: {
        const QString s = value.typeId() == QMetaType::QString ? value.toString() : regionalText(value);
        if (c.definedSize > 0 && c.definedSize < 1073741823 && s.size() > c.definedSize)
            return std::nullopt;   // SQL Server would refuse to cut it
        return s;
    }
    case ValueKind::Int32:
    case ValueKind::Int64: {
        if (isIntegral(value) || value.typeId() == QMetaType::Bool)
            return c.kind == ValueKind::Int32 ? QVariant(value.toInt()) : QVariant(value.toLongLong());
        const std::optional<double> d = numberToStore(value);
        if (!d)
            return std::nullopt;
        const double r = std::nearbyint(*d);
        if (c.kind == ValueKind::Int32 && (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()))
            return std::nullopt;
        return c.kind == ValueKind::Int32 ? QVariant(int(r)) : QVariant(qlonglong(r));
    }
    case ValueKind::Bool:
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString().trimmed();
            if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                || s.compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0)
                return true;
            if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
                || s.compare(QLatin1String("falso"), Qt::CaseInsensitive) == 0)
                return false;
            const auto d = regionalNumber(s);
            if (!d)
                return std::nullopt;
            return *d != 0;
        }
        return value.toDouble() != 0 || value.toBool();
    case ValueKind::Double:
    case ValueKind::Rounded: {
        const std::optional<double> d = numberToStore(value);
        if (!d)
            return std::nullopt;
        return c.kind == ValueKind::Rounded ? roundTo(*d, c.roundTo) : *d;
    }
    case ValueKind::DateTime:
    case ValueKind::Date: {
        QDateTime dt;
        if (value.typeId() == QMetaType::QDateTime)
            dt = value.toDateTime();
        else if (value.typeId() == QMetaType::QDate)
            dt = vb::MakeDateTime(value.toDate());
        else if (value.typeId() == QMetaType::QString) {
            if (!vb::IsDate(value))
                return std::nullopt;
            dt = vb::CDate(value);
        } else {
            return std::nullopt;
        }
        return vb::MakeDateTime(dt.date(), c.kind == ValueKind::Date ? QTime(0, 0) : dt.time());
    }
    case ValueKind::Blob:
        return value.toByteArray();
    case ValueKind::Dynamic:
        return value;
    }
    return value;
}

QString regionalText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    return vb::CStr(v);
}

bool MemoryCursor::next()
{
    const qsizetype rows = columns.empty() ? 0 : qsizetype(data.size() / columns.size());
    if (row < rows)
        ++row;
    return row < rows;
}

std::unique_ptr<MemoryCursor> readAll(ResultCursor& cursor, bool includeCurrent)
{
    auto mem = std::make_unique<MemoryCursor>();
    mem->columns = cursor.columns;
    mem->readTables = cursor.readTables;
    const size_t n = cursor.columns.size();
    auto take = [&] {
        for (size_t i = 0; i < n; ++i)
            mem->data.push_back(cursor.value(int(i)));
    };
    if (includeCurrent)
        take();
    while (cursor.next())
        take();
    return mem;
}

} // namespace ado::detail
