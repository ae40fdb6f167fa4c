#include "platform/report/PagePainter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QGlyphRun>
#include <QHash>
#include <QPen>
#include <QRawFont>

namespace report {

namespace {

struct GlyphFont {
    FontSpec fs;
    QRawFont raw;
    QHash<char16_t, std::pair<quint32, double>> glyphs;
    double ascent = 0, height = 0;
};

GlyphFont& glyphFont(const FontSpec& fs)
{
    static std::vector<std::unique_ptr<GlyphFont>> cache;
    static GlyphFont* last = nullptr;
    if (last && last->fs == fs)
        return *last;
    for (auto& g : cache)
        if (g->fs == fs)
            return *(last = g.get());
    auto g = std::make_unique<GlyphFont>();
    g->fs = fs;
    QFont f(fs.family);
    f.setBold(fs.bold);
    f.setPixelSize(100);
    g->raw = QRawFont::fromFont(f);
    g->raw.setPixelSize(fs.size);
    g->ascent = g->raw.ascent();
    g->height = g->raw.ascent() + g->raw.descent();
    cache.push_back(std::move(g));
    return *(last = cache.back().get());
}

bool lookup(GlyphFont& g, const QString& text, QList<quint32>* indexes, double* width)
{
    double w = 0;
    for (const QChar c : text) {
        auto it = g.glyphs.constFind(c.unicode());
        if (it == g.glyphs.constEnd()) {
            if (!g.raw.isValid() || !g.raw.supportsCharacter(c))
                return false;
            const QList<quint32> idx = g.raw.glyphIndexesForString(QString(c));
            if (idx.size() != 1 || idx[0] == 0)
                return false;
            const QList<QPointF> adv = g.raw.advancesForGlyphIndexes(idx, QRawFont::UseDesignMetrics);
            it = g.glyphs.insert(c.unicode(), {idx[0], adv.isEmpty() ? 0.0 : adv[0].x()});
        }
        if (indexes)
            indexes->push_back(it->first);
        w += it->second;
    }
    *width = w;
    return true;
}

} // namespace

bool glyphWidth(const FontSpec& fs, const QString& text, double* width)
{
    return lookup(glyphFont(fs), text, nullptr, width);
}

double glyphLineHeight(const FontSpec& fs) { return glyphFont(fs).height; }
double glyphAscent(const FontSpec& fs) { return glyphFont(fs).ascent; }
QRawFont glyphRawFont(const FontSpec& fs) { return glyphFont(fs).raw; }

bool drawGlyphs(QPainter& painter, const FontSpec& fs, const QPointF& baseline, const QString& text)
{
    GlyphFont& g = glyphFont(fs);
    QList<quint32> idx;
    double w = 0;
    idx.reserve(text.size());
    if (!lookup(g, text, &idx, &w))
        return false;
    QList<QPointF> pos;
    pos.reserve(idx.size());
    double x = 0;
    for (const QChar c : text) {
        pos.push_back(QPointF(x, 0));
        x += g.glyphs.value(c.unicode()).second;
    }
    QGlyphRun run;
    run.setRawFont(g.raw);
    run.setGlyphIndexes(idx);
    run.setPositions(pos);
    painter.drawGlyphRun(baseline, run);
    return true;
}

QFont fontFor(const FontSpec& fs, double dpi)
{
    QFont f(fs.family);
    f.setPointSizeF(fs.size * 72.0 / dpi);
    f.setBold(fs.bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    // No ligatures: a PDF's text must read back as the characters printed ("fl", not "ﬂ"), so
    // that it can be searched and copied.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

void paintPage(QPainter& painter, const DocumentInfo& info, const Page& page, int pageCount, double dpi)
{
    std::vector<QFont> fonts;
    fonts.reserve(info.fonts.size());
    for (const FontSpec& f : info.fonts)
        fonts.push_back(fontFor(f, dpi));
    painter.save();
    painter.setPen(QPen(Qt::black, 0.5));
    for (const PageRule& r : page.rules) {
        painter.setPen(QPen(Qt::black, r.width));
        painter.drawLine(r.line);
    }
    for (const PageImage& im : page.images) {
        QImage picture;
        if (!picture.loadFromData(im.data) || picture.isNull() || im.rect.isEmpty())
            continue;
        QSizeF size = picture.size();
        size.scale(im.rect.size(), Qt::KeepAspectRatio);
        const QRectF target(im.rect.left() + (im.rect.width() - size.width()) / 2, im.rect.top(), size.width(),
                            size.height());
        // A small picture (a QR code) is enlarged here pixel by pixel, so that every device shows
        // its modules sharp instead of blurring them.
        const int side = std::max(picture.width(), picture.height());
        if (side > 0 && side < 600) {
            const int factor = (600 + side - 1) / side;
            picture = picture.scaled(picture.size() * factor, Qt::KeepAspectRatio, Qt::FastTransformation);
        }
        painter.drawImage(target, picture);
    }
    painter.setPen(Qt::black);
    int current = -1;
    for (const PageText& t : page.texts) {
        if (t.text.isEmpty())
            continue;
        if (t.font != current && t.font < fonts.size()) {
            painter.setFont(fonts[t.font]);
            current = t.font;
        }
        if (t.advance >= 0 && t.font < fonts.size()) {
            // Measured one-line texts go straight to the device: no text layout on the way.
            double x = t.rect.left();
            if (t.align == 2)
                x = t.rect.right() - t.advance;
            else if (t.align == 1)
                x = t.rect.left() + (t.rect.width() - t.advance) / 2;
            if (drawGlyphs(painter, info.fonts[t.font], QPointF(x, t.rect.top() + glyphAscent(info.fonts[t.font])), t.text))
                continue;
        }
        // Texts of several lines were wrapped by the glyph measures: drawn line by line from the
        // same glyphs they keep to the widths they were wrapped to.
        if (t.advance < 0 && t.font < fonts.size() && t.text.contains('\n')) {
            const FontSpec& fs = info.fonts[t.font];
            const QStringList lines = resolvePageCount(t.text, pageCount).split('\n');
            bool drawn = true;
            std::vector<double> widths;
            for (const QString& l : lines) {
                double w = 0;
                drawn = drawn && glyphWidth(fs, l, &w);
                widths.push_back(w);
            }
            if (drawn) {
                const double step = glyphLineHeight(fs);
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    double x = t.rect.left();
                    if (t.align == 2)
                        x = t.rect.right() - widths[size_t(i)];
                    else if (t.align == 1)
                        x = t.rect.left() + (t.rect.width() - widths[size_t(i)]) / 2;
                    drawGlyphs(painter, fs, QPointF(x, t.rect.top() + glyphAscent(fs) + double(i) * step), lines[i]);
                }
                continue;
            }
        }
        int flags = Qt::TextDontClip | Qt::AlignTop;
        flags |= t.align == 1 ? Qt::AlignHCenter : t.align == 2 ? Qt::AlignRight : Qt::AlignLeft;
        const QString text = resolvePageCount(t.text, pageCount);
        if (!text.contains(QLatin1Char('\n')) || t.font >= fonts.size()) {
            painter.drawText(t.rect, flags, text);
            continue;
        }
        // The lines of a wrapped text one under the other at the height the layout gave them, so
        // that the last one ends where the next row starts (the device's own line spacing is
        // taller at small sizes).
        const FontSpec& fs = info.fonts[t.font];
        const QStringList lines = text.split(QLatin1Char('\n'));
        const double lineHeight = glyphLineHeight(fs) > 0 ? glyphLineHeight(fs) : t.rect.height() / lines.size();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRectF line(t.rect.left(), t.rect.top() + double(i) * lineHeight, t.rect.width(), lineHeight);
            double width = 0;
            if (glyphWidth(fs, lines[i], &width)) {
                double x = line.left();
                if (t.align == 2)
                    x = line.right() - width;
                else if (t.align == 1)
                    x = line.left() + (line.width() - width) / 2;
                if (drawGlyphs(painter, fs, QPointF(x, line.top() + glyphAscent(fs)), lines[i]))
                    continue;
            }
            painter.drawText(line, flags, lines[i]);
        }
    }
    painter.restore();
}

} // namespace report
