#pragma once

#include <QString>
#include <QVariant>

namespace sending {

// The automatic mailing of one commercial document by the send dialog's shared instance, for the
// suite's other programs. Rule mode (`ForzarEnvio` False): the first active rule of v_ma_email
// whose activator text holds `TC` decides whether a mail goes, with its sender, addressee,
// subject and text and whether it goes without confirmation; no rule, no mail. Forced mode
// (`ForzarEnvio` True, or "ENVIO AUTOMATICO" ticked in the dialog): no rule is read, and the mail
// goes without confirmation when the dialog was last left through its send button with that box
// ticked.
//
// The document's files are made in a new send folder (E-MAILS/ENVIOS/<date>/<time> under the
// temporary folder): its printable rows are built, the document print job runs twice, to an HTML
// file and to the attachment in the configured format ("eMail_formatoadjunto", PDF when empty),
// and a payment adds its withholding certificates. With `PorPantalla` (rule mode only) the
// document goes to the preview window and nothing is sent. Then the dialog is filled (the
// document's recipients, or `eMailFijo`, or the rule's addressee) and either sends at once or is
// shown for the operator to review and send.
//
// A document whose rows cannot be built or whose attachment is not written is not attached and
// not mailed on its own: the operator is told (also in the send log when no confirmation was
// asked), and a mail that was to be confirmed is shown without it.
//
// `Cuenta` comes back holding the document id when it was blank; `ForzarEnvio` True when the box
// was ticked; `PorPantalla` False in forced mode. Errors go to the central error dialog under
// "VerificaeMail" (retry, ignore, abort).
void VerificaeMail(QString& Cuenta, QString& TC, const QVariant& IdComprobante, bool& PorPantalla, bool& ForzarEnvio,
                   const QString& eMailFijo = {});

// A file name from a fragment of a web address: "+" as blanks with `Force`, every "%xx" decoded
// ("%25" is a literal "%"), "/" as "\", and blanks as "_" in the result. `Value` comes back
// decoded, with its blanks. Two characters after a "%" that are not a hexadecimal number are
// error 13.
QString GetStringFile(QString& Value, bool Force = false);
// The file name of the last segment of a web address (empty when it has no "/").
QVariant NombreArchivoDeUrl(const QString& Url);

} // namespace sending
