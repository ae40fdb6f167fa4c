#include "documents/receipts/IMP_Recibos.h"

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"

namespace receipts {

namespace {

// The code as passed when the chart of accounts holds it with that medium.
QString CuentaDeMedio(const QString& cuenta, const QString& medio)
{
    if (cuenta.isEmpty())
        return {};
    ado::Recordset rs;
    data::gDB().AbrirRecordset(QStringLiteral("select * from ma_cuentas where codigo = ? and MedioDePago = ?"),
                               QVariantList{cuenta, medio}, rs, nullptr, 0, 1, -1, true);
    if (rs.State() == 0 || rs.Bof())
        return {};
    return cuenta;
}

} // namespace

QString CuentaRetencionIVA(const QString& Cuenta)
{
    return CuentaDeMedio(Cuenta, QStringLiteral("RI"));
}

QString CuentaRetencionGanancias(const QString& Cuenta)
{
    return CuentaDeMedio(Cuenta, QStringLiteral("RG"));
}

QString CuentaRetencionIBrutos(const QString& Cuenta)
{
    return CuentaDeMedio(Cuenta, QStringLiteral("RB"));
}

QString CuentaRetencionOtra(const QString& Cuenta)
{
    return CuentaDeMedio(Cuenta, QStringLiteral("RO"));
}

} // namespace receipts
