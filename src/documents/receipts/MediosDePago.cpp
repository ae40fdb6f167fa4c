#include "documents/receipts/ConstruccionRecibo.h"

#include "documents/receipts/IMP_Recibos.h"

#include "documents/data/CuentasRecibo.h"

#include "app/Configuracion.h"
#include "data/DB_Dll.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"

namespace receipts::detail {

namespace {

enum class Clase { Retencion, Efectivo, ChequeBanco, Tarjeta, Ninguna };

// The payment-medium tests on the line's account, found by its main code; the code the tests
// give back is not the line's.
bool EfectivoRetencion(const QString& cuenta, QString& descripcion)
{
    return docdata::EsCuentaEfectivoRetencion(QString(), descripcion, cuenta);
}
bool MedioCH(const QString& cuenta, QString& descripcion)
{
    return docdata::EsCuentaMedioCH(QString(), descripcion, cuenta);
}
bool MedioTJ(const QString& cuenta, QString& descripcion)
{
    return docdata::EsCuentaMedioTJ(QString(), descripcion, cuenta);
}
bool BancoCheque(QString cuenta, QString& descripcion)
{
    return docdata::EsCuentaBancoCheque(QString(), cuenta, QString(), descripcion);
}
bool MedioDB(QString cuenta, QString& descripcion)
{
    return docdata::EsCuentaMedioDB(QString(), cuenta, QString(), descripcion);
}
bool MedioDC(QString cuenta, QString& descripcion)
{
    return docdata::EsCuentaMedioDC(QString(), cuenta, QString(), descripcion);
}

} // namespace

void ConstruccionRecibo::CargarMedioDePago()
{
    for (;;) {
        QString cuentaLinea;
        pasos_([&] { cuentaLinea = TextoDe(lineas_, QStringLiteral("Cuenta")); });

        // The line of the receipt's own account (the customer's or supplier's) is no payment.
        bool propia = false;
        pasos_([&] {
            propia = !cuenta_.isEmpty() && Igual(cuentaLinea, cuenta_) && ConFila(aplicados_)
                && Igual(TextoDe(aplicados_, QStringLiteral("Cuenta")), cuentaLinea);
        });
        if (!propia) {
            pasos_([&] {
                QString descripcion;
                propia = EfectivoRetencion(cuentaLinea, descripcion) && Igual(cuenta_, cuentaLinea);
            });
        }
        pasos_([&] {
            if (!propia && Igual(cuentaDescuento_, cuenta_))
                cuentaDescuento_.clear();
        });
        pasos_([&] {
            if (vb::Trim(textoConcepto_).isEmpty())
                textoConcepto_ = vb::Trim(TextoDe(lineas_, QStringLiteral("Detalle")));
        });

        vb::Currency importe;
        pasos_([&] { importe = MonedaDe(lineas_, QStringLiteral("Importe")); });

        QString descripcion;
        Clase clase = Clase::Ninguna;
        pasos_([&] {
            if (CuentaRetencionOtra(cuentaLinea) == cuentaLinea) {
                SumarRetencionOtra(cuentaLinea, importe);
                clase = Clase::Retencion;
            } else if (CuentaRetencionIVA(cuentaLinea) == cuentaLinea) {
                totalRetIVA_ += importe;
                clase = Clase::Retencion;
            } else if (CuentaRetencionIBrutos(cuentaLinea) == cuentaLinea) {
                totalRetIBrutos_ += importe;
                clase = Clase::Retencion;
            } else if (CuentaRetencionGanancias(cuentaLinea) == cuentaLinea) {
                totalRetGanancias_ += importe;
                clase = Clase::Retencion;
            } else if (Igual(cuentaLinea, cuentaDescuento_)) {
                totalDescuentos_ += importe;
                clase = Clase::Retencion;
            } else if (EfectivoRetencion(cuentaLinea, descripcion) && !propia) {
                clase = Clase::Efectivo;
            } else {
                // The three tests of the cheque kind all run; the own-account line is held
                // back only from the debit.
                const bool cheque = MedioCH(cuentaLinea, descripcion);
                const bool banco = BancoCheque(cuentaLinea, descripcion);
                const bool debito = MedioDB(cuentaLinea, descripcion);
                if (cheque || banco || (debito && !propia))
                    clase = Clase::ChequeBanco;
                else if (MedioTJ(cuentaLinea, descripcion) && !propia)
                    clase = Clase::Tarjeta;
                else if (MedioDC(cuentaLinea, descripcion) && !propia)
                    clase = Clase::Efectivo;
            }
        });

        switch (clase) {
        case Clase::Retencion:
            return;
        case Clase::Efectivo:
            FilaEfectivo(descripcion);
            return;
        case Clase::ChequeBanco:
            FilaChequeBanco(descripcion);
            return;
        case Clase::Tarjeta:
            FilaTarjeta(descripcion);
            return;
        case Clase::Ninguna:
            break;
        }

        bool otra = false;
        pasos_([&] {
            lineas_.MoveNext();
            otra = !lineas_.Eof();
        });
        if (!otra)
            return;
    }
}

void ConstruccionRecibo::SumarRetencionOtra(const QString& cuentaLinea, vb::Currency importe)
{
    // Each account of other withholdings says in the settings whether it is social security.
    if (Igual(app::Cfg(QStringLiteral("CTA_RET_OTRA_") + cuentaLinea), QStringLiteral("SU")))
        totalRetSUSS_ += importe;
    else
        totalRetOtras_ += importe;
}

void ConstruccionRecibo::FilaEfectivo(const QString& descripcion)
{
    pasos_([&] { filas_.Fields(QStringLiteral("COLUMNA4")).setValue(descripcion); });
    bool negativo = false;
    pasos_([&] {
        const QString lado = TextoDe(lineas_, QStringLiteral("Debe-Haber"));
        const bool cobroAlHaber = EsUno(tc_, {"CB", "CBFP"}) && Igual(lado, QStringLiteral("H"));
        if (porDocumentos_)
            negativo = (EsUno(tc_, {"PGFP", "OPG", "PG"}) && Igual(lado, QStringLiteral("D"))) || cobroAlHaber;
        else
            negativo = cobroAlHaber;
    });
    vb::Currency importe;
    pasos_([&] {
        importe = MonedaDe(lineas_, QStringLiteral("Importe"));
        if (negativo)
            importe = -importe;
        filas_.Fields(QStringLiteral("COLUMNA8")).setValue(TextoMedioPago(importe));
    });
    pasos_([&] { totalMediosPago_ += importe; });
    pasos_([&] { filas_.Fields(QStringLiteral("COLUMNA10")).setValue(TextoDe(lineas_, QStringLiteral("Moneda"))); });
    pasos_([&] { filas_.Fields(QStringLiteral("COLUMNA12")).setValue(TextoDe(lineas_, QStringLiteral("Cotizacion"))); });
    if (porDocumentos_)
        return;
    pasos_([&] {
        const QVariant monto = NoNulo(lineas_, QStringLiteral("Importe"));
        const QVariant cotizacion = NoNulo(lineas_, QStringLiteral("Cotizacion"));
        const bool extranjera = maker::gFunciones().TextoAMoneda(TextoDe(lineas_, QStringLiteral("Moneda")))
            > vb::Currency::fromInteger(1);
        const double tasa = vb::CStr(cotizacion).isEmpty() ? 0.0 : vb::CDbl(cotizacion);
        if (extranjera && tasa != 0.0) {
            const QString cantidad = vb::CStr(QVariant(vb::CDbl(monto) / tasa));
            filas_.Fields(QStringLiteral("COLUMNA13")).setValue(cantidad);
            filas_.Fields(QStringLiteral("COLUMNA6"))
                .setValue(QStringLiteral("Cotiz: ") + vb::CStr(cotizacion) + QStringLiteral(" Cant: ") + cantidad);
        } else {
            // Without a rate no quantity of the currency can be told: the amount stands alone.
            filas_.Fields(QStringLiteral("COLUMNA13")).setValue(vb::CStr(monto));
        }
    });
}

void ConstruccionRecibo::FilaChequeBanco(const QString& descripcion)
{
    pasos_([&] {
        const QVariant propio = lineas_.Fields(QStringLiteral("ChPropio")).Value();
        const bool esPropio = !vb::IsNull(propio) && !vb::IsEmpty(propio) && vb::CBool(propio);
        filas_.Fields(QStringLiteral("COLUMNA4"))
            .setValue(esPropio ? descripcion + QStringLiteral("(Propio)") : descripcion);
    });
    pasos_([&] {
        QString numero = vb::UCase(TextoDe(lineas_, QStringLiteral("NROCOMPROBANTEBANCARIO")));
        const QString observaciones = vb::Trim(TextoDe(lineas_, QStringLiteral("tj_observaciones")));
        // The drawer's tax id, digits only, after the cheque's number.
        if (incluirCuitLibrador_ && !observaciones.isEmpty())
            numero += QStringLiteral(" (")
                + maker::gFunciones().QuitarTexto(observaciones, QStringLiteral("-"), QStringLiteral("/"))
                + QLatin1Char(')');
        filas_.Fields(QStringLiteral("COLUMNA5")).setValue(numero);
    });
    pasos_([&] {
        const QString banco = TextoDe(lineas_, QStringLiteral("IdBanco"));
        const QString nombre = vb::CStr(data::gDB().DatosTabla(QStringLiteral("V_TA_BANCOS"), banco,
                                                                QStringLiteral("DESCRIPCION"), QStringLiteral("IDBANCO"),
                                                                8, QString(), true, false));
        filas_.Fields(QStringLiteral("COLUMNA6")).setValue(banco + QLatin1Char('-') + nombre);
    });
    pasos_([&] { filas_.Fields(QStringLiteral("COLUMNA7")).setValue(TextoDe(lineas_, QStringLiteral("vencimiento"))); });
    pasos_([&] {
        filas_.Fields(QStringLiteral("COLUMNA8")).setValue(TextoMedioPago(MonedaDe(lineas_, QStringLiteral("Importe"))));
    });
    pasos_([&] { totalMediosPago_ += MonedaDe(lineas_, QStringLiteral("Importe")); });
    pasos_([&] { filas_.Fields(QStringLiteral("COLUMNA10")).setValue(QStringLiteral("   1")); });
}

void ConstruccionRecibo::FilaTarjeta(const QString& descripcion)
{
    pasos_([&] { filas_.Fields(QStringLiteral("COLUMNA4")).setValue(descripcion + QStringLiteral("(Propio)")); });
    pasos_([&] {
        filas_.Fields(QStringLiteral("COLUMNA5")).setValue(vb::UCase(TextoDe(lineas_, QStringLiteral("TJ_NroCupon"))));
    });
    pasos_([&] {
        // A card without a member number leaves the column empty.
        const QVariant socio = lineas_.Fields(QStringLiteral("TJ_NroSocio")).Value();
        filas_.Fields(QStringLiteral("COLUMNA6"))
            .setValue(vb::IsNull(socio) ? QVariant(QMetaType::fromType<QString>())
                                        : QVariant(QStringLiteral("Socio: ") + vb::CStr(socio)));
    });
    pasos_([&] {
        filas_.Fields(QStringLiteral("COLUMNA7"))
            .setValue(QStringLiteral(" Nº Cuotas ") + TextoDe(lineas_, QStringLiteral("TJ_cuotas")));
    });
    pasos_([&] {
        filas_.Fields(QStringLiteral("COLUMNA8")).setValue(TextoMedioPago(MonedaDe(lineas_, QStringLiteral("Importe"))));
    });
    pasos_([&] { totalMediosPago_ += MonedaDe(lineas_, QStringLiteral("Importe")); });
    pasos_([&] { filas_.Fields(QStringLiteral("COLUMNA10")).setValue(QStringLiteral("   1")); });
}

} // namespace receipts::detail
