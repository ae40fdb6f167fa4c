#include "documents/data/CuentasRecibo.h"

#include "platform/vb/StepRunner.h"

#include "app/Configuracion.h"
#include "app/ConsultasContables.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"

namespace docdata {

namespace {

QString campo(ado::Recordset& rs, const QString& nombre)
{
    return vb::CStr(maker::gFunciones().ValorNoNulo(rs.Fields(nombre)));
}

QString campoRecortado(ado::Recordset& rs, const QString& nombre)
{
    return vb::Trim(campo(rs, nombre));
}

bool igual(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The account whose column (the alternate code or the code) equals the value, left on `rs`.
bool buscarCuenta(const QString& valor, bool porAlternativo, ado::Recordset& rs)
{
    return data::gDB().ExisteEnTabla(QStringLiteral("ma_cuentas"), valor,
                                     porAlternativo ? QStringLiteral("CodigoOpcional") : QStringLiteral("Codigo"), &rs,
                                     8, QString(), true);
}

void cerrar(ado::Recordset& rs)
{
    if (rs.State() != 0)
        data::gDB().CierraRecordset(rs);
}

// The tests that look the account up by the alternate code first and give its code back.
bool porAlternativoPrimero(const QString& codigoAlternativo, QString& codigo, QString& descripcion,
                           const std::function<bool(ado::Recordset&)>& prueba)
{
    ado::Recordset rs;
    bool encontrada;
    if (!codigoAlternativo.isEmpty())
        encontrada = buscarCuenta(vb::Trim(codigoAlternativo), true, rs);
    else if (!vb::Trim(codigo).isEmpty())
        encontrada = buscarCuenta(vb::Trim(codigo), false, rs);
    else
        return false;
    if (!encontrada) {
        cerrar(rs);
        return false;
    }
    const bool resultado = prueba(rs);
    descripcion = campoRecortado(rs, QStringLiteral("Descripcion"));
    codigo = campoRecortado(rs, QStringLiteral("Codigo"));
    cerrar(rs);
    return resultado;
}

// The tests that look the account up by the code first and give its description only.
bool porCodigoPrimero(const QString& codigoAlternativo, QString& descripcion, const QString& codigo,
                      const char* medio)
{
    ado::Recordset rs;
    bool encontrada;
    if (!codigo.isEmpty())
        encontrada = buscarCuenta(vb::Trim(codigo), false, rs);
    else if (!vb::Trim(codigoAlternativo).isEmpty())
        encontrada = buscarCuenta(vb::Trim(codigoAlternativo), true, rs);
    else
        return false;
    if (!encontrada) {
        cerrar(rs);
        return false;
    }
    const bool resultado = igual(campoRecortado(rs, QStringLiteral("MedioDePago")), medio);
    descripcion = campoRecortado(rs, QStringLiteral("Descripcion"));
    cerrar(rs);
    return resultado;
}

} // namespace

void CuentaIVADF(QString& cuentaRetIva, QString& cuentaRetIB, QString& cuentaRetGanancias, QString& cuentaDescuento,
                 bool cobranza)
{
    const QString rutina = QStringLiteral("CuentaIVADF");
    ado::Recordset rs;
    vb::StepRunner pasos([&rutina](const vb::VbError& e, int, const QString&) {
        return data::gDB().TratamientoErrores(e, 18, rutina);
    });
    try {
        // The first row counts: the table is read in the order of its key.
        pasos([&] {
            data::gDB().AbrirRecordset(QStringLiteral("SELECT * FROM TA_CUENTASIVA with(nolock)  ORDER BY ID"), rs,
                                       nullptr, 0, 1, -1, true);
        });
        const bool hayFila = rs.State() != 0 && !rs.Eof();

        const QString prefijo = cobranza ? QStringLiteral("CB_") : QStringLiteral("PG_");
        auto leer = [&](QString& destino, const QString& columna, const QString& respaldo) {
            pasos([&] {
                destino = campoRecortado(rs, prefijo + columna);
                if (destino.isEmpty())
                    destino = campoRecortado(rs, respaldo);
            });
        };
        if (hayFila) {
            leer(cuentaRetIva, QStringLiteral("RETIVA"), QStringLiteral("CFI_RETPERC"));
            leer(cuentaRetGanancias, QStringLiteral("RETGAN"), QStringLiteral("CFI_RETIGAN"));
            leer(cuentaRetIB, QStringLiteral("RETIB"), QStringLiteral("CFI_RETIBTOS"));
            pasos([&] {
                cuentaDescuento = campoRecortado(rs, prefijo + QStringLiteral("DESCUENTO"));
                if (cuentaDescuento.isEmpty())
                    cuentaDescuento = app::Cfg(QStringLiteral("CuentaDesCuentosObtenidos"));
            });
        } else {
            cuentaRetIva.clear();
            cuentaRetIB.clear();
            cuentaRetGanancias.clear();
            pasos([&] { cuentaDescuento = app::Cfg(QStringLiteral("CuentaDesCuentosObtenidos")); });
        }
        pasos([&] { cerrar(rs); });
    } catch (const vb::RoutineLeft&) {
    }
}

bool EsCuentaBancoCheque(const QString& codigoAlternativo, QString& codigo, const QString&, QString& descripcion)
{
    return porAlternativoPrimero(codigoAlternativo, codigo, descripcion, [](ado::Recordset& rs) {
        return igual(campoRecortado(rs, QStringLiteral("TipoVista")), "BC")
            && igual(campoRecortado(rs, QStringLiteral("MedioDePago")), "CH");
    });
}

bool EsCuentaMedioDB(const QString& codigoAlternativo, QString& codigo, const QString&, QString& descripcion)
{
    return porAlternativoPrimero(codigoAlternativo, codigo, descripcion, [](ado::Recordset& rs) {
        return igual(campoRecortado(rs, QStringLiteral("MedioDePago")), "DB");
    });
}

bool EsCuentaMedioDC(const QString& codigoAlternativo, QString& codigo, const QString&, QString& descripcion)
{
    ado::Recordset rs;
    const bool porAlternativo = !codigoAlternativo.isEmpty();
    const bool encontrada = porAlternativo ? buscarCuenta(vb::Trim(codigoAlternativo), true, rs)
                                           : buscarCuenta(vb::Trim(codigo), false, rs);
    if (!encontrada) {
        cerrar(rs);
        return false;
    }
    const QString medio = porAlternativo ? campo(rs, QStringLiteral("MedioDePago"))
                                         : campoRecortado(rs, QStringLiteral("MedioDePago"));
    descripcion = campoRecortado(rs, QStringLiteral("Descripcion"));
    codigo = campoRecortado(rs, QStringLiteral("Codigo"));
    cerrar(rs);
    return medio == QStringLiteral("DC");
}

bool EsCuentaMedioCH(const QString& codigoAlternativo, QString& descripcion, const QString& codigo)
{
    return porCodigoPrimero(codigoAlternativo, descripcion, codigo, "CH");
}

bool EsCuentaMedioTJ(const QString& codigoAlternativo, QString& descripcion, const QString& codigo)
{
    return porCodigoPrimero(codigoAlternativo, descripcion, codigo, "TJ");
}

bool EsCuentaEfectivoRetencion(const QString& codigoAlternativo, QString& descripcion, const QString& codigo)
{
    descripcion.clear();
    ado::Recordset rs;
    bool encontrada;
    if (!codigo.isEmpty()) {
        encontrada = buscarCuenta(vb::Trim(codigo), false, rs);
    } else if (!vb::Trim(codigoAlternativo).isEmpty()) {
        QString copia = vb::Trim(codigoAlternativo);
        bool porAlternativo = true;
        encontrada = app::BuscarCuenta(copia, rs, true, porAlternativo);
    } else {
        return false;
    }
    if (!encontrada) {
        cerrar(rs);
        return false;
    }
    const QString medio = campoRecortado(rs, QStringLiteral("MedioDePago"));
    descripcion = campoRecortado(rs, QStringLiteral("Descripcion"));
    cerrar(rs);
    for (const char* m : {"EF", "RI", "RG", "RB", "RO"})
        if (igual(medio, m))
            return true;
    return false;
}

} // namespace docdata
