#include "platform/report/Sinks.h"

#include "platform/report/ChunkedPdf.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ValueFormat.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <map>

namespace report {

namespace {

constexpr long kWriteError = 20530;
constexpr long kUnknownFormat = 20531;
// Below this many pages the painter's PDF takes a fraction of a second and is the smaller file:
// the runs embed every character of their fonts' encoding, the painter only those it draws.
constexpr int kFewPages = 50;

[[noreturn]] void writeError(const QString& path, const QString& why)
{
    throw vb::VbError(kWriteError, QStringLiteral("No se pudo escribir el archivo %1: %2").arg(path, why),
                      QStringLiteral("Reporte"));
}

void openSave(QSaveFile& f)
{
    if (!f.open(QIODevice::WriteOnly))
        writeError(f.fileName(), f.errorString());
}

void commit(QSaveFile& f)
{
    if (!f.commit())
        writeError(f.fileName(), f.errorString());
}

// A stream's text is all in the file, or the file is not committed: a write that stopped short
// (a full disk) leaves the older file as it was.
void commitStream(QTextStream& s, QSaveFile& f)
{
    s.flush();
    if (s.status() != QTextStream::Ok) {
        const QString why = f.errorString();
        f.cancelWriting();
        writeError(f.fileName(), why.isEmpty() ? QStringLiteral("no se pudo escribir todo el archivo") : why);
    }
    commit(f);
}

// The listing rebuilt from the pages for the formats that carry a table rather than pages.
struct Row {
    Band band = Band::Detail;
    std::map<int, const PageText*> cells;  // by column
    std::vector<const PageText*> free;     // lines and labels
    std::vector<const PageImage*> images;  // the pictures drawn beside the row's texts
    double top = 0, bottom = 0;            // points, the row's texts together
    bool left = false;                     // a page header or footer the flow leaves out
};

// The row a picture belongs to: the one whose texts share most of its height (a QR code beside
// the authorisation's texts), else the last row above it, else the first row of the page.
Row* rowOfPicture(std::vector<Row>& rows, const PageImage& image)
{
    Row* best = nullptr;
    double shared = 0;
    for (Row& r : rows) {
        const double overlap = std::min(r.bottom, image.rect.bottom()) - std::max(r.top, image.rect.top());
        if (overlap > shared) {
            shared = overlap;
            best = &r;
        }
    }
    if (best)
        return best;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (it->top <= image.rect.top())
            return &*it;
    return rows.empty() ? nullptr : &rows.front();
}

template <typename F>
void forEachRow(SavedReportReader& src, F&& f)
{
    const int n = src.pageCount();
    for (int i = 0; i < n; ++i) {
        const Page page = src.page(i);
        std::vector<Row> rows;
        quint32 current = 0;
        for (const PageText& t : page.texts) {
            if (rows.empty() || t.row != current) {
                rows.emplace_back();
                Row& r = rows.back();
                r.band = t.band;
                r.top = t.rect.top();
                r.bottom = t.rect.bottom();
                const bool repeat = t.band == Band::PageHeader || t.band == Band::ColumnHeader;
                r.left = t.band == Band::PageFooter || (repeat && i > 0);
                current = t.row;
            }
            Row& r = rows.back();
            r.top = std::min(r.top, t.rect.top());
            r.bottom = std::max(r.bottom, t.rect.bottom());
            if (t.column >= 0)
                r.cells[t.column] = &t;
            else
                r.free.push_back(&t);
        }
        // A picture goes where its row goes: a letterhead's logo once, a document's QR code with
        // each document.
        for (const PageImage& image : page.images)
            if (Row* r = rowOfPicture(rows, image))
                r->images.push_back(&image);
        for (const Row& r : rows)
            if (!r.left)
                f(r, src.info().pageCount ? src.info().pageCount : n);
    }
}

// A picture as the exports can carry it: PNG and JPEG as they came, anything else Qt can read
// as PNG. Empty when the bytes are no picture.
struct Picture {
    QByteArray data;
    QByteArray kind;  // "png" or "jpeg"
    QSize pixels;
    QSizeF points;    // the size it is drawn at: its proportions inside the page's rectangle
};

Picture pictureOf(const PageImage& image)
{
    Picture p;
    QBuffer buffer;
    buffer.setData(image.data);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format().toLower();
    const QImage picture = reader.read();
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return p;
    p.pixels = picture.size();
    if (format == "png" || format == "jpeg" || format == "jpg") {
        p.data = image.data;
        p.kind = format == "png" ? QByteArrayLiteral("png") : QByteArrayLiteral("jpeg");
    } else {
        QBuffer png(&p.data);
        png.open(QIODevice::WriteOnly);
        if (!picture.save(&png, "PNG"))
            return {};
        p.kind = QByteArrayLiteral("png");
    }
    const QSizeF box = image.rect.size();
    p.points = QSizeF(p.pixels).scaled(box.isEmpty() ? QSizeF(p.pixels) : box, Qt::KeepAspectRatio);
    return p;
}

QString html(const QString& s)
{
    QString out = s.toHtmlEscaped();
    out.replace('\n', QLatin1String("<br>"));
    return out;
}

const char* alignName(quint8 a) { return a == 1 ? "center" : a == 2 ? "right" : "left"; }

int firstTotalColumn(const Row& r)
{
    return r.cells.empty() ? -1 : r.cells.begin()->first;
}

QString rtfText(const QString& s)
{
    QString out;
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (c == '\\' || c == '{' || c == '}') { out += '\\'; out += c; }
        else if (c == '\n') out += QLatin1String("\\line ");
        else if (u < 128) out += c;
        else out += QStringLiteral("\\u%1?").arg(qint16(u));
    }
    return out;
}

QString xml(const QString& s)
{
    QString out = s.toHtmlEscaped();
    out.replace('\n', QLatin1String("&#10;"));
    return out;
}

} // namespace

bool isKnownFormat(int f)
{
    return f == kFormatSaved || f == kFormatRtf || f == kFormatHtml || f == kFormatSpreadsheet || f == kFormatPdf;
}

void writePdf(SavedReportReader& src, const QString& destination, int fromPage, int toPage)
{
    const int total = src.pageCount();
    const int first = std::max(1, fromPage);
    const int last = toPage <= 0 ? total : std::min(toPage, total);
    if (last - first + 1 >= kFewPages) {
        QSaveFile out(destination);
        openSave(out);
        bool drawn = false;
        try {
            drawn = writeChunkedPdf(src, first, last, out);
        } catch (const std::exception& e) {
            out.cancelWriting();
            writeError(destination, QString::fromLocal8Bit(e.what()));
        }
        if (drawn) {
            commit(out);
            return;
        }
        // What the runs could not draw is drawn again by the painter; the file begun is dropped.
        out.cancelWriting();
    }
    writeQtPdf(src, destination, first, last);
}

void writeQtPdf(SavedReportReader& src, const QString& destination, int fromPage, int toPage)
{
    QSaveFile out(destination);
    openSave(out);
    const DocumentInfo& info = src.info();
    const int total = src.pageCount();
    const int first = std::max(1, fromPage);
    const int last = toPage <= 0 ? total : std::min(toPage, total);
    {
        QPdfWriter pdf(&out);
        pdf.setResolution(1200);
        pdf.setTitle(info.title);
        pdf.setCreator(QStringLiteral("reportes"));
        pdf.setPageSize(QPageSize(info.pageSize, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&pdf))
            writeError(destination, QStringLiteral("no se pudo comenzar el PDF"));
        const double k = 1200.0 / 72.0;
        for (int i = first; i <= last; ++i) {
            if (i > first)
                pdf.newPage();
            const Page page = src.page(i - 1);
            painter.save();
            painter.scale(k, k);
            paintPage(painter, info, page, info.pageCount ? info.pageCount : total, 1200.0);
            painter.restore();
        }
        painter.end();
    }
    commit(out);
}

void writeHtml(SavedReportReader& src, const QString& destination)
{
    QSaveFile out(destination);
    openSave(out);
    QTextStream s(&out);
    s.setEncoding(QStringConverter::Utf8);
    const DocumentInfo& info = src.info();
    const int ncols = int(info.columns.size());
    s << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" << html(info.title) << "</title>\n"
      << "<style>body{font-family:Verdana,sans-serif;font-size:10pt}table{border-collapse:collapse}"
         "th{border-bottom:1px solid #000;text-align:left;padding:2px 6px}td{padding:1px 6px;vertical-align:top}"
         "tr.grupo td{font-weight:bold;padding-top:6px}tr.total td{font-weight:bold;border-top:1px solid #000}"
         "div.linea{display:flex;justify-content:space-between}</style></head><body>\n";
    bool tableOpen = false;
    const auto pictures = [&](const Row& r) {
        QString out;
        for (const PageImage* image : r.images) {
            const Picture p = pictureOf(*image);
            if (p.data.isEmpty())
                continue;
            out += QStringLiteral("<img src=\"data:image/%1;base64,%2\" style=\"width:%3pt;height:%4pt\" alt=\"\">")
                       .arg(QString::fromLatin1(p.kind), QString::fromLatin1(p.data.toBase64()),
                            QString::number(p.points.width(), 'f', 1), QString::number(p.points.height(), 'f', 1));
        }
        return out;
    };
    forEachRow(src, [&](const Row& r, int pageCount) {
        const QString imgs = pictures(r);
        if (r.band == Band::Title || r.band == Band::PageHeader) {
            s << "<div class=\"linea\">";
            for (const PageText* t : r.free)
                s << "<span style=\"text-align:" << alignName(t->align) << ";flex:1\">"
                  << html(resolvePageCount(t->text, pageCount)) << "</span>";
            if (!imgs.isEmpty())
                s << "<span>" << imgs << "</span>";
            s << "</div>\n";
            return;
        }
        if (!tableOpen) {
            s << "<table>\n";
            tableOpen = true;
        }
        if (r.band == Band::ColumnHeader) {
            s << "<tr>";
            for (int c = 0; c < ncols; ++c)
                s << "<th style=\"text-align:" << alignName(info.columns[size_t(c)].align) << "\">"
                  << html(info.columns[size_t(c)].title) << "</th>";
            s << "</tr>\n";
            return;
        }
        if (r.band == Band::GroupHeader || r.band == Band::Empty) {
            s << "<tr class=\"grupo\"><td colspan=\"" << ncols << "\">";
            for (const PageText* t : r.free)
                s << html(t->text);
            s << imgs << "</td></tr>\n";
            return;
        }
        if (!imgs.isEmpty())
            s << "<tr><td colspan=\"" << ncols << "\">" << imgs << "</td></tr>\n";
        const bool total = r.band == Band::GroupFooter || r.band == Band::Summary;
        s << (total ? "<tr class=\"total\">" : "<tr>");
        int c = 0;
        if (total && !r.free.empty()) {
            const int span = std::max(1, firstTotalColumn(r) < 0 ? ncols : firstTotalColumn(r));
            s << "<td colspan=\"" << span << "\">" << html(r.free.front()->text) << "</td>";
            c = span;
        }
        for (; c < ncols; ++c) {
            const auto it = r.cells.find(c);
            const quint8 a = it != r.cells.end() ? it->second->align : info.columns[size_t(c)].align;
            s << "<td style=\"text-align:" << alignName(a) << "\">" << (it != r.cells.end() ? html(it->second->text) : QString())
              << "</td>";
        }
        s << "</tr>\n";
    });
    if (tableOpen)
        s << "</table>\n";
    s << "</body></html>\n";
    commitStream(s, out);
}

void writeRtf(SavedReportReader& src, const QString& destination)
{
    QSaveFile out(destination);
    openSave(out);
    QTextStream s(&out);
    s.setEncoding(QStringConverter::Latin1);
    const DocumentInfo& info = src.info();
    const int ncols = int(info.columns.size());
    const auto twips = [](double pt) { return qRound(pt * 20.0); };
    const double left = info.columns.empty() ? 0 : info.columns.front().x;
    s << "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\fs17\n";
    if (info.landscape)
        s << "\\landscape";
    s << "\\paperw" << twips(info.pageSize.width()) << "\\paperh" << twips(info.pageSize.height()) << "\n";
    auto rowStart = [&](const std::vector<std::pair<double, quint8>>& edges) {
        s << "\\trowd\\trgaph60";
        for (const auto& e : edges)
            s << "\\cellx" << twips(e.first - left);
        s << "\n";
    };
    std::vector<std::pair<double, quint8>> allEdges;
    for (const ColumnInfo& c : info.columns)
        allEdges.emplace_back(c.x + c.width, c.align);
    const double fullRight = allEdges.empty() ? 0 : allEdges.back().first;
    // Pictures go in a paragraph of their own, hexadecimal as the format carries them.
    const auto pictures = [&](const Row& r) {
        for (const PageImage* image : r.images) {
            const Picture p = pictureOf(*image);
            if (p.data.isEmpty())
                continue;
            s << "\\pard{\\pict\\" << (p.kind == "png" ? "pngblip" : "jpegblip") << "\\picw" << p.pixels.width() << "\\pich"
              << p.pixels.height() << "\\picwgoal" << twips(p.points.width()) << "\\pichgoal" << twips(p.points.height()) << "\n";
            const QByteArray hex = p.data.toHex();
            for (qsizetype at = 0; at < hex.size(); at += 128)
                s << QString::fromLatin1(hex.mid(at, 128)) << "\n";
            s << "}\\par\n";
        }
    };
    forEachRow(src, [&](const Row& r, int pageCount) {
        pictures(r);
        if (r.band == Band::Title || r.band == Band::PageHeader) {
            for (const PageText* t : r.free)
                s << "\\pard\\q" << (t->align == 1 ? "c" : t->align == 2 ? "r" : "l") << " "
                  << rtfText(resolvePageCount(t->text, pageCount)) << "\\par\n";
            return;
        }
        if (r.band == Band::GroupHeader || r.band == Band::Empty) {
            rowStart({{fullRight, 0}});
            s << "\\pard\\intbl\\b ";
            for (const PageText* t : r.free)
                s << rtfText(t->text);
            s << "\\b0\\cell\\row\n";
            return;
        }
        const bool bold = r.band == Band::ColumnHeader || r.band == Band::GroupFooter || r.band == Band::Summary;
        std::vector<std::pair<double, quint8>> edges;
        std::vector<QString> texts;
        int c = 0;
        if ((r.band == Band::GroupFooter || r.band == Band::Summary) && !r.free.empty()) {
            const int span = std::max(1, firstTotalColumn(r) < 0 ? ncols : firstTotalColumn(r));
            edges.emplace_back(allEdges[size_t(span - 1)].first, 0);
            texts.push_back(r.free.front()->text);
            c = span;
        }
        for (; c < ncols; ++c) {
            const auto it = r.cells.find(c);
            edges.emplace_back(allEdges[size_t(c)].first, info.columns[size_t(c)].align);
            if (r.band == Band::ColumnHeader)
                texts.push_back(info.columns[size_t(c)].title);
            else
                texts.push_back(it != r.cells.end() ? it->second->text : QString());
        }
        rowStart(edges);
        for (size_t i = 0; i < edges.size(); ++i) {
            const quint8 a = edges[i].second;
            s << "\\pard\\intbl\\q" << (a == 1 ? "c" : a == 2 ? "r" : "l") << (bold ? "\\b " : " ") << rtfText(texts[i])
              << (bold ? "\\b0" : "") << "\\cell\n";
        }
        s << "\\row\n";
    });
    s << "}\n";
    commitStream(s, out);
}

void writeSpreadsheet(SavedReportReader& src, const QString& destination)
{
    QSaveFile out(destination);
    openSave(out);
    QTextStream s(&out);
    s.setEncoding(QStringConverter::Utf8);
    const DocumentInfo& info = src.info();
    const int ncols = int(info.columns.size());
    QString sheet = info.code.isEmpty() ? QStringLiteral("Reporte") : info.code;
    sheet = sheet.left(31).replace(QRegularExpression(QStringLiteral("[\\\\/?*\\[\\]:]")), QStringLiteral("_"));
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
         "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
         "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
         "<Styles><Style ss:ID=\"b\"><Font ss:Bold=\"1\"/></Style>"
         "<Style ss:ID=\"d\"><NumberFormat ss:Format=\"dd/mm/yyyy\"/></Style>"
         "<Style ss:ID=\"n\"><NumberFormat ss:Format=\"#,##0.00\"/></Style>"
         "<Style ss:ID=\"bn\"><Font ss:Bold=\"1\"/><NumberFormat ss:Format=\"#,##0.00\"/></Style></Styles>\n"
      << "<Worksheet ss:Name=\"" << xml(sheet) << "\"><Table>\n";
    for (const ColumnInfo& c : info.columns)
        s << "<Column ss:Width=\"" << QString::number(c.width, 'f', 1) << "\"/>\n";
    const auto cell = [&](const QString& text, const QVariant& raw, bool bold, const QString& format) {
        QVariant v = raw;
        if (v.typeId() == QMetaType::QString) {
            const QDateTime dt = parseIsoDate(v.toString());
            if (dt.isValid())
                v = dt;
        }
        if (isNumeric(v) && !v.isNull()) {
            const bool money = format.contains('.') || format.contains(',');
            s << "<Cell" << (bold ? (money ? " ss:StyleID=\"bn\"" : " ss:StyleID=\"b\"") : (money ? " ss:StyleID=\"n\"" : ""))
              << "><Data ss:Type=\"Number\">" << QString::number(v.toDouble(), 'g', 17) << "</Data></Cell>";
        } else if ((v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) && !v.isNull()) {
            const QDateTime dt = v.typeId() == QMetaType::QDate ? vb::ToVbDate(v.toDate()) : v.toDateTime();
            s << "<Cell ss:StyleID=\"d\"><Data ss:Type=\"DateTime\">" << dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))
              << "</Data></Cell>";
        } else {
            s << "<Cell" << (bold ? " ss:StyleID=\"b\"" : "") << "><Data ss:Type=\"String\">" << xml(text) << "</Data></Cell>";
        }
    };
    forEachRow(src, [&](const Row& r, int pageCount) {
        s << "<Row>";
        if (r.band == Band::Title || r.band == Band::PageHeader || r.band == Band::GroupHeader || r.band == Band::Empty) {
            QStringList parts;
            for (const PageText* t : r.free)
                parts << resolvePageCount(t->text, pageCount);
            cell(parts.join(QStringLiteral("   ")), QVariant(), r.band != Band::PageHeader, QString());
        } else if (r.band == Band::ColumnHeader) {
            for (const ColumnInfo& c : info.columns)
                cell(c.title, QVariant(), true, QString());
        } else {
            const bool total = r.band == Band::GroupFooter || r.band == Band::Summary;
            for (int c = 0; c < ncols; ++c) {
                const auto it = r.cells.find(c);
                if (it != r.cells.end())
                    cell(it->second->text, it->second->raw.isValid() ? it->second->raw : QVariant(it->second->text), total,
                         info.columns[size_t(c)].format);
                else if (c == 0 && total && !r.free.empty())
                    cell(r.free.front()->text, QVariant(), true, QString());
                else
                    s << "<Cell/>";
            }
        }
        s << "</Row>\n";
    });
    s << "</Table></Worksheet></Workbook>\n";
    commitStream(s, out);
}

void exportPages(SavedReportReader& src, const QString& destination, int format)
{
    switch (format) {
    case kFormatPdf: writePdf(src, destination); return;
    case kFormatHtml: writeHtml(src, destination); return;
    case kFormatRtf: writeRtf(src, destination); return;
    case kFormatSpreadsheet: writeSpreadsheet(src, destination); return;
    default: break;
    }
    throw vb::VbError(kUnknownFormat, QStringLiteral("Formato de exportación desconocido: %1").arg(format), QStringLiteral("Reporte"));
}

void exportSavedReport(const QString& savedReport, const QString& destination, int format)
{
    SavedReportReader src(savedReport);
    if (format == kFormatSaved) {
        QFile in(savedReport);
        QSaveFile out(destination);
        if (!in.open(QIODevice::ReadOnly))
            throw vb::VbError(53, QStringLiteral("No se encontró el Reporte: %1").arg(savedReport), QStringLiteral("Reporte"));
        openSave(out);
        const QByteArray bytes = in.readAll();
        if (out.write(bytes) != bytes.size()) {
            const QString why = out.errorString();
            out.cancelWriting();
            writeError(destination, why);
        }
        commit(out);
        return;
    }
    exportPages(src, destination, format);
}

} // namespace report
