#include "platform/report/PageModel.h"

#include <QDataStream>
#include <QTimeZone>

namespace report {

QString resolvePageCount(const QString& text, int pageCount)
{
    if (!text.contains(kPageCountMark))
        return text;
    QString t = text;
    t.replace(kPageCountMark, QString::number(pageCount));
    return t;
}

QDataStream& operator<<(QDataStream& s, const Page& p)
{
    s << qint32(p.number) << quint32(p.texts.size());
    for (const PageText& t : p.texts)
        s << t.rect << t.text << t.font << t.align << quint8(t.band) << t.column << t.row << t.raw << t.advance;
    s << quint32(p.rules.size());
    for (const PageRule& r : p.rules)
        s << r.line << r.width;
    // Pictures come last, so that a page written before there were any still reads.
    if (!p.images.empty()) {
        s << quint32(p.images.size());
        for (const PageImage& i : p.images)
            s << i.rect << i.data;
    }
    return s;
}

namespace {

// Reads past a value written by QVariant at the page store's stream version without making it: a
// date and time in local time would cost a look at the system's time zone, which the C library
// takes under one lock for every thread. The layout is QVariant's own: the type, whether it is
// null, then the value (a date and time: the day, the milliseconds, the kind of time and what
// that kind needs).
void skipValue(QDataStream& s)
{
    quint32 type = 0;
    qint8 isNull = 0;
    s >> type >> isNull;
    if (type == QMetaType::User) {
        QByteArray name;
        s >> name;
        type = quint32(QMetaType::fromName(name).id());
        if (type == QMetaType::UnknownType) {
            s.setStatus(QDataStream::ReadCorruptData);
            return;
        }
    }
    if (type == QMetaType::QDateTime) {
        qint64 day = 0;
        quint32 msecs = 0;
        qint8 zoneKind = 0;
        s >> day >> msecs >> zoneKind;
        if (zoneKind == Qt::OffsetFromUTC) {
            qint32 offset = 0;
            s >> offset;
        } else if (zoneKind == Qt::TimeZone) {
            QTimeZone zone;
            s >> zone;
        }
        return;
    }
    const QMetaType meta(static_cast<int>(type));
    if (!meta.isValid())
        return;
    QVariant value(meta);
    if (!meta.load(s, value.data()))
        s.setStatus(QDataStream::ReadCorruptData);
}

} // namespace

QDataStream& operator>>(QDataStream& s, Page& p)
{
    return readPage(s, p, true);
}

QDataStream& readPage(QDataStream& s, Page& p, bool values)
{
    qint32 number = 0;
    quint32 n = 0;
    s >> number >> n;
    p.number = number;
    p.texts.clear();
    if (s.status() != QDataStream::Ok || n > 10'000'000)
        return s;
    p.texts.resize(n);
    for (PageText& t : p.texts) {
        quint8 band = 0;
        s >> t.rect >> t.text >> t.font >> t.align >> band >> t.column >> t.row;
        if (values)
            s >> t.raw;
        else
            skipValue(s);
        s >> t.advance;
        t.band = static_cast<Band>(band);
    }
    s >> n;
    p.rules.clear();
    if (s.status() != QDataStream::Ok || n > 10'000'000)
        return s;
    p.rules.resize(n);
    for (PageRule& r : p.rules)
        s >> r.line >> r.width;
    p.images.clear();
    if (s.status() != QDataStream::Ok || s.atEnd())
        return s;
    s >> n;
    if (s.status() != QDataStream::Ok || n > 100'000)
        return s;
    p.images.resize(n);
    for (PageImage& i : p.images)
        s >> i.rect >> i.data;
    return s;
}

QDataStream& operator<<(QDataStream& s, const DocumentInfo& d)
{
    s << d.code << d.title << d.pageSize << d.landscape << quint32(d.fonts.size());
    for (const FontSpec& f : d.fonts)
        s << f.family << f.size << f.bold;
    s << quint32(d.columns.size());
    for (const ColumnInfo& c : d.columns)
        s << c.title << c.x << c.width << c.align << c.format;
    s << qint32(d.pageCount) << d.rowCount << d.printed;
    return s;
}

QDataStream& operator>>(QDataStream& s, DocumentInfo& d)
{
    quint32 n = 0;
    s >> d.code >> d.title >> d.pageSize >> d.landscape >> n;
    if (s.status() != QDataStream::Ok || n > 255)
        return s;
    d.fonts.resize(n);
    for (FontSpec& f : d.fonts)
        s >> f.family >> f.size >> f.bold;
    s >> n;
    if (s.status() != QDataStream::Ok || n > 10000)
        return s;
    d.columns.resize(n);
    for (ColumnInfo& c : d.columns)
        s >> c.title >> c.x >> c.width >> c.align >> c.format;
    qint32 pc = 0;
    s >> pc >> d.rowCount >> d.printed;
    d.pageCount = pc;
    return s;
}

} // namespace report
