#include "accounting/rules/SentenciasAsiento.h"

#include "accounting/rules/NumerosAsiento.h"

#include "app/ManejarError.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/VbConvert.h"

namespace rules::sentencias {

data::DB_Dll& db()
{
    return data::gDB();
}

ado::Connection* cnn()
{
    return &data::gDB().gCnn;
}

bool Abrir(const QString& sentencia, ado::Recordset& rs, ado::Connection* conexion, long cursor, long bloqueo)
{
    db().AbrirRecordset(sentencia, rs, conexion, cursor, bloqueo, -1, true);
    return rs.State() != 0;
}

vb::StepErrorHandler Convencion(const QString& rutina)
{
    return [rutina](const vb::VbError& error, int, const QString&) { return app::ManejarError(error, 18, rutina); };
}

QString TextoNoNulo(const QVariant& valor)
{
    return vb::CStr(maker::gFunciones().ValorNoNulo(valor));
}

QString FechaLiteral(const QDateTime& fecha)
{
    return maker::gFunciones().FechaSQL(QVariant(fecha));
}

QString MarcaResumen()
{
    return QString(QChar(0xFF)) + QStringLiteral("RS");
}

QString SiguienteDe(const QVariant& maximo)
{
    if (!maximo.isValid() || maximo.isNull())
        return QStringLiteral("1");
    return TextoDeNumero(vb::CDbl(maximo) + 1.0);
}

} // namespace rules::sentencias
