// OpenSchema and ADOX's catalog: what the database holds, in OLE DB's schema rowsets.

#include "platform/ado/Catalog.h"
#include "platform/ado/Internals.h"

#include <algorithm>

namespace ado {

namespace {

const QString kConnectionSource = QStringLiteral("ADODB.Connection");

detail::ColumnInfo textColumn(const char* name)
{
    return detail::columnFromDeclaration(QString::fromLatin1(name), QStringLiteral("NVARCHAR(128)"));
}

detail::ColumnInfo column(const char* name, const char* type)
{
    return detail::columnFromDeclaration(QString::fromLatin1(name), QString::fromLatin1(type));
}

// A restriction that is empty matches everything; names compare ignoring letter case.
bool matches(const QVariantList& restrictions, int index, const QString& value)
{
    if (index >= restrictions.size())
        return true;
    const QVariant& r = restrictions[index];
    if (!r.isValid() || r.isNull() || r.toString().isEmpty())
        return true;
    return r.toString().trimmed().compare(value, Qt::CaseInsensitive) == 0;
}

QString schemaOwner(const detail::ConnectionData& c)
{
    return c.request.kind == detail::OpenRequest::Kind::Embedded ? QStringLiteral("dbo") : QString();
}

Recordset schemaRecordset(const std::shared_ptr<detail::ConnectionData>& conn, std::unique_ptr<detail::MemoryCursor> mem,
                          const QString& source)
{
    Recordset rs;
    auto& d = *rs.data();
    d.connection = conn;
    d.cursorType = adOpenStatic;
    d.lockType = adLockReadOnly;
    d.cursorLocation = adUseClient;
    d.source = source;
    detail::ExecResult r;
    r.rows = std::move(mem);
    d.attach(std::move(r), false);
    return rs;
}

} // namespace

Recordset Connection::OpenSchema(long schema, const QVariantList& restrictions)
{
    d_->requireOpen(adErrObjectClosed);
    d_->errors.Clear();
    auto mem = std::make_unique<detail::MemoryCursor>();
    const QString catalog = d_->defaultDatabase;
    const QString owner = schemaOwner(*d_);
    if (schema == adSchemaTables) {
        mem->columns = {textColumn("TABLE_CATALOG"), textColumn("TABLE_SCHEMA"), textColumn("TABLE_NAME"),
                        textColumn("TABLE_TYPE"),    column("TABLE_GUID", "UNIQUEIDENTIFIER"),
                        column("DESCRIPTION", "NVARCHAR(255)"), column("TABLE_PROPID", "BIGINT"),
                        column("DATE_CREATED", "DATETIME"),     column("DATE_MODIFIED", "DATETIME")};
        std::vector<detail::TableEntry> tables = d_->engine->tables();
        std::stable_sort(tables.begin(), tables.end(), [](const auto& a, const auto& b) {
            return a.type != b.type ? a.type < b.type : a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
        for (const auto& t : tables) {
            if (!matches(restrictions, 0, catalog) || !matches(restrictions, 1, owner) || !matches(restrictions, 2, t.name)
                || !matches(restrictions, 3, t.type))
                continue;
            mem->data.push_back(catalog);
            mem->data.push_back(owner.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(owner));
            mem->data.push_back(t.name);
            mem->data.push_back(t.type);
            for (int i = 0; i < 5; ++i)
                mem->data.push_back(detail::nullValue(mem->columns[size_t(4 + i)]));
        }
    } else if (schema == adSchemaColumns) {
        mem->columns = {textColumn("TABLE_CATALOG"),
                        textColumn("TABLE_SCHEMA"),
                        textColumn("TABLE_NAME"),
                        textColumn("COLUMN_NAME"),
                        column("COLUMN_GUID", "UNIQUEIDENTIFIER"),
                        column("COLUMN_PROPID", "BIGINT"),
                        column("ORDINAL_POSITION", "BIGINT"),
                        column("COLUMN_HASDEFAULT", "BIT"),
                        column("COLUMN_DEFAULT", "NVARCHAR(4000)"),
                        column("COLUMN_FLAGS", "BIGINT"),
                        column("IS_NULLABLE", "BIT"),
                        column("DATA_TYPE", "SMALLINT"),
                        column("TYPE_GUID", "UNIQUEIDENTIFIER"),
                        column("CHARACTER_MAXIMUM_LENGTH", "BIGINT"),
                        column("CHARACTER_OCTET_LENGTH", "BIGINT"),
                        column("NUMERIC_PRECISION", "SMALLINT"),
                        column("NUMERIC_SCALE", "SMALLINT"),
                        column("DATETIME_PRECISION", "BIGINT")};
        if (matches(restrictions, 0, catalog) && matches(restrictions, 1, owner)) {
            for (const auto& t : d_->engine->tables()) {
                if (!matches(restrictions, 2, t.name))
                    continue;
                for (const auto& c : d_->engine->columns(t.name)) {
                    if (!matches(restrictions, 3, c.name))
                        continue;
                    const bool text = c.info.kind == detail::ValueKind::Text || c.info.kind == detail::ValueKind::FixedText;
                    const bool wide = c.info.type == adWChar || c.info.type == adVarWChar || c.info.type == adLongVarWChar;
                    const bool numeric = c.info.precision != 255;
                    const QVariant nullLong = QVariant(QMetaType::fromType<qlonglong>());
                    const QVariant nullShort = QVariant(QMetaType::fromType<int>());
                    mem->data.push_back(catalog);
                    mem->data.push_back(owner.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(owner));
                    mem->data.push_back(t.name);
                    mem->data.push_back(c.name);
                    mem->data.push_back(QVariant(QMetaType::fromType<QString>()));
                    mem->data.push_back(nullLong);
                    mem->data.push_back(qlonglong(c.ordinal));
                    mem->data.push_back(c.hasDefault);
                    mem->data.push_back(c.hasDefault ? QVariant(c.defaultText) : QVariant(QMetaType::fromType<QString>()));
                    mem->data.push_back(qlonglong(c.info.nullable ? 0x60 : 0x10));
                    mem->data.push_back(c.info.nullable);
                    mem->data.push_back(int(c.info.type));
                    mem->data.push_back(QVariant(QMetaType::fromType<QString>()));
                    mem->data.push_back(text ? QVariant(qlonglong(c.info.definedSize)) : nullLong);
                    mem->data.push_back(text ? QVariant(qlonglong(c.info.definedSize) * (wide ? 2 : 1)) : nullLong);
                    mem->data.push_back(numeric && !text ? QVariant(c.info.precision) : nullShort);
                    mem->data.push_back(numeric && !text && c.info.scale != 255 ? QVariant(c.info.scale) : nullShort);
                    mem->data.push_back(c.info.kind == detail::ValueKind::DateTime ? QVariant(qlonglong(3)) : nullLong);
                }
            }
        }
    } else {
        raise(adErrFeatureNotAvailable, kConnectionSource,
              QStringLiteral("El proveedor no admite la consulta de esquema %1.").arg(schema));
    }
    return schemaRecordset(d_, std::move(mem), QStringLiteral("OpenSchema"));
}

// ---------------------------------------------------------------------------------------------

const Column& Columns::Item(long index) const
{
    if (index < 0 || index >= Count())
        raise(adErrItemNotFound, QStringLiteral("ADOX.Columns"));
    return items_[qsizetype(index)];
}

const Column& Columns::Item(const QString& name) const
{
    for (const Column& c : items_)
        if (c.Name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    raise(adErrItemNotFound, QStringLiteral("ADOX.Columns"));
}

const ado::Columns& Table::Columns() const
{
    if (!loaded_) {
        loaded_ = true;
        const auto& conn = connection_.data();
        if (conn && conn->state == adStateOpen)
            for (const auto& c : conn->engine->columns(name_))
                columns_.append(Column(c.name, c.info.type, c.info.definedSize, c.info.precision, c.info.scale));
    }
    return columns_;
}

const Table& Tables::Item(long index) const
{
    if (index < 0 || index >= Count())
        raise(adErrItemNotFound, QStringLiteral("ADOX.Tables"));
    return items_[qsizetype(index)];
}

const Table& Tables::Item(const QString& name) const
{
    for (const Table& t : items_)
        if (t.Name().compare(name, Qt::CaseInsensitive) == 0)
            return t;
    raise(adErrItemNotFound, QStringLiteral("ADOX.Tables"));
}

void Catalog::setActiveConnection(const Connection& connection)
{
    const auto& conn = connection.data();
    if (!conn || conn->state != adStateOpen)
        raise(adErrInvalidConnection, QStringLiteral("ADOX.Catalog"));
    connection_ = connection;
    tables_.clear();
    for (const auto& t : conn->engine->tables())
        tables_.append(Table(t.name, t.type, connection));
}

} // namespace ado
