#include "platform/report/Layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include "platform/report/PagePainter.h"

#include <algorithm>

namespace report {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kPad = 2.0;  // points each side of a cell

QSizeF pageSizeOf(const PageDef& p)
{
    QSizeF s(595.276, 841.89);  // A4
    if (p.size.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0) s = QSizeF(612, 792);
    else if (p.size.compare(QLatin1String("Legal"), Qt::CaseInsensitive) == 0) s = QSizeF(612, 1008);
    else if (p.size.compare(QLatin1String("A5"), Qt::CaseInsensitive) == 0) s = QSizeF(419.528, 595.276);
    return p.landscape ? s.transposed() : s;
}

quint8 alignCode(Align a) { return a == Align::Left ? 0 : a == Align::Center ? 1 : 2; }

// Measures at ten times the size on a 72 dpi device, unhinted, as the pages are painted, and
// gives points.
class FontMeasurer : public TextMeasurer {
public:
    FontMeasurer() : device_(8, 8, QImage::Format_RGB32)
    {
        device_.setDotsPerMeterX(2835);  // 72 dpi
        device_.setDotsPerMeterY(2835);
    }
    double width(const QString& text, const FontSpec& f) override
    {
        double w = 0;
        if (glyphWidth(f, text, &w))
            return w;
        return metrics(f).horizontalAdvance(text) / 10.0;
    }
    double lineHeight(const FontSpec& f) override
    {
        const double h = glyphLineHeight(f);
        return h > 0 ? h : metrics(f).height() / 10.0;
    }

private:
    QFontMetricsF& metrics(const FontSpec& f)
    {
        if (last_ && lastSpec_ == f)
            return *last_;
        for (auto& [fs, fm] : cache_)
            if (fs == f) {
                lastSpec_ = f;
                last_ = fm.get();
                return *fm;
            }
        FontSpec big = f;
        big.size *= 10;
        cache_.emplace_back(f, std::make_unique<QFontMetricsF>(fontFor(big, 72.0), &device_));
        lastSpec_ = f;
        last_ = cache_.back().second.get();
        return *last_;
    }
    QImage device_;
    std::vector<std::pair<FontSpec, std::unique_ptr<QFontMetricsF>>> cache_;
    FontSpec lastSpec_;
    QFontMetricsF* last_ = nullptr;
};

bool sameKey(const QVariant& a, const QVariant& b)
{
    if (a.isNull() != b.isNull())
        return false;
    if (a.isNull())
        return true;
    if (isNumeric(a) && isNumeric(b))
        return a.toDouble() == b.toDouble();
    return a.toString() == b.toString();
}

} // namespace

std::unique_ptr<TextMeasurer> makeFontMeasurer() { return std::make_unique<FontMeasurer>(); }

QStringList Layout::wrap(const QString& text, double width, const FontSpec& font, TextMeasurer& m)
{
    QStringList out;
    const QStringList paragraphs = text.split('\n');
    for (const QString& para : paragraphs) {
        if (width <= 0 || m.width(para, font) <= width) {
            out << para;
            continue;
        }
        QString line;
        const QStringList words = para.split(' ');
        for (int wi = 0; wi < words.size(); ++wi) {
            QString word = words[wi];
            const QString candidate = line.isEmpty() ? word : line + ' ' + word;
            if (m.width(candidate, font) <= width) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty()) {
                out << line;
                line.clear();
            }
            // A word wider than the cell is cut where it reaches the edge.
            while (!word.isEmpty() && m.width(word, font) > width) {
                int n = 1;
                while (n < word.size() && m.width(word.left(n + 1), font) <= width)
                    ++n;
                out << word.left(n);
                word = word.mid(n);
            }
            line = word;
        }
        out << line;
    }
    return out;
}

Layout::Layout(const ReportDefinition& def, const FormulaValues& formulas, TextMeasurer& measurer, PageSink sink,
               QDateTime printed)
    : def_(def), formulas_(formulas), m_(measurer), sink_(std::move(sink))
{
    info_.code = def.code;
    info_.title = def.title;
    info_.pageSize = pageSizeOf(def.page);
    info_.landscape = def.page.landscape;
    info_.printed = printed;
    body_ = FontSpec{def.fontFamily, def.fontSize, false};
    bold_ = FontSpec{def.fontFamily, def.fontSize, true};
    info_.fonts = {body_, bold_};
    lh_ = m_.lineHeight(body_);
    lhBold_ = m_.lineHeight(bold_);
    left_ = def.page.marginLeft * kPointsPerMm;
    top_ = def.page.marginTop * kPointsPerMm;
    right_ = info_.pageSize.width() - def.page.marginRight * kPointsPerMm;
    bottom_ = info_.pageSize.height() - def.page.marginBottom * kPointsPerMm;
    double x = left_;
    for (const ColumnDef& c : def.columns) {
        ColumnInfo ci;
        ci.title = expand(c.title, nullptr);
        ci.x = x;
        ci.width = c.width * kPointsPerMm;
        ci.format = c.format;
        const bool numericish = c.total || (!c.format.isEmpty() && !looksLikeDateMask(c.format));
        ci.align = c.alignGiven ? alignCode(c.align) : (numericish ? 2 : 0);
        align_.push_back(ci.align);
        info_.columns.push_back(ci);
        x += ci.width;
    }
    for (size_t i = 0; i < def.fields.size(); ++i)
        fieldIndex_.insert((def.fields[i].table + '.' + def.fields[i].column).toLower(), int(i));
    groupTotals_.assign(def.groups.size(), std::vector<Amount>(def.columns.size()));
    groupUsed_.assign(def.groups.size(), std::vector<bool>(def.columns.size(), false));
    reportTotals_.assign(def.columns.size(), Amount{});
    reportUsed_.assign(def.columns.size(), false);
}

quint8 Layout::fontIndex(const FontSpec& f)
{
    for (size_t i = 0; i < info_.fonts.size(); ++i)
        if (info_.fonts[i] == f)
            return quint8(i);
    if (info_.fonts.size() >= 250)
        return 0;
    info_.fonts.push_back(f);
    return quint8(info_.fonts.size() - 1);
}

QString Layout::expand(const QString& tpl, const QVariant* groupValue, const std::vector<QVariant>* row) const
{
    if (!tpl.contains('{'))
        return tpl;
    QString out;
    out.reserve(tpl.size() + 16);
    FieldRef field;
    QString mask;
    for (int i = 0; i < tpl.size();) {
        if (tpl[i] != '{') {
            out += tpl[i++];
            continue;
        }
        const int close = tpl.indexOf('}', i + 1);
        if (close < 0) {
            out += tpl.mid(i);
            break;
        }
        const QString key = tpl.mid(i + 1, close - i - 1).trimmed();
        const QString lower = key.toLower();
        if (key.startsWith('@')) {
            // "{@Anticipo:#,##0.00}": a formula that carries an amount as text prints like the
            // amounts beside it.
            const qsizetype colon = key.indexOf(':');
            const auto v = formulas_.get(colon < 0 ? key.mid(1) : key.mid(1, colon - 1).trimmed());
            if (v)
                out += formatValue(*v, colon < 0 ? QString() : key.mid(colon + 1));
        } else if (lower == QLatin1String("page")) {
            out += QString::number(page_.number);
        } else if (lower == QLatin1String("pages")) {
            out += kPageCountMark;
        } else if (lower == QLatin1String("date")) {
            out += info_.printed.date().toString(QStringLiteral("dd/MM/yyyy"));
        } else if (lower == QLatin1String("time")) {
            out += info_.printed.time().toString(QStringLiteral("HH:mm"));
        } else if (lower == QLatin1String("report")) {
            out += def_.code;
        } else if (lower == QLatin1String("title")) {
            out += def_.title;
        } else if (lower == QLatin1String("value") && groupValue) {
            out += formatValue(*groupValue, QString());
        } else if (splitTextField(key, field, mask)) {
            // A field the row does not carry (a text outside a row's reach) shows nothing.
            const int at = fieldIndex_.value((field.table + '.' + field.column).toLower(), -1);
            if (row && at >= 0 && size_t(at) < row->size())
                out += formatValue((*row)[size_t(at)], mask);
        } else {
            out += tpl.mid(i, close - i + 1);
        }
        i = close + 1;
    }
    return out;
}

double Layout::lineHeightOf(const TextLine& l)
{
    FontSpec f{def_.fontFamily, l.size > 0 ? l.size : def_.fontSize, l.bold};
    return m_.lineHeight(f);
}

double Layout::footerHeight()
{
    if (footerHeight_ < 0) {
        footerHeight_ = 0;
        for (const TextLine& l : def_.footerLines)
            footerHeight_ += lineHeightOf(l);
        footerHeight_ += blockHeight(def_.footerBlock);
        if (footerHeight_ > 0)
            footerHeight_ += 4;  // the rule and its gap
    }
    return footerHeight_;
}

double Layout::bottomLimit() const { return bottom_ - footerHeight_; }

void Layout::placeLine(const TextLine& l, Band band, const QVariant* groupValue, const std::vector<QVariant>* row)
{
    FontSpec f{def_.fontFamily, l.size > 0 ? l.size : def_.fontSize, l.bold};
    const quint8 fi = fontIndex(f);
    const double h = m_.lineHeight(f);
    ++rowSeq_;
    // A text wider than the page (a long list of ranges) goes on in the lines below it.
    qsizetype lines = 1;
    for (const LinePart& p : l.parts) {
        PageText t;
        t.text = wrap(expand(p.text, groupValue, row), right_ - left_, f, m_).join('\n');
        lines = std::max(lines, t.text.count('\n') + 1);
        t.rect = QRectF(left_, y_, right_ - left_, h * double(t.text.count('\n') + 1));
        t.font = fi;
        t.align = alignCode(p.align);
        t.band = band;
        t.row = rowSeq_;
        page_.texts.push_back(std::move(t));
    }
    y_ += h * double(lines);
}

void Layout::placeColumnHeader()
{
    ++rowSeq_;
    double h = lhBold_;
    std::vector<QStringList> lines;
    for (const ColumnInfo& c : info_.columns) {
        lines.push_back(wrap(c.title, c.width - 2 * kPad, bold_, m_));
        h = std::max(h, lines.back().size() * lhBold_);
    }
    page_.rules.push_back({QLineF(left_, y_, right_, y_), 0.8});
    y_ += 1.5;
    for (size_t i = 0; i < info_.columns.size(); ++i) {
        const ColumnInfo& c = info_.columns[i];
        PageText t;
        t.rect = QRectF(c.x + kPad, y_, c.width - 2 * kPad, h);
        t.text = lines[i].join('\n');
        t.font = 1;
        t.align = c.align;
        t.band = Band::ColumnHeader;
        t.column = qint16(i);
        t.row = rowSeq_;
        page_.texts.push_back(std::move(t));
    }
    y_ += h + 1.5;
    page_.rules.push_back({QLineF(left_, y_, right_, y_), 0.8});
    y_ += 1.5;
}

void Layout::startPage()
{
    page_ = Page{};
    page_.number = info_.pageCount + 1;
    info_.pageCount = page_.number;
    pageOpen_ = true;
    footerHeight();
    pageRow_ = row_;
    y_ = top_;
    if (page_.number == 1) {
        for (const TextLine& l : def_.titleLines)
            placeLine(l, Band::Title, nullptr, &row_);
        placeBlock(def_.titleBlock, Band::Title, nullptr, row_);
        if (!def_.titleLines.empty() || def_.titleBlock.isSet())
            y_ += lh_ * 0.5;
    }
    for (const TextLine& l : def_.headerLines)
        placeLine(l, Band::PageHeader, nullptr, &row_);
    placeBlock(def_.headerBlock, Band::PageHeader, nullptr, row_);
    if (!def_.headerLines.empty() || def_.headerBlock.isSet())
        y_ += 2;
    // Titles below the last group's header also head a page the group goes on to.
    if (def_.columnHeader == ReportDefinition::ColumnHeader::Page)
        placeColumnHeader();
    // A group that goes on from the page before says again whose rows these are.
    for (size_t lvl = 0; anyRow_ && lvl < openLevels_ && lvl < def_.groups.size() && lvl < keys_.size(); ++lvl) {
        const GroupDef& g = def_.groups[lvl];
        if (!g.repeat || g.header.parts.empty())
            continue;
        y_ += 1;
        placeLine(g.header, Band::GroupHeader, &keys_[lvl], &row_);
    }
    if (def_.columnHeader == ReportDefinition::ColumnHeader::Group && anyRow_ && !openingGroups_)
        placeColumnHeader();
    bodyTop_ = y_;
}

void Layout::endPage()
{
    if (!pageOpen_)
        return;
    if (!def_.footerLines.empty() || def_.footerBlock.isSet()) {
        double y = bottom_ - footerHeight_;
        page_.rules.push_back({QLineF(left_, y + 1.5, right_, y + 1.5), 0.5});
        y_ = y + 4;
        placeBlock(def_.footerBlock, Band::PageFooter, nullptr, pageRow_);
        for (const TextLine& l : def_.footerLines)
            placeLine(l, Band::PageFooter, nullptr, &pageRow_);
    }
    pageOpen_ = false;
    sink_(std::move(page_));
    page_ = Page{};
}

void Layout::ensureRoom(double height)
{
    if (!pageOpen_)
        startPage();
    if (y_ + height > bottomLimit() && y_ > bodyTop_ + 0.01) {
        endPage();
        startPage();
    }
}

void Layout::placeTotals(const TextLine& label, Band band, const std::vector<Amount>& totals, const std::vector<bool>& used,
                         const QVariant* groupValue)
{
    FontSpec f{def_.fontFamily, label.size > 0 ? label.size : def_.fontSize, true};
    const quint8 fi = fontIndex(f);
    const double h = m_.lineHeight(f) + 3;
    const bool anyTotalColumn = std::any_of(def_.columns.begin(), def_.columns.end(), [](const ColumnDef& c) { return c.total; });
    // The label stays clear of the first total column; one that does not fit there goes on a
    // line of its own above the figures, never into them.
    double labelRight = right_;
    for (size_t i = 0; i < def_.columns.size() && anyTotalColumn; ++i)
        if (def_.columns[i].total) {
            labelRight = info_.columns[i].x;
            break;
        }
    std::vector<QString> labels;
    bool ownLine = false;
    for (const LinePart& p : label.parts) {
        labels.push_back(expand(p.text, groupValue, &row_));
        if (anyTotalColumn && m_.width(labels.back(), f) > labelRight - left_ - 2 * kPad)
            ownLine = true;
    }
    const double labelHeight = ownLine ? m_.lineHeight(f) : 0;
    ensureRoom(h + labelHeight);
    ++rowSeq_;
    if (ownLine) {
        for (size_t k = 0; k < label.parts.size(); ++k) {
            PageText t;
            t.text = labels[k];
            t.rect = QRectF(left_ + kPad, y_ + 1, right_ - left_ - 2 * kPad, labelHeight);
            t.font = fi;
            t.align = alignCode(label.parts[k].align);
            t.band = band;
            t.row = rowSeq_;
            page_.texts.push_back(std::move(t));
        }
        y_ += labelHeight;
        ++rowSeq_;
    }
    const double top = y_;
    for (size_t i = 0; i < def_.columns.size(); ++i) {
        if (!def_.columns[i].total)
            continue;
        const ColumnInfo& c = info_.columns[i];
        page_.rules.push_back({QLineF(c.x + kPad, top + 1, c.x + c.width - kPad, top + 1), 0.5});
        PageText t;
        t.rect = QRectF(c.x + kPad, top + 2, c.width - 2 * kPad, h - 3);
        const bool shown = used[i] || def_.columns[i].totalZero;
        t.text = shown ? formatAmount(totals[i], c.format.isEmpty() ? QStringLiteral("#,##0.00") : c.format) : QString();
        t.raw = shown ? QVariant(totals[i].toDouble()) : QVariant();
        t.font = fi;
        t.align = 2;
        t.band = band;
        t.column = qint16(i);
        t.row = rowSeq_;
        page_.texts.push_back(std::move(t));
    }
    for (size_t k = 0; k < label.parts.size() && !ownLine; ++k) {
        PageText t;
        t.text = labels[k];
        t.rect = QRectF(left_ + kPad, top + 2, labelRight - left_ - 2 * kPad, h - 3);
        t.font = fi;
        t.align = alignCode(label.parts[k].align);
        t.band = band;
        t.row = rowSeq_;
        page_.texts.push_back(std::move(t));
    }
    y_ = top + h + 1;
}

void Layout::closeGroups(size_t fromLevel)
{
    for (size_t lvl = def_.groups.size(); lvl-- > fromLevel;) {
        const GroupDef& g = def_.groups[lvl];
        openLevels_ = lvl + 1;   // a footer carried to the next page still belongs to its group
        const bool hasTotals = std::any_of(def_.columns.begin(), def_.columns.end(), [](const ColumnDef& c) { return c.total; });
        if (lvl + 1 == def_.groups.size())
            for (size_t i = 0; i < def_.columns.size(); ++i)
                if (def_.columns[i].closing && groupUsed_[lvl][i]) {
                    for (size_t outer = 0; outer < lvl; ++outer) {
                        groupTotals_[outer][i] += groupTotals_[lvl][i];
                        groupUsed_[outer][i] = true;
                    }
                    reportTotals_[i] += groupTotals_[lvl][i];
                    reportUsed_[i] = true;
                }
        if (!g.footer.parts.empty() || hasTotals) {
            placeTotals(g.footer, Band::GroupFooter, groupTotals_[lvl], groupUsed_[lvl], &keys_[lvl]);
            y_ += 2;
        }
        if (g.footerBlock.isSet()) {
            ensureRoom(blockHeight(g.footerBlock) + 2);
            y_ += 2;
            placeBlock(g.footerBlock, Band::GroupFooter, &keys_[lvl], row_);
        }
        std::fill(groupTotals_[lvl].begin(), groupTotals_[lvl].end(), Amount{});
        std::fill(groupUsed_[lvl].begin(), groupUsed_[lvl].end(), false);
    }
    openLevels_ = std::min(openLevels_, fromLevel);
}

void Layout::openGroups(size_t fromLevel, const std::vector<QVariant>& keys)
{
    openingGroups_ = true;
    for (size_t lvl = fromLevel; lvl < def_.groups.size(); ++lvl) {
        const GroupDef& g = def_.groups[lvl];
        keys_[lvl] = keys[lvl];
        openLevels_ = lvl;   // its own header is still to come
        if (g.newPage && anyRow_ && pageOpen_ && y_ > bodyTop_ + 0.01) {
            endPage();
            startPage();
        }
        if (!g.header.parts.empty() || g.headerBlock.isSet()) {
            const double h = (g.header.parts.empty() ? 0 : lineHeightOf(g.header)) + blockHeight(g.headerBlock);
            ensureRoom(h + lh_);  // never leave a group title alone at the foot of a page
            y_ += 1;
            if (!g.header.parts.empty())
                placeLine(g.header, Band::GroupHeader, &keys_[lvl], &row_);
            placeBlock(g.headerBlock, Band::GroupHeader, &keys_[lvl], row_);
        }
        openLevels_ = lvl + 1;
        if (lvl + 1 == def_.groups.size() && def_.columnHeader == ReportDefinition::ColumnHeader::Group) {
            ensureRoom(3 * lhBold_ + lh_);
            placeColumnHeader();
        }
    }
    openingGroups_ = false;
}

QVariant Layout::valueOfTotal(const std::vector<QVariant>& fields, size_t column) const
{
    const FieldRef& f = def_.columns[column].totalField;
    for (size_t k = 0; k < def_.fields.size() && k < fields.size(); ++k)
        if (def_.fields[k].table.compare(f.table, Qt::CaseInsensitive) == 0
            && def_.fields[k].column.compare(f.column, Qt::CaseInsensitive) == 0)
            return fields[k];
    return QVariant();
}

void Layout::addRow(const std::vector<QVariant>& values, const std::vector<QVariant>& groupKeys,
                    const std::vector<QVariant>& fields, bool totalRow)
{
    // The first page shows the first row's fields.
    if (!anyRow_)
        row_ = fields;
    if (!pageOpen_)
        startPage();
    if (!def_.groups.empty()) {
        if (keys_.size() != def_.groups.size())
            keys_.resize(def_.groups.size());
        size_t changed = def_.groups.size();
        if (!anyRow_) {
            changed = 0;
        } else {
            for (size_t i = 0; i < def_.groups.size(); ++i) {
                if (!sameKey(keys_[i], i < groupKeys.size() ? groupKeys[i] : QVariant())) {
                    changed = i;
                    break;
                }
            }
        }
        if (changed < def_.groups.size()) {
            if (anyRow_)
                closeGroups(changed);
            row_ = fields;
            std::vector<QVariant> k(groupKeys);
            k.resize(def_.groups.size());
            openGroups(changed, k);
        }
    }
    anyRow_ = true;
    row_ = fields;
    ++info_.rowCount;

    // Cells, wrapped to their columns. A row of totals that the data brings itself reads as the
    // report's own totals: bold, its figures under a rule.
    const FontSpec& plain = totalRow ? bold_ : body_;
    const double rowLine = totalRow ? lhBold_ : lh_;
    const size_t n = def_.columns.size();
    std::vector<QStringList> cells(n);
    std::vector<quint8> align(n);
    std::vector<float> advance(n, -1);
    size_t lines = 1;
    for (size_t i = 0; i < n; ++i) {
        const ColumnDef& c = def_.columns[i];
        QVariant v = i < values.size() ? values[i] : QVariant();
        if (c.richText && v.typeId() == QMetaType::QString)
            v = plainText(v.toString());
        QString text = formatValue(v, c.format);
        if (c.blankZero) {
            bool ok = false;
            const Amount a = Amount::fromVariant(v, &ok);
            if (ok && a.units == 0)
                text.clear();
        }
        align[i] = (!c.alignGiven && isNumeric(v)) ? 2 : align_[i];
        const double avail = info_.columns[i].width - 2 * kPad;
        const FontSpec& cellFont = c.bold ? bold_ : plain;
        const double w = text.isEmpty() || text.contains('\n') ? -1 : m_.width(text, cellFont);
        advance[i] = float(w);
        if (!c.wrap || (w >= 0 && w <= avail))
            cells[i] = QStringList{text};
        else
            cells[i] = wrap(text, avail, cellFont, m_);
        lines = std::max<size_t>(lines, cells[i].size());
        if (c.total) {
            const QVariant tv = c.totalField.column.isEmpty() ? v : valueOfTotal(fields, i);
            bool ok = false;
            const Amount a = Amount::fromVariant(tv, &ok);
            if (ok && tv.isValid() && !tv.isNull()) {
                if (c.closing) {
                    // Only the innermost group holds the last value; it reaches the outer totals
                    // when that group closes.
                    if (groupTotals_.empty()) {
                        reportTotals_[i] = a;
                        reportUsed_[i] = true;
                    } else {
                        groupTotals_.back()[i] = a;
                        groupUsed_.back()[i] = true;
                    }
                } else {
                    for (size_t g = 0; g < groupTotals_.size(); ++g) {
                        groupTotals_[g][i] += a;
                        groupUsed_[g][i] = true;
                    }
                    reportTotals_[i] += a;
                    reportUsed_[i] = true;
                }
            }
        }
    }

    if (totalRow) {
        ensureRoom(double(lines) * rowLine + 3);
        y_ += 1;
        for (size_t i = 0; i < n; ++i) {
            const QVariant v = i < values.size() ? values[i] : QVariant();
            if (!isNumeric(v) && !(def_.columns[i].format.size() && !looksLikeDateMask(def_.columns[i].format)))
                continue;
            const ColumnInfo& c = info_.columns[i];
            page_.rules.push_back({QLineF(c.x + kPad, y_, c.x + c.width - kPad, y_), 0.5});
        }
        y_ += 1.5;
    }

    // A row taller than a page goes on in the next page, line by line.
    size_t first = 0;
    while (first < lines) {
        const double need = double(lines - first) * rowLine;
        ensureRoom(std::min(need, rowLine));
        size_t fit = size_t(std::max(1.0, std::floor((bottomLimit() - y_) / rowLine + 1e-6)));
        if (first == 0 && need <= bottomLimit() - bodyTop_ && need > bottomLimit() - y_) {
            endPage();
            startPage();
            fit = lines;
        }
        const size_t count = std::min(lines - first, fit);
        ++rowSeq_;
        for (size_t i = 0; i < n; ++i) {
            if (first >= size_t(cells[i].size()))
                continue;
            const ColumnInfo& c = info_.columns[i];
            PageText t;
            t.text = cells[i].mid(int(first), int(count)).join('\n');
            if (t.text.isEmpty())
                continue;
            t.rect = QRectF(c.x + kPad, y_, c.width - 2 * kPad, double(count) * rowLine);
            t.font = def_.columns[i].bold || totalRow ? 1 : 0;
            t.align = align[i];
            t.band = Band::Detail;
            t.column = qint16(i);
            t.row = rowSeq_;
            if (first == 0)
                t.raw = i < values.size() ? values[i] : QVariant();
            if (cells[i].size() == 1)
                t.advance = advance[i];
            page_.texts.push_back(std::move(t));
        }
        y_ += double(count) * rowLine;
        first += count;
        if (first < lines) {
            endPage();
            startPage();
        }
    }
}

double Layout::blockHeight(const Block& b) const { return b.height * kPointsPerMm; }

bool Layout::hasValue(const FieldRef& f, const std::vector<QVariant>& row) const
{
    const int at = fieldIndex_.value((f.table + '.' + f.column).toLower(), -1);
    if (at < 0 || size_t(at) >= row.size())
        return false;
    const QVariant& v = row[size_t(at)];
    if (v.isNull() || !v.isValid())
        return false;
    // A lone "." is what the document builders write for a text the document does not have.
    const QString t = v.toString().trimmed();
    return !t.isEmpty() && t != QLatin1String(".");
}

void Layout::placeBlock(const Block& b, Band band, const QVariant* groupValue, const std::vector<QVariant>& row)
{
    if (!b.isSet())
        return;
    const double top = y_;
    ++rowSeq_;
    for (const BlockItem& item : b.items) {
        if (!item.when.column.isEmpty() && !hasValue(item.when, row))
            continue;
        if (!item.unless.column.isEmpty() && hasValue(item.unless, row))
            continue;
        const QRectF r(left_ + item.x * kPointsPerMm, top + item.y * kPointsPerMm, item.w * kPointsPerMm,
                       item.h * kPointsPerMm);
        switch (item.kind) {
        case BlockItem::Kind::Box:
            page_.rules.push_back({QLineF(r.topLeft(), r.topRight()), item.stroke});
            page_.rules.push_back({QLineF(r.bottomLeft(), r.bottomRight()), item.stroke});
            page_.rules.push_back({QLineF(r.topLeft(), r.bottomLeft()), item.stroke});
            page_.rules.push_back({QLineF(r.topRight(), r.bottomRight()), item.stroke});
            break;
        case BlockItem::Kind::Line:
            page_.rules.push_back({QLineF(r.topLeft(), r.topLeft() + QPointF(r.width(), r.height())), item.stroke});
            break;
        case BlockItem::Kind::Image: {
            const int at = fieldIndex_.value((item.field.table + '.' + item.field.column).toLower(), -1);
            if (at < 0 || size_t(at) >= row.size())
                break;
            const QVariant& v = row[size_t(at)];
            if (v.isNull() || !v.isValid())
                break;
            const QByteArray data = v.toByteArray();
            if (data.isEmpty())
                break;
            page_.images.push_back({r, data});
            break;
        }
        case BlockItem::Kind::Text: {
            if (item.ifData) {
                std::vector<FieldRef> shown;
                collectTextFields(item.text, shown);
                if (std::none_of(shown.begin(), shown.end(), [&](const FieldRef& f) { return hasValue(f, row); }))
                    break;
            }
            PageText t;
            const FontSpec f{def_.fontFamily, item.size > 0 ? item.size : def_.fontSize, item.bold};
            t.font = fontIndex(f);
            const QString text = expand(item.text, groupValue, &row);
            if (text.isEmpty())
                break;
            const double w = text.contains('\n') ? -1 : m_.width(text, f);
            if (w >= 0 && w <= r.width() + 0.01) {
                t.text = text;
                t.advance = float(w);
            } else {
                t.text = wrap(text, r.width(), f, m_).join('\n');
            }
            t.rect = r;
            t.align = alignCode(item.align);
            t.band = band;
            t.row = rowSeq_;
            page_.texts.push_back(std::move(t));
            break;
        }
        }
    }
    y_ = top + blockHeight(b);
}

QString Layout::plainText(const QString& text)
{
    if (!text.startsWith(QLatin1String("{\\rtf")))
        return text;
    QString out;
    for (int i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == '{' || c == '}') {
            ++i;
        } else if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '{' || text[i + 1] == '}')) {
            out += text[i + 1];
            i += 2;
        } else if (c == '\\') {
            int j = i + 1;
            while (j < text.size() && text[j].isLetter())
                ++j;
            const QString word = text.mid(i + 1, j - i - 1);
            if (j < text.size() && (text[j] == '-' || text[j].isDigit())) {
                ++j;
                while (j < text.size() && text[j].isDigit())
                    ++j;
            }
            if (j < text.size() && text[j] == ' ')
                ++j;
            if (word == QLatin1String("par") || word == QLatin1String("line"))
                out += '\n';
            i = std::max(j, i + 1);
        } else if (c == '\r') {
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out.trimmed();
}

void Layout::finish()
{
    if (!pageOpen_)
        startPage();
    if (anyRow_)
        closeGroups(0);
    const bool hasTotals = std::any_of(def_.columns.begin(), def_.columns.end(), [](const ColumnDef& c) { return c.total; });
    if (anyRow_ && (def_.hasSummary || hasTotals)) {
        TextLine label = def_.summary;
        if (!def_.hasSummary)
            label.parts.push_back({Align::Left, QStringLiteral("Total general")});
        y_ += 2;
        placeTotals(label, Band::Summary, reportTotals_, reportUsed_, nullptr);
    }
    if (anyRow_ && def_.summaryBlock.isSet()) {
        ensureRoom(blockHeight(def_.summaryBlock));
        placeBlock(def_.summaryBlock, Band::Summary, nullptr, row_);
    }
    if (!anyRow_ && !def_.emptyText.isEmpty()) {
        TextLine l;
        l.parts.push_back({Align::Center, def_.emptyText});
        y_ += lh_;
        placeLine(l, Band::Empty, nullptr);
    }
    endPage();
}

} // namespace report
