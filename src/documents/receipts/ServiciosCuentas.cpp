#include "documents/receipts/ServiciosCuentas.h"

#include "documents/data/ImporteEnLetras.h"

#include "platform/vb/VbError.h"

namespace receipts {

namespace {

// The document data's own services.
class ServiciosDocumentos final : public ServiciosCuentas {
public:
    void CuentaIVADF(QString&, QString&, QString&, QString&, bool) override { SinConsultas(); }
    bool EsCuentaEfectivoRetencion(const QString&, QString&) override { SinConsultas(); }
    bool EsCuentaMedioCH(const QString&, QString&) override { SinConsultas(); }
    bool EsCuentaBancoCheque(const QString&, QString&) override { SinConsultas(); }
    bool EsCuentaMedioDB(const QString&, QString&) override { SinConsultas(); }
    bool EsCuentaMedioTJ(const QString&, QString&) override { SinConsultas(); }
    bool EsCuentaMedioDC(const QString&, QString&) override { SinConsultas(); }
    QString ImporteEnLetras(const QString& importe, const QString& moneda) override
    {
        return docdata::ImporteEnLetras(importe, 0, moneda);
    }

private:
    // The document data does not classify accounts yet.
    [[noreturn]] static void SinConsultas() { vb::Raise(vb::err::InvalidProcedureCall, QStringLiteral("IMP_Recibos")); }
};

ServiciosCuentas* gInstalados = nullptr;

} // namespace

ServiciosCuentas& serviciosCuentas()
{
    static ServiciosDocumentos propios;
    return gInstalados ? *gInstalados : propios;
}

ServiciosCuentas* instalarServiciosCuentas(ServiciosCuentas* servicios)
{
    ServiciosCuentas* anteriores = gInstalados;
    gInstalados = servicios;
    return anteriores;
}

} // namespace receipts
