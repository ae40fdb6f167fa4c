#pragma once

#include <QString>

namespace data {

// The command line of the suite's data-source registration program.
QString LineaComandoRegistroODBC(const QString& servidor, const QString& dbName);

// The registration program: the one named in "HV700p.INI", section "ODBC", key "Programa"
// (default "ODBC.exe"), a bare name being looked up in the program folder whatever its letter
// case. Empty when there is no such file.
QString ProgramaRegistroODBC();

// Starts the registration program, detached, with its command line as its one argument (no
// shell); the registration does not wait for it. False when there is no program or it did not
// start.
bool IniciarRegistroODBC(const QString& servidor, const QString& dbName);

// The arguments that the desktop shortcut gives this program (never a password).
QString ArgumentosAccesoDirecto(const QString& servidor, const QString& dbName,
                                const QString& usuario);

// The desktop folder of the user (the freedesktop user directory), without a final "/".
QString CarpetaEscritorio();

// The shortcut file for a title: the desktop folder, the title (the program name when it is
// blank), ".desktop".
QString ArchivoAccesoDirecto(const QString& titulo);

// The text of a freedesktop launcher that starts `programa` with `argumentos` as its one argument.
QString ContenidoAccesoDirecto(const QString& nombre, const QString& programa,
                               const QString& argumentos);

// A value of the Exec key quoted as the desktop-entry rules ask.
QString CitarArgumentoExec(const QString& argumento);

} // namespace data
