#include "platform/ado/AdoErrors.h"

namespace ado {

Error providerError(long number, long native, const QString& state, const QString& text, const QString& source)
{
    Error e;
    e.Number = number;
    e.NativeError = native;
    e.SQLState = state;
    e.Description = text;
    e.Source = source;
    return e;
}

QString adoErrorText(long number)
{
    // The texts of a Spanish installation of ADO.
    switch (number) {
    case adErrInvalidArgument:
        return QStringLiteral("Los argumentos son del tipo incorrecto, están fuera del intervalo aceptable o están en conflicto unos con otros.");
    case adErrNoCurrentRecord:
        return QStringLiteral("El valor de BOF o EOF es True, o el actual registro se eliminó. La operación solicitada requiere un registro actual.");
    case adErrIllegalOperation:
        return QStringLiteral("No se permite la operación en este contexto.");
    case adErrFeatureNotAvailable:
        return QStringLiteral("El Recordset actual no admite actualizaciones. Puede deberse a una limitación del proveedor o del tipo de bloqueo seleccionado.");
    case adErrItemNotFound:
        return QStringLiteral("No se encontró el elemento en la colección que corresponde al nombre o al ordinal solicitado.");
    case adErrObjectInCollection:
        return QStringLiteral("No se puede agregar. El objeto ya está en la colección.");
    case adErrDataConversion:
        return QStringLiteral("La aplicación usa un valor de tipo incorrecto en la operación actual.");
    case adErrObjectClosed:
        return QStringLiteral("No se permite realizar esta operación si el objeto está cerrado.");
    case adErrObjectOpen:
        return QStringLiteral("No se permite realizar esta operación si el objeto está abierto.");
    case adErrProviderNotFound:
        return QStringLiteral("No se encuentra el proveedor. Es posible que no esté instalado correctamente.");
    case adErrInvalidConnection:
        return QStringLiteral("No se puede usar la conexión para realizar esta operación. Está cerrada o no es válida en este contexto.");
    case hresult::CannotFetchBackwards:
        return QStringLiteral("El conjunto de filas no admite recuperaciones hacia atrás.");
    case hresult::RowNotFoundForUpdate:
        return QStringLiteral("No se encuentra la fila para actualizarla. Puede que se hayan cambiado algunos valores desde la última lectura.");
    case hresult::ErrorsOccurred:
        return QStringLiteral("La operación de varios pasos generó errores. Compruebe los valores de estado.");
    case hresult::ParameterMissing:
        return QStringLiteral("No se han especificado valores para algunos de los parámetros requeridos.");
    case hresult::NoTransaction:
        return QStringLiteral("No hay ninguna transacción activa.");
    default:
        return QStringLiteral("Error %1.").arg(number);
    }
}

const Error& Errors::Item(long index) const
{
    if (index < 0 || index >= Count())
        raise(adErrItemNotFound, QStringLiteral("ADODB.Errors"));
    return items_[qsizetype(index)];
}

void raise(long number, const QString& source)
{
    throw vb::VbError(number, adoErrorText(number), source);
}

void raise(long number, const QString& source, const QString& description)
{
    throw vb::VbError(number, description, source);
}

void raiseProviderError(const Error& first)
{
    throw vb::VbError(first.Number, first.Description, first.Source);
}

} // namespace ado
