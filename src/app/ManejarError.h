#pragma once

#include "platform/vb/VbError.h"

#include <QDateTime>
#include <QString>

namespace app {

// The central error dialog of the common units: shows "Ha ocurrido el Siguiente Error (n) ..."
// with the buttons and icon of `botones` (18: abort, retry, ignore, critical), titled with the
// error's source, the routine and " Aviso al operador!!! ", appends one line to QXERR.LOG and
// returns the answer (0, with nothing shown or written, for error number 0). Passwords in the
// description never reach the screen or the log.
int ManejarError(const vb::VbError& error, int botones = 18, const QString& rutina = {});

// The log's folder: TMP when TEMP is not empty (and TMP neither), else the library's temporary
// folder; the user's data folder when that folder takes no file. Ends in "/".
QString CarpetaLogErrores();
// The full path of QXERR.LOG.
QString RutaQxerrLog();

// The parts of the dialog, for the log and for tests.
QString MensajeError(const vb::VbError& error);
QString TituloError(const vb::VbError& error, const QString& rutina);
QString LineaLog(const QDateTime& cuando, const QString& rutina, const QString& mensaje, int respuesta);

} // namespace app
