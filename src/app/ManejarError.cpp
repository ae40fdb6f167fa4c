#include "app/ManejarError.h"

#include "app/Globals.h"

#include "data/DataHooks.h"
#include "data/ErrorLog.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/sys/Environment.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Services.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbStrings.h"

namespace app {

namespace {

QString ConBarra(const QString& carpeta)
{
    QString c = maker::gFunciones().CarpetaConBarra(carpeta);
    if (!c.endsWith(QLatin1Char('/')) && !c.endsWith(QLatin1Char('\\')))
        c += QLatin1Char('/');
    return c;
}

QString ParteRutina(const QString& rutina)
{
    return rutina.isEmpty() ? QString() : QStringLiteral(" - ") + rutina;
}

} // namespace

QString CarpetaLogErrores()
{
    QString carpeta;
    if (!sys::environmentValue(QStringLiteral("TEMP")).isEmpty())
        carpeta = vb::Trim(sys::environmentValue(QStringLiteral("TMP")));
    if (carpeta.isEmpty())
        carpeta = maker::gSistema().CarpetaTemporal();
    carpeta = sys::toInternalSeparators(carpeta);
    if (!sys::isWritableFolder(carpeta))
        carpeta = sys::userDataFolder();
    return ConBarra(carpeta);
}

QString RutaQxerrLog()
{
    return CarpetaLogErrores() + QStringLiteral("QXERR.LOG");
}

QString MensajeError(const vb::VbError& error)
{
    return QStringLiteral("Ha ocurrido el Siguiente Error (") + QString::number(error.Number) + QStringLiteral(") ")
        + vb::Trim(data::OcultarClaves(error.Description));
}

QString TituloError(const vb::VbError& error, const QString& rutina)
{
    QString fuente = error.Source;
    if (fuente.isEmpty())
        fuente = data::NombrePrograma();
    return fuente + ParteRutina(rutina) + QStringLiteral(" Aviso al operador!!! ");
}

QString LineaLog(const QDateTime& cuando, const QString& rutina, const QString& mensaje, int respuesta)
{
    return data::LineaLogErrores(cuando, vb::Trim(ParteRutina(rutina)), mensaje, respuesta);
}

int ManejarError(const vb::VbError& error, int botones, const QString& rutina)
{
    if (error.Number == 0)
        return 0;
    const QString mensaje = MensajeError(error);
    const int respuesta = ui::MsgBox(mensaje, botones, TituloError(error, rutina));
    // The answer does not depend on the log: a log that cannot be written is passed over.
    data::AgregarAlLog(RutaQxerrLog(), LineaLog(sys::services().now(), rutina, mensaje, respuesta));
    return respuesta;
}

} // namespace app
