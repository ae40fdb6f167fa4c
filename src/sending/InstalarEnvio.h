#pragma once

#include <QString>

namespace sending {

// Installs what the module offers the rest of the program: the send dialog as the report runner's
// e-mail destination, and the send dialog's own channels: the document server's uploads and
// links, the WhatsApp Web layout and its pictures, and the picture viewer. The program calls it
// once at start-up (it also hands the report dialogs' "Mensaje" to EnviarArchivo).
void InstalarEnvio();

// Opens the shared send dialog modally on a file, as a report dialog hands it over: the file to
// attach (a saved report is exported to PDF while the dialog loads), the subject, and whether the
// message is shown before it goes.
void EnviarArchivo(const QString& archivo, const QString& asunto, bool mostrarAntes = true);

// The picture viewer FrmImgNew on one picture, shown modally and unloaded when it closes.
void VerImagen(const QString& imagen);

} // namespace sending
