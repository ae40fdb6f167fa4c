#pragma once

#include "platform/ado/Connection.h"

#include <QString>
#include <QVariantList>

namespace ado {

// Rows of a work table written a few statements of many rows each: the engines take one
// multi-row INSERT far faster than as many single ones. The rows go out when a statement is
// full and at Flush, which the owner calls once its last row is in (a fill that fails before
// then is rolled back by its transaction, so nothing is written on destruction).
class BatchInsert {
public:
    // `head`: "INSERT INTO <table> (<columns>)"; `columns` values make one row.
    BatchInsert(Connection connection, const QString& head, int columns, int rowsPerStatement);
    BatchInsert(const BatchInsert&) = delete;
    BatchInsert& operator=(const BatchInsert&) = delete;

    // One row, exactly `columns` values, bound as parameters.
    void Add(const QVariantList& row);
    // Writes the rows not yet written.
    void Flush();

private:
    QString Statement(int rows) const;

    Connection connection_;
    QString head_;
    int columns_;
    int rowsPerStatement_;
    QString full_;
    QVariantList values_;
    int pending_ = 0;
};

} // namespace ado
