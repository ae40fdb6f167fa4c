#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace ado {

// An OLE DB or ODBC connection string, read as the providers read it: "key = value" items
// separated by ";", keys in any letter case and with blanks around them ("Database =x"), values
// optionally in braces or quotes.
class ConnectionString {
public:
    explicit ConnectionString(const QString& text = {});

    // The value of the first key present among the given names (letter case ignored); empty when
    // none is.
    QString value(std::initializer_list<const char*> keys) const;
    bool has(std::initializer_list<const char*> keys) const;

    const QList<QPair<QString, QString>>& items() const { return items_; }

private:
    QList<QPair<QString, QString>> items_;
};

// The text with every password value replaced by "***" (Pwd, Password, Jet OLEDB:Database
// Password), for anything shown or logged.
QString maskConnectionString(const QString& text);

// An ODBC attribute value written so that ";", "{" or "}" in it cannot end it early.
QString odbcValue(const QString& value);

// A value of an OLE DB / ADO connection string written so that it reads back as it is: in double
// quotes (a quote inside doubled) when it holds ";", "=", a quote, a brace or blanks at its ends;
// as it is otherwise.
QString connectionStringValue(const QString& value);

} // namespace ado
