#pragma once

#include "data/DataHooks.h"

#include <QString>
#include <QStringList>

namespace app {

// Shared state set at start-up; it lives for the whole process.
inline QString gCmdMenu;       // "@Menu": the report code to open (the report menu overwrites it)
inline QString gCmdServer;     // "@Server"
inline QString gCmdDbName;     // "@DbName"
inline QString gCmdUsuario;    // "@Usuario": the database login
inline QString gCmdPassword;   // "@Password"
// The application user ("@UsuarioLogeado", else the database login at the first access check)
// and the confidentiality switch live with the connection code, which reads them too.
using data::gUsuarioLogeado;
using data::gConfidencialidad;
inline QString gClaveEstacion;     // station key "HOST|user": the USUARIO of the work tables
inline QString gUsuarioAux;        // a second copy of the station key
inline QString gConexionReportes;  // report connect string, passed to every print
inline QString gPeriodo;           // current fiscal period (IniContable)

// The id of the access-log row written by the last ValidarAcceso; empty until then.
inline QString gIdControlAcceso;

// The temporary report file of the last "MENSAJE" action, handed to the send dialog.
inline QString gArchivoAdjunto;
// The addresses ticked in the send dialog's last address look-up, elements 1 to n (0 empty).
inline QStringList gDestinatarios;
// How the send dialog was last left: 0 or 1 sent (automatic sending off or on), 2 the e-mail
// side's exit button.
inline int gResultadoEnvio = 0;
// The date last chosen in the calendar, and the value of the last account look-up of a dialog.
inline QString gFechaElegida;
inline QString gResultadoConsulta;
// The voucher-book number found by the last voucher look-up; 0 when none.
inline qint16 gTalonario = 0;

// The program folder with a separator at its end.
QString CarpetaPrograma();

// The settings the look-up windows read: start-up fills them before the first look-up.
struct ConsultaSettings {
    // Connection string of the look-ups' own queries; empty means the shared connection's.
    QString gConnString;
    // A look-up request that is no SELECT takes its definition from the definitions file.
    bool gUsarMascarasConsultas = false;
    // Full path of the look-up definitions file ("consultas.qxm").
    QString gRutaMascaraConsultas;
};
inline ConsultaSettings gConsultaSettings;

} // namespace app
