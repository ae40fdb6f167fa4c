#include "platform/ui/UiErrors.h"

#include <QCoreApplication>

namespace ui {

QString errorText(long number)
{
    switch (number) {
    case err::InvalidProcedureCall: return QStringLiteral("Llamada a procedimiento o argumento no válidos");
    case err::SubscriptOutOfRange: return QStringLiteral("Subíndice fuera del intervalo");
    case err::TypeMismatch: return QStringLiteral("No coinciden los tipos");
    case err::FileNotFound: return QStringLiteral("No se encontró el archivo");
    case err::PathNotFound: return QStringLiteral("No se encontró la ruta de acceso");
    case err::ArrayElementMissing: return QStringLiteral("No existe el elemento '%1' de la matriz de controles");
    case err::NotAnArray: return QStringLiteral("El objeto no es una matriz");
    case err::AlreadyLoaded: return QStringLiteral("El objeto ya está cargado");
    case err::CannotLoadOrUnload: return QStringLiteral("No se puede cargar ni descargar este objeto");
    case err::DesignTimeControl: return QStringLiteral("No se pueden descargar controles creados en tiempo de diseño");
    case err::ObjectUnloaded: return QStringLiteral("Se descargó el objeto");
    case err::InvalidPropertyValue: return QStringLiteral("El valor de la propiedad no es válido");
    case err::InvalidPropertyIndex: return QStringLiteral("El índice de la matriz de propiedades no es válido");
    case err::TextReadOnly: return QStringLiteral("La propiedad 'Text' es de sólo lectura");
    case err::AlreadyShown: return QStringLiteral("El formulario ya se muestra; no se puede mostrar como modal");
    case err::InvalidPicture: return QStringLiteral("La imagen no es válida");
    case err::InvalidRow: return QStringLiteral("Valor de Row no válido");
    case err::InvalidCol: return QStringLiteral("Valor de Col no válido");
    case err::IndexOutOfBounds: return QStringLiteral("El índice está fuera de los límites");
    case err::ElementNotFound: return QStringLiteral("No se encontró el elemento");
    case err::KeyNotUnique: return QStringLiteral("La clave no es única en la colección");
    case err::InvalidKey: return QStringLiteral("Clave no válida");
    default: return QStringLiteral("Error definido por la aplicación o por el objeto");
    }
}

void raiseError(long number, const QString& detail)
{
    QString text = errorText(number);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(detail);
    throw vb::VbError(number, text, QCoreApplication::applicationName());
}

} // namespace ui
