#pragma once

#include <QDateTime>
#include <QString>

namespace app {

// Writes the entry row of the access log CONTROL_ACCESO for the window (its caption; the program
// name when empty) and keeps its id in gIdControlAcceso. With `negarSinTarea` a user holding no
// task for this program is told so and the program ends; report dialogs pass false. Every other
// failing step is passed over without a message.
void ValidarAcceso(const QString& titulo, bool negarSinTarea);
// Stamps the exit time on the row of gIdControlAcceso, once; nothing runs when this run wrote no
// entry row.
void RegistrarEgreso();
// True when the user's ADMINCENTRAL is a number other than 0 or "True".
bool EsAdminCentral(const QString& usuario);

// The time formats of the access log: "dd/mm/yy" and "hh:mm".
QString FormatoFecha();
QString FormatoHora();
// A moment as the access log keeps it: to the minute.
QDateTime MomentoAcceso(const QDateTime& cuando);

} // namespace app
