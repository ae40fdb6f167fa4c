#include "platform/vb/VbError.h"

namespace vb {

QString ErrorDescription(long number)
{
    switch (number) {
    case 3: return QStringLiteral("Return sin GoSub");
    case 5: return QStringLiteral("Llamada a procedimiento o argumento no válidos");
    case 6: return QStringLiteral("Desbordamiento");
    case 7: return QStringLiteral("Memoria insuficiente");
    case 9: return QStringLiteral("Subíndice fuera del intervalo");
    case 11: return QStringLiteral("División por cero");
    case 13: return QStringLiteral("No coinciden los tipos");
    case 52: return QStringLiteral("Nombre o número de archivo incorrecto");
    case 53: return QStringLiteral("No se ha encontrado el archivo");
    case 54: return QStringLiteral("Modo de archivo incorrecto");
    case 55: return QStringLiteral("El archivo ya está abierto");
    case 57: return QStringLiteral("Error de E/S de dispositivo");
    case 58: return QStringLiteral("El archivo ya existe");
    case 59: return QStringLiteral("Longitud de registro incorrecta");
    case 61: return QStringLiteral("Disco lleno");
    case 62: return QStringLiteral("La entrada pasa del final del archivo");
    case 63: return QStringLiteral("Número de registro incorrecto");
    case 67: return QStringLiteral("Demasiados archivos");
    case 70: return QStringLiteral("Permiso denegado");
    case 75: return QStringLiteral("Error de acceso a la ruta o el archivo");
    case 76: return QStringLiteral("No se ha encontrado la ruta de acceso");
    case 93: return QStringLiteral("Cadena de modelo no válida");
    case 94: return QStringLiteral("Uso no válido de Null");
    default: return QStringLiteral("Error definido por la aplicación o el objeto");
    }
}

VbError MakeError(long number, const QString& source)
{
    return VbError(number, ErrorDescription(number), source);
}

void Raise(long number, const QString& source)
{
    throw MakeError(number, source);
}

} // namespace vb
