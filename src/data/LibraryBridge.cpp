#include "data/LibraryBridge.h"

namespace data {

QString CodificarClave(const QString& clave)
{
    return clave;
}

QString DecodificarClave(const QString& guardada)
{
    return guardada;
}

} // namespace data
