#pragma once

#include <QDateTime>
#include <QString>

namespace sending {

class FrmEnviar;

// The web services the send dialog speaks to, as the settings file that ships with the program
// (servicios_web.ini in the program folder) names them: the document server that publishes
// the customers' files, the web portal of the budget links, and WhatsApp Web. Hosts may carry
// a port ("docs.example:8443").
struct AjustesWeb {
    QString hostDocumentos;
    QString paginaSubida;        // "/uploadvb6.aspx"
    QString carpetaClientes;     // "/Clientes/"
    QString clienteFTP;          // the suite's FTP client, required in the program folder
    QString hostPortal;
    QString paginaPresupuesto;   // "/ac/budget_file"
    QString hostWhatsapp;
    QString rutaWhatsapp;        // "/send"
    // Empty: the system's CAs. A relative path is in the program folder.
    QString archivoCA;
    int segundosConexion = 30;
    int segundosSinRespuesta = 120;
};

QString ArchivoServiciosWeb();
AjustesWeb LeerAjustesWeb();

// A value for an address: its UTF-8 bytes, every one outside A-Z, a-z, 0-9, "-", ".", "_" and
// "~" written as "%" and two upper-case hexadecimal digits (a blank as "%20").
QString CodificarParaURL(const QString& valor);
// A path of "/"-separated names for an address, each name encoded as above.
QString CodificarRutaURL(const QString& ruta);

// One name of a path taken from data, made safe to stand in its folder: control characters
// dropped, "/", "\" and ":" made "_", blanks at both ends trimmed, a name of dots only or one
// that starts with a dot given a leading "_" in place of its first dot; "" becomes "_".
QString NombreSeguro(const QString& nombre);

// A stamp of a moment as the published files and pictures carry it: four-digit year, then
// two-digit month, day (unless `conDia` is false), hour, minute and second.
QString SelloFecha(const QDateTime& momento, bool conDia = true);

// The text of the failure that takes the link's place.
QString TextoErrorSubida(const QString& nombrePublicado);

// Publishes a file on the document server: the send dialog's uploadAdjuntoWeb.
QString PublicarEnServidor(FrmEnviar& f, QString& archivoOriginal, QString& NombreArchivo, QString& Ext,
                           bool& MantenerNombre, bool& EsContrato, bool& EsPresupuesto);

} // namespace sending
