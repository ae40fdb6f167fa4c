#pragma once

#include <QList>
#include <QString>

namespace data {

// The key under which a connection is saved and listed: database, " / ", server without port.
QString ClaveConexion(const QString& dbName, const QString& servidor);

// One connection as stored in "BASES.TXT" (the password in its stored form).
struct ConexionGuardada {
    QString clave;
    QString base;
    QString usuario;
    QString passwordGuardada;
    QString servidor;
};

// Where "BASES.TXT" is read from, and where it is written.
QString RutaBasesLectura();
QString RutaBasesEscritura();

// Splits the file's text into its items: separated by "," or line ends (CR LF, CR or LF), blanks
// around an item dropped, an item that begins with a double quote runs to the closing one.
QStringList ItemsBases(const QString& text);

// Every complete record of the file, in file order. A missing file gives none; an unreadable one
// raises vb::VbError; a last record cut short raises vb::VbError 62.
QList<ConexionGuardada> LeerBases(const QString& path);

// The first record whose key, trimmed, equals `nombre` trimmed (exact letter case), with its
// password turned back into plain text; false when none matches. Errors as LeerBases.
bool BuscarBase(const QString& path, const QString& nombre, ConexionGuardada& out);

// Appends one record to the file (created when missing), the password in its stored form.
// Errors reach the caller as vb::VbError.
void GrabarBase(const QString& clave, const QString& base, const QString& usuario,
                const QString& password, const QString& servidor);
void GrabarBaseEn(const QString& path, const QString& clave, const QString& base,
                  const QString& usuario, const QString& password, const QString& servidor);

} // namespace data
