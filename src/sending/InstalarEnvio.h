#pragma once

#include <QString>

namespace sending {

// Installs the send dialog where the program hands files to it: the report dialogs' "Mensaje"
// action and the report runner's e-mail destination. The program calls it once at start-up.
void InstalarEnvio();

// Opens the shared send dialog modally on a file, as a report dialog hands it over: the file to
// attach (a saved report is exported to PDF while the dialog loads), the subject, and whether the
// message is shown before it goes.
void EnviarArchivo(const QString& archivo, const QString& asunto, bool mostrarAntes = true);

} // namespace sending
