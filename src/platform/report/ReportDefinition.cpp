#include "platform/report/ReportDefinition.h"

#include "platform/report/RequestParts.h"
#include "platform/report/SelectionFormula.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace report {

namespace {

constexpr long kBadReportFile = 20504;

struct Tok {
    QString text;
    bool quoted = false;
    int end = 0;   // where the token ends in its line
};

[[noreturn]] void fail(const QString& name, int line, const QString& why)
{
    throw vb::VbError(kBadReportFile,
                      QStringLiteral("El reporte %1 no es válido (línea %2): %3").arg(name).arg(line).arg(why),
                      QStringLiteral("Reporte"));
}

std::vector<Tok> tokenize(const QString& line, const QString& name, int lineNo)
{
    std::vector<Tok> out;
    int i = 0;
    const int n = line.size();
    while (i < n) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        Tok t;
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            for (;;) {
                if (i >= n)
                    fail(name, lineNo, QStringLiteral("falta la comilla de cierre"));
                if (line[i] == '"') {
                    if (i + 1 < n && line[i + 1] == '"') {
                        t.text += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                t.text += line[i++];
            }
        } else if (line[i] == '{' || ((line[i] == '+' || line[i] == '-') && i + 1 < n && line[i + 1] == '{')) {
            const int close = line.indexOf('}', i);
            if (close < 0)
                fail(name, lineNo, QStringLiteral("falta la llave de cierre"));
            t.text = line.mid(i, close - i + 1);
            i = close + 1;
        } else {
            const int start = i;
            while (i < n && !line[i].isSpace())
                ++i;
            t.text = line.mid(start, i - start);
        }
        t.end = i;
        out.push_back(t);
    }
    return out;
}

bool is(const Tok& t, const char* w)
{
    return !t.quoted && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

double number(const std::vector<Tok>& t, size_t i, const QString& name, int line)
{
    if (i >= t.size())
        fail(name, line, QStringLiteral("falta un número"));
    bool ok = false;
    const double d = QString(t[i].text).replace(',', '.').toDouble(&ok);
    if (!ok || d < 0)
        fail(name, line, QStringLiteral("\"%1\" no es un número").arg(t[i].text));
    return d;
}

void splitField(const QString& braced, QString& table, QString& column, const QString& name, int line)
{
    if (!braced.startsWith('{') || !braced.endsWith('}'))
        fail(name, line, QStringLiteral("se esperaba un campo {tabla.columna} y se encontró \"%1\"").arg(braced));
    const QString inner = braced.mid(1, braced.size() - 2).trimmed();
    const int dot = inner.lastIndexOf('.');
    if (dot < 0) {
        column = inner;
    } else {
        table = inner.left(dot).trimmed();
        column = inner.mid(dot + 1).trimmed();
    }
    if (column.isEmpty())
        fail(name, line, QStringLiteral("campo sin nombre"));
}

TextLine lineSpec(const std::vector<Tok>& t, size_t from, const QString& name, int line)
{
    TextLine l;
    Align next = Align::Left;
    bool aligned = false;
    for (size_t i = from; i < t.size(); ++i) {
        if (t[i].quoted) {
            l.parts.push_back({aligned ? next : Align::Left, t[i].text});
            aligned = false;
        } else if (is(t[i], "left")) { next = Align::Left; aligned = true; }
        else if (is(t[i], "center")) { next = Align::Center; aligned = true; }
        else if (is(t[i], "right")) { next = Align::Right; aligned = true; }
        else if (is(t[i], "bold")) l.bold = true;
        else if (is(t[i], "size")) l.size = number(t, ++i, name, line);
        else fail(name, line, QStringLiteral("palabra desconocida \"%1\"").arg(t[i].text));
    }
    return l;
}

QString restOfLine(const QString& raw, const QString& keyword)
{
    const int at = raw.indexOf(keyword, 0, Qt::CaseInsensitive);
    return raw.mid(at + keyword.size()).trimmed();
}

} // namespace

namespace {

constexpr int kMaxIncludeDepth = 8;

bool isBuiltinPlaceholder(const QString& lower)
{
    return lower == QLatin1String("page") || lower == QLatin1String("pages") || lower == QLatin1String("date")
           || lower == QLatin1String("time") || lower == QLatin1String("report") || lower == QLatin1String("title")
           || lower == QLatin1String("value");
}

// The item of a block written on one line inside "block ... end".
BlockItem blockItem(const std::vector<Tok>& t, const QString& name, int line)
{
    BlockItem b;
    const Tok& k = t[0];
    size_t i = 1;
    if (is(k, "image")) {
        b.kind = BlockItem::Kind::Image;
        if (t.size() < 2)
            fail(name, line, QStringLiteral("falta el campo de la imagen"));
        splitField(t[1].text, b.field.table, b.field.column, name, line);
        i = 2;
    } else if (is(k, "text")) {
        b.kind = BlockItem::Kind::Text;
    } else if (is(k, "box")) {
        b.kind = BlockItem::Kind::Box;
    } else if (is(k, "line")) {
        b.kind = BlockItem::Kind::Line;
    } else {
        fail(name, line, QStringLiteral("palabra desconocida \"%1\" en el bloque (text, box, line, image)").arg(k.text));
    }
    if (t.size() < i + 4)
        fail(name, line, QStringLiteral("faltan la posición y el tamaño (x y ancho alto, en mm)"));
    const auto coordinate = [&](size_t at) {
        bool ok = false;
        const double d = QString(t[at].text).replace(',', '.').toDouble(&ok);
        if (!ok || t[at].quoted)
            fail(name, line, QStringLiteral("\"%1\" no es un número").arg(t[at].text));
        return d;
    };
    b.x = coordinate(i);
    b.y = coordinate(i + 1);
    b.w = coordinate(i + 2);
    b.h = coordinate(i + 3);
    if (b.kind != BlockItem::Kind::Line && (b.x < 0 || b.y < 0 || b.w < 0 || b.h < 0))
        fail(name, line, QStringLiteral("la posición y el tamaño no pueden ser negativos"));
    bool haveText = false;
    for (i += 4; i < t.size(); ++i) {
        if (t[i].quoted && b.kind == BlockItem::Kind::Text && !haveText) {
            b.text = t[i].text;
            haveText = true;
        } else if (is(t[i], "left")) b.align = Align::Left;
        else if (is(t[i], "center")) b.align = Align::Center;
        else if (is(t[i], "right")) b.align = Align::Right;
        else if (is(t[i], "bold")) b.bold = true;
        else if (is(t[i], "ifdata")) b.ifData = true;
        else if ((is(t[i], "when") || is(t[i], "unless")) && i + 1 < t.size()) {
            FieldRef& f = is(t[i], "when") ? b.when : b.unless;
            splitField(t[++i].text, f.table, f.column, name, line);
        }
        else if (is(t[i], "size")) b.size = number(t, ++i, name, line);
        else if (is(t[i], "width")) b.stroke = number(t, ++i, name, line);
        else fail(name, line, QStringLiteral("palabra desconocida \"%1\"").arg(t[i].text));
    }
    if (b.kind == BlockItem::Kind::Text && !haveText)
        fail(name, line, QStringLiteral("falta el texto"));
    return b;
}

struct Parser {
    ReportDefinition& d;
    const QString& name;
    QString folder;
    QStringList including;  // the fragments being read, to refuse a fragment that includes itself

    void lines(const QString& text, const QString& where, int depth, Block* into = nullptr);
    QString fragment(const Tok& named, const QString& shown, int lineNo, int depth);
};

// The text of a fragment named by an include line.
QString Parser::fragment(const Tok& named, const QString& shown, int lineNo, int depth)
{
    const QString fragment = named.text.trimmed();
    if (fragment.isEmpty() || fragment.contains('/') || fragment.contains('\\') || fragment.startsWith('.'))
        fail(shown, lineNo, QStringLiteral("la pieza \"%1\" debe ser un archivo de la carpeta del reporte").arg(fragment));
    if (depth >= kMaxIncludeDepth || including.contains(fragment, Qt::CaseInsensitive))
        fail(shown, lineNo, QStringLiteral("la pieza \"%1\" se incluye a sí misma").arg(fragment));
    QString file;
    if (!folder.isEmpty()) {
        const QDir dir(folder);
        if (QFileInfo(dir.filePath(fragment)).isFile())
            file = dir.filePath(fragment);
        else
            for (const QString& entry : dir.entryList(QDir::Files))
                if (entry.compare(fragment, Qt::CaseInsensitive) == 0)
                    file = dir.filePath(entry);
    }
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly))
        fail(shown, lineNo, QStringLiteral("no se encuentra la pieza \"%1\"").arg(fragment));
    return QString::fromUtf8(f.readAll());
}

void Parser::lines(const QString& text, const QString& where, int depth, Block* into)
{
    // Faults in a fragment name the fragment and its line.
    const QString shown = where.isEmpty() ? name : name + QStringLiteral(", pieza ") + where;
    const QStringList all = text.split('\n');
    bool inSql = false;
    // A fragment included inside a block holds fragments of that block only.
    Block* block = into;
    for (int li = 0; li < all.size(); ++li) {
        const int lineNo = li + 1;
        QString raw = all[li];
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (inSql) {
            if (raw.trimmed().compare(QLatin1String("end"), Qt::CaseInsensitive) == 0) {
                inSql = false;
                continue;
            }
            d.source.sql += raw + '\n';
            continue;
        }
        const QString trimmed = raw.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        const std::vector<Tok> t = tokenize(trimmed, shown, lineNo);
        const Tok& k = t[0];
        auto need = [&](size_t count, const char* what) {
            if (t.size() < count)
                fail(shown, lineNo, QStringLiteral("falta %1").arg(QLatin1String(what)));
        };
        if (is(k, "include")) {
            need(2, "el nombre de la pieza");
            const QString text = fragment(t[1], shown, lineNo, depth);
            including << t[1].text.trimmed();
            lines(text, t[1].text.trimmed(), depth + 1, block);
            including.removeLast();
            continue;
        }
        if (block) {
            if (is(k, "end") && t.size() == 1) {
                if (into)
                    fail(shown, lineNo, QStringLiteral("\"end\" en una pieza de bloque: el bloque termina donde se abrió"));
                block = nullptr;
            } else {
                block->items.push_back(blockItem(t, shown, lineNo));
            }
            continue;
        }
        if (is(k, "report")) {
            need(2, "el código");
            d.code = t[1].text;
        } else if (is(k, "caption")) {
            need(2, "el título");
            d.title = t[1].text;
        } else if (is(k, "page")) {
            for (size_t i = 1; i < t.size(); ++i) {
                if (is(t[i], "portrait")) d.page.landscape = false;
                else if (is(t[i], "landscape")) d.page.landscape = true;
                else if (is(t[i], "A4") || is(t[i], "Letter") || is(t[i], "Legal") || is(t[i], "A5")) d.page.size = t[i].text;
                else fail(shown, lineNo, QStringLiteral("tamaño de página desconocido \"%1\"").arg(t[i].text));
            }
        } else if (is(k, "margins")) {
            need(5, "los cuatro márgenes");
            d.page.marginLeft = number(t, 1, shown, lineNo);
            d.page.marginTop = number(t, 2, shown, lineNo);
            d.page.marginRight = number(t, 3, shown, lineNo);
            d.page.marginBottom = number(t, 4, shown, lineNo);
        } else if (is(k, "font")) {
            need(3, "la fuente y su tamaño");
            d.fontFamily = t[1].text;
            d.fontSize = number(t, 2, shown, lineNo);
            if (d.fontSize < 4 || d.fontSize > 72)
                fail(shown, lineNo, QStringLiteral("tamaño de letra fuera de rango"));
        } else if (is(k, "source")) {
            need(3, "el origen de datos");
            if (is(t[1], "table")) d.source.kind = SourceDef::Kind::Table;
            else if (is(t[1], "query")) d.source.kind = SourceDef::Kind::Query;
            else fail(shown, lineNo, QStringLiteral("origen desconocido \"%1\" (table o query)").arg(t[1].text));
            d.source.name = t[2].text;
        } else if (is(k, "join")) {
            JoinDef j;
            size_t i = 1;
            j.kind = QStringLiteral("INNER");
            if (i < t.size() && (is(t[i], "left") || is(t[i], "inner"))) {
                j.kind = t[i].text.toUpper();
                ++i;
            }
            if (i + 1 >= t.size() || !is(t[i + 1], "on"))
                fail(shown, lineNo, QStringLiteral("se esperaba join [left] TABLA on CONDICIÓN"));
            j.table = t[i].text;
            // What follows the word "on", whatever blanks stand around it.
            j.on = trimmed.mid(t[i + 1].end).trimmed();
            if (j.on.isEmpty())
                fail(shown, lineNo, QStringLiteral("falta la condición del join"));
            d.source.joins.push_back(j);
        } else if (is(k, "where")) {
            d.source.where = restOfLine(trimmed, QStringLiteral("where"));
        } else if (is(k, "param")) {
            need(3, "el nombre y el tipo del parámetro");
            QueryParamDef p;
            p.name = t[1].text;
            if (!p.name.startsWith('@'))
                fail(shown, lineNo, QStringLiteral("el parámetro \"%1\" debe empezar con @").arg(p.name));
            p.type = t[2].text.toLower();
            static const QStringList types = {"text", "integer", "number", "date", "condition"};
            if (!types.contains(p.type))
                fail(shown, lineNo, QStringLiteral("tipo de parámetro desconocido \"%1\"").arg(t[2].text));
            for (size_t i = 3; i < t.size(); ++i) {
                if (is(t[i], "default") && i + 1 < t.size()) {
                    p.defaultValue = t[++i].text;
                } else if (is(t[i], "columns") && i + 1 < t.size()) {
                    for (const QString& c : t[++i].text.split(',', Qt::SkipEmptyParts))
                        p.columns << c.trimmed();
                } else {
                    fail(shown, lineNo, QStringLiteral("palabra desconocida \"%1\"").arg(t[i].text));
                }
            }
            if (p.type == QLatin1String("condition") && p.columns.isEmpty())
                fail(shown, lineNo, QStringLiteral("un parámetro condition debe nombrar sus columnas"));
            d.source.params.push_back(p);
        } else if (is(k, "sql")) {
            inSql = true;
        } else if (is(k, "formula")) {
            const auto a = parseFormulaAssignment(restOfLine(trimmed, QStringLiteral("formula")));
            if (!a || a->name.isEmpty())
                fail(shown, lineNo, QStringLiteral("se esperaba formula nombre = valor"));
            d.formulas.emplace_back(a->name, a->value);
        } else if (is(k, "title")) {
            d.titleLines.push_back(lineSpec(t, 1, shown, lineNo));
        } else if (is(k, "header")) {
            d.headerLines.push_back(lineSpec(t, 1, shown, lineNo));
        } else if (is(k, "footer")) {
            d.footerLines.push_back(lineSpec(t, 1, shown, lineNo));
        } else if (is(k, "summary")) {
            d.summary = lineSpec(t, 1, shown, lineNo);
            d.hasSummary = true;
        } else if (is(k, "empty")) {
            need(2, "el texto");
            d.emptyText = t[1].text;
        } else if (is(k, "order")) {
            for (size_t i = 1; i < t.size(); ++i)
                d.order << t[i].text;
        } else if (is(k, "thenorder")) {
            need(2, "el campo");
            for (size_t i = 1; i < t.size(); ++i) {
                try {
                    (void)parseSortField(t[i].text);
                } catch (const FormulaSyntaxError& e) {
                    fail(shown, lineNo, e.message());
                }
                d.thenOrder << t[i].text;
            }
        } else if (is(k, "column")) {
            need(2, "el campo");
            ColumnDef c;
            splitField(t[1].text, c.table, c.column, shown, lineNo);
            c.title = c.column;
            for (size_t i = 2; i < t.size(); ++i) {
                if (is(t[i], "title") && i + 1 < t.size()) c.title = t[++i].text;
                else if (is(t[i], "width")) c.width = number(t, ++i, shown, lineNo);
                else if (is(t[i], "align") && i + 1 < t.size()) {
                    ++i;
                    c.alignGiven = true;
                    if (is(t[i], "left")) c.align = Align::Left;
                    else if (is(t[i], "right")) c.align = Align::Right;
                    else if (is(t[i], "center")) c.align = Align::Center;
                    else fail(shown, lineNo, QStringLiteral("alineación desconocida \"%1\"").arg(t[i].text));
                } else if (is(t[i], "format") && i + 1 < t.size()) c.format = t[++i].text;
                else if (is(t[i], "total")) {
                    c.total = true;
                    if (i + 1 < t.size() && !t[i + 1].quoted && t[i + 1].text.startsWith('{'))
                        splitField(t[++i].text, c.totalField.table, c.totalField.column, shown, lineNo);
                }
                else if (is(t[i], "zero")) c.total = c.totalZero = true;
                else if (is(t[i], "closing")) c.total = c.closing = true;
                else if (is(t[i], "nowrap")) c.wrap = false;
                else if (is(t[i], "bold")) c.bold = true;
                else if (is(t[i], "blankzero")) c.blankZero = true;
                else if (is(t[i], "richtext")) c.richText = true;
                else if (is(t[i], "ifempty") && i + 1 < t.size()) {
                    FieldRef f;
                    splitField(t[++i].text, f.table, f.column, shown, lineNo);
                    c.fallbacks.push_back(f);
                } else fail(shown, lineNo, QStringLiteral("palabra desconocida \"%1\"").arg(t[i].text));
            }
            if (c.width <= 0)
                fail(shown, lineNo, QStringLiteral("el ancho de la columna debe ser mayor que cero"));
            d.columns.push_back(c);
        } else if (is(k, "group")) {
            need(2, "el campo");
            GroupDef g;
            splitField(t[1].text, g.table, g.column, shown, lineNo);
            for (size_t i = 2; i < t.size(); ++i) {
                if (is(t[i], "newpage")) g.newPage = true;
                else if (is(t[i], "repeat")) g.repeat = true;
                else fail(shown, lineNo, QStringLiteral("palabra desconocida \"%1\"").arg(t[i].text));
            }
            d.groups.push_back(g);
        } else if (is(k, "totalrow")) {
            need(3, "el campo y su valor");
            splitField(t[1].text, d.totalRow.table, d.totalRow.column, name, lineNo);
            d.totalRow.value = t[2].text;
            d.totalRow.given = true;
            if (t.size() > 3)
                fail(name, lineNo, QStringLiteral("palabra desconocida \"%1\"").arg(t[3].text));
        } else if (is(k, "groupheader") || is(k, "groupfooter")) {
            if (d.groups.empty())
                fail(shown, lineNo, QStringLiteral("%1 sin group antes").arg(k.text));
            (is(k, "groupheader") ? d.groups.back().header : d.groups.back().footer) = lineSpec(t, 1, shown, lineNo);
        } else if (is(k, "columnheader")) {
            need(2, "dónde van los títulos de las columnas (page, group o none)");
            if (is(t[1], "page")) d.columnHeader = ReportDefinition::ColumnHeader::Page;
            else if (is(t[1], "group")) d.columnHeader = ReportDefinition::ColumnHeader::Group;
            else if (is(t[1], "none")) d.columnHeader = ReportDefinition::ColumnHeader::None;
            else fail(shown, lineNo, QStringLiteral("se esperaba page, group o none y se encontró \"%1\"").arg(t[1].text));
        } else if (is(k, "block")) {
            need(3, "la banda y la altura del bloque (block title|header|footer|groupheader|groupfooter|summary ALTO)");
            const Tok& band = t[1];
            if (is(band, "title")) block = &d.titleBlock;
            else if (is(band, "header")) block = &d.headerBlock;
            else if (is(band, "footer")) block = &d.footerBlock;
            else if (is(band, "summary")) block = &d.summaryBlock;
            else if (is(band, "groupheader") || is(band, "groupfooter")) {
                if (d.groups.empty())
                    fail(shown, lineNo, QStringLiteral("block %1 sin group antes").arg(band.text));
                block = is(band, "groupheader") ? &d.groups.back().headerBlock : &d.groups.back().footerBlock;
            } else {
                fail(shown, lineNo, QStringLiteral("banda desconocida \"%1\"").arg(band.text));
            }
            *block = Block{};
            block->height = number(t, 2, shown, lineNo);
            if (t.size() > 3)
                fail(shown, lineNo, QStringLiteral("palabra desconocida \"%1\"").arg(t[3].text));
        } else {
            fail(shown, lineNo, QStringLiteral("palabra desconocida \"%1\"").arg(k.text));
        }
    }
    if (inSql)
        fail(shown, all.size(), QStringLiteral("falta \"end\" al final del sql"));
    if (block && !into)
        fail(shown, all.size(), QStringLiteral("falta \"end\" al final del bloque"));
}

void collectLine(const TextLine& l, std::vector<FieldRef>& into)
{
    for (const LinePart& p : l.parts)
        collectTextFields(p.text, into);
}

void addField(const FieldRef& f, std::vector<FieldRef>& into)
{
    if (f.column.isEmpty())
        return;
    for (const FieldRef& k : into)
        if (k.table.compare(f.table, Qt::CaseInsensitive) == 0 && k.column.compare(f.column, Qt::CaseInsensitive) == 0)
            return;
    into.push_back(f);
}

void collectBlock(const Block& b, std::vector<FieldRef>& into, const QString& name)
{
    for (const BlockItem& i : b.items) {
        addField(i.when, into);
        addField(i.unless, into);
        if (i.kind == BlockItem::Kind::Text)
            collectTextFields(i.text, into);
        else if (i.kind == BlockItem::Kind::Image) {
            bool known = false;
            for (const FieldRef& f : into)
                known = known || (f.table.compare(i.field.table, Qt::CaseInsensitive) == 0
                                  && f.column.compare(i.field.column, Qt::CaseInsensitive) == 0);
            if (!known)
                into.push_back(i.field);
        }
        if (i.kind != BlockItem::Kind::Line && b.height > 0 && i.y > b.height + 0.01)
            fail(name, 0, QStringLiteral("una pieza del bloque empieza debajo de su alto (%1 mm)").arg(b.height));
    }
}

} // namespace

bool splitTextField(const QString& inside, FieldRef& field, QString& mask)
{
    const QString key = inside.trimmed();
    if (key.isEmpty() || key.startsWith('@') || isBuiltinPlaceholder(key.toLower()))
        return false;
    const int colon = key.indexOf(':');
    const QString name = (colon < 0 ? key : key.left(colon)).trimmed();
    const int dot = name.lastIndexOf('.');
    if (dot <= 0 || dot == name.size() - 1)
        return false;
    field.table = name.left(dot).trimmed();
    field.column = name.mid(dot + 1).trimmed();
    mask = colon < 0 ? QString() : key.mid(colon + 1);
    return !field.table.isEmpty() && !field.column.isEmpty();
}

void collectTextFields(const QString& text, std::vector<FieldRef>& into)
{
    for (int i = text.indexOf('{'); i >= 0; i = text.indexOf('{', i + 1)) {
        const int close = text.indexOf('}', i + 1);
        if (close < 0)
            return;
        FieldRef f;
        QString mask;
        if (!splitTextField(text.mid(i + 1, close - i - 1), f, mask))
            continue;
        bool known = false;
        for (const FieldRef& k : into)
            known = known || (k.table.compare(f.table, Qt::CaseInsensitive) == 0
                              && k.column.compare(f.column, Qt::CaseInsensitive) == 0);
        if (!known)
            into.push_back(f);
    }
}

ReportDefinition parseReportDefinition(const QString& text, const QString& name, const QString& folder)
{
    ReportDefinition d;
    d.code = name;
    Parser p{d, name, folder, {}};
    p.lines(text, QString(), 0);
    if (d.source.kind == SourceDef::Kind::None)
        fail(name, 0, QStringLiteral("falta el origen de datos (source)"));
    if (d.source.kind == SourceDef::Kind::Query && d.source.sql.trimmed().isEmpty())
        fail(name, 0, QStringLiteral("el origen query no tiene sql"));
    if (d.columns.empty())
        fail(name, 0, QStringLiteral("el reporte no tiene columnas"));
    if (d.title.isEmpty())
        d.title = d.code;
    for (const auto* lines : {&d.titleLines, &d.headerLines, &d.footerLines})
        for (const TextLine& l : *lines)
            collectLine(l, d.fields);
    collectLine(d.summary, d.fields);
    for (const GroupDef& g : d.groups) {
        collectLine(g.header, d.fields);
        collectLine(g.footer, d.fields);
        collectBlock(g.headerBlock, d.fields, name);
        collectBlock(g.footerBlock, d.fields, name);
    }
    for (const Block* b : {&d.titleBlock, &d.headerBlock, &d.footerBlock, &d.summaryBlock})
        collectBlock(*b, d.fields, name);
    for (const ColumnDef& c : d.columns)
        addField(c.totalField, d.fields);
    return d;
}

ReportDefinition loadReportDefinition(const QString& path)
{
    QFile f(path);
    const QString name = QFileInfo(path).completeBaseName();
    if (!f.open(QIODevice::ReadOnly))
        throw vb::VbError(kBadReportFile, QStringLiteral("No se puede leer el reporte %1 (%2)").arg(name, path),
                          QStringLiteral("Reporte"));
    const QByteArray bytes = f.readAll();
    ReportDefinition d = parseReportDefinition(QString::fromUtf8(bytes), name, QFileInfo(path).absolutePath());
    d.path = path;
    return d;
}

QString findReportFile(const QString& folder, const QString& nameOrPath)
{
    QString n = nameOrPath.trimmed();
    if (n.isEmpty())
        return {};
    n.replace('\\', '/');
    QString dir = folder;
    QString file = n;
    if (n.contains('/')) {
        const int slash = n.lastIndexOf('/');
        dir = n.left(slash);
        if (dir.isEmpty())
            dir = QStringLiteral("/");
        file = n.mid(slash + 1);
    }
    if (!file.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive))
        file += QStringLiteral(".rpt");
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    if (QFileInfo(d.filePath(file)).isFile())
        return d.filePath(file);
    for (const QString& entry : d.entryList(QDir::Files)) {
        if (entry.compare(file, Qt::CaseInsensitive) == 0)
            return d.filePath(entry);
    }
    return {};
}

} // namespace report
