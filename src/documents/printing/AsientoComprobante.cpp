#include "documents/printing/AsientoComprobante.h"

#include "documents/printing/Comun.h"
#include "documents/printing/EjecutorReportes.h"

#include "app/Configuracion.h"
#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/VbConvert.h"

namespace printing {

namespace {

struct PartesId {
    QString sucursal, numero, letra;
};

PartesId Partes(const QString& id) { return {id.mid(0, 4), id.mid(4, 8), id.mid(12, 1)}; }

QString Literal(const QVariant& valor) { return data::gDB().SQLValue(valor, QStringLiteral("'")).toString(); }

// The voucher's date as the journal stores it: a date text is bound as that date; anything else
// is compared as the text it is.
QVariant FechaDeAsiento(const QString& fecha)
{
    if (!fecha.trimmed().isEmpty() && vb::IsDate(fecha))
        return vb::CDate(fecha);
    return fecha;
}

bool EsCero(const QVariant& valor)
{
    bool numero = false;
    const double d = valor.toString().trimmed().toDouble(&numero);
    return numero && d == 0;
}

// One payment means' running sum and description.
struct Medio {
    vb::Currency importe;
    QString descripcion;
    QString primera;
    bool alguna = false;
    bool distintas = false;

    void sumar(const vb::Currency& monto, bool debe, const QString& desc, const QString& general)
    {
        if (!alguna) {
            primera = desc;
            alguna = true;
        } else if (!Igual(desc, primera)) {
            distintas = true;
        }
        descripcion = distintas ? general : desc;
        importe += debe ? monto : -monto;
    }
};

} // namespace

void ImprimeAsientoComprobante(const QString& TC, const QString& IdComprobante, const QString& Fecha,
                               bool CentroCosto)
{
    const PartesId p = Partes(IdComprobante);
    data::DB_Dll& db = data::gDB();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO],MES_OPERATIVO,PERIODO "
                                     "FROM @ADMIN_MV_ASIENTOS with(nolock) WHERE TC=? AND SUCURSAL=? AND NUMERO=? "
                                     "AND LETRA=? AND FECHA=? GROUP BY TC, SUCURSAL, NUMERO, LETRA, "
                                     "[NUMERO ASIENTO],MES_OPERATIVO,PERIODO "
                                     "ORDER BY PERIODO, MES_OPERATIVO, [NUMERO ASIENTO]"),
                      QVariantList{TC, p.sucursal, p.numero, p.letra, FechaDeAsiento(Fecha)}, rs, nullptr, 0, 1, -1,
                      true);
    try {
        while (rs.State() != 0 && !rs.Eof()) {
            ImprimeAsiento(TC, p.sucursal, p.numero, p.letra, TextoCampo(rs, QStringLiteral("Mes_Operativo")),
                           TextoCampo(rs, QStringLiteral("numero asiento")), Campo(rs, QStringLiteral("Periodo")),
                           CentroCosto, true, false);
            rs.MoveNext();
        }
    } catch (...) {
        db.CierraRecordset(rs);
        throw;
    }
    db.CierraRecordset(rs);
}

void ImprimeAsiento(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                    const QString& MesOperativo, const QString& NumeroAsiento, const QVariant& Periodo,
                    bool CentroCosto, bool EnPantalla, bool Formato80mm)
{
    const QString voucher = QStringLiteral("{MV_ASIENTOS.TC} = ") + Literal(TC.trimmed())
                            + QStringLiteral(" AND {MV_ASIENTOS.SUCURSAL} = ") + Literal(Sucursal.trimmed())
                            + QStringLiteral(" AND {MV_ASIENTOS.NUMERO} = ") + Literal(Numero.trimmed())
                            + QStringLiteral(" AND {MV_ASIENTOS.LETRA} = ") + Literal(Letra.trimmed());
    QString formula;
    if (EsCero(Periodo))
        formula = voucher;
    else
        formula = QStringLiteral("{MV_ASIENTOS.PERIODO} = ") + Literal(Periodo) + QStringLiteral(" AND ") + voucher
                  + QStringLiteral(" AND {MV_ASIENTOS.MES_OPERATIVO} = ") + NumeroSinComillas(MesOperativo)
                  + QStringLiteral(" AND {MV_ASIENTOS.NUMERO ASIENTO} = ") + NumeroSinComillas(NumeroAsiento.trimmed());

    EjecutorReportes& e = Ejecutor();
    e.Destino(EnPantalla ? e.DestinoVentana() : e.DestinoImpresora());
    e.PedirImpresora(true);
    const QString reporte = CentroCosto  ? QStringLiteral("AsientoCCosto")
                            : Formato80mm ? QStringLiteral("Asientos_80mm")
                                          : QStringLiteral("Asientos");
    e.Imprimir(reporte, QStringList{QString()}, formula, app::gConexionReportes,
               QVariantList{QStringLiteral("EMPRESA = '") + app::Cfg(QStringLiteral("NOMBRE")) + QStringLiteral("'"),
                            QStringLiteral("ENQUEMONEDA = '1'"), QVariant(), QVariant(), QVariant()},
               CentroCosto ? QStringLiteral("AsientoSueldosCC") : QString(), QString(), QString());
    e.FinImpresion(10);
}

void MediosDePagoComprobante(const QString& TC, const QString& IdComprobante, vb::Currency& ImporteEfectivo,
                             vb::Currency& ImporteTarjeta, QString& DescripcionEfectivo,
                             QString& DescripcionTarjeta)
{
    ImporteEfectivo = vb::Currency();
    ImporteTarjeta = vb::Currency();
    DescripcionEfectivo.clear();
    DescripcionTarjeta.clear();
    const QString tipoPago = Igual(TC, QStringLiteral("FP")) ? QStringLiteral("CBFP") : QStringLiteral("CBCT");
    const PartesId p = Partes(IdComprobante);
    data::DB_Dll& db = data::gDB();
    maker::Funciones& f = maker::gFunciones();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("select * from mv_aplicacion where (tc = ? ) and sucursal_origen = ? and "
                                     "numero_origen = ? and letra_origen = ? ORDER BY ID"),
                      QVariantList{tipoPago, p.sucursal, p.numero, p.letra}, rs, nullptr, 0, 1, -1, true);
    if (rs.State() == 0 || rs.Eof()) {
        db.CierraRecordset(rs);
        return;
    }
    const PartesId recibo{TextoCampo(rs, QStringLiteral("Sucursal")), TextoCampo(rs, QStringLiteral("Numero")),
                          TextoCampo(rs, QStringLiteral("Letra"))};
    db.CierraRecordset(rs);
    db.AbrirRecordset(QStringLiteral("Select cuenta,importe, mediodepago, [DEBE-HABER], DESCRIPCION  from mv_asientos "
                                     "INNER JOIN ma_cuentas on cuenta = codigo where tc = ? and sucursal = ? and "
                                     "numero = ? and letra = ?  and not MedioDePago is null ORDER BY ID"),
                      QVariantList{tipoPago, recibo.sucursal, recibo.numero, recibo.letra}, rs, nullptr, 0, 1, -1,
                      true);
    Medio efectivo, tarjeta;
    try {
        while (rs.State() != 0 && !rs.Eof()) {
            const QString medio = TextoCampo(rs, QStringLiteral("MedioDePago")).trimmed();
            const vb::Currency importe = f.TextoAMoneda(Campo(rs, QStringLiteral("Importe")));
            const bool debe = Igual(TextoCampo(rs, QStringLiteral("Debe-Haber")).trimmed(), QStringLiteral("D"));
            const QString desc = TextoCampo(rs, QStringLiteral("Descripcion"));
            if (Igual(medio, QStringLiteral("EF")))
                efectivo.sumar(importe, debe, desc, QStringLiteral("EFECTIVO"));
            else if (Igual(medio, QStringLiteral("TJ")))
                tarjeta.sumar(importe, debe, desc, QStringLiteral("TARJETA"));
            rs.MoveNext();
        }
    } catch (...) {
        db.CierraRecordset(rs);
        throw;
    }
    db.CierraRecordset(rs);
    ImporteEfectivo = efectivo.importe;
    ImporteTarjeta = tarjeta.importe;
    DescripcionEfectivo = efectivo.descripcion;
    DescripcionTarjeta = tarjeta.descripcion;
}

} // namespace printing
