#include "platform/ado/Recordset.h"

#include "platform/ado/Command.h"
#include "platform/ado/Internals.h"
#include "platform/ado/SqlTokens.h"

#include <QRegularExpression>

#include <algorithm>

namespace ado {

namespace {

const QString kRecordsetSource = QStringLiteral("ADODB.Recordset");
const QString kFieldSource = QStringLiteral("ADODB.Field");
const QString kFieldsSource = QStringLiteral("ADODB.Fields");
constexpr long kDeletedRow = -2147217885;   // 0x80040E23

// "MA_CUENTAS", "dbo.MA_CUENTAS", "[MA_CASH-FLOW]": a source that names a whole table.
bool isTableName(const QString& source)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\[[^\\]]+\\]|[\\w#$]+)(\\.(\\[[^\\]]+\\]|[\\w#$]+))*\\s*$"),
        QRegularExpression::UseUnicodePropertiesOption);
    return re.match(source).hasMatch();
}

// The one table a SELECT reads, when it reads one only (no join, no list of tables).
QString singleTable(const QString& sql)
{
    const SqlScan scan = scanSql(sql);
    if (!scan.complete)
        return {};
    std::vector<const SqlToken*> words;   // the significant tokens
    for (const SqlToken& t : scan.tokens)
        if (t.significant())
            words.push_back(&t);
    auto isName = [&](size_t k) {
        return k < words.size() && (words[k]->kind == SqlToken::Word || words[k]->kind == SqlToken::QuotedName);
    };
    size_t from = 0;
    while (from < words.size() && !(words[from]->depth == 0 && words[from]->isWord(QLatin1String("FROM"))))
        ++from;
    if (!isName(from + 1))
        return {};
    size_t k = from + 1;
    QString table = words[k]->name();
    while (k + 2 < words.size() && words[k + 1]->isOperator(QLatin1String(".")) && isName(k + 2)) {
        k += 2;
        table = words[k]->name();
    }
    static const QStringList ends = {QStringLiteral("WHERE"), QStringLiteral("ORDER"), QStringLiteral("GROUP"),
                                     QStringLiteral("HAVING"), QStringLiteral("UNION"), QStringLiteral("LIMIT")};
    for (++k; k < words.size(); ++k) {
        const SqlToken& w = *words[k];
        if (w.depth != 0)
            continue;
        if (w.kind == SqlToken::Word && ends.contains(w.up))
            break;
        if (w.isOperator(QLatin1String(",")) || w.isWord(QLatin1String("JOIN")))
            return {};
    }
    return table;
}

} // namespace

void storeEdit(detail::RecordsetData& d);

// The row must be found, and be the only one found, before it is written: a table without a key
// can hold rows that look the same, and a view's trigger reports no count of its own.
void requireSingleRow(detail::RecordsetData& d, const QString& table, const QString& where, const QVariantList& keys,
                      bool deleting)
{
    detail::ExecResult r = d.connection->executeNative(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), keys);
    long found = 0;
    if (r.rows && r.rows->next())
        found = long(r.rows->value(0).toLongLong());
    if (found == 1)
        return;
    if (found == 0)
        raise(hresult::RowNotFoundForUpdate, kRecordsetSource);
    raise(hresult::RowNotFoundForUpdate, kRecordsetSource,
          deleting ? QStringLiteral("La eliminación quitaría varias filas iguales; no se hizo.")
                   : QStringLiteral("La actualización cambiaría varias filas iguales; no se guardó."));
}

namespace detail {

void RecordsetData::reset()
{
    stream.reset();
    rerun = {};
    streamIndex = 0;
    rows.clear();
    deleted.clear();
    rowCount = 0;
    pos = -1;
    inMemory = false;
    columns.clear();
    fieldObjects.clear();
    exactNames.clear();
    state = adStateClosed;
    bof = eof = true;
    editMode = adEditNone;
    edit.clear();
    changed.clear();
    addedFrom = -1;
    targetTable.clear();
}

void RecordsetData::attach(ExecResult result, bool streamRows)
{
    ResultCursor& cursor = *result.rows;
    auto takeColumns = [this](const std::vector<ColumnInfo>& cols) {
        columns = cols;
        fieldObjects.clear();
        exactNames.clear();
        fieldObjects.reserve(columns.size());
        for (size_t i = 0; i < columns.size(); ++i) {
            fieldObjects.emplace_back(this, int(i));
            if (!exactNames.contains(columns[i].name))
                exactNames.insert(columns[i].name, int(i));
        }
    };
    state = adStateOpen;
    editMode = adEditNone;
    if (streamRows && !cursor.inMemory()) {
        stream = std::move(result.rows);
        rerun = std::move(result.rerun);
        streamIndex = 0;
        inMemory = false;
        const bool any = streamNext();
        takeColumns(stream->columns);   // after the first row: types of expressions are known then
        bof = eof = !any;
        if (!any) {
            stream.reset();
            rerun = {};
            inMemory = true;
            rowCount = 0;
            pos = 0;
        }
        return;
    }
    std::unique_ptr<MemoryCursor> owned;
    MemoryCursor* mem = nullptr;
    if (cursor.inMemory()) {
        mem = static_cast<MemoryCursor*>(&cursor);
    } else {
        owned = readAll(cursor, false);
        mem = owned.get();
    }
    takeColumns(mem->columns);
    rows = std::move(mem->data);
    rowCount = columns.empty() ? 0 : long(rows.size() / columns.size());
    deleted.assign(size_t(rowCount), 0);
    inMemory = true;
    pos = 0;
    bof = eof = rowCount == 0;
}

void RecordsetData::requireOpen() const
{
    if (state != adStateOpen)
        raise(adErrObjectClosed, kRecordsetSource);
}

int RecordsetData::indexOf(const QString& name) const
{
    const auto it = exactNames.constFind(name);
    if (it != exactNames.constEnd())
        return *it;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QVariant RecordsetData::currentValue(int column) const
{
    if (bof || eof)
        raise(adErrNoCurrentRecord, kFieldSource);
    if (stream)
        return stream->value(column);
    if (deleted[size_t(pos)])
        raise(kDeletedRow, kFieldSource, QStringLiteral("El identificador de fila hace referencia a una fila eliminada."));
    return rows[size_t(pos) * columns.size() + size_t(column)];
}

QVariant RecordsetData::value(int column) const
{
    requireOpen();
    if (editMode != adEditNone)
        return edit[size_t(column)];
    return currentValue(column);
}

void RecordsetData::setValue(int column, const QVariant& v)
{
    requireOpen();
    if (lockType == adLockReadOnly)
        raise(adErrFeatureNotAvailable, kFieldSource);
    if (editMode == adEditNone) {
        if (stream)
            settle(true);
        const size_t n = columns.size();
        edit.resize(n);
        for (size_t i = 0; i < n; ++i)
            edit[i] = currentValue(int(i));
        changed.assign(n, 0);
        editMode = adEditInProgress;
    }
    const auto converted = valueForColumn(v, columns[size_t(column)]);
    if (!converted)
        raise(hresult::ErrorsOccurred, kFieldSource);
    edit[size_t(column)] = *converted;
    changed[size_t(column)] = 1;
}

bool RecordsetData::countsRows() const
{
    const long location = cursorLocation > 0 ? cursorLocation : (connection ? connection->cursorLocation : adUseServer);
    if (location == adUseClient)
        return true;
    return cursorType == adOpenStatic || cursorType == adOpenKeyset;
}

long RecordsetData::liveCount() const
{
    long n = 0;
    for (char d : deleted)
        n += d ? 0 : 1;
    return n;
}

bool RecordsetData::streamNext()
{
    try {
        return stream->next();
    } catch (const ProviderFailure& f) {
        abandonStream();
        connection->fail(f);
    }
}

void RecordsetData::abandonStream()
{
    stream.reset();
    rerun = {};
    rows.clear();
    deleted.clear();
    rowCount = 0;
    inMemory = true;
    pos = 0;
    bof = eof = true;
}

void RecordsetData::settle(bool all)
{
    if (!stream)
        return;
    const long index = streamIndex;
    const bool atEnd = eof;
    std::unique_ptr<MemoryCursor> mem;
    bool whole = false;
    if (all && index > 0 && rerun) {
        try {
            auto fresh = rerun();
            mem = readAll(*fresh, false);
            whole = true;
        } catch (...) {
            mem.reset();   // the rows from here on are still there
        }
    }
    if (!mem) {
        try {
            mem = readAll(*stream, !atEnd);
        } catch (const ProviderFailure& f) {
            abandonStream();
            connection->fail(f);
        }
    }
    rows = std::move(mem->data);
    rowCount = columns.empty() ? 0 : long(rows.size() / columns.size());
    deleted.assign(size_t(rowCount), 0);
    stream.reset();
    rerun = {};
    inMemory = true;
    if (atEnd)
        pos = rowCount;
    else
        pos = whole ? std::min(index, rowCount) : 0;
    bof = rowCount == 0;
    eof = rowCount == 0 || pos >= rowCount;
}

void RecordsetData::moveTo(long index, bool forward)
{
    while (index >= 0 && index < rowCount && deleted[size_t(index)])
        index += forward ? 1 : -1;
    pos = index;
    if (rowCount == 0 || liveCount() == 0) {
        bof = eof = true;
        pos = 0;
        return;
    }
    bof = pos < 0;
    eof = pos >= rowCount;
}

void RecordsetData::finishPendingEdit()
{
    // Moving away from a row being edited or added stores it, as ADO does.
    if (editMode == adEditInProgress || editMode == adEditAdd)
        storeEdit(*this);
}

void RecordsetData::learnKeys()
{
    if (targetTable.isEmpty() || lockType == adLockReadOnly || !connection || !connection->engine)
        return;
    Engine& engine = *connection->engine;
    const bool anyKey = std::any_of(columns.begin(), columns.end(), [](const ColumnInfo& c) { return c.keyColumn; });
    if (!anyKey) {
        const QStringList keys = engine.primaryKey(targetTable);
        for (ColumnInfo& c : columns)
            if (keys.contains(c.name, Qt::CaseInsensitive))
                c.keyColumn = true;
    }
    const bool anyIdentity = std::any_of(columns.begin(), columns.end(), [](const ColumnInfo& c) { return c.identity; });
    if (anyIdentity || !engine.integerKeyIsIdentity())
        return;
    int keyCount = 0;
    ColumnInfo* key = nullptr;
    for (ColumnInfo& c : columns)
        if (c.keyColumn) {
            ++keyCount;
            key = &c;
        }
    if (keyCount == 1 && (key->kind == ValueKind::Int32 || key->kind == ValueKind::Int64))
        key->identity = true;
}

std::vector<int> RecordsetData::keyColumns() const
{
    std::vector<int> keys;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].keyColumn)
            keys.push_back(int(i));
    return keys;
}

QString RecordsetData::whereForRow(QVariantList& parameters) const
{
    Engine& engine = *connection->engine;
    std::vector<int> cols = keyColumns();
    if (cols.empty())
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].kind != ValueKind::Blob)
                cols.push_back(int(i));
    QStringList terms;
    for (int c : cols) {
        const ColumnInfo& col = columns[size_t(c)];
        const QString name = engine.quoteIdentifier(
            !col.baseColumn.isEmpty() && col.baseTable.compare(targetTable, Qt::CaseInsensitive) == 0 ? col.baseColumn : col.name);
        const QVariant original = rows[size_t(pos) * columns.size() + size_t(c)];
        if (original.isNull()) {
            terms << name + QStringLiteral(" IS NULL");
        } else if (col.kind == ValueKind::Rounded) {
            terms << engine.equalsAtScale(name, col.roundTo);
            parameters << original;
        } else {
            terms << name + QStringLiteral(" = ?");
            parameters << original;
        }
    }
    return terms.join(QStringLiteral(" AND "));
}

} // namespace detail

void storeEdit(detail::RecordsetData& d)
{
    if (d.editMode == adEditNone)
        return;
    if (!d.connection || d.connection->state != adStateOpen)
        raise(adErrInvalidConnection, kRecordsetSource);
    if (d.targetTable.isEmpty())
        raise(hresult::UnspecifiedError, kRecordsetSource,
              QStringLiteral("No hay suficiente información sobre la tabla base para actualizar la fila."));
    detail::Engine& engine = *d.connection->engine;
    auto columnName = [&](size_t i) {
        const detail::ColumnInfo& c = d.columns[i];
        return engine.quoteIdentifier(!c.baseColumn.isEmpty() && c.baseTable.compare(d.targetTable, Qt::CaseInsensitive) == 0
                                          ? c.baseColumn
                                          : c.name);
    };
    const QString table = engine.quoteIdentifier(d.targetTable);
    const size_t n = d.columns.size();

    if (d.editMode == adEditAdd) {
        QStringList names, marks;
        QVariantList values;
        for (size_t i = 0; i < n; ++i)
            if (d.changed[i]) {
                names << columnName(i);
                marks << QStringLiteral("?");
                values << d.edit[i];
            }
        const QString sql = names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        d.connection->executeNative(sql, values);
        for (size_t i = 0; i < n; ++i)
            if (d.columns[i].identity && !d.changed[i]) {
                const QVariant id = engine.lastIdentity();
                d.edit[i] = detail::convertValue(id, d.columns[i]);
            }
        for (size_t i = 0; i < n; ++i)
            d.rows.push_back(d.edit[i]);
        d.deleted.push_back(0);
        ++d.rowCount;
        d.pos = d.rowCount - 1;
        d.bof = d.eof = false;
        d.editMode = adEditNone;
        d.edit.clear();
        return;
    }

    QStringList sets;
    QVariantList values;
    for (size_t i = 0; i < n; ++i)
        if (d.changed[i]) {
            sets << columnName(i) + QStringLiteral(" = ?");
            values << d.edit[i];
        }
    if (sets.isEmpty()) {
        d.editMode = adEditNone;
        return;
    }
    QVariantList keys;
    const QString where = d.whereForRow(keys);
    requireSingleRow(d, table, where, keys, false);
    d.connection->executeNative(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), where),
                                values + keys);
    for (size_t i = 0; i < n; ++i)
        d.rows[size_t(d.pos) * n + i] = d.edit[i];
    d.editMode = adEditNone;
    d.edit.clear();
}

// ---------------------------------------------------------------------------------------------

QString Field::Name() const { return owner_->columns[size_t(index_)].name; }
QVariant Field::Value() const { return owner_->value(index_); }
void Field::setValue(const QVariant& value) { owner_->setValue(index_, value); }
long Field::Type() const { return owner_->columns[size_t(index_)].type; }
long Field::DefinedSize() const { return owner_->columns[size_t(index_)].definedSize; }
int Field::Precision() const { return owner_->columns[size_t(index_)].precision; }
int Field::NumericScale() const { return owner_->columns[size_t(index_)].scale; }

QVariant Field::OriginalValue() const
{
    owner_->requireOpen();
    if (owner_->editMode == adEditAdd)
        return detail::nullValue(owner_->columns[size_t(index_)]);
    return owner_->currentValue(index_);
}

long Field::ActualSize() const
{
    const QVariant v = Value();
    if (v.isNull() || !v.isValid())
        return 0;
    const long type = Type();
    switch (type) {
    case adChar:
    case adVarChar:
    case adLongVarChar:
        return long(v.toString().size());
    case adWChar:
    case adVarWChar:
    case adLongVarWChar:
    case adBSTR:
        return long(v.toString().size()) * 2;
    case adBinary:
    case adVarBinary:
    case adLongVarBinary:
        return long(v.toByteArray().size());
    default:
        return DefinedSize();
    }
}

long Fields::Count() const
{
    owner_->requireOpen();
    return long(owner_->columns.size());
}

Field& Fields::Item(long index)
{
    owner_->requireOpen();
    if (index < 0 || index >= long(owner_->fieldObjects.size()))
        raise(adErrItemNotFound, kFieldsSource);
    return owner_->fieldObjects[size_t(index)];
}

Field& Fields::Item(const QString& name)
{
    owner_->requireOpen();
    const int i = owner_->indexOf(name);
    if (i < 0)
        raise(adErrItemNotFound, kFieldsSource);
    return owner_->fieldObjects[size_t(i)];
}

// ---------------------------------------------------------------------------------------------

Recordset::Recordset() : d_(std::make_shared<detail::RecordsetData>()) {}

Recordset::Recordset(std::shared_ptr<detail::RecordsetData> data) : d_(std::move(data)) {}

void Recordset::Open(const QString& source, const Connection& activeConnection, long cursorType, long lockType, long options)
{
    if (d_->state == adStateOpen)
        raise(adErrObjectOpen, kRecordsetSource);
    const auto& conn = activeConnection.data();
    if (!conn || conn->state != adStateOpen)
        raise(adErrInvalidConnection, kRecordsetSource);
    d_->connection = conn;

    const long location = d_->cursorLocation > 0 ? d_->cursorLocation : conn->cursorLocation;
    long ct = cursorType == adOpenUnspecified ? d_->cursorType : cursorType;
    long lt = lockType == adLockUnspecified ? d_->lockType : lockType;
    if (ct < adOpenForwardOnly || ct > adOpenStatic)
        ct = adOpenForwardOnly;
    if (lt < adLockReadOnly || lt > adLockBatchOptimistic)
        lt = adLockReadOnly;
    if (location == adUseClient)
        ct = adOpenStatic;   // a client cursor is always static

    const long type = options == adCmdUnspecified ? adCmdUnspecified : (options & 0x30F);
    QString sql = source;
    if (type == adCmdTable || type == adCmdTableDirect
        || ((type == adCmdUnspecified || type == adCmdUnknown) && isTableName(source)))
        sql = QStringLiteral("SELECT * FROM ") + source.trimmed();
    else if (type == adCmdStoredProc)
        sql = QStringLiteral("EXEC ") + source.trimmed();

    detail::ExecResult result = conn->execute(sql, QVariantList(), int(conn->commandTimeout));
    d_->reset();
    d_->connection = conn;
    d_->cursorType = ct;
    d_->lockType = lt;
    d_->source = source;
    if (!result.rows)
        return;   // a statement without rows leaves the recordset closed
    const bool streamRows = lt == adLockReadOnly && (location == adUseClient || ct == adOpenForwardOnly);
    d_->attach(std::move(result), streamRows);
    d_->targetTable = singleTable(sql);
    d_->learnKeys();
    if (d_->stream)
        conn->registerStream(d_);
}

void Recordset::Open(const QString& source, const QString& connectionString, long cursorType, long lockType, long options)
{
    if (d_->state == adStateOpen)
        raise(adErrObjectOpen, kRecordsetSource);
    Connection own;
    own.Open(connectionString);
    Open(source, own, cursorType, lockType, options);
}

void Recordset::Open(const QString& source, long cursorType, long lockType, long options)
{
    if (!d_->connection)
        raise(adErrInvalidConnection, kRecordsetSource);
    Open(source, Connection(d_->connection), cursorType, lockType, options);
}

void Recordset::Open(Command& command, long cursorType, long lockType)
{
    if (d_->state == adStateOpen)
        raise(adErrObjectOpen, kRecordsetSource);
    const Connection conn = command.ActiveConnection();
    if (!conn.data() || conn.State() != adStateOpen)
        raise(adErrInvalidConnection, kRecordsetSource);
    const long location = d_->cursorLocation > 0 ? d_->cursorLocation : conn.data()->cursorLocation;
    long ct = cursorType == adOpenUnspecified ? d_->cursorType : cursorType;
    const long lt = lockType == adLockUnspecified ? d_->lockType : lockType;
    if (location == adUseClient)
        ct = adOpenStatic;
    detail::ExecResult result =
        conn.data()->execute(command.CommandText(), command.Parameters().boundValues(), int(command.CommandTimeout()));
    d_->reset();
    d_->connection = conn.data();
    d_->cursorType = ct;
    d_->lockType = lt;
    d_->source = command.CommandText();
    if (!result.rows)
        return;
    d_->attach(std::move(result), lt == adLockReadOnly && (location == adUseClient || ct == adOpenForwardOnly));
    d_->targetTable = singleTable(command.CommandText());
    d_->learnKeys();
    if (d_->stream)
        conn.data()->registerStream(d_);
}

void Recordset::Close()
{
    d_->requireOpen();
    if (d_->editMode != adEditNone)
        raise(adErrIllegalOperation, kRecordsetSource);
    auto connection = d_->connection;
    d_->reset();
    d_->connection = connection;
}

long Recordset::State() const { return d_->state; }

bool Recordset::Eof() const
{
    d_->requireOpen();
    return d_->editMode == adEditAdd ? false : d_->eof;
}

bool Recordset::Bof() const
{
    d_->requireOpen();
    return d_->editMode == adEditAdd ? false : d_->bof;
}

long Recordset::RecordCount()
{
    d_->requireOpen();
    if (!d_->countsRows())
        return -1;
    d_->settle(true);
    return d_->liveCount();
}

void Recordset::MoveNext()
{
    auto& d = *d_;
    d.requireOpen();
    d.finishPendingEdit();
    if (d.eof)
        raise(adErrNoCurrentRecord, kRecordsetSource);
    if (d.stream) {
        if (d.streamNext())
            ++d.streamIndex;
        else
            d.eof = true;
        return;
    }
    d.moveTo(d.pos + 1, true);
}

void Recordset::MovePrevious()
{
    auto& d = *d_;
    d.requireOpen();
    if (d.forwardOnly())
        raise(hresult::CannotFetchBackwards, kRecordsetSource);
    d.finishPendingEdit();
    if (d.bof)
        raise(adErrNoCurrentRecord, kRecordsetSource);
    d.settle(true);
    d.moveTo(d.pos - 1, false);
}

void Recordset::MoveFirst()
{
    auto& d = *d_;
    d.requireOpen();
    d.finishPendingEdit();
    if (d.stream) {
        if (d.streamIndex == 0 && !d.eof)
            return;
        if (d.forwardOnly()) {
            // ADO runs a forward-only recordset's statement again to go back to its start.
            if (!d.rerun)
                raise(hresult::CannotFetchBackwards, kRecordsetSource);
            try {
                d.stream = d.rerun();
            } catch (const ProviderFailure& f) {
                d.connection->fail(f);
            }
            d.streamIndex = 0;
            d.bof = d.eof = !d.streamNext();
            return;
        }
        d.settle(true);
    }
    if (d.liveCount() == 0)
        raise(adErrNoCurrentRecord, kRecordsetSource);
    d.moveTo(0, true);
}

void Recordset::MoveLast()
{
    auto& d = *d_;
    d.requireOpen();
    d.finishPendingEdit();
    if (d.stream)
        d.settle(!d.forwardOnly());
    if (d.liveCount() == 0)
        raise(adErrNoCurrentRecord, kRecordsetSource);
    d.moveTo(d.rowCount - 1, false);
}

ado::Fields& Recordset::Fields()
{
    d_->requireOpen();
    return d_->fields;
}

Field& Recordset::Fields(long index) { return Fields().Item(index); }
Field& Recordset::Fields(const QString& name) { return Fields().Item(name); }

void Recordset::AddNew()
{
    auto& d = *d_;
    d.requireOpen();
    if (d.lockType == adLockReadOnly)
        raise(adErrFeatureNotAvailable, kRecordsetSource);
    d.finishPendingEdit();
    d.settle(true);
    const size_t n = d.columns.size();
    d.edit.resize(n);
    for (size_t i = 0; i < n; ++i)
        d.edit[i] = detail::nullValue(d.columns[i]);
    d.changed.assign(n, 0);
    d.addedFrom = d.pos;
    d.editMode = adEditAdd;
}

void Recordset::AddNew(const QStringList& fields, const QVariantList& values)
{
    if (fields.size() != values.size())
        raise(adErrInvalidArgument, kRecordsetSource);
    AddNew();
    for (qsizetype i = 0; i < fields.size(); ++i)
        Fields(fields[i]).setValue(values[i]);
    Update();
}

void Recordset::Update(const QStringList& fields, const QVariantList& values)
{
    if (fields.size() != values.size())
        raise(adErrInvalidArgument, kRecordsetSource);
    for (qsizetype i = 0; i < fields.size(); ++i)
        Fields(fields[i]).setValue(values[i]);
    Update();
}

void Recordset::Update()
{
    d_->requireOpen();
    storeEdit(*d_);
}

void Recordset::CancelUpdate()
{
    auto& d = *d_;
    d.requireOpen();
    if (d.editMode == adEditAdd) {
        d.editMode = adEditNone;
        d.moveTo(d.addedFrom, true);
    }
    d.editMode = adEditNone;
    d.edit.clear();
}

void Recordset::Delete(long)
{
    auto& d = *d_;
    d.requireOpen();
    if (d.lockType == adLockReadOnly)
        raise(adErrFeatureNotAvailable, kRecordsetSource);
    if (d.editMode == adEditAdd)
        raise(adErrIllegalOperation, kRecordsetSource);
    d.editMode = adEditNone;
    if (d.bof || d.eof)
        raise(adErrNoCurrentRecord, kRecordsetSource);
    d.settle(true);
    if (d.deleted[size_t(d.pos)])
        raise(kDeletedRow, kRecordsetSource, QStringLiteral("El identificador de fila hace referencia a una fila eliminada."));
    if (!d.connection || d.connection->state != adStateOpen)
        raise(adErrInvalidConnection, kRecordsetSource);
    if (d.targetTable.isEmpty())
        raise(hresult::UnspecifiedError, kRecordsetSource,
              QStringLiteral("No hay suficiente información sobre la tabla base para eliminar la fila."));
    detail::Engine& engine = *d.connection->engine;
    QVariantList keys;
    const QString table = engine.quoteIdentifier(d.targetTable);
    const QString where = d.whereForRow(keys);
    requireSingleRow(d, table, where, keys, true);
    d.connection->executeNative(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where), keys);
    d.deleted[size_t(d.pos)] = 1;
}

long Recordset::EditMode() const
{
    d_->requireOpen();
    return d_->editMode;
}

QList<QVariantList> Recordset::GetRows(long rows, const QStringList& fields)
{
    auto& d = *d_;
    d.requireOpen();
    d.finishPendingEdit();
    if (d.eof || d.bof)
        raise(adErrNoCurrentRecord, kRecordsetSource);
    std::vector<int> indexes;
    if (fields.isEmpty()) {
        for (size_t i = 0; i < d.columns.size(); ++i)
            indexes.push_back(int(i));
    } else {
        for (const QString& f : fields) {
            const int i = d.indexOf(f);
            if (i < 0)
                raise(adErrItemNotFound, kFieldsSource);
            indexes.push_back(i);
        }
    }
    QList<QVariantList> out(qsizetype(indexes.size()));
    for (long count = 0; !d.eof && (rows < 0 || count < rows); ++count) {
        for (size_t k = 0; k < indexes.size(); ++k)
            out[qsizetype(k)].append(d.value(indexes[k]));
        MoveNext();
    }
    return out;
}

QString Recordset::GetString(long, long numRows, const QString& columnDelimiter, const QString& rowDelimiter, const QString& nullExpr)
{
    auto& d = *d_;
    d.requireOpen();
    d.finishPendingEdit();
    if (d.eof || d.bof)
        raise(adErrNoCurrentRecord, kRecordsetSource);
    QString out;
    const int n = int(d.columns.size());
    for (long count = 0; !d.eof && (numRows < 0 || count < numRows); ++count) {
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                out += columnDelimiter;
            const QVariant v = d.value(i);
            out += v.isNull() ? nullExpr : detail::regionalText(v);
        }
        out += rowDelimiter;
        MoveNext();
    }
    return out;
}

Connection Recordset::ActiveConnection() const { return d_->connection ? Connection(d_->connection) : Connection(); }

void Recordset::setActiveConnection(const Connection& connection)
{
    if (d_->state == adStateOpen)
        raise(adErrObjectOpen, kRecordsetSource);
    d_->connection = connection.data();
}

long Recordset::CursorType() const { return d_->cursorType; }

void Recordset::setCursorType(long cursorType)
{
    if (d_->state == adStateOpen)
        raise(adErrObjectOpen, kRecordsetSource);
    d_->cursorType = cursorType;
}

long Recordset::LockType() const { return d_->lockType; }

void Recordset::setLockType(long lockType)
{
    if (d_->state == adStateOpen)
        raise(adErrObjectOpen, kRecordsetSource);
    d_->lockType = lockType;
}

long Recordset::CursorLocation() const
{
    if (d_->cursorLocation > 0)
        return d_->cursorLocation;
    return d_->connection ? d_->connection->cursorLocation : adUseServer;
}

void Recordset::setCursorLocation(long location)
{
    if (d_->state == adStateOpen)
        raise(adErrObjectOpen, kRecordsetSource);
    d_->cursorLocation = location;
}

QString Recordset::Source() const { return d_->source; }

} // namespace ado
