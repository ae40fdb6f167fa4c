// The selection formula of a report (what a report file's "where" line and the dialogs give).
#include "FuzzSupport.h"

#include "platform/report/SelectionFormula.h"
#include "platform/vb/VbError.h"

namespace {

std::optional<QString> anyField(const QString& table, const QString& column)
{
    if (column.isEmpty())
        return std::nullopt;
    return report::quoteIdentifier(table) + QLatin1Char('.') + report::quoteIdentifier(column);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString formula = fuzzsupport::text(data, size);
    for (report::ConditionDialect dialect : {report::ConditionDialect::Crystal, report::ConditionDialect::Sql}) {
        try {
            report::translateSelection(formula, anyField, {}, dialect);
        } catch (const report::FormulaSyntaxError&) {
        } catch (const report::UnknownFieldError&) {
        } catch (const vb::VbError&) {
        }
    }
    report::tablesOfFormula(formula);
    return 0;
}
