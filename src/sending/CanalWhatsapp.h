#pragma once

#include <QByteArray>
#include <QString>

namespace sending {

class FrmEnviar;
struct AjustesWeb;

// The WhatsApp Web channel of the send dialog and the pictures of its messages.

// The layout of a channel (0 e-mail, 1 WhatsApp): the send dialog's optMetodoEnvio_Click. The
// WhatsApp layout publishes the attachments and composes the message with their links.
void CambiarCanal(FrmEnviar& f, int Index);

// The number WhatsApp is asked to write to, "+" and its digits: every character other than a
// digit dropped; a number written with "+" or "00" in front is international and kept as it
// is, except that an Argentine one ("54") gets the "9" of the mobiles when it lacks it; any
// other number is Argentine: its trunk "0" dropped, "549" put in front unless it starts with
// "549" ("54" gets the "9" after it). "" when no digit was typed.
QString NumeroWhatsapp(const QString& telefono);

// WhatsApp Web's send address for the number and the text: both percent-encoded as UTF-8, each
// line break of the text a single "%0A".
QByteArray DireccionWhatsapp(const AjustesWeb& ajustes, const QString& numero, const QString& texto);

// The send button of the WhatsApp layout: the address opened in the desktop's browser and the
// message written to the send log.
void EnviarPorWhatsapp(FrmEnviar& f);

// A picture picked from a file or pasted from the clipboard: shown, copied and reduced to its
// thumbnail under the program folder, the thumbnail published and its link added to the message.
void BuscarImagen(FrmEnviar& f);
void PegarImagen(FrmEnviar& f);

} // namespace sending
