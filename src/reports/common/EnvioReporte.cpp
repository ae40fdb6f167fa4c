#include "reports/common/EnvioReporte.h"

#include "platform/ui/MsgBox.h"

#include <utility>

namespace reports {

namespace {

EnviarReporte& Instalado()
{
    static EnviarReporte enviar;
    return enviar;
}

} // namespace

QString TextoEnvioNoDisponible()
{
    return QStringLiteral("El envío de reportes todavía no está disponible.");
}

EnviarReporte InstalarEnvioReporte(EnviarReporte enviar)
{
    return std::exchange(Instalado(), std::move(enviar));
}

void EnviarArchivoReporte(const EnvioReporte& envio)
{
    if (Instalado()) {
        Instalado()(envio);
        return;
    }
    ui::MsgBox(TextoEnvioNoDisponible(), ui::vbOKOnly + ui::vbInformation, QStringLiteral("Aviso al operador"));
}

} // namespace reports
