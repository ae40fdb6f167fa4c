// The translator from SQL Server's dialect to SQLite's: every statement of the program, of the
// look-up definitions and of the report files goes through it.
#include "FuzzSupport.h"

#include "platform/ado/TsqlTranslator.h"

namespace {

// A few columns of each kind, so that the rules that depend on types run too.
class Columns : public ado::ColumnTypes {
public:
    ado::SqlType columnType(const QString&, const QString& column) const override { return columnTypeInAnyTable(column); }
    ado::SqlType columnTypeInAnyTable(const QString& column) const override
    {
        const QString c = column.toUpper();
        if (c.contains(QLatin1String("FECHA")))
            return ado::SqlType::Date;
        if (c.contains(QLatin1String("IMPORTE")) || c.startsWith(QLatin1String("SALDO")))
            return ado::SqlType::Money;
        if (c == QLatin1String("ID") || c.contains(QLatin1String("PERIODO")) || c.contains(QLatin1String("NUMERO")))
            return ado::SqlType::Integer;
        if (c.contains(QLatin1String("CODIGO")) || c.contains(QLatin1String("CUENTA")) || c.contains(QLatin1String("DESCRIPCION")))
            return ado::SqlType::Text;
        return ado::SqlType::Unknown;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString sql = fuzzsupport::text(data, size);
    static const Columns columns;
    for (ado::DateOrder order : {ado::DateOrder::DayMonthYear, ado::DateOrder::MonthDayYear}) {
        const ado::SqlTranslation t = ado::TsqlTranslator(&columns, order).translate(sql);
        const int steps = int(t.steps.size());
        int parameters = 0;
        for (const ado::SqlStep& s : t.steps) {
            // Every jump lands on a step or just past the last one: the engine uses it as an index.
            if ((s.kind == ado::SqlStep::Kind::Jump || s.kind == ado::SqlStep::Kind::JumpUnless)
                && (s.target < 0 || s.target > steps))
                fuzzsupport::fail("a jump outside the steps:", t.text());
            if (s.firstParameter < 0 || s.parameterCount < 0 || s.firstParameter + s.parameterCount > t.parameterCount)
                fuzzsupport::fail("a step's markers outside the batch's:", t.text());
            parameters = std::max(parameters, s.firstParameter + s.parameterCount);
            // The unit separator is no divider of the translator's: it stays only where the text had it.
            if (s.sql.contains(QChar(0x1F)) && !sql.contains(QChar(0x1F)))
                fuzzsupport::fail("a unit separator the text did not hold:", t.text());
        }
        if (t.understood && parameters > t.parameterCount)
            fuzzsupport::fail("more markers than the batch counts:", t.text());
    }
    return 0;
}
