#pragma once

#include <QString>

namespace app {

// The folder of the temporary files: a private folder of the user (mode 0700) under TMP when
// TEMP is not empty (and TMP neither), else the library's temporary folder. Ends in "/".
QString CarpetaArchivosTemporales();

// A new empty temporary file (mode 0600) and its full path: the name, or the time of day hhmmss
// when it is empty, then the extension (which gains its leading "." in the caller's variable).
// A name already taken gets "_1", "_2"... before the extension: no other file is ever replaced.
QString NombreArchivoTemporal(QString& nombre, QString& extension);
QString NombreArchivoTemporal(const QString& nombre, const QString& extension);

// Writes a saved report file in another format (31 PDF, 15 RTF, 22 HTML, 25 spreadsheet, 7 a
// copy). A missing report file is told to the operator; any other failure is passed over.
void ExportarReporte(const QString& reporte, const QString& destino, long formato);
// The same, asking the operator on a failure: retry, ignore or abort.
void ExportarArchivo(const QString& reporte, const QString& destino, long formato);

// Writes "Style_CtrlDIFF.css" (the style sheet of the HTML mails) into the folder, with one rule
// per classification that has a colour.
void GeneraEstiloCss(const QString& carpeta);

} // namespace app
