#include "platform/report/ReportEngine.h"

#include "platform/ado/SqlTokens.h"
#include "platform/report/SelectionFormula.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

#include <QDebug>
#include <QFileInfo>

namespace report {

namespace {

ReportLog& logHook()
{
    static ReportLog l;
    return l;
}

vb::VbError formulaError(const QString& report, const QString& what, const QString& text, int position, const QString& message)
{
    QString excerpt = text.trimmed();
    if (excerpt.size() > 160)
        excerpt = excerpt.left(157) + QStringLiteral("...");
    return vb::VbError(kErrFormula,
                       QStringLiteral("Error en %1 del reporte %2, posición %3: %4\n%5")
                           .arg(what, report)
                           .arg(position)
                           .arg(message, excerpt),
                       QStringLiteral("Reporte"));
}

vb::VbError unknownField(const QString& report, const QString& what, const UnknownFieldError& e)
{
    return vb::VbError(kErrFormula,
                       QStringLiteral("El reporte %1 no tiene el campo {%2} (%3, posición %4)")
                           .arg(report, e.field(), what)
                           .arg(e.position()),
                       QStringLiteral("Reporte"));
}

struct TableColumns {
    QString table;
    QStringList columns;
};

// Fields of the report's data source, matched without regard to case.
class Fields {
public:
    void add(const QString& table, const QStringList& columns, const QString& sqlTable)
    {
        tables_.push_back({table, columns});
        sqlNames_.push_back(sqlTable);
    }

    std::optional<QString> resolve(const QString& table, const QString& column) const
    {
        for (size_t i = 0; i < tables_.size(); ++i) {
            const TableColumns& t = tables_[i];
            if (!table.isEmpty() && t.table.compare(table, Qt::CaseInsensitive) != 0)
                continue;
            for (const QString& c : t.columns)
                if (c.compare(column, Qt::CaseInsensitive) == 0)
                    return quoteIdentifier(sqlNames_[i]) + '.' + quoteIdentifier(c);
        }
        return std::nullopt;
    }

private:
    std::vector<TableColumns> tables_;
    QStringList sqlNames_;
};

// The value of a typed parameter, read from the text the dialog passed.
QVariant parameterValue(const QueryParamDef& p, const QString& text, const QString& report)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant();
    bool ok = true;
    QVariant v;
    if (p.type == QLatin1String("date")) {
        QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
        if (!d.isValid())
            d = QDate::fromString(t.left(10), Qt::ISODate);
        ok = d.isValid();
        v = d;
    } else if (p.type == QLatin1String("integer")) {
        v = t.toLongLong(&ok);
    } else if (p.type == QLatin1String("number")) {
        v = QString(t).replace(',', '.').toDouble(&ok);
    } else {
        v = text;
    }
    if (!ok)
        throw vb::VbError(kErrFormula, QStringLiteral("El parámetro %1 del reporte %2 no es válido: \"%3\"").arg(p.name, report, t),
                          QStringLiteral("Reporte"));
    return v;
}

// The dialogs' WHERE texts join on with a leading AND; the statement gets the same shape back.
SqlFragment conditionParameter(const QueryParamDef& p, const QString& text, const QString& report)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1String("AND "), Qt::CaseInsensitive) || t.startsWith(QLatin1String("AND("), Qt::CaseInsensitive))
        t = t.mid(3);
    const FieldResolver cols = [&](const QString& table, const QString& column) -> std::optional<QString> {
        const QString name = table.isEmpty() ? column : table + '.' + column;
        for (const QString& c : p.columns)
            if (c.compare(name, Qt::CaseInsensitive) == 0)
                return c;
        return std::nullopt;
    };
    try {
        SqlFragment f = translateSelection(t, cols, {}, ConditionDialect::Sql);
        if (!f.isEmpty())
            f.sql = QStringLiteral(" AND ") + f.sql + ' ';
        return f;
    } catch (const FormulaSyntaxError& e) {
        throw formulaError(report, QStringLiteral("el parámetro ") + p.name, t, e.position(), e.message());
    } catch (const UnknownFieldError& e) {
        throw unknownField(report, QStringLiteral("parámetro ") + p.name, e);
    }
}

// Replaces the @NAME parameters of the query, in order. A name inside a literal, a quoted name
// or a comment is text.
SqlFragment bindQuery(const SourceDef& src, const std::vector<ParameterField>& given, const QString& report)
{
    SqlFragment out;
    for (const ado::SqlToken& t : ado::scanSql(src.sql).tokens) {
        const QueryParamDef* def = nullptr;
        if (t.kind == ado::SqlToken::Variable && !t.text.startsWith(QLatin1String("@@")))
            for (const QueryParamDef& p : src.params)
                if (p.name.compare(t.text, Qt::CaseInsensitive) == 0)
                    def = &p;
        if (!def) {
            out.sql += t.text;
            continue;
        }
        QString value = def->defaultValue;
        for (const ParameterField& g : given)
            if (g.name.compare(t.text, Qt::CaseInsensitive) == 0)
                value = g.value;
        if (def->type == QLatin1String("condition")) {
            const SqlFragment f = conditionParameter(*def, value, report);
            out.sql += f.sql;
            out.values += f.values;
        } else {
            out.sql += '?';
            out.values << parameterValue(*def, value, report);
        }
    }
    return out;
}

} // namespace

void setReportLog(ReportLog log) { logHook() = std::move(log); }

void reportLog(const QString& line)
{
    if (logHook())
        logHook()(line);
    else
        qWarning().noquote() << line;
}

BuiltStatement buildStatement(const ReportDefinition& def, const PrintRequest& request, const FormulaValues& formulas,
                              ReportDataSource& source)
{
    BuiltStatement st;
    const QString report = def.code;
    std::vector<ParameterField> params;
    for (const QString& p : request.parameters)
        if (auto pf = parseParameterField(p))
            params.push_back(*pf);

    Fields fields;
    QString from;
    QVariantList fromValues;
    if (def.source.kind == SourceDef::Kind::Query) {
        const SqlFragment q = bindQuery(def.source, params, report);
        from = QStringLiteral("(") + q.sql.trimmed() + QStringLiteral(") AS ") + quoteIdentifier(def.source.name);
        fromValues = q.values;
        fields.add(def.source.name, source.columns(q.sql.trimmed(), q.values), def.source.name);
    } else {
        from = quoteIdentifier(def.source.name);
        fields.add(def.source.name, source.columns(QStringLiteral("SELECT * FROM ") + quoteIdentifier(def.source.name), {}),
                   def.source.name);
        for (const JoinDef& j : def.source.joins) {
            from += QStringLiteral(" %1 JOIN %2 ON %3").arg(j.kind, quoteIdentifier(j.table), j.on);
            fields.add(j.table, source.columns(QStringLiteral("SELECT * FROM ") + quoteIdentifier(j.table), {}), j.table);
        }
    }
    const FieldResolver resolve = [&](const QString& t, const QString& c) { return fields.resolve(t, c); };
    const FormulaLookup lookup = [&](const QString& name) { return formulas.get(name); };

    auto fieldSql = [&](const QString& table, const QString& column, const QString& what) {
        const auto sql = fields.resolve(table, column);
        if (!sql) {
            const QString name = table.isEmpty() ? column : table + '.' + column;
            throw vb::VbError(kErrFormula, QStringLiteral("El reporte %1 no tiene el campo {%2} (%3)").arg(report, name, what),
                              QStringLiteral("Reporte"));
        }
        return *sql;
    };

    QStringList select;
    for (const ColumnDef& c : def.columns) {
        st.columnIndex.push_back(int(select.size()));
        select << fieldSql(c.table, c.column, QStringLiteral("columna del reporte"));
    }
    for (const ColumnDef& c : def.columns) {
        st.fallbackIndex.emplace_back();
        for (const FieldRef& f : c.fallbacks) {
            st.fallbackIndex.back().push_back(int(select.size()));
            select << fieldSql(f.table, f.column, QStringLiteral("columna del reporte"));
        }
    }
    for (const FieldRef& f : def.fields) {
        st.fieldIndex.push_back(int(select.size()));
        select << fieldSql(f.table, f.column, QStringLiteral("texto del reporte"));
    }
    // A field sorts once, where it first comes: a later mention changes nothing, and SQL Server
    // refuses a column named twice in ORDER BY.
    QStringList order;
    QStringList ordered;
    auto orderBy = [&](const QString& sql, bool descending) {
        if (ordered.contains(sql))
            return;
        ordered << sql;
        order << sql + (descending ? QStringLiteral(" DESC") : QString());
    };
    for (const GroupDef& g : def.groups) {
        const QString sql = fieldSql(g.table, g.column, QStringLiteral("grupo del reporte"));
        st.groupIndex.push_back(int(select.size()));
        select << sql;
        orderBy(sql, false);
    }

    if (def.totalRow.given) {
        st.totalRowIndex = int(select.size());
        select << fieldSql(def.totalRow.table, def.totalRow.column, QStringLiteral("fila de totales"));
    }

    QString where;
    QVariantList whereValues;
    auto addCondition = [&](const QString& formula, const QString& what) {
        try {
            const SqlFragment f = translateSelection(formula, resolve, lookup);
            if (f.isEmpty())
                return;
            where += (where.isEmpty() ? QString() : QStringLiteral(" AND ")) + f.sql;
            whereValues += f.values;
        } catch (const FormulaSyntaxError& e) {
            throw formulaError(report, what, formula, e.position(), e.message());
        } catch (const UnknownFieldError& e) {
            throw unknownField(report, what, e);
        }
    };
    addCondition(def.source.where, QStringLiteral("la condición del origen de datos"));
    addCondition(request.selection, QStringLiteral("la fórmula de selección"));

    QStringList sorts;
    for (const QString& s : request.sortFields)
        if (!s.trimmed().isEmpty())
            sorts << s;
    if (sorts.isEmpty())
        sorts = def.order;
    sorts += def.thenOrder;
    for (const QString& s : sorts) {
        std::optional<SortField> sf;
        try {
            sf = parseSortField(s);
        } catch (const FormulaSyntaxError& e) {
            throw formulaError(report, QStringLiteral("el orden"), s, e.position(), e.message());
        }
        if (!sf)
            continue;
        orderBy(fieldSql(sf->table, sf->column, QStringLiteral("orden")), sf->descending);
    }

    st.sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + from;
    if (!where.isEmpty())
        st.sql += QStringLiteral(" WHERE ") + where;
    if (!order.isEmpty())
        st.sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    st.values = fromValues + whereValues;
    return st;
}

ReportDefinition plainListingDefinition(const QString& reportName, const QString& table, const QStringList& columns,
                                        const FormulaValues& formulas)
{
    ReportDefinition d;
    d.code = reportName;
    d.title = reportName;
    d.source.kind = SourceDef::Kind::Table;
    d.source.name = table;
    d.page.landscape = columns.size() > 6;
    const double content = (d.page.landscape ? 297.0 : 210.0) - d.page.marginLeft - d.page.marginRight;
    const double width = std::clamp(content / std::max<qsizetype>(1, columns.size()), 12.0, 45.0);
    for (const QString& c : columns) {
        ColumnDef col;
        col.table = table;
        col.column = c;
        col.title = c;
        col.width = width;
        d.columns.push_back(col);
    }
    if (formulas.get(QStringLiteral("empresa"))) {
        TextLine l;
        l.bold = true;
        l.parts.push_back({Align::Center, QStringLiteral("{@empresa}")});
        d.titleLines.push_back(l);
    }
    TextLine t;
    t.bold = true;
    t.parts.push_back({Align::Center, QStringLiteral("%1 - %2").arg(reportName, table)});
    d.titleLines.push_back(t);
    TextLine h;
    h.parts.push_back({Align::Left, QStringLiteral("{date} {time}")});
    h.parts.push_back({Align::Right, QStringLiteral("Página {page} de {pages}")});
    d.headerLines.push_back(h);
    d.emptyText = QStringLiteral("No hay datos para listar");
    return d;
}

RunResult runReport(const PrintRequest& request, const QString& folder, TextMeasurer* measurer, ReportDataSource* given)
{
    RunResult result;
    const QString shownName = QFileInfo(QString(request.report).replace('\\', '/')).completeBaseName().isEmpty()
                                  ? request.report
                                  : QFileInfo(QString(request.report).replace('\\', '/')).completeBaseName();
    const QString file = findReportFile(folder, request.report);

    FormulaValues formulas;
    ReportDefinition def;
    std::unique_ptr<ReportDataSource> owned;
    auto dataSource = [&]() -> ReportDataSource& {
        if (given)
            return *given;
        if (!owned)
            owned = openDataSource(parseConnectString(request.connect));
        return *owned;
    };
    auto applyFormulas = [&]() {
        for (const auto& [name, value] : def.formulas)
            formulas.set(name, value);
        for (const QString& text : request.formulas)
            if (const auto a = parseFormulaAssignment(text); a && !a->name.isEmpty())
                formulas.set(a->name, a->value);
    };

    if (!file.isEmpty()) {
        def = loadReportDefinition(file);
        if (def.code.isEmpty())
            def.code = shownName;
        applyFormulas();
        result.reportFile = file;
    } else {
        // No report file: the operator still sees the data, as a plain listing of the table that
        // the selection (or the sort list) names.
        QStringList tables = tablesOfFormula(request.selection);
        for (const QString& s : request.sortFields)
            tables += tablesOfFormula(s);
        if (tables.isEmpty()) {
            reportLog(QStringLiteral("No se encontró el reporte %1 en %2").arg(shownName, folder));
            throw vb::VbError(kErrReportFile, QStringLiteral("No se encontró el reporte %1 en la carpeta de reportes").arg(shownName),
                              QStringLiteral("Reporte"));
        }
        reportLog(QStringLiteral("No se encontró el reporte %1 en %2; se imprime el listado de %3").arg(shownName, folder, tables[0]));
        const QStringList columns =
            dataSource().columns(QStringLiteral("SELECT * FROM ") + quoteIdentifier(tables[0]), {});
        def.code = shownName;
        for (const QString& text : request.formulas)
            if (const auto a = parseFormulaAssignment(text); a && !a->name.isEmpty())
                formulas.set(a->name, a->value);
        def = plainListingDefinition(shownName, tables[0], columns, formulas);
        result.plainListing = true;
    }

    const BuiltStatement st = buildStatement(def, request, formulas, dataSource());
    std::unique_ptr<TextMeasurer> ownMeasurer;
    if (!measurer) {
        ownMeasurer = makeFontMeasurer();
        measurer = ownMeasurer.get();
    }
    auto pages = std::make_unique<SavedReportWriter>();
    SavedReportWriter* out = pages.get();
    // The print's date and time come from the VB run time's clock, the one the program's dates
    // come from, so that a fixed clock fixes the "Emitido el" of the pages too.
    Layout layout(def, formulas, *measurer, [out](Page&& p) { out->addPage(p); }, vb::Now());
    auto cursor = dataSource().query(st.sql, st.values);
    std::vector<QVariant> values(st.columnIndex.size()), keys(st.groupIndex.size()), fields(st.fieldIndex.size());
    const auto empty = [](const QVariant& v) {
        return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
    };
    while (cursor->next()) {
        for (size_t i = 0; i < st.columnIndex.size(); ++i) {
            values[i] = cursor->value(st.columnIndex[i]);
            for (size_t k = 0; k < st.fallbackIndex[i].size() && empty(values[i]); ++k)
                values[i] = cursor->value(st.fallbackIndex[i][k]);
        }
        for (size_t i = 0; i < st.groupIndex.size(); ++i)
            keys[i] = cursor->value(st.groupIndex[i]);
        for (size_t i = 0; i < st.fieldIndex.size(); ++i)
            fields[i] = cursor->value(st.fieldIndex[i]);
        bool totalRow = false;
        if (st.totalRowIndex >= 0) {
            const QVariant marker = cursor->value(st.totalRowIndex);
            totalRow = !marker.isNull() && formatValue(marker, QString()).trimmed() == def.totalRow.value.trimmed();
        }
        layout.addRow(values, keys, fields, totalRow);
    }
    layout.finish();
    result.info = layout.info();
    out->close(result.info);
    result.pages = std::move(pages);
    return result;
}

} // namespace report
