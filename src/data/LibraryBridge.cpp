#include "data/LibraryBridge.h"

#include "platform/maker/Funciones.h"

namespace data {

QString CodificarClave(const QString& clave)
{
    return maker::gFunciones().CodificarClave(clave);
}

QString DecodificarClave(const QString& guardada)
{
    return maker::gFunciones().DecodificarClave(guardada);
}

} // namespace data
