#pragma once

// The state behind Connection and Recordset, shared by the files of this folder.

#include "platform/ado/Engine.h"
#include "platform/ado/Faults.h"
#include "platform/ado/Recordset.h"

#include <QHash>

#include <deque>
#include <memory>
#include <vector>

namespace ado::detail {

struct RecordsetData;

struct ConnectionData {
    QString connectionString;
    long connectionTimeout = 15;
    long commandTimeout = 30;
    long cursorLocation = adUseServer;
    QString defaultDatabase;
    long isolationLevel = adXactReadCommitted;
    QString provider = QStringLiteral("MSDASQL");
    long state = adStateClosed;
    ado::Errors errors;

    std::unique_ptr<Engine> engine;
    OpenRequest request;
    std::deque<Fault> faults;
    int openFailures = 0;
    // Recordsets still reading their rows from the connection.
    std::vector<std::weak_ptr<RecordsetData>> streams;
    // The open transaction, numbered across every connection as it began (0 for none), and
    // whether the last failure ended one that was open (the server went away, the engine
    // rolled it back by itself).
    quint64 transactionId = 0;
    bool failureEndedTransaction = false;

    ~ConnectionData();

    void open(const QString& text);
    void close();
    void requireOpen(long number) const;

    // Runs a statement with the connection's error handling: the Errors collection is cleared
    // first; a fault or a provider failure fills it and raises its first error.
    ExecResult execute(const QString& sql, const QVariantList& parameters, int timeoutSeconds);
    ExecResult executeNative(const QString& sql, const QVariantList& parameters);
    [[noreturn]] void fail(const ProviderFailure& failure);
    void checkFault(bool commit = false);
    // After a statement: notes a transaction the statement began or ended.
    void followTransaction(int levelBefore);

    void registerStream(const std::shared_ptr<RecordsetData>& rs);
    // Reads into memory the rows still to come of the recordsets that read the given tables.
    void settleStreams(const QSet<QString>& writes, bool all);
};

struct RecordsetData {
    std::shared_ptr<ConnectionData> connection;
    long state = adStateClosed;
    long cursorType = adOpenForwardOnly;
    long lockType = adLockReadOnly;
    long cursorLocation = -1;   // not set: the connection's
    QString source;

    std::vector<ColumnInfo> columns;
    std::vector<Field> fieldObjects;
    ado::Fields fields{this};
    QHash<QString, int> exactNames;

    // Rows as they are read.
    std::unique_ptr<ResultCursor> stream;
    std::function<std::unique_ptr<ResultCursor>()> rerun;
    long streamIndex = 0;   // ordinal of the current streamed row

    // Rows in memory.
    bool inMemory = false;
    std::vector<QVariant> rows;
    std::vector<char> deleted;
    long rowCount = 0;
    long pos = -1;

    bool bof = true;
    bool eof = true;

    long editMode = adEditNone;
    std::vector<QVariant> edit;
    std::vector<char> changed;
    long addedFrom = -1;

    QString targetTable;

    void reset();
    void attach(ExecResult result, bool streamRows);
    void requireOpen() const;
    int indexOf(const QString& name) const;
    QVariant value(int column) const;
    QVariant currentValue(int column) const;   // of the stored row, ignoring an edit
    void setValue(int column, const QVariant& value);

    bool forwardOnly() const { return cursorType == adOpenForwardOnly; }
    bool countsRows() const;
    // The next streamed row; a row that fails ends the rows and raises the provider's error.
    bool streamNext();
    // After a failure while streaming: no rows, at the end.
    void abandonStream();
    // Reads the rest of the rows into memory; `all` also brings back rows already passed.
    void settle(bool all);
    long liveCount() const;
    void moveTo(long index, bool forward);
    void finishPendingEdit();
    QString whereForRow(QVariantList& parameters) const;
    // Finds the key and the identity of the table the recordset writes, where the rows did not say.
    void learnKeys();
    std::vector<int> keyColumns() const;
};

} // namespace ado::detail
