#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

class QDataStream;

namespace report {

// What part of the report a text belongs to; the data sinks (HTML, RTF, spreadsheet) rebuild the
// listing's table from it.
enum class Band : quint8 { Title, PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter, Empty };

struct FontSpec {
    QString family;
    double size = 8.5;  // points
    bool bold = false;
    bool operator==(const FontSpec& o) const { return family == o.family && size == o.size && bold == o.bold; }
};

// Stands in for the total page count in texts drawn before it is known ("Página 3 de \uE000").
inline constexpr QChar kPageCountMark = QChar(0xE000);

struct PageText {
    QRectF rect;         // points from the page's top-left corner
    QString text;        // lines separated by '\n'
    quint8 font = 0;     // index into DocumentInfo::fonts
    quint8 align = 0;    // 0 left, 1 center, 2 right
    Band band = Band::Detail;
    qint16 column = -1;  // the listing column, -1 for free texts
    quint32 row = 0;     // running number of the layout row the text belongs to
    QVariant raw;        // the value behind a cell (detail and total cells)
    float advance = -1;  // measured width of a one-line text, -1 when not measured
};

struct PageRule {
    QLineF line;
    double width = 0.5;
};

// A picture drawn in a rectangle, kept as the file bytes it came in (PNG, JPEG ...).
struct PageImage {
    QRectF rect;     // points; the picture keeps its proportions inside it
    QByteArray data;
};

struct Page {
    int number = 0;  // 1-based
    std::vector<PageText> texts;
    std::vector<PageRule> rules;
    std::vector<PageImage> images;
};

struct ColumnInfo {
    QString title;
    double x = 0, width = 0;  // points
    quint8 align = 0;
    QString format;
};

// What every page shares; stored once in a saved report.
struct DocumentInfo {
    QString code;
    QString title;
    QSizeF pageSize;  // points
    bool landscape = false;
    std::vector<FontSpec> fonts;
    std::vector<ColumnInfo> columns;
    int pageCount = 0;
    qint64 rowCount = 0;
    QDateTime printed;
};

// The page count put into the texts that wait for it.
QString resolvePageCount(const QString& text, int pageCount);

QDataStream& operator<<(QDataStream& s, const Page& p);
QDataStream& operator>>(QDataStream& s, Page& p);
// A page read with or without the values behind its cells (`PageText::raw`), for a sink that
// draws only the texts.
QDataStream& readPage(QDataStream& s, Page& p, bool values);
QDataStream& operator<<(QDataStream& s, const DocumentInfo& d);
QDataStream& operator>>(QDataStream& s, DocumentInfo& d);

} // namespace report
