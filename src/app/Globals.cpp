#include "app/Globals.h"

#include "platform/maker/Funciones.h"
#include "platform/sys/Folders.h"

namespace app {

QString CarpetaPrograma()
{
    QString carpeta = maker::gFunciones().CarpetaConBarra(sys::programFolder());
    if (!carpeta.endsWith(QLatin1Char('/')) && !carpeta.endsWith(QLatin1Char('\\')))
        carpeta += QLatin1Char('/');
    return carpeta;
}

} // namespace app
