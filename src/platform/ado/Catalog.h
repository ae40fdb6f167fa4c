#pragma once

#include "platform/ado/Connection.h"

#include <QList>
#include <QString>

namespace ado {

// ADOX's catalog as far as the program reads it: the tables and views with their columns.
class Column {
public:
    QString Name() const { return name_; }
    long Type() const { return type_; }
    long DefinedSize() const { return definedSize_; }
    int Precision() const { return precision_; }
    int NumericScale() const { return scale_; }

    Column(QString name, long type, long definedSize, int precision, int scale)
        : name_(std::move(name)), type_(type), definedSize_(definedSize), precision_(precision), scale_(scale)
    {
    }

private:
    QString name_;
    long type_;
    long definedSize_;
    int precision_;
    int scale_;
};

class Columns {
public:
    long Count() const { return long(items_.size()); }
    // By position from 0 or by name ignoring letter case; 3265 when there is none.
    const Column& Item(long index) const;
    const Column& Item(const QString& name) const;
    const Column& operator[](long index) const { return Item(index); }
    const Column& operator[](const QString& name) const { return Item(name); }

    void append(const Column& column) { items_.append(column); }

private:
    QList<Column> items_;
};

class Table {
public:
    QString Name() const { return name_; }
    QString Type() const { return type_; }   // "TABLE", "VIEW", "SYSTEM TABLE"
    const ado::Columns& Columns() const;

    Table(QString name, QString type, Connection connection)
        : name_(std::move(name)), type_(std::move(type)), connection_(std::move(connection))
    {
    }

private:
    QString name_;
    QString type_;
    Connection connection_;
    mutable bool loaded_ = false;
    mutable ado::Columns columns_;
};

class Tables {
public:
    long Count() const { return long(items_.size()); }
    const Table& Item(long index) const;
    const Table& Item(const QString& name) const;
    const Table& operator[](long index) const { return Item(index); }
    const Table& operator[](const QString& name) const { return Item(name); }

    void append(const Table& table) { items_.append(table); }
    void clear() { items_.clear(); }

private:
    QList<Table> items_;
};

class Catalog {
public:
    // Reads the connection's tables (3709 when it is not open).
    void setActiveConnection(const Connection& connection);
    Connection ActiveConnection() const { return connection_; }
    const ado::Tables& Tables() const { return tables_; }

private:
    Connection connection_;
    ado::Tables tables_;
};

} // namespace ado
