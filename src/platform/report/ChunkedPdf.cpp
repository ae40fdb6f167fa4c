#include "platform/report/ChunkedPdf.h"

#include "platform/report/PagePainter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QLoggingCategory>
#include <QPageSize>
#include <QPdfWriter>
#include <QThread>

#include <fontconfig/fontconfig.h>
#include <hpdf.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

Q_LOGGING_CATEGORY(lcChunkedPdf, "reportes.report.pdf")

namespace report {

namespace {

// A run of pages big enough that its fonts, written once per run, weigh little beside its pages,
// small enough that a few runs in memory stay a few megabytes.
constexpr int kPagesPerChunk = 200;
constexpr int kMaxWorkers = 4;
// The resolution the painter's PDF is written at (Sinks.cpp), which its text layout rounds to.
constexpr double kDpi = 1200.0;

// Windows-1252 beyond Latin-1's first half: the code of a character, 0 when it has none.
unsigned char cp1252(char16_t u)
{
    if (u >= 0x20 && u < 0x7F)
        return static_cast<unsigned char>(u);
    if (u >= 0xA0 && u <= 0xFF)
        return static_cast<unsigned char>(u);
    switch (u) {
    case 0x20AC: return 0x80;
    case 0x201A: return 0x82;
    case 0x0192: return 0x83;
    case 0x201E: return 0x84;
    case 0x2026: return 0x85;
    case 0x2020: return 0x86;
    case 0x2021: return 0x87;
    case 0x02C6: return 0x88;
    case 0x2030: return 0x89;
    case 0x0160: return 0x8A;
    case 0x2039: return 0x8B;
    case 0x0152: return 0x8C;
    case 0x017D: return 0x8E;
    case 0x2018: return 0x91;
    case 0x2019: return 0x92;
    case 0x201C: return 0x93;
    case 0x201D: return 0x94;
    case 0x2022: return 0x95;
    case 0x2013: return 0x96;
    case 0x2014: return 0x97;
    case 0x02DC: return 0x98;
    case 0x2122: return 0x99;
    case 0x0161: return 0x9A;
    case 0x203A: return 0x9B;
    case 0x0153: return 0x9C;
    case 0x017E: return 0x9E;
    case 0x0178: return 0x9F;
    default: return 0;
    }
}

// The character of a Windows-1252 code, 0 for the codes it leaves undefined.
char16_t unicodeOf(unsigned char code)
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (char16_t u = 0x20; u < 0x2200; ++u)
            if (const unsigned char c = cp1252(u))
                t[c] = u;
        return t;
    }();
    return table[code];
}

// What the workers need of a font, worked out once on the calling thread from the same glyph
// measures the layout and the painter use (Qt's font objects stay on that thread).
struct FontPlan {
    QByteArray file;  // the TrueType file embedded
    // The glyph measures: measured texts and the lines of wrapped ones.
    double size = 0, ascent = 0, lineHeight = 0;
    std::array<double, 256> width{};  // advance of each code in points, < 0 when the font lacks it
    // The painter's own text layout, which the texts not measured by the layout go through (page
    // numbers, titles): the PDF device rounds the font to whole pixels, and so its size.
    double textSize = 0, textAscent = 0;
    std::array<double, 256> textWidth{};
};

// The file Qt draws a font from, when it is a plain TrueType file libharu can embed: fontconfig
// finds the file, and its header table must be the one of the font Qt picked.
QByteArray trueTypeFile(const FontSpec& fs)
{
    const QRawFont qt = glyphRawFont(fs);
    if (!qt.isValid())
        return {};
    const QByteArray head = qt.fontTable("head");
    if (head.isEmpty() || qt.fontTable("glyf").isEmpty())
        return {};
    static std::mutex fcLock;
    std::lock_guard<std::mutex> lock(fcLock);
    QByteArray path;
    const QByteArray family = fs.family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, fs.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        FcChar8* file = nullptr;
        int index = 0, weight = 0;
        // A family without a bold face is emboldened by Qt as it paints, which a font file embedded
        // as it is would not show.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch && index == 0 &&
            FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
            (fs.bold ? weight >= FC_WEIGHT_DEMIBOLD : weight < FC_WEIGHT_DEMIBOLD))
            path = QByteArray(reinterpret_cast<const char*>(file));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    if (path.isEmpty() || !path.toLower().endsWith(".ttf"))
        return {};
    const QRawFont onFile(QString::fromLocal8Bit(path), fs.size);
    if (!onFile.isValid() || onFile.fontTable("head") != head)
        return {};
    return path;
}

bool planFonts(const DocumentInfo& info, std::vector<FontPlan>& plans)
{
    QBuffer nowhere;
    QPdfWriter device(&nowhere);
    device.setResolution(int(kDpi));
    plans.resize(info.fonts.size());
    for (size_t i = 0; i < info.fonts.size(); ++i) {
        const FontSpec& fs = info.fonts[i];
        FontPlan& p = plans[i];
        p.file = trueTypeFile(fs);
        if (p.file.isEmpty()) {
            qCInfo(lcChunkedPdf) << "font" << fs.family << fs.size << fs.bold << "is not a TrueType file: drawn by Qt";
            return false;
        }
        p.size = fs.size;
        p.ascent = glyphAscent(fs);
        p.lineHeight = glyphLineHeight(fs);
        p.width.fill(-1);
        for (int c = 0x20; c < 0x100; ++c) {
            double w = 0;
            if (const char16_t u = unicodeOf(static_cast<unsigned char>(c)); u && glyphWidth(fs, QString(QChar(u)), &w))
                p.width[size_t(c)] = w;
        }
        const QFontMetricsF metrics(fontFor(fs, kDpi), &device);
        p.textAscent = metrics.ascent();
        double design = 0, laidOut = 0;
        for (int c = 0x20; c < 0x100; ++c) {
            // A character the font lacks Qt would draw from another font: left to the painter.
            const char16_t u = unicodeOf(static_cast<unsigned char>(c));
            p.textWidth[size_t(c)] = u && p.width[size_t(c)] >= 0 ? metrics.horizontalAdvance(QChar(u)) : -1;
            if (c < 0x7F && p.textWidth[size_t(c)] >= 0) {
                design += p.width[size_t(c)];
                laidOut += p.textWidth[size_t(c)];
            }
        }
        p.textSize = design > 0 ? fs.size * laidOut / design : fs.size;
    }
    return true;
}

// One run of pages as one libharu document.
class Chunk {
public:
    Chunk(QSizeF pageSize, const std::vector<FontPlan>& plans, int pageCount)
        : pageSize_(pageSize), plans_(plans), pageCount_(pageCount), fonts_(plans.size(), nullptr)
    {
        doc_ = HPDF_New(&Chunk::onError, this);
        if (doc_)
            HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
    }
    ~Chunk()
    {
        if (doc_)
            HPDF_Free(doc_);
    }
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;

    bool addPage(const Page& page);
    // The run as a PDF file in memory; empty when libharu failed.
    QByteArray save()
    {
        if (!ok() || HPDF_SaveToStream(doc_) != HPDF_OK || !ok())
            return {};
        QByteArray bytes(qsizetype(HPDF_GetStreamSize(doc_)), Qt::Uninitialized);
        HPDF_UINT32 size = HPDF_UINT32(bytes.size());
        if (HPDF_ReadFromStream(doc_, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size) != HPDF_OK || !ok() ||
            size != HPDF_UINT32(bytes.size()))
            return {};
        return bytes;
    }
    bool ok() const { return doc_ && !failed_; }

private:
    static void onError(HPDF_STATUS error, HPDF_STATUS detail, void* self)
    {
        auto* c = static_cast<Chunk*>(self);
        if (!c->failed_)
            qCWarning(lcChunkedPdf) << "libharu error" << Qt::hex << error << detail;
        c->failed_ = true;
    }
    HPDF_Font font(quint8 index);
    HPDF_Image image(const QByteArray& data, QSize* size);
    static bool encode(const std::array<double, 256>& widths, const QString& line, QByteArray& out, double* width);

    QSizeF pageSize_;
    const std::vector<FontPlan>& plans_;
    int pageCount_;
    HPDF_Doc doc_ = nullptr;
    bool failed_ = false;
    bool fontsLoaded_ = false;
    std::vector<HPDF_Font> fonts_;
    QHash<QByteArray, std::pair<HPDF_Image, QSize>> images_;
};

HPDF_Font Chunk::font(quint8 index)
{
    if (index >= fonts_.size())
        return nullptr;
    if (!fontsLoaded_) {
        fontsLoaded_ = true;
        // Every run embeds the same fonts, in the same order and with every code of the
        // encoding, so that the join keeps one copy of each: a font is loaded once per file, and
        // measuring all its codes marks their glyphs for embedding.
        for (size_t i = 0; i < fonts_.size(); ++i) {
            for (size_t j = 0; j < i && !fonts_[i]; ++j)
                if (plans_[j].file == plans_[i].file)
                    fonts_[i] = fonts_[j];
            if (fonts_[i])
                continue;
            const char* name = HPDF_LoadTTFontFromFile(doc_, plans_[i].file.constData(), HPDF_TRUE);
            if (!name || !(fonts_[i] = HPDF_GetFont(doc_, name, "WinAnsiEncoding")))
                return nullptr;
            QByteArray codes;
            for (int c = 0x20; c < 0x100; ++c)
                if (plans_[i].width[size_t(c)] >= 0)
                    codes.append(char(c));
            HPDF_Font_TextWidth(fonts_[i], reinterpret_cast<const HPDF_BYTE*>(codes.constData()), HPDF_UINT(codes.size()));
        }
    }
    return fonts_[index];
}

bool Chunk::encode(const std::array<double, 256>& widths, const QString& line, QByteArray& out, double* width)
{
    out.resize(line.size());
    double w = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const unsigned char c = cp1252(line[i].unicode());
        if (!c || widths[c] < 0)
            return false;
        out[i] = char(c);
        w += widths[c];
    }
    *width = w;
    return true;
}

HPDF_Image Chunk::image(const QByteArray& data, QSize* size)
{
    const auto it = images_.constFind(data);
    if (it != images_.constEnd()) {
        *size = it->second;
        return it->first;
    }
    QImage picture;
    if (!picture.loadFromData(data) || picture.isNull()) {
        images_.insert(data, {nullptr, QSize()});
        return nullptr;
    }
    *size = picture.size();
    // As the painter does: a small picture (a QR code) enlarged pixel by pixel, so that its
    // modules stay sharp on every device.
    const int side = std::max(picture.width(), picture.height());
    if (side > 0 && side < 600) {
        const int factor = (600 + side - 1) / side;
        picture = picture.scaled(picture.size() * factor, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    HPDF_Image img = nullptr;
    const bool gray = picture.isGrayscale() && !picture.hasAlphaChannel();
    if (gray) {
        const QImage g = picture.convertToFormat(QImage::Format_Grayscale8);
        QByteArray raw;
        raw.reserve(qsizetype(g.width()) * g.height());
        for (int y = 0; y < g.height(); ++y)
            raw.append(reinterpret_cast<const char*>(g.constScanLine(y)), g.width());
        img = HPDF_LoadRawImageFromMem(doc_, reinterpret_cast<const HPDF_BYTE*>(raw.constData()), HPDF_UINT(g.width()),
                                       HPDF_UINT(g.height()), HPDF_CS_DEVICE_GRAY, 8);
    } else {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
        QByteArray raw;
        raw.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
        for (int y = 0; y < rgb.height(); ++y)
            raw.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
        img = HPDF_LoadRawImageFromMem(doc_, reinterpret_cast<const HPDF_BYTE*>(raw.constData()), HPDF_UINT(rgb.width()),
                                       HPDF_UINT(rgb.height()), HPDF_CS_DEVICE_RGB, 8);
        if (img && picture.hasAlphaChannel()) {
            const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
            QByteArray alpha;
            alpha.reserve(qsizetype(argb.width()) * argb.height());
            for (int y = 0; y < argb.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
                for (int x = 0; x < argb.width(); ++x)
                    alpha.append(char(qAlpha(line[x])));
            }
            HPDF_Image mask = HPDF_LoadRawImageFromMem(doc_, reinterpret_cast<const HPDF_BYTE*>(alpha.constData()),
                                                       HPDF_UINT(argb.width()), HPDF_UINT(argb.height()),
                                                       HPDF_CS_DEVICE_GRAY, 8);
            if (!mask || HPDF_Image_AddSMask(img, mask) != HPDF_OK)
                img = nullptr;
        }
    }
    images_.insert(data, {img, *size});
    return img;
}

bool Chunk::addPage(const Page& page)
{
    if (!ok())
        return false;
    const double height = pageSize_.height();
    HPDF_Page pg = HPDF_AddPage(doc_);
    if (!pg)
        return false;
    HPDF_Page_SetWidth(pg, HPDF_REAL(pageSize_.width()));
    HPDF_Page_SetHeight(pg, HPDF_REAL(height));

    // The pen of the painter: black, square ends. Lines of one width go out as one path.
    if (!page.rules.empty()) {
        HPDF_Page_SetLineCap(pg, HPDF_PROJECTING_SCUARE_END);
        double width = -1;
        bool open = false;
        for (const PageRule& r : page.rules) {
            if (r.width != width) {
                if (open)
                    HPDF_Page_Stroke(pg);
                open = false;
                width = r.width;
                HPDF_Page_SetLineWidth(pg, HPDF_REAL(width));
            }
            HPDF_Page_MoveTo(pg, HPDF_REAL(r.line.x1()), HPDF_REAL(height - r.line.y1()));
            HPDF_Page_LineTo(pg, HPDF_REAL(r.line.x2()), HPDF_REAL(height - r.line.y2()));
            open = true;
        }
        if (open)
            HPDF_Page_Stroke(pg);
    }

    for (const PageImage& im : page.images) {
        if (im.rect.isEmpty())
            continue;
        QSize pixels;
        HPDF_Image img = image(im.data, &pixels);
        if (!img) {
            // The painter leaves out a picture that does not decode; one libharu cannot take
            // is drawn by the painter.
            if (pixels.isEmpty())
                continue;
            return false;
        }
        QSizeF size = pixels;
        size.scale(im.rect.size(), Qt::KeepAspectRatio);
        const double left = im.rect.left() + (im.rect.width() - size.width()) / 2;
        HPDF_Page_DrawImage(pg, img, HPDF_REAL(left), HPDF_REAL(height - im.rect.top() - size.height()),
                            HPDF_REAL(size.width()), HPDF_REAL(size.height()));
    }

    bool inText = false;
    int current = -1;
    double currentSize = 0;
    QByteArray bytes;
    for (const PageText& t : page.texts) {
        if (t.text.isEmpty())
            continue;
        if (t.font >= plans_.size())
            return false;
        const FontPlan& p = plans_[t.font];
        const QString text = resolvePageCount(t.text, pageCount_);
        const bool several = text.contains(QLatin1Char('\n'));
        // Which road the painter takes: glyph measures for measured texts and wrapped lines, its
        // text layout for the rest.
        const bool laidOut = !several && t.advance < 0;
        const double size = laidOut ? p.textSize : p.size;
        const double ascent = laidOut ? p.textAscent : p.ascent;
        const QStringList lines = several ? text.split(QLatin1Char('\n')) : QStringList{text};
        for (qsizetype i = 0; i < lines.size(); ++i) {
            double width = 0;
            if (!encode(laidOut ? p.textWidth : p.width, lines[i], bytes, &width))
                return false;
            if (bytes.isEmpty())
                continue;
            // A measured one-line text stands where its measure puts it, as in the painter.
            if (!several && t.advance >= 0)
                width = t.advance;
            double x = t.rect.left();
            if (t.align == 2)
                x = t.rect.right() - width;
            else if (t.align == 1)
                x = t.rect.left() + (t.rect.width() - width) / 2;
            const double baseline = t.rect.top() + ascent + double(i) * p.lineHeight;
            if (!inText) {
                HPDF_Page_BeginText(pg);
                inText = true;
            }
            if (t.font != current || size != currentSize) {
                HPDF_Font f = font(t.font);
                if (!f)
                    return false;
                HPDF_Page_SetFontAndSize(pg, f, HPDF_REAL(size));
                current = t.font;
                currentSize = size;
            }
            HPDF_Page_TextOut(pg, HPDF_REAL(x), HPDF_REAL(height - baseline), bytes.constData());
        }
    }
    if (inText)
        HPDF_Page_EndText(pg);
    return ok();
}

QByteArray pdfDate(const QDateTime& when)
{
    const int offset = when.offsetFromUtc() / 60;
    const char sign = offset < 0 ? '-' : '+';
    return "D:" + when.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + sign +
           QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0') + '\'' +
           QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0') + '\'';
}

// A text as a PDF string: UTF-16 with its byte order mark, in hexadecimal.
QByteArray pdfText(const QString& text)
{
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// A write to the destination that did not go through: the export fails, it is not drawn again.
struct WriteFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool isDelimiter(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '/' || c == '[' || c == ']' || c == '<' ||
           c == '>' || c == '(' || c == ')';
}

// The references "N 0 R" of an object's dictionary (never its stream): where each stands and the
// number it names. libharu writes no strings in the objects a run keeps (the document's own
// information is left out), so any "N G R" outside a name is a reference.
struct Reference {
    qsizetype begin, end;
    int number;
};

std::vector<Reference> references(const QByteArray& text)
{
    std::vector<Reference> refs;
    const char* s = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (s[i] == '/') {  // a name may hold digits
            ++i;
            while (i < n && !isDelimiter(s[i]))
                ++i;
            continue;
        }
        if (s[i] < '0' || s[i] > '9' || (i > 0 && !isDelimiter(s[i - 1]))) {
            ++i;
            continue;
        }
        const qsizetype begin = i;
        long long number = 0;
        while (i < n && s[i] >= '0' && s[i] <= '9')
            number = number * 10 + (s[i++] - '0');
        qsizetype j = i;
        if (j >= n || s[j] != ' ')
            continue;
        ++j;
        if (j >= n || s[j] < '0' || s[j] > '9')
            continue;
        while (j < n && s[j] >= '0' && s[j] <= '9')
            ++j;
        if (j + 1 < n && s[j] == ' ' && s[j + 1] == 'R' && (j + 2 == n || isDelimiter(s[j + 2]))) {
            refs.push_back({begin, j + 2, int(number)});
            i = j + 2;
        }
    }
    return refs;
}

// One run of pages as libharu wrote it, taken apart into its objects.
class Run {
public:
    explicit Run(QByteArray bytes) : bytes_(std::move(bytes)) { parse(); }

    struct Object {
        QByteArray dict;  // up to the stream keyword or endobj: where references are
        qsizetype tail = 0, end = 0;  // the stream and "endobj", copied as they are
        std::vector<Reference> refs;
        bool present = false;
    };
    const QByteArray& bytes() const { return bytes_; }
    std::vector<Object>& objects() { return objects_; }
    int root = 0, info = 0, pages = 0;
    std::vector<int> kids;

private:
    [[noreturn]] static void bad(const char* why) { throw std::runtime_error(std::string("run of pages: ") + why); }

    void parse()
    {
        const qsizetype sx = bytes_.lastIndexOf("startxref");
        if (sx < 0)
            bad("no startxref");
        const qsizetype xref = bytes_.mid(sx + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong();
        if (xref <= 0 || xref >= sx || !bytes_.mid(xref).startsWith("xref"))
            bad("no cross-reference table");
        const qsizetype trailerAt = bytes_.indexOf("trailer", xref);
        if (trailerAt < 0)
            bad("no trailer");
        const QList<QByteArray> lines = bytes_.mid(xref, trailerAt - xref).split('\n');
        const QList<QByteArray> section = lines.value(1).trimmed().split(' ');
        if (section.size() != 2 || section[0] != "0")
            bad("cross-reference table of several sections");
        const int count = section[1].toInt();
        if (count <= 1 || lines.size() < count + 2)
            bad("short cross-reference table");
        std::vector<std::pair<qsizetype, int>> starts;  // offset, number
        for (int k = 1; k < count; ++k) {
            const QList<QByteArray> e = lines[k + 2].trimmed().split(' ');
            if (e.size() == 3 && e[2] == "n")
                starts.push_back({e[0].toLongLong(), k});
        }
        std::sort(starts.begin(), starts.end());
        objects_.resize(size_t(count));
        for (size_t k = 0; k < starts.size(); ++k) {
            const qsizetype begin = starts[k].first;
            const qsizetype end = k + 1 < starts.size() ? starts[k + 1].first : xref;
            Object& o = objects_[size_t(starts[k].second)];
            const QByteArray header = QByteArray::number(starts[k].second) + " 0 obj";
            if (begin <= 0 || end <= begin || !QByteArrayView(bytes_).sliced(begin, end - begin).startsWith(header))
                bad("an object is not where the table says");
            qsizetype body = begin + header.size();
            const qsizetype endobj = bytes_.lastIndexOf("endobj", end);
            const qsizetype stream = bytes_.indexOf("stream", body);
            const qsizetype cut = stream >= 0 && stream < endobj ? stream : endobj;
            if (endobj < body || cut < body)
                bad("an object without its end");
            o.dict = bytes_.mid(body, cut - body);
            o.tail = cut;
            o.end = end;
            o.refs = references(o.dict);
            o.present = true;
        }
        const QByteArray trailer = bytes_.mid(trailerAt, sx - trailerAt);
        for (const Reference& r : references(trailer)) {
            const QByteArray key = trailer.left(r.begin).trimmed();
            if (key.endsWith("/Root"))
                root = r.number;
            else if (key.endsWith("/Info"))
                info = r.number;
        }
        pages = target(root, "/Pages");
        const Object& p = object(pages);
        const qsizetype open = p.dict.indexOf("/Kids");
        const qsizetype close = p.dict.indexOf(']', open);
        if (open < 0 || close < 0)
            bad("a page tree without its pages");
        for (const Reference& r : p.refs)
            if (r.begin > open && r.end <= close)
                kids.push_back(r.number);
    }
    const Object& object(int number) const
    {
        if (number <= 0 || size_t(number) >= objects_.size() || !objects_[size_t(number)].present)
            bad("a reference to no object");
        return objects_[size_t(number)];
    }
    // The object a key of an object names ("/Pages 2 0 R").
    int target(int number, const char* key) const
    {
        const Object& o = object(number);
        const qsizetype at = o.dict.indexOf(key);
        for (const Reference& r : o.refs)
            if (at >= 0 && r.begin > at)
                return r.number;
        bad("a missing key");
    }

    QByteArray bytes_;
    std::vector<Object> objects_;
};

// The runs, in order, written as one document as they come: every run embeds the same fonts and
// its own copies of its pictures, and a font or a picture already written (the same objects, byte
// for byte) is pointed at rather than written again. Memory holds one run and the table of where
// each object stands.
class Joiner {
public:
    explicit Joiner(QIODevice& out) : out_(out)
    {
        // 1 is the catalogue and 2 the page tree, written last when every page is known.
        offsets_.assign(3, 0);
        write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
        offsets_[1] = pos_;
        write("1 0 obj\n<<\n/Type /Catalog\n/Pages 2 0 R\n>>\nendobj\n");
    }

    void add(Run& run)
    {
        auto& objects = run.objects();
        std::vector<int> number(objects.size(), 0);  // this run's numbers -> the document's
        std::vector<char> skip(objects.size(), 0);
        number[size_t(run.pages)] = 2;
        skip[size_t(run.pages)] = 1;
        skip[size_t(run.root)] = 1;
        if (run.info > 0 && size_t(run.info) < objects.size())
            skip[size_t(run.info)] = 1;
        // Fonts and pictures already in the document.
        for (size_t k = 1; k < objects.size(); ++k) {
            const auto& o = objects[k];
            if (!o.present || skip[k] || number[k] || !(o.dict.contains("/Type /Font") || o.dict.contains("/Type /XObject")))
                continue;
            std::vector<int> closure;
            const QByteArray key = signature(run, int(k), closure);
            const auto known = shared_.constFind(key);
            if (known == shared_.constEnd()) {
                pending_.emplace_back(key, closure);
                continue;
            }
            for (size_t c = 0; c < closure.size(); ++c) {
                number[size_t(closure[c])] = known.value()[c];
                skip[size_t(closure[c])] = 1;
            }
        }
        for (size_t k = 1; k < objects.size(); ++k)
            if (objects[k].present && !skip[k] && !number[k])
                number[k] = next();
        for (auto& [key, closure] : pending_) {
            std::vector<int> numbers;
            for (int c : closure)
                numbers.push_back(number[size_t(c)]);
            shared_.insert(key, numbers);
        }
        pending_.clear();
        for (int kid : run.kids) {
            if (kid <= 0 || size_t(kid) >= objects.size() || !number[size_t(kid)])
                throw std::runtime_error("run of pages: a page that is not in it");
            kids_.push_back(number[size_t(kid)]);
        }
        for (size_t k = 1; k < objects.size(); ++k) {
            const auto& o = objects[k];
            if (!o.present || skip[k])
                continue;
            offsets_[size_t(number[k])] = pos_;
            QByteArray text = QByteArray::number(number[k]) + " 0 obj";
            qsizetype at = 0;
            for (const Reference& r : o.refs) {
                if (r.number <= 0 || size_t(r.number) >= objects.size() || !number[size_t(r.number)])
                    throw std::runtime_error("run of pages: a reference to an object left out");
                text += QByteArrayView(o.dict).sliced(at, r.begin - at);
                text += QByteArray::number(number[size_t(r.number)]) + " 0 R";
                at = r.end;
            }
            text += QByteArrayView(o.dict).sliced(at);
            write(text);
            write(QByteArrayView(run.bytes()).sliced(o.tail, o.end - o.tail));
        }
    }

    void finish(const QString& title)
    {
        offsets_[2] = pos_;
        QByteArray pages = "2 0 obj\n<<\n/Type /Pages\n/Count " + QByteArray::number(qsizetype(kids_.size())) + "\n/Kids [";
        for (size_t k = 0; k < kids_.size(); ++k) {
            pages += (k % 10 ? " " : "\n") + QByteArray::number(kids_[k]) + " 0 R";
            if (pages.size() > 60000) {
                write(pages);
                pages.clear();
            }
        }
        write(pages + "\n]\n>>\nendobj\n");
        const int info = next();
        offsets_[size_t(info)] = pos_;
        write(QByteArray::number(info) + " 0 obj\n<<\n/Title " + pdfText(title) + "\n/Creator " +
              pdfText(QStringLiteral("reportes")) + "\n/CreationDate (" + pdfDate(QDateTime::currentDateTime()) +
              ")\n>>\nendobj\n");
        const qint64 xref = pos_;
        QByteArray table = "xref\n0 " + QByteArray::number(qsizetype(offsets_.size())) + "\n0000000000 65535 f \n";
        for (size_t k = 1; k < offsets_.size(); ++k) {
            table += QByteArray::number(offsets_[k]).rightJustified(10, '0') + " 00000 n \n";
            if (table.size() > 60000) {
                write(table);
                table.clear();
            }
        }
        write(table + "trailer\n<<\n/Size " + QByteArray::number(qsizetype(offsets_.size())) + "\n/Root 1 0 R\n/Info " +
              QByteArray::number(info) + " 0 R\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n");
    }

private:
    int next()
    {
        offsets_.push_back(0);
        return int(offsets_.size() - 1);
    }
    void write(QByteArrayView bytes)
    {
        if (out_.write(bytes.data(), bytes.size()) != bytes.size())
            throw WriteFailed(out_.errorString().toStdString());
        pos_ += bytes.size();
    }
    // What an object and those it points at hold, with their numbers replaced by their order: the
    // same font or picture in another run gives the same signature.
    QByteArray signature(Run& run, int start, std::vector<int>& closure)
    {
        auto& objects = run.objects();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        std::vector<int> stack{start};
        std::map<int, int> order;
        while (!stack.empty()) {
            const int k = stack.back();
            stack.pop_back();
            if (order.count(k))
                continue;
            if (k <= 0 || size_t(k) >= objects.size() || !objects[size_t(k)].present)
                throw std::runtime_error("run of pages: a reference to no object");
            order[k] = int(closure.size());
            closure.push_back(k);
            const auto& o = objects[size_t(k)];
            for (auto r = o.refs.rbegin(); r != o.refs.rend(); ++r)
                stack.push_back(r->number);
        }
        for (int k : closure) {
            const auto& o = objects[size_t(k)];
            qsizetype at = 0;
            for (const Reference& r : o.refs) {
                hash.addData(QByteArrayView(o.dict).sliced(at, r.begin - at));
                hash.addData(QByteArray("@" + QByteArray::number(order[r.number]) + "@"));
                at = r.end;
            }
            hash.addData(QByteArrayView(o.dict).sliced(at));
            hash.addData(QByteArrayView(run.bytes()).sliced(o.tail, o.end - o.tail));
            hash.addData(QByteArrayView("\0", 1));
        }
        return hash.result();
    }

    QIODevice& out_;
    qint64 pos_ = 0;
    std::vector<qint64> offsets_;  // by the document's object number
    std::vector<int> kids_;
    QHash<QByteArray, std::vector<int>> shared_;  // signature -> the numbers of its objects
    std::vector<std::pair<QByteArray, std::vector<int>>> pending_;
};

} // namespace

bool writeChunkedPdf(SavedReportReader& src, int first, int last, QIODevice& out, const ChunkedPdfOptions& options)
{
    const DocumentInfo& info = src.info();
    if (last < first || info.pageSize.isEmpty())
        return false;
    std::vector<FontPlan> plans;
    if (!planFonts(info, plans))
        return false;
    const int pageCount = info.pageCount ? info.pageCount : src.pageCount();
    const int perChunk = options.pagesPerChunk > 0 ? options.pagesPerChunk : kPagesPerChunk;
    const int chunks = (last - first + perChunk) / perChunk;
    const int workers =
        std::clamp(options.workers > 0 ? options.workers : std::min(kMaxWorkers, QThread::idealThreadCount()), 1, chunks);
    // Runs drawn ahead of the one being written: enough to keep the workers busy, few enough to
    // keep memory flat whatever the page count.
    const int ahead = 2 * workers;
    // The page as the painter's PDF has it: whole points.
    const QSizeF pageSize = QPageSize(info.pageSize, QPageSize::Point, QString(), QPageSize::ExactMatch).sizePoints();

    // Workers draw the runs in turn; this thread writes each one as soon as it is drawn. What they
    // share, guarded by `lock`, is made afresh for each document.
    struct Shared {
        std::mutex lock;
        std::condition_variable changed;
        std::vector<QByteArray> drawn;  // the runs drawn and not yet written
        std::vector<char> done;
        int next = 0, written = 0;  // the next run to draw, the runs written
        bool failed = false;
    };
    const auto shared = std::make_unique<Shared>();
    std::mutex& lock = shared->lock;
    std::condition_variable& changed = shared->changed;
    std::vector<QByteArray>& drawn = shared->drawn;
    std::vector<char>& done = shared->done;
    int& next = shared->next;
    int& written = shared->written;
    bool& failed = shared->failed;
    drawn.resize(size_t(chunks));
    done.assign(size_t(chunks), 0);
    const auto fail = [&] {
        std::lock_guard<std::mutex> g(lock);
        failed = true;
        changed.notify_all();
    };
    const QString spool = src.path();
    const auto work = [&] {
        try {
            SavedReportReader reader(spool);
            for (;;) {
                int c = 0;
                {
                    std::unique_lock<std::mutex> g(lock);
                    changed.wait(g, [&] { return failed || next >= chunks || next < written + ahead; });
                    if (failed || next >= chunks)
                        return;
                    c = next++;
                }
                Chunk chunk(pageSize, plans, pageCount);
                const int from = first + c * perChunk;
                const int to = std::min(last, from + perChunk - 1);
                for (int i = from; i <= to; ++i)
                    if (!chunk.addPage(reader.page(i - 1, false)))
                        return fail();
                QByteArray bytes = chunk.save();
                if (bytes.isEmpty())
                    return fail();
                std::lock_guard<std::mutex> g(lock);
                drawn[size_t(c)] = std::move(bytes);
                done[size_t(c)] = 1;
                changed.notify_all();
            }
        } catch (const std::exception& e) {
            qCWarning(lcChunkedPdf) << "a run of pages failed:" << e.what();
            fail();
        } catch (...) {
            fail();
        }
    };
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(work);

    std::exception_ptr writeFailure;
    try {
        Joiner joiner(out);
        for (int c = 0; c < chunks; ++c) {
            QByteArray bytes;
            {
                std::unique_lock<std::mutex> g(lock);
                changed.wait(g, [&] { return failed || done[size_t(c)]; });
                if (failed)
                    break;
                bytes = std::move(drawn[size_t(c)]);
            }
            Run run(std::move(bytes));
            joiner.add(run);
            std::lock_guard<std::mutex> g(lock);
            written = c + 1;
            changed.notify_all();
        }
        bool ok = false;
        {
            std::lock_guard<std::mutex> g(lock);
            ok = !failed;
        }
        if (ok)
            joiner.finish(info.title);
    } catch (const WriteFailed&) {
        writeFailure = std::current_exception();
        fail();
    } catch (const std::exception& e) {
        qCWarning(lcChunkedPdf) << "the runs could not be joined:" << e.what();
        fail();
    }
    for (std::thread& t : threads)
        t.join();
    if (writeFailure)
        std::rethrow_exception(writeFailure);
    if (failed) {
        qCInfo(lcChunkedPdf) << "a page holds what libharu cannot draw as the painter does: drawn by Qt";
        return false;
    }
    return true;
}

} // namespace report
