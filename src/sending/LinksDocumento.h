#pragma once

#include <QString>

#include <functional>

namespace sending {

class FrmEnviar;

// What the document links need of the document modules: the module's install function puts
// their builder and print job here; a test puts its own. Without them a full link run stops
// with an error.
struct ComprobantesLink {
    // Builds the printable rows of one document (complement "0", three title rows); false when
    // the build failed or was left (the builder has told the operator why).
    std::function<bool(QString& TC, const QString& Suc, const QString& Nro, const QString& Letra)> GenerarDatos;
    // Prints the document with its report files to `Destino` (as the report runner is set).
    std::function<void(const QString& TC, const QString& IdComprobante, int& Destino)> Imprimir;
};
ComprobantesLink& comprobantesLink();

// The anchor of the budget link in a message: "<a href='", the link, "'> '", the text and
// "' </a>.".
QString AnclaLink(const QString& link, const QString& texto);

// The document links of the send dialog (its ObtenerLink): with CambiarLink the budget link of
// the message is made again for the addressee; without it the document is printed, its
// attachment published in the budget folder of the document server and recorded against the
// account, and the message becomes the link.
void ObtenerLinkDocumento(FrmEnviar& f, QString& Suc, QString& Nro, QString& Letra, bool& CambiarLink, QString& Archivo,
                          QString& ArchivoAdjunto);

} // namespace sending
