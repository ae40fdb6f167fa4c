#pragma once

#include "platform/vb/VbError.h"

#include <QDateTime>
#include <QString>

namespace data {

// The error log of the data-access class: `gLogErr` when set (a complete path), else
// "QXERR.LOG" in the program folder (the user's data folder when that is not writable).
QString RutaLogErrores(const QString& gLogErr);

// The name under which an answer is logged: "Reintentar", "Ignorar", "Abortar", "Cancelar",
// "Sí", "No"; any other answer has none.
QString NombreRespuesta(int respuesta);

// One line of the log: month-day-year, time, routine, message and answer.
QString LineaLogErrores(const QDateTime& cuando, const QString& rutina, const QString& mensaje,
                        int respuesta);

// Appends a line (CR LF added) in the ANSI code page to a log readable by its owner only. A
// symbolic link, a file that is not a regular one or another user's file is never written. A
// log that would pass `tamanoMaximo` bytes is renamed "<log>.1" first (replacing the one
// before) and a new one begins. Returns false when the log cannot be written; never raises.
constexpr qint64 kTamanoMaximoLog = 4 * 1024 * 1024;
bool AgregarAlLog(const QString& path, const QString& line, qint64 tamanoMaximo = kTamanoMaximoLog);

// The data-access class's own error dialog and log: shows the error (message box with the given
// buttons, title from the error's source and the routine), logs the answer, returns it. 0 for an
// error number 0, with nothing shown or written. Passwords in the text are hidden.
int TratamientoErroresEn(const QString& logPath, const vb::VbError& error, int botones = 18,
                         const QString& rutina = {});

} // namespace data
