#pragma once

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Connection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <vector>

namespace ado {

class Command;
namespace detail {
struct RecordsetData;
}

// One column of a recordset; its Value is that of the current row.
class Field {
public:
    QString Name() const;
    // Raises 3021 without a current row; SQL NULL is a null QVariant of the column's type.
    QVariant Value() const;
    // Sets the value of the current row (or of the row being added); raises 3251 on a read-only
    // recordset and -2147217887 for a value the column cannot hold.
    void setValue(const QVariant& value);
    Field& operator=(const QVariant& value)
    {
        setValue(value);
        return *this;
    }
    operator QVariant() const { return Value(); }

    long Type() const;          // ADO's type code (adVarChar, adCurrency, adDBTimeStamp...)
    long DefinedSize() const;
    long ActualSize() const;    // of the current value
    int Precision() const;
    int NumericScale() const;
    QVariant OriginalValue() const;

    Field(detail::RecordsetData* owner, int index) : owner_(owner), index_(index) {}

private:
    detail::RecordsetData* owner_;
    int index_;
};

class Fields {
public:
    long Count() const;
    // By position from 0, or by name ignoring letter case; 3265 when there is none.
    Field& Item(long index);
    Field& Item(const QString& name);
    Field& operator[](long index) { return Item(index); }
    Field& operator[](int index) { return Item(long(index)); }
    Field& operator[](const QString& name) { return Item(name); }
    Field& operator[](const char* name) { return Item(QString::fromUtf8(name)); }

    explicit Fields(detail::RecordsetData* owner) : owner_(owner) {}

private:
    detail::RecordsetData* owner_;
};

// An ADO recordset. Copies share one recordset; a default-made one is new and closed.
//
// Forward-only, read-only recordsets on a server-side cursor read their rows as they go. Others
// read them as they go too, until something needs them all (RecordCount, a backward move, an
// edit, a statement on the connection that writes the tables they read); then the rest is read
// into memory, so that the recordset keeps the rows of the moment it was opened.
class Recordset {
public:
    Recordset();

    // Raises 3705 when open and 3709 without an open connection. A source that is a single name
    // (or adCmdTable) opens the whole table.
    void Open(const QString& source, const Connection& activeConnection, long cursorType = adOpenUnspecified,
              long lockType = adLockUnspecified, long options = adCmdUnspecified);
    void Open(const QString& source, const QString& connectionString, long cursorType = adOpenUnspecified,
              long lockType = adLockUnspecified, long options = adCmdUnspecified);
    // With the ActiveConnection set before.
    void Open(const QString& source, long cursorType = adOpenUnspecified, long lockType = adLockUnspecified,
              long options = adCmdUnspecified);
    void Open(Command& command, long cursorType = adOpenUnspecified, long lockType = adLockUnspecified);
    // Raises 3704 when closed and 3219 while a row is being edited or added.
    void Close();

    long State() const;
    bool Eof() const;
    bool Bof() const;
    // -1 on a forward-only or dynamic server-side cursor.
    long RecordCount();

    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();

    ado::Fields& Fields();
    Field& Fields(long index);
    Field& Fields(int index) { return Fields(long(index)); }
    Field& Fields(const QString& name);
    Field& Fields(const char* name) { return Fields(QString::fromUtf8(name)); }
    Field& operator[](long index) { return Fields(index); }
    Field& operator[](int index) { return Fields(long(index)); }
    Field& operator[](const QString& name) { return Fields(name); }
    Field& operator[](const char* name) { return Fields(QString::fromUtf8(name)); }

    void AddNew();
    void AddNew(const QStringList& fields, const QVariantList& values);
    // Stores the row being edited or added; a new row gets the identity the database gave it.
    void Update();
    void Update(const QStringList& fields, const QVariantList& values);
    void CancelUpdate();
    void Delete(long affectRecords = adAffectCurrent);
    long EditMode() const;

    // The rows from the current one on, as VB's array (field, row); moves past them.
    QList<QVariantList> GetRows(long rows = adGetRowsRest, const QStringList& fields = {});
    // The rows from the current one on as text, each followed by the row delimiter; moves past them.
    QString GetString(long stringFormat = adClipString, long numRows = -1, const QString& columnDelimiter = QStringLiteral("\t"),
                      const QString& rowDelimiter = QStringLiteral("\r"), const QString& nullExpr = {});

    Connection ActiveConnection() const;
    void setActiveConnection(const Connection& connection);
    long CursorType() const;
    void setCursorType(long cursorType);
    long LockType() const;
    void setLockType(long lockType);
    long CursorLocation() const;
    void setCursorLocation(long location);
    QString Source() const;

    bool operator==(const Recordset& other) const { return d_ == other.d_; }
    bool operator!=(const Recordset& other) const { return d_ != other.d_; }

    explicit Recordset(std::shared_ptr<detail::RecordsetData> data);
    const std::shared_ptr<detail::RecordsetData>& data() const { return d_; }

private:
    std::shared_ptr<detail::RecordsetData> d_;
};

} // namespace ado
