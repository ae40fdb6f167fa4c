#pragma once

#include <QString>

#include <functional>

namespace reports {

// What a report dialog hands to the send dialog after printing to a temporary saved-report file
// (the toolbar's "MENSAJE"): the file to attach, the dialog's caption as the subject, and whether
// the message is shown before it goes.
struct EnvioReporte {
    QString archAdjunto;
    QString asunto;
    bool MostrarAntes = true;
};

// The send dialog that takes the file: shown modally, the dialog's print goes on once it returns.
// The sending module installs the real one at start-up; until then the operator is told that
// sending is not available and the file stays in the temporary folder.
using EnviarReporte = std::function<void(const EnvioReporte& envio)>;

// Installs the send dialog (an empty function puts the notice back); returns the previous one.
EnviarReporte InstalarEnvioReporte(EnviarReporte enviar);

// Hands the file to the installed send dialog.
void EnviarArchivoReporte(const EnvioReporte& envio);

// The notice shown while no send dialog is installed.
QString TextoEnvioNoDisponible();

} // namespace reports
