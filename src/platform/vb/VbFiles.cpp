#include "platform/vb/VbFiles.h"

#include "platform/vb/Cp1252.h"
#include "platform/vb/NumberText.h"
#include "platform/vb/Regional.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbVariant.h"

#include <QDir>
#include <QFileInfo>

namespace vb {

namespace {

void checkFolder(const QString& path, const char* source)
{
    if (path.isEmpty())
        Raise(err::BadFileNameOrNumber, QString::fromLatin1(source));
    if (!QFileInfo(path).absoluteDir().exists())
        Raise(err::PathNotFound, QString::fromLatin1(source));
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

// --- fixed-length fields -----------------------------------------------------------------

QString FixedField(const QByteArray& record, int offset, int length)
{
    if (offset < 0 || length < 0)
        Raise(err::InvalidProcedureCall, QStringLiteral("FixedField"));
    if (offset >= record.size())
        return {};
    return DecodeCp1252(record.mid(offset, length));
}

void SetFixedField(QByteArray& record, int offset, int length, const QString& text)
{
    if (offset < 0 || length < 0)
        Raise(err::InvalidProcedureCall, QStringLiteral("SetFixedField"));
    QByteArray bytes = EncodeCp1252(text.left(length));
    if (bytes.size() < length)
        bytes.append(QByteArray(length - bytes.size(), ' '));
    if (record.size() < offset + length)
        record.append(QByteArray(offset + length - record.size(), ' '));
    record.replace(offset, length, bytes);
}

// --- random access -----------------------------------------------------------------------

RecordFile::RecordFile(const QString& path, int recordLength, Access access)
    : path_(path), recordLength_(recordLength)
{
    const char* source = "RecordFile";
    if (recordLength < 1)
        Raise(err::InvalidProcedureCall, QString::fromLatin1(source));
    checkFolder(path, source);
    file_ = std::make_unique<QFile>(path);
    if (access == Access::ReadOnly) {
        if (!file_->exists())
            Raise(err::FileNotFound, QString::fromLatin1(source));
        if (!file_->open(QIODevice::ReadOnly))
            Raise(err::PathFileAccess, QString::fromLatin1(source));
    } else if (!file_->open(QIODevice::ReadWrite)) {
        Raise(err::PathFileAccess, QString::fromLatin1(source));
    }
}

RecordFile::~RecordFile()
{
    Close();
}

qint64 RecordFile::Lof() const
{
    if (!file_)
        Raise(err::BadFileNameOrNumber, QStringLiteral("LOF"));
    return file_->size();
}

qint64 RecordFile::RecordCount() const
{
    return Lof() / recordLength_;
}

qint64 RecordFile::PartialRecordBytes() const
{
    return Lof() % recordLength_;
}

QByteArray RecordFile::Get(qint64 recordNumber, bool* partial) const
{
    const QString source = QStringLiteral("Get");
    if (!file_)
        Raise(err::BadFileNameOrNumber, source);
    if (recordNumber < 1)
        Raise(err::BadRecordNumber, source);
    const qint64 start = (recordNumber - 1) * recordLength_;
    if (start >= file_->size())
        Raise(err::InputPastEnd, source);
    if (!file_->seek(start))
        Raise(err::DeviceIO, source);
    QByteArray data = file_->read(recordLength_);
    const bool incomplete = data.size() < recordLength_;
    if (incomplete)
        data.append(QByteArray(recordLength_ - data.size(), '\0'));
    if (partial)
        *partial = incomplete;
    return data;
}

void RecordFile::Put(qint64 recordNumber, const QByteArray& data)
{
    const QString source = QStringLiteral("Put");
    if (!file_)
        Raise(err::BadFileNameOrNumber, source);
    if (!file_->isWritable())
        Raise(err::PermissionDenied, source);
    if (recordNumber < 1)
        Raise(err::BadRecordNumber, source);
    if (data.size() > recordLength_)
        Raise(err::BadRecordLength, source);
    QByteArray record = data;
    if (record.size() < recordLength_)
        record.append(QByteArray(recordLength_ - record.size(), '\0'));
    const qint64 start = (recordNumber - 1) * recordLength_;
    if (start > file_->size() && !file_->resize(start))
        Raise(err::DeviceIO, source);
    if (!file_->seek(start) || file_->write(record) != record.size())
        Raise(err::DeviceIO, source);
}

void RecordFile::Flush()
{
    if (file_ && file_->isWritable() && !file_->flush())
        Raise(err::DeviceIO, QStringLiteral("Flush"));
}

void RecordFile::Close()
{
    if (file_) {
        file_->close();
        file_.reset();
    }
}

bool RecordFile::IsOpen() const
{
    return file_ != nullptr;
}

// --- sequential input --------------------------------------------------------------------

TextInputFile::TextInputFile(const QString& path)
{
    const QString source = QStringLiteral("Open");
    QFile f(path);
    if (path.isEmpty())
        Raise(err::BadFileNameOrNumber, source);
    if (!f.exists())
        Raise(err::FileNotFound, source);
    if (!f.open(QIODevice::ReadOnly))
        Raise(err::PathFileAccess, source);
    const QByteArray bytes = f.readAll();
    size_ = bytes.size();
    text_ = DecodeCp1252(bytes);
    const qsizetype ctrlZ = text_.indexOf(QChar(26));
    end_ = ctrlZ < 0 ? text_.size() : ctrlZ;
}

bool TextInputFile::Eof() const
{
    return pos_ >= end_;
}

QString TextInputFile::LineInput()
{
    if (Eof())
        Raise(err::InputPastEnd, QStringLiteral("Line Input"));
    qsizetype i = pos_;
    while (i < end_ && !isLineEnd(text_[i]))
        ++i;
    const QString line = text_.mid(pos_, i - pos_);
    // CR, CR LF or a lone LF ends the line.
    if (i < end_ && text_[i] == u'\r') {
        ++i;
        if (i < end_ && text_[i] == u'\n')
            ++i;
    } else if (i < end_ && text_[i] == u'\n') {
        ++i;
    }
    pos_ = i;
    return line;
}

void TextInputFile::skipToDelimiter()
{
    while (pos_ < end_ && text_[pos_] != u',' && !isLineEnd(text_[pos_]))
        ++pos_;
    if (pos_ >= end_)
        return;
    if (text_[pos_] == u',') {
        ++pos_;
        return;
    }
    if (text_[pos_] == u'\r')
        ++pos_;
    if (pos_ < end_ && text_[pos_] == u'\n')
        ++pos_;
}

QVariant TextInputFile::InputItem()
{
    const QString source = QStringLiteral("Input");
    if (Eof())
        Raise(err::InputPastEnd, source);
    while (pos_ < end_ && (text_[pos_] == u' ' || text_[pos_] == u'\t'))
        ++pos_;
    if (pos_ >= end_)
        return QString();
    const QChar first = text_[pos_];
    if (first == u'"') {
        qsizetype close = text_.indexOf(u'"', pos_ + 1);
        if (close < 0 || close > end_)
            close = end_;
        const QString value = text_.mid(pos_ + 1, close - pos_ - 1);
        pos_ = std::min(close + 1, end_);
        skipToDelimiter();
        return value;
    }
    if (first == u'#') {
        qsizetype close = pos_ + 1;
        while (close < end_ && text_[close] != u'#' && !isLineEnd(text_[close]))
            ++close;
        if (close < end_ && text_[close] == u'#') {
            const QString body = text_.mid(pos_ + 1, close - pos_ - 1).trimmed();
            pos_ = close + 1;
            skipToDelimiter();
            const QString upper = body.toUpper();
            if (upper == u"TRUE")
                return true;
            if (upper == u"FALSE")
                return false;
            if (upper == u"NULL")
                return Null();
            if (upper.startsWith(u"ERROR"))
                return Val(body.mid(5));
            // Write # dates are ISO; read them without the regional order.
            const QDateTime iso = QDateTime::fromString(body, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (iso.isValid())
                return iso;
            const QDate isoDate = QDate::fromString(body, QStringLiteral("yyyy-MM-dd"));
            if (isoDate.isValid())
                return ToVbDate(isoDate);
            if (const auto parsed = ParseDateText(body))
                return *parsed;
            Raise(err::TypeMismatch, source);
        }
    }
    qsizetype i = pos_;
    while (i < end_ && text_[i] != u',' && !isLineEnd(text_[i]))
        ++i;
    QString value = text_.mid(pos_, i - pos_);
    while (!value.isEmpty() && (value.back() == u' ' || value.back() == u'\t'))
        value.chop(1);
    pos_ = i;
    skipToDelimiter();
    return value;
}

QString TextInputFile::InputString()
{
    return CStr(InputItem());
}

double TextInputFile::InputNumber()
{
    const QVariant item = InputItem();
    if (item.metaType().id() != QMetaType::QString)
        return CDbl(item);
    const QString text = item.toString().trimmed();
    if (text.isEmpty())
        return 0;
    RegionalSettings invariant = Regional();
    invariant.decimalSeparator = QStringLiteral(".");
    invariant.thousandsSeparator.clear();
    detail::ParsedNumber parsed;
    if (!detail::parseRegionalNumber(text, invariant, &parsed))
        Raise(err::TypeMismatch, QStringLiteral("Input"));
    return detail::toDouble(parsed.value);
}

QDateTime TextInputFile::InputDate()
{
    return CDate(InputItem());
}

bool TextInputFile::InputBool()
{
    return CBool(InputItem());
}

QString TextInputFile::InputChars(int count)
{
    if (count < 0)
        Raise(err::InvalidProcedureCall, QStringLiteral("Input"));
    if (pos_ + count > end_)
        Raise(err::InputPastEnd, QStringLiteral("Input"));
    const QString out = text_.mid(pos_, count);
    pos_ += count;
    return out;
}

// --- sequential output -------------------------------------------------------------------

TextOutputFile::TextOutputFile(const QString& path, Mode mode) : path_(path)
{
    const char* source = "Open";
    checkFolder(path, source);
    file_ = std::make_unique<QFile>(path);
    const QIODevice::OpenMode flags = mode == Mode::Append
        ? QIODevice::WriteOnly | QIODevice::Append
        : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!file_->open(flags)) {
        file_.reset();
        Raise(err::PathFileAccess, QString::fromLatin1(source));
    }
}

TextOutputFile::~TextOutputFile()
{
    if (file_)
        file_->close();
}

void TextOutputFile::put(const QString& text)
{
    if (!file_)
        Raise(err::BadFileNameOrNumber, QStringLiteral("Print"));
    const QByteArray bytes = EncodeCp1252(text);
    if (file_->write(bytes) != bytes.size())
        Raise(err::DeviceIO, QStringLiteral("Print"));
    const qsizetype nl = text.lastIndexOf(u'\n');
    column_ = nl < 0 ? column_ + int(text.size()) : int(text.size() - nl);
}

namespace {

QString writeItem(const QVariant& v)
{
    if (!v.isValid())
        return {};
    if (v.isNull())
        return QStringLiteral("#NULL#");
    const int id = v.metaType().id();
    if (id == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    if (id == QMetaType::QDateTime || id == QMetaType::QDate || id == QMetaType::QTime) {
        const QDateTime dt = CDate(v);
        const QTime t = dt.time();
        const bool midnight = t.hour() == 0 && t.minute() == 0 && t.second() == 0;
        if (dt.date() == QDate(1899, 12, 30) && !midnight)
            return u'#' + dt.toString(QStringLiteral("HH:mm:ss")) + u'#';
        if (midnight)
            return u'#' + dt.toString(QStringLiteral("yyyy-MM-dd")) + u'#';
        return u'#' + dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'#';
    }
    if (IsNumeric(v) && id != QMetaType::QString && id != QMetaType::QByteArray)
        return Str(v).trimmed();
    return u'"' + CStr(v) + u'"';
}

QString printValue(const QVariant& v)
{
    if (!v.isValid())
        return {};
    if (v.isNull())
        return QStringLiteral("Null");
    const int id = v.metaType().id();
    if (id == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (id == QMetaType::QString || id == QMetaType::QByteArray)
        return CStr(v);
    if (id == QMetaType::QDateTime || id == QMetaType::QDate || id == QMetaType::QTime)
        return CStr(v);
    if (IsNumeric(v)) {
        QString s = Str(v);
        s.replace(u'.', Regional().decimalSeparator);
        return s + u' ';
    }
    return CStr(v);
}

} // namespace

void TextOutputFile::Write(const QVariantList& items)
{
    QString line;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            line += u',';
        line += writeItem(items[i]);
    }
    line += QStringLiteral("\r\n");
    put(line);
}

void TextOutputFile::Print(std::initializer_list<PrintItem> items)
{
    bool lineEnd = true;
    for (const PrintItem& item : items) {
        lineEnd = true;
        switch (item.kind()) {
        case PrintItem::Kind::Value: put(printValue(item.value())); break;
        case PrintItem::Kind::Semicolon: lineEnd = false; break;
        case PrintItem::Kind::Comma: {
            const int next = ((column_ - 1) / 14 + 1) * 14 + 1;
            put(QString(next - column_, u' '));
            lineEnd = false;
            break;
        }
        case PrintItem::Kind::Tab: {
            const int target = std::max(item.count(), 1);
            if (column_ > target)
                put(QStringLiteral("\r\n"));
            put(QString(target - column_, u' '));
            lineEnd = false;
            break;
        }
        case PrintItem::Kind::Spc:
            put(QString(std::max(item.count(), 0), u' '));
            lineEnd = false;
            break;
        }
    }
    if (lineEnd)
        put(QStringLiteral("\r\n"));
}

void TextOutputFile::PrintLine(const QString& text)
{
    put(text + QStringLiteral("\r\n"));
}

void TextOutputFile::PrintText(const QString& text)
{
    put(text);
}

void TextOutputFile::Flush()
{
    if (file_ && !file_->flush())
        Raise(err::DeviceIO, QStringLiteral("Flush"));
}

void TextOutputFile::Close()
{
    if (file_) {
        const bool ok = file_->flush();
        file_->close();
        file_.reset();
        if (!ok)
            Raise(err::DeviceIO, QStringLiteral("Close"));
    }
}

} // namespace vb
