#pragma once

#include "platform/report/PageModel.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ValueFormat.h"

#include <QHash>

#include <functional>
#include <memory>

namespace report {

// Text measuring for the layout; the layout itself never touches a display.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual double width(const QString& text, const FontSpec& font) = 0;
    virtual double lineHeight(const FontSpec& font) = 0;
};

// Measures with the real fonts (QFontMetricsF); needs a QGuiApplication, no display.
std::unique_ptr<TextMeasurer> makeFontMeasurer();

// Every character half an em wide and lines 1.2 em high: predictable page breaks for tests.
class FixedMeasurer : public TextMeasurer {
public:
    double width(const QString& text, const FontSpec& f) override { return text.size() * f.size * 0.5; }
    double lineHeight(const FontSpec& f) override { return f.size * 1.2; }
};

// Formula values by name, compared without regard to case.
class FormulaValues {
public:
    void set(const QString& name, const QVariant& value) { values_[name.trimmed().toLower()] = value; }
    std::optional<QVariant> get(const QString& name) const
    {
        const auto it = values_.constFind(name.trimmed().toLower());
        if (it == values_.constEnd())
            return std::nullopt;
        return *it;
    }

private:
    QHash<QString, QVariant> values_;
};

// Lays a listing out on pages, one row at a time, handing every finished page to `sink`; nothing
// but the page being filled is kept, so the row count does not change the memory used.
class Layout {
public:
    using PageSink = std::function<void(Page&&)>;

    Layout(const ReportDefinition& def, const FormulaValues& formulas, TextMeasurer& measurer, PageSink sink,
           QDateTime printed = QDateTime::currentDateTime());

    // One detail row: the values of the report's columns, of its groups' fields, and of the
    // fields its texts and pictures show (ReportDefinition::fields, in that order); `totalRow` for
    // a row of totals the data brings itself (the file's `totalrow`).
    void addRow(const std::vector<QVariant>& columns, const std::vector<QVariant>& groupKeys,
                const std::vector<QVariant>& fields = {}, bool totalRow = false);
    // Closes the open groups, prints the totals and the last page.
    void finish();

    const DocumentInfo& info() const { return info_; }

    // Greedy word wrap within `width` points; long words are cut.
    static QStringList wrap(const QString& text, double width, const FontSpec& font, TextMeasurer& m);

    // The plain text of a rich-text fragment ("{\rtf1\ansi ... }"): control words and braces
    // dropped, paragraph marks as line breaks; any other text comes back as it is.
    static QString plainText(const QString& text);

private:
    struct Placed;
    // The value the total of column `column` adds when it totals another field of the row.
    QVariant valueOfTotal(const std::vector<QVariant>& fields, size_t column) const;
    // `row` holds the values of ReportDefinition::fields for {table.column} placeholders.
    QString expand(const QString& tpl, const QVariant* groupValue, const std::vector<QVariant>* row = nullptr) const;
    quint8 fontIndex(const FontSpec& f);
    double lineHeightOf(const TextLine& l);
    void startPage();
    void endPage();
    double bottomLimit() const;
    void ensureRoom(double height);
    void placeLine(const TextLine& l, Band band, const QVariant* groupValue, const std::vector<QVariant>* row = nullptr);
    double blockHeight(const Block& b) const;
    bool hasValue(const FieldRef& f, const std::vector<QVariant>& row) const;
    void placeBlock(const Block& b, Band band, const QVariant* groupValue, const std::vector<QVariant>& row);
    void placeColumnHeader();
    void placeTotals(const TextLine& label, Band band, const std::vector<Amount>& totals, const std::vector<bool>& used,
                     const QVariant* groupValue);
    void closeGroups(size_t fromLevel);
    void openGroups(size_t fromLevel, const std::vector<QVariant>& keys);
    double footerHeight();

    const ReportDefinition& def_;
    const FormulaValues& formulas_;
    TextMeasurer& m_;
    PageSink sink_;
    DocumentInfo info_;
    Page page_;
    bool pageOpen_ = false;
    double y_ = 0, bodyTop_ = 0;
    quint32 rowSeq_ = 0;
    FontSpec body_, bold_;
    double lh_ = 10, lhBold_ = 10;
    double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    double footerHeight_ = -1;
    std::vector<quint8> align_;     // per column
    std::vector<QVariant> keys_;    // current group values
    bool anyRow_ = false;
    std::vector<std::vector<Amount>> groupTotals_;
    std::vector<std::vector<bool>> groupUsed_;
    std::vector<Amount> reportTotals_;
    std::vector<bool> reportUsed_;
    QHash<QString, int> fieldIndex_;  // "table.column" in small letters -> place in the row's fields
    std::vector<QVariant> row_;       // the fields of the row last added
    std::vector<QVariant> pageRow_;   // the fields of the page's first row
    bool openingGroups_ = false;      // the last group's header places the column titles itself
    size_t openLevels_ = 0;           // the groups, outermost first, whose rows a new page goes on with
};

} // namespace report
