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

ReportDefinition parseReportDefinition(const QString& text, const QString& name)
{
    ReportDefinition d;
    d.code = name;
    const QStringList lines = text.split('\n');
    bool inSql = false;
    for (int li = 0; li < lines.size(); ++li) {
        const int lineNo = li + 1;
        QString raw = lines[li];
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
        const std::vector<Tok> t = tokenize(trimmed, name, lineNo);
        const Tok& k = t[0];
        auto need = [&](size_t count, const char* what) {
            if (t.size() < count)
                fail(name, lineNo, QStringLiteral("falta %1").arg(QLatin1String(what)));
        };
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
                else fail(name, lineNo, QStringLiteral("tamaño de página desconocido \"%1\"").arg(t[i].text));
            }
        } else if (is(k, "margins")) {
            need(5, "los cuatro márgenes");
            d.page.marginLeft = number(t, 1, name, lineNo);
            d.page.marginTop = number(t, 2, name, lineNo);
            d.page.marginRight = number(t, 3, name, lineNo);
            d.page.marginBottom = number(t, 4, name, lineNo);
        } else if (is(k, "font")) {
            need(3, "la fuente y su tamaño");
            d.fontFamily = t[1].text;
            d.fontSize = number(t, 2, name, lineNo);
            if (d.fontSize < 4 || d.fontSize > 72)
                fail(name, lineNo, QStringLiteral("tamaño de letra fuera de rango"));
        } else if (is(k, "source")) {
            need(3, "el origen de datos");
            if (is(t[1], "table")) d.source.kind = SourceDef::Kind::Table;
            else if (is(t[1], "query")) d.source.kind = SourceDef::Kind::Query;
            else fail(name, lineNo, QStringLiteral("origen desconocido \"%1\" (table o query)").arg(t[1].text));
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
                fail(name, lineNo, QStringLiteral("se esperaba join [left] TABLA on CONDICIÓN"));
            j.table = t[i].text;
            j.on = restOfLine(trimmed, QStringLiteral(" on "));
            if (j.on.isEmpty())
                fail(name, lineNo, QStringLiteral("falta la condición del join"));
            d.source.joins.push_back(j);
        } else if (is(k, "where")) {
            d.source.where = restOfLine(trimmed, QStringLiteral("where"));
        } else if (is(k, "param")) {
            need(3, "el nombre y el tipo del parámetro");
            QueryParamDef p;
            p.name = t[1].text;
            if (!p.name.startsWith('@'))
                fail(name, lineNo, QStringLiteral("el parámetro \"%1\" debe empezar con @").arg(p.name));
            p.type = t[2].text.toLower();
            static const QStringList types = {"text", "integer", "number", "date", "condition"};
            if (!types.contains(p.type))
                fail(name, lineNo, QStringLiteral("tipo de parámetro desconocido \"%1\"").arg(t[2].text));
            for (size_t i = 3; i < t.size(); ++i) {
                if (is(t[i], "default") && i + 1 < t.size()) {
                    p.defaultValue = t[++i].text;
                } else if (is(t[i], "columns") && i + 1 < t.size()) {
                    for (const QString& c : t[++i].text.split(',', Qt::SkipEmptyParts))
                        p.columns << c.trimmed();
                } else {
                    fail(name, lineNo, QStringLiteral("palabra desconocida \"%1\"").arg(t[i].text));
                }
            }
            if (p.type == QLatin1String("condition") && p.columns.isEmpty())
                fail(name, lineNo, QStringLiteral("un parámetro condition debe nombrar sus columnas"));
            d.source.params.push_back(p);
        } else if (is(k, "sql")) {
            inSql = true;
        } else if (is(k, "formula")) {
            const auto a = parseFormulaAssignment(restOfLine(trimmed, QStringLiteral("formula")));
            if (!a || a->name.isEmpty())
                fail(name, lineNo, QStringLiteral("se esperaba formula nombre = valor"));
            d.formulas.emplace_back(a->name, a->value);
        } else if (is(k, "title")) {
            d.titleLines.push_back(lineSpec(t, 1, name, lineNo));
        } else if (is(k, "header")) {
            d.headerLines.push_back(lineSpec(t, 1, name, lineNo));
        } else if (is(k, "footer")) {
            d.footerLines.push_back(lineSpec(t, 1, name, lineNo));
        } else if (is(k, "summary")) {
            d.summary = lineSpec(t, 1, name, lineNo);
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
                    fail(name, lineNo, e.message());
                }
                d.thenOrder << t[i].text;
            }
        } else if (is(k, "column")) {
            need(2, "el campo");
            ColumnDef c;
            splitField(t[1].text, c.table, c.column, name, lineNo);
            c.title = c.column;
            for (size_t i = 2; i < t.size(); ++i) {
                if (is(t[i], "title") && i + 1 < t.size()) c.title = t[++i].text;
                else if (is(t[i], "width")) c.width = number(t, ++i, name, lineNo);
                else if (is(t[i], "align") && i + 1 < t.size()) {
                    ++i;
                    c.alignGiven = true;
                    if (is(t[i], "left")) c.align = Align::Left;
                    else if (is(t[i], "right")) c.align = Align::Right;
                    else if (is(t[i], "center")) c.align = Align::Center;
                    else fail(name, lineNo, QStringLiteral("alineación desconocida \"%1\"").arg(t[i].text));
                } else if (is(t[i], "format") && i + 1 < t.size()) c.format = t[++i].text;
                else if (is(t[i], "total")) c.total = true;
                else if (is(t[i], "nowrap")) c.wrap = false;
                else if (is(t[i], "bold")) c.bold = true;
                else fail(name, lineNo, QStringLiteral("palabra desconocida \"%1\"").arg(t[i].text));
            }
            if (c.width <= 0)
                fail(name, lineNo, QStringLiteral("el ancho de la columna debe ser mayor que cero"));
            d.columns.push_back(c);
        } else if (is(k, "group")) {
            need(2, "el campo");
            GroupDef g;
            splitField(t[1].text, g.table, g.column, name, lineNo);
            for (size_t i = 2; i < t.size(); ++i) {
                if (is(t[i], "newpage")) g.newPage = true;
                else fail(name, lineNo, QStringLiteral("palabra desconocida \"%1\"").arg(t[i].text));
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
                fail(name, lineNo, QStringLiteral("%1 sin group antes").arg(k.text));
            (is(k, "groupheader") ? d.groups.back().header : d.groups.back().footer) = lineSpec(t, 1, name, lineNo);
        } else {
            fail(name, lineNo, QStringLiteral("palabra desconocida \"%1\"").arg(k.text));
        }
    }
    if (inSql)
        fail(name, lines.size(), QStringLiteral("falta \"end\" al final del sql"));
    if (d.source.kind == SourceDef::Kind::None)
        fail(name, lines.size(), QStringLiteral("falta el origen de datos (source)"));
    if (d.source.kind == SourceDef::Kind::Query && d.source.sql.trimmed().isEmpty())
        fail(name, lines.size(), QStringLiteral("el origen query no tiene sql"));
    if (d.columns.empty())
        fail(name, lines.size(), QStringLiteral("el reporte no tiene columnas"));
    if (d.title.isEmpty())
        d.title = d.code;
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
    ReportDefinition d = parseReportDefinition(QString::fromUtf8(bytes), name);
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
