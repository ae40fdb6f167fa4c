#include "platform/report/ChunkedPdf.h"

#include "platform/report/PagePainter.h"
#include "platform/sys/Folders.h"

#include <QBuffer>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>

#include <fontconfig/fontconfig.h>
// qpdf 11 without its old smart pointer.
#define POINTERHOLDER_TRANSITION 4
#include <hpdf.h>
#include <qpdf/Buffer.hh>
#include <qpdf/InputSource.hh>
#include <qpdf/Pl_Function.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <array>
#include <condition_variable>
#include <map>
#include <atomic>
#include <memory>
#include <mutex>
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
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch && index == 0)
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
            const char16_t u = unicodeOf(static_cast<unsigned char>(c));
            p.textWidth[size_t(c)] = u ? metrics.horizontalAdvance(QChar(u)) : -1;
            if (c < 0x7F) {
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
    Chunk(const DocumentInfo& info, const std::vector<FontPlan>& plans, int pageCount)
        : info_(info), plans_(plans), pageCount_(pageCount), fonts_(plans.size(), nullptr)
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
    bool save(const QString& path)
    {
        return ok() && HPDF_SaveToFile(doc_, QFile::encodeName(path).constData()) == HPDF_OK && ok();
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

    const DocumentInfo& info_;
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
    const double height = info_.pageSize.height();
    HPDF_Page pg = HPDF_AddPage(doc_);
    if (!pg)
        return false;
    HPDF_Page_SetWidth(pg, HPDF_REAL(info_.pageSize.width()));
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

// A run's file read through a window of its own: qpdf reads a token at a time and asks where it
// is between reads, which a stdio file answers with a system call each time.
class RunFile : public InputSource {
public:
    explicit RunFile(const QString& path) : file_(path), name_(QFile::encodeName(path).toStdString())
    {
        if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throw std::runtime_error("cannot open " + name_ + ": " + file_.errorString().toStdString());
        size_ = file_.size();
    }
    qpdf_offset_t findAndSkipNextEOL() override
    {
        if (pos_ >= size_) {
            last_offset = pos_ = size_;
            return size_;
        }
        char c = 0;
        while (pos_ < size_ && (c = at(pos_)) != '\r' && c != '\n')
            ++pos_;
        if (pos_ >= size_)
            return pos_ = size_;
        const qpdf_offset_t eol = pos_++;
        while (pos_ < size_ && ((c = at(pos_)) == '\r' || c == '\n'))
            ++pos_;
        return eol;
    }
    std::string const& getName() const override { return name_; }
    qpdf_offset_t tell() override { return pos_; }
    void seek(qpdf_offset_t offset, int whence) override
    {
        const qpdf_offset_t to = whence == SEEK_SET ? offset : whence == SEEK_END ? size_ + offset : pos_ + offset;
        if (to < 0)
            throw std::runtime_error(name_ + ": seek before the start");
        pos_ = to;
    }
    void rewind() override { pos_ = 0; }
    size_t read(char* buffer, size_t length) override
    {
        last_offset = pos_;
        size_t done = 0;
        while (done < length && pos_ < size_) {
            if (!inWindow(pos_))
                load(pos_);
            const qpdf_offset_t n = std::min<qpdf_offset_t>(qpdf_offset_t(length - done), start_ + window_.size() - pos_);
            memcpy(buffer + done, window_.constData() + (pos_ - start_), size_t(n));
            done += size_t(n);
            pos_ += n;
        }
        return done;
    }
    void unreadCh(char) override
    {
        if (pos_ > 0)
            --pos_;
    }

private:
    static constexpr qint64 kWindow = 256 * 1024;
    bool inWindow(qpdf_offset_t p) const { return p >= start_ && p < start_ + window_.size(); }
    char at(qpdf_offset_t p)
    {
        if (!inWindow(p))
            load(p);
        return window_[qsizetype(p - start_)];
    }
    void load(qpdf_offset_t p)
    {
        start_ = p;
        window_.resize(qsizetype(std::min<qint64>(kWindow, size_ - p)));
        if (!file_.seek(p) || file_.read(window_.data(), window_.size()) != window_.size())
            throw std::runtime_error("cannot read " + name_);
    }
    QFile file_;
    std::string name_;
    qpdf_offset_t size_ = 0, pos_ = 0, start_ = 0;
    QByteArray window_;
};

QByteArray pdfDate(const QDateTime& when)
{
    const int offset = when.offsetFromUtc() / 60;
    const char sign = offset < 0 ? '-' : '+';
    return "D:" + when.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + sign +
           QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0') + '\'' +
           QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0') + '\'';
}


// The pages of the runs, in order, in one document. The runs embed identical fonts, so each font
// is copied once and every page is pointed at that copy; a run whose font differs keeps its own.
class Join {
public:
    Join() { merged_.emptyPDF(); }
    QPDF& merged() { return merged_; }

    void add(const QString& path)
    {
        auto part = std::make_unique<QPDF>();
        part->processInputSource(std::make_shared<RunFile>(path));
        std::map<QPDFObjGen, QPDFObjectHandle> copies;  // this run's fonts -> the document's
        QPDFPageDocumentHelper pages(merged_);
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*part).getAllPages()) {
            QPDFObjectHandle dict = page.getObjectHandle();
            QPDFObjectHandle resources = dict.getKey("/Resources");
            QPDFObjectHandle fonts = resources.isDictionary() ? resources.getKey("/Font") : QPDFObjectHandle::newNull();
            QPDFObjectHandle joined = QPDFObjectHandle::newDictionary();
            if (fonts.isDictionary()) {
                for (const auto& [name, font] : fonts.ditems())
                    joined.replaceKey(name, document(font, copies));
                QPDFObjectHandle rest = resources.shallowCopy();
                rest.removeKey("/Font");
                dict.replaceKey("/Resources", rest);
            }
            pages.addPage(page, false);
            if (fonts.isDictionary()) {
                QPDFObjectHandle added = merged_.getAllPages().back();
                added.getKey("/Resources").replaceKey("/Font", joined);
            }
        }
        parts_.push_back(std::move(part));
    }

private:
    // The document's copy of a run's font: the one already copied when it is the same font.
    QPDFObjectHandle document(QPDFObjectHandle font, std::map<QPDFObjGen, QPDFObjectHandle>& copies)
    {
        const auto known = copies.find(font.getObjGen());
        if (known != copies.end())
            return known->second;
        std::string key = font.getKey("/BaseFont").unparse() + font.getKey("/Widths").unparse();
        QPDFObjectHandle file = font.getKey("/FontDescriptor").getKey("/FontFile2");
        if (file.isStream()) {
            const std::shared_ptr<Buffer> data = file.getRawStreamData();
            key.append(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
        }
        auto it = fonts_.find(key);
        if (it == fonts_.end())
            it = fonts_.emplace(std::move(key), merged_.copyForeignObject(font)).first;
        return copies[font.getObjGen()] = it->second;
    }

    QPDF merged_;
    std::vector<std::unique_ptr<QPDF>> parts_;  // the copied streams are read from them when written
    std::map<std::string, QPDFObjectHandle> fonts_;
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
    int perChunk = options.pagesPerChunk > 0 ? options.pagesPerChunk : kPagesPerChunk;
    if (qEnvironmentVariableIsSet("W22CHUNK")) perChunk = qEnvironmentVariableIntValue("W22CHUNK");
    const int chunks = (last - first + perChunk) / perChunk;
    int workers = options.workers > 0 ? options.workers : std::min(kMaxWorkers, QThread::idealThreadCount());
    if (qEnvironmentVariableIsSet("W22WORKERS")) workers = qEnvironmentVariableIntValue("W22WORKERS");
    workers = std::clamp(workers, 1, chunks);

    QTemporaryDir dir(sys::privateTempFolder() + QStringLiteral("/pdf-XXXXXX"));
    if (!dir.isValid())
        return false;
    const auto chunkPath = [&](int c) { return dir.filePath(QStringLiteral("%1.pdf").arg(c)); };

    QElapsedTimer tdbg; tdbg.start();
    // Workers draw the runs in turn; this thread joins each one as soon as it is written.
    std::mutex lock;
    std::condition_variable ready;
    std::vector<char> saved(size_t(chunks), 0);
    int next = 0;
    bool failed = false;
    const auto fail = [&] {
        std::lock_guard<std::mutex> g(lock);
        failed = true;
        ready.notify_all();
    };
    const QString spool = src.path();
    const auto work = [&] {
        try {
            SavedReportReader reader(spool);
            for (;;) {
                int c = 0;
                {
                    std::lock_guard<std::mutex> g(lock);
                    if (failed || next >= chunks)
                        return;
                    c = next++;
                }
                Chunk chunk(info, plans, pageCount);
                const int from = first + c * perChunk;
                const int to = std::min(last, from + perChunk - 1);
                for (int i = from; i <= to; ++i)
                    if (!chunk.addPage(reader.page(i - 1)))
                        return fail();
                if (!chunk.save(chunkPath(c)))
                    return fail();
                std::lock_guard<std::mutex> g(lock);
                saved[size_t(c)] = 1;
                ready.notify_all();
            }
        } catch (const std::exception& e) {
            qCWarning(lcChunkedPdf) << "a run of pages failed:" << e.what();
            fail();
        } catch (...) {
            fail();
        }
    };
    std::vector<std::thread> threads;
    const auto joinWorkers = [&] {
        for (std::thread& t : threads)
            t.join();
        threads.clear();
    };
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(work);

    std::unique_ptr<Join> join;
    try {
        join = std::make_unique<Join>();
        for (int c = 0; c < chunks; ++c) {
            {
                std::unique_lock<std::mutex> g(lock);
                ready.wait(g, [&] { return failed || saved[size_t(c)]; });
                if (failed)
                    break;
            }
            join->add(chunkPath(c));
        }
    } catch (const std::exception& e) {
        qCWarning(lcChunkedPdf) << "the runs could not be joined:" << e.what();
        fail();
    }
    joinWorkers();
    if (failed) {
        qCInfo(lcChunkedPdf) << "a page holds what libharu cannot draw as the painter does: drawn by Qt";
        return false;
    }
    qint64 tDraw = tdbg.restart();
    qint64 tMerge = 0;

    QPDF& merged = join->merged();
    QPDFObjectHandle docInfo = merged.makeIndirectObject(QPDFObjectHandle::newDictionary());
    docInfo.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(info.title.toStdString()));
    docInfo.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString("reportes"));
    docInfo.replaceKey("/CreationDate", QPDFObjectHandle::newString(pdfDate(QDateTime::currentDateTime()).toStdString()));
    merged.getTrailer().replaceKey("/Info", docInfo);

    // From here on the file is being written: a failure is the destination's, not the road's.
    bool written = true;
    Pl_Function sink("reportes-pdf", nullptr, [&](unsigned char const* data, size_t len) {
        if (written && out.write(reinterpret_cast<const char*>(data), qint64(len)) != qint64(len))
            written = false;
    });
    QPDFWriter writer(merged);
    writer.setOutputPipeline(&sink);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(true);
    writer.setObjectStreamMode(qpdf_o_disable);
    writer.write();
    if (qEnvironmentVariableIsSet("W22DBG")) fprintf(stderr, "draw+join %lld merge %lld write %lld chunks %d workers %d\n", tDraw, tMerge, tdbg.restart(), chunks, workers);
    join.reset();
    if (qEnvironmentVariableIsSet("W22DBG")) fprintf(stderr, "free %lld\n", tdbg.elapsed());
    if (!written)
        throw std::runtime_error(out.errorString().toStdString());
    return true;
}

} // namespace report
