#include "platform/ado/BatchInsert.h"
#include "platform/ado/Recordset.h"

#include <QStringList>

#include <utility>

namespace ado {

BatchInsert::BatchInsert(Connection connection, const QString& head, int columns, int rowsPerStatement)
    : connection_(std::move(connection)), head_(head), columns_(columns), rowsPerStatement_(rowsPerStatement)
{
    Q_ASSERT(columns_ > 0 && rowsPerStatement_ > 0);
    full_ = Statement(rowsPerStatement_);
}

void BatchInsert::Add(const QVariantList& row)
{
    Q_ASSERT(row.size() == columns_);
    values_ += row;
    if (++pending_ == rowsPerStatement_)
        Flush();
}

void BatchInsert::Flush()
{
    if (pending_ == 0)
        return;
    connection_.Execute(pending_ == rowsPerStatement_ ? full_ : Statement(pending_), values_);
    values_.clear();
    pending_ = 0;
}

QString BatchInsert::Statement(int rows) const
{
    QStringList marks(columns_, QStringLiteral("?"));
    const QString one = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    QString sql = head_ + QStringLiteral(" VALUES ");
    for (int i = 0; i < rows; ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + one;
    return sql;
}

} // namespace ado
