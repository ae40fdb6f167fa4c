// The line sections of a build: tasks (or the time log of one task), article and supply lines,
// the origin order's lines still pending preparation, and other concepts.

#include "documents/data/ConstructorComprobantes.h"

#include "documents/data/FmtHoras.h"
#include "documents/data/SeriesLotes.h"

#include "app/Configuracion.h"
#include "app/Utilidades.h"
#include "data/DB_Dll.h"
#include "data/SqlLiterals.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

namespace docdata::detail {

namespace {

const maker::Funciones& fn()
{
    return maker::gFunciones();
}

bool iguales(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool esSi(const QString& clave)
{
    return iguales(app::Cfg(clave), "SI");
}

// Money text of a row amount: the locale's currency decimals, no grouping, no width.
QString moneda(const QString& importe)
{
    return app::FmtMoneda(importe, -1, false, 0);
}

// A number literal as the statements write it ("." decimals, no quotes), kept as that text.
QString numeroSql(const QVariant& v)
{
    return vb::CStr(data::SQLValue(v, QStringLiteral("@")));
}

// The amount with the VAT of the rate (in percent) added: exact, then kept to four decimals,
// halves to even.
vb::Currency conIva(const vb::Currency& importe, const vb::Currency& alicuota)
{
    const __int128 producto = __int128(importe.raw()) * __int128(alicuota.raw());
    // importe × alícuota / 100, back to ten-thousandths: divided by 10^4 × 100.
    constexpr __int128 divisor = 1000000;
    __int128 cociente = producto / divisor;
    const __int128 resto = producto % divisor;
    const int signo = producto < 0 ? -1 : 1;
    const __int128 doble = (resto < 0 ? -resto : resto) * 2;
    if (doble > divisor || (doble == divisor && (cociente % 2) != 0))
        cociente += signo;
    if (cociente > __int128(INT64_MAX) || cociente < __int128(INT64_MIN))
        throw vb::VbError(6, QStringLiteral("Desbordamiento"), QStringLiteral("GeneraAuxiliarComprobantes"));
    return importe + vb::Currency::fromRaw(qint64(cociente));
}

const QString kCabeceraRtf = QStringLiteral("{\\rtf1\\ansi\\deff0 ");
const QString kSaltoLinea = QStringLiteral("\r\n");

} // namespace

// ---------------------------------------------------------------------------------------------
// Tasks

void ConstructorComprobantes::filasTareas()
{
    ado::Recordset rs;
    QVariantList valores = valoresCondicion;
    QString sql = QStringLiteral("SELECT * FROM V_MV_CPTETAREAS  ") + condicion;
    if (!IdTarea.isEmpty()) {
        sql += QStringLiteral(" and idtarea = ?");
        valores << IdTarea;
    }
    sql += QStringLiteral(" ORDER BY ID ");
    pasos([&] { abrir(sql, valores, rs); });
    if (!fin(rs)) {
        listarTareas(rs, false);
    } else if (!IdTarea.isEmpty()) {
        // A task asked for alone that is not listed on the document: its time-log entries.
        pasos([&] {
            abrir(QStringLiteral("SELECT * FROM V_MV_DIARIOS ") + condicion + QStringLiteral(" and idtarea = ? ORDER BY ID "),
                  valores, rs);
        });
        listarTareas(rs, true);
    }
    pasos([&] { data::gDB().CierraRecordset(rs); });
}

void ConstructorComprobantes::listarTareas(ado::Recordset& rs, bool diarios)
{
    const QString tipo = vb::Trim(TC);
    bloqueTitulo(iguales(tipo, "PR") || iguales(tipo, "OT") ? QStringLiteral("Detalles de Tareas a Realizar")
                                                             : QStringLiteral("Detalles de Tareas Realizadas"));
    const bool ocultarHoras = iguales(TC, "OT") && ocultarImportesOT;
    const QString campoAdicional = diarios ? QStringLiteral("Observaciones") : QStringLiteral("descripcionadicional");
    const QString campoTiempo = diarios ? QStringLiteral("Minutos") : QStringLiteral("Horas");

    while (!fin(rs)) {
        insertar([&](FilaNueva& fila) {
            claves(fila, QStringLiteral("TA"));
            pasos([&] { fila.agregar(QStringLiteral("Columna1"), vb::Trim(texto(rs, QStringLiteral("IDTAREA")))); });
            pasos([&] {
                const QString descripcion = vb::Trim(texto(rs, QStringLiteral("Descripcion")));
                const QString adicional = texto(rs, campoAdicional);
                // The additional text (often rich text) follows the description on a line of its own.
                if (fn().LimpiarTexto(vb::Trim(adicional)).isEmpty())
                    fila.agregar(QStringLiteral("Columna2"), descripcion);
                else
                    fila.agregar(QStringLiteral("Columna2"),
                                 kCabeceraRtf + descripcion + kSaltoLinea + QStringLiteral(" ") + adicional);
            });
            fila.agregar(QStringLiteral("Columna3"), QStringLiteral(" "));
            pasos([&] {
                fila.agregar(QStringLiteral("Columna4"),
                             ocultarHoras ? QString(6, u' ') : FmtHoras(valor(rs, campoTiempo)));
            });
            pasos([&] {
                fila.agregar(QStringLiteral("Columna5"),
                             diarios ? QStringLiteral("0") : moneda(texto(rs, QStringLiteral("ValorHora"))));
            });
            pasos([&] {
                fila.agregar(QStringLiteral("Columna6"),
                             diarios ? QStringLiteral("0") : moneda(texto(rs, QStringLiteral("Total"))));
            });
            pasos([&] {
                fila.agregar(QStringLiteral("Columna7"),
                             diarios ? QStringLiteral("0") : moneda(texto(rs, QStringLiteral("ValorHora_s_iva"))));
            });
        });
        puntoCancelacion();
        siguiente(rs);
    }
}

// ---------------------------------------------------------------------------------------------
// Article and supply lines

void ConstructorComprobantes::filasInsumos()
{
    if (!IdTarea.isEmpty())
        return;
    QString lotes;
    ado::Recordset rs;
    pasos([&] { abrir(QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS ") + condicion + QStringLiteral(" ORDER BY ID"),
                     valoresCondicion, rs); });
    if (!fin(rs)) {
        const QString tipo = vb::Trim(TC);
        bloqueTitulo(iguales(tipo, "PR") || iguales(tipo, "OT")
                         ? QStringLiteral("Insumos - Materiales a Utilizar - Productos")
                         : QStringLiteral("Insumos - Materiales Utilizados - Productos"));
        while (!fin(rs)) {
            insertar([&](FilaNueva& fila) {
                claves(fila, QStringLiteral("IN"));
                pasos([&] { fila.agregar(QStringLiteral("Columna1"), vb::Trim(texto(rs, QStringLiteral("IdArticulo")))); });
                pasos([&] {
                    fila.agregar(QStringLiteral("Columna2"),
                                 fn().QuitarTexto(vb::Trim(texto(rs, QStringLiteral("Descripcion"))), QStringLiteral("'")));
                });
                pasos([&] { fila.agregar(QStringLiteral("Columna3"), texto(rs, QStringLiteral("IdUnidad"))); });
                pasos([&] { fila.agregar(QStringLiteral("Columna4"), texto(rs, QStringLiteral("Cantidad"))); });

                // Pro-forma lines stored without VAT show it added, where the installation asks.
                bool sumarIva = false;
                pasos([&] {
                    bool sumar = esSi(QStringLiteral("RobaIvaProforma"));
                    if (sumar) {
                        const QString tipoLinea = texto(rs, QStringLiteral("TC"));
                        sumar = iguales(tipoLinea, "FP") || iguales(tipoLinea, "NCFP");
                    }
                    if (sumar)
                        sumar = vb::Trim(texto(cpte, QStringLiteral("condicionIVA"))) == QStringLiteral("1");
                    // The raw amounts: a Null among them is an error of the line.
                    if (sumar)
                        sumar = vb::CCur(rs.Fields(QStringLiteral("Importe")).Value())
                                == vb::CCur(rs.Fields(QStringLiteral("Importe_S_IVA")).Value())
                            && vb::CCur(rs.Fields(QStringLiteral("AlicIVA")).Value()) > vb::Currency();
                    sumarIva = sumar;
                });
                pasos([&] {
                    if (sumarIva)
                        fila.agregar(QStringLiteral("Columna5"),
                                     moneda(conIva(vb::CCur(rs.Fields(QStringLiteral("Importe")).Value()),
                                                   vb::CCur(rs.Fields(QStringLiteral("AlicIVA")).Value()))
                                                .toString()));
                    else
                        fila.agregar(QStringLiteral("Columna5"), moneda(texto(rs, QStringLiteral("Importe"))));
                });
                pasos([&] {
                    if (sumarIva)
                        fila.agregar(QStringLiteral("Columna6"),
                                     moneda(conIva(vb::CCur(rs.Fields(QStringLiteral("Total")).Value()),
                                                   vb::CCur(rs.Fields(QStringLiteral("AlicIVA")).Value()))
                                                .toString()));
                    else
                        fila.agregar(QStringLiteral("Columna6"), moneda(texto(rs, QStringLiteral("Total"))));
                });
                pasos([&] { fila.agregar(QStringLiteral("Columna7"), moneda(texto(rs, QStringLiteral("Importe_S_IVA")))); });
                pasos([&] {
                    QString lote;
                    if (iguales(TC, "NC")) {
                        lote = fn().QuitarTexto(texto(rs, QStringLiteral("Nro_Lote")), vb::Chr(255), QStringLiteral("|"));
                    } else {
                        QString ids = texto(rs, QStringLiteral("Nro_Lote"));
                        lote = Cuenta_Series_Lotes(ids, texto(rs, QStringLiteral("Nro_Serie")));
                    }
                    if (vb::Trim(lote).size() > 50)
                        lote = fn().AlinearIzquierda(vb::Trim(lote), 50);
                    fila.agregar(QStringLiteral("Columna8"), vb::Trim(lote));
                    lotes += u' ' + vb::Trim(lote);
                });
                pasos([&] {
                    fila.agregar(QStringLiteral("Columna9"),
                                 fn().LimpiarTexto(fn().QuitarTexto(texto(rs, QStringLiteral("Nro_Serie")), QStringLiteral("|"))));
                });
                pasos([&] { fila.agregar(QStringLiteral("Columna10"), texto(rs, QStringLiteral("PorcDto"))); });
                pasos([&] { fila.agregar(QStringLiteral("Columna11"), texto(rs, QStringLiteral("Impuestos"))); });
                pasos([&] {
                    fila.agregar(QStringLiteral("Columna12"),
                                 fn().TextoAMoneda(texto(rs, QStringLiteral("ControladoPor"))).toString());
                });
                pasos([&] { fila.agregar(QStringLiteral("Columna13"), texto(rs, QStringLiteral("CantidadUd"))); });
                pasos([&] { fila.agregar(QStringLiteral("Columna14"), texto(rs, QStringLiteral("IdUnidadBase"))); });
                pasos([&] { fila.agregar(QStringLiteral("Columna15"), texto(rs, QStringLiteral("Equiv_UDBase"))); });
                pasos([&] {
                    fila.agregar(QStringLiteral("CANTIDAD_ORIGEN"), numeroSql(valor(rs, QStringLiteral("CANTIDAD_ORIGEN"))));
                });
                pasos([&] { fila.agregar(QStringLiteral("COLUMNA17"), numeroSql(valor(rs, QStringLiteral("AlicIVA")))); });
                pasos([&] {
                    fila.agregar(QStringLiteral("Columna16"),
                                 fn().AlinearIzquierda(
                                     fn().QuitarTexto(vb::Trim(texto(rs, QStringLiteral("Descripcion"))), QStringLiteral("'")),
                                     50));
                });
                pasos([&] {
                    const QString articulo = vb::Trim(texto(rs, QStringLiteral("IdArticulo")));
                    fila.agregar(QStringLiteral("PiedePagina"),
                                 vb::Trim(vb::CStr(data::gDB().DatosTabla(QStringLiteral("V_MA_ARTICULOS"), articulo,
                                                                          QStringLiteral("CodigoArtProveedor"),
                                                                          QStringLiteral("idarticulo")))));
                });
            });
            siguiente(rs);
        }
    }
    pasos([&] { data::gDB().CierraRecordset(rs); });
    lotes = vb::Trim(lotes);
    if (!lotes.isEmpty())
        filaLotes(lotes);
}

// ---------------------------------------------------------------------------------------------
// Lines of the origin order still pending preparation

void ConstructorComprobantes::filasPendientes()
{
    QVariant origen;
    bool desdePedido = false;
    pasos([&] {
        origen = cpte.Fields(QStringLiteral("ComprobanteOrigen")).Value();
        desdePedido = !origen.isNull() && iguales(texto(cpte, QStringLiteral("TcOrigen")), "NP");
    });
    if (!desdePedido)
        return;

    ado::Recordset rs;
    pasos([&] {
        abrir(QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE = ?  ORDER BY ID"),
              {vb::CStr(origen)}, rs);
    });
    if (fin(rs)) {
        pasos([&] { data::gDB().CierraRecordset(rs); });
        return;
    }
    // The heading goes first, also when no line turns out to be pending.
    bloqueTitulo(QStringLiteral("Insumos - Materiales Utilizados - Productos (Sin Preparación)"));
    while (!fin(rs)) {
        bool pendiente = false;
        pasos([&] {
            const QString condicionPendiente = QStringLiteral(" TC = 'NP' AND IDCOMPROBANTE = ")
                + data::ComillasSQL(texto(rs, QStringLiteral("IdComprobante"))) + QStringLiteral(" AND IDARTICULO = ")
                + data::ComillasSQL(texto(rs, QStringLiteral("IdArticulo")));
            pendiente = data::gDB().ExisteEnTabla(QStringLiteral("VT_V_MV_Insumos_NPPendiente"), QStringLiteral("NP"),
                                                  QStringLiteral("TC"), nullptr, 8, condicionPendiente, true);
        });
        if (pendiente) {
            insertar([&](FilaNueva& fila) {
                claves(fila, QStringLiteral("IN"));
                pasos([&] { fila.agregar(QStringLiteral("Columna1"), vb::Trim(texto(rs, QStringLiteral("IdArticulo")))); });
                pasos([&] {
                    fila.agregar(QStringLiteral("Columna2"),
                                 fn().QuitarTexto(vb::Trim(texto(rs, QStringLiteral("Descripcion"))), QStringLiteral("'")));
                });
                pasos([&] { fila.agregar(QStringLiteral("Columna3"), texto(rs, QStringLiteral("IdUnidad"))); });
                fila.agregar(QStringLiteral("Columna4"), QStringLiteral("0"));
                pasos([&] { fila.agregar(QStringLiteral("Columna5"), moneda(texto(rs, QStringLiteral("Importe")))); });
                pasos([&] { fila.agregar(QStringLiteral("Columna6"), moneda(texto(rs, QStringLiteral("Total")))); });
                pasos([&] { fila.agregar(QStringLiteral("Columna7"), moneda(texto(rs, QStringLiteral("Importe_S_IVA")))); });
                pasos([&] {
                    fila.agregar(QStringLiteral("Columna8"),
                                 vb::Trim(fn().LimpiarTexto(
                                     fn().QuitarTexto(texto(rs, QStringLiteral("Nro_Lote")), QStringLiteral("|")))));
                });
                pasos([&] {
                    fila.agregar(QStringLiteral("Columna9"),
                                 fn().LimpiarTexto(fn().QuitarTexto(texto(rs, QStringLiteral("Nro_Serie")), QStringLiteral("|"))));
                });
                pasos([&] { fila.agregar(QStringLiteral("Columna10"), texto(rs, QStringLiteral("PorcDto"))); });
                pasos([&] { fila.agregar(QStringLiteral("Columna11"), texto(rs, QStringLiteral("Impuestos"))); });
                pasos([&] {
                    fila.agregar(QStringLiteral("Columna12"),
                                 fn().TextoAMoneda(texto(rs, QStringLiteral("ControladoPor"))).toString());
                });
                pasos([&] { fila.agregar(QStringLiteral("Columna13"), texto(rs, QStringLiteral("CantidadUd"))); });
                pasos([&] { fila.agregar(QStringLiteral("Columna14"), texto(rs, QStringLiteral("IdUnidadBase"))); });
                pasos([&] { fila.agregar(QStringLiteral("Columna15"), texto(rs, QStringLiteral("Equiv_UDBase"))); });
                pasos([&] {
                    fila.agregar(QStringLiteral("CANTIDAD_ORIGEN"), numeroSql(valor(rs, QStringLiteral("Cantidad"))));
                });
            });
        }
        siguiente(rs);
    }
    pasos([&] { data::gDB().CierraRecordset(rs); });
}

// ---------------------------------------------------------------------------------------------
// Other concepts

void ConstructorComprobantes::filasOtrosConceptos()
{
    if (!IdTarea.isEmpty())
        return;
    bool sinCeros = false;
    pasos([&] { sinCeros = esSi(QStringLiteral("IgnoraImportesCeroEnOC")); });

    ado::Recordset rs;
    pasos([&] {
        abrir(QStringLiteral("SELECT * FROM V_MV_CPTE_Observ ") + condicion
                  + QStringLiteral(" AND Tipo_Obs = 'OC'  ORDER BY ID"),
              valoresCondicion, rs);
    });
    if (fin(rs)) {
        pasos([&] { data::gDB().CierraRecordset(rs); });
        return;
    }
    bloqueTitulo(QStringLiteral("Otros Conceptos - Observaciones - Comentarios"));

    // The amount of a column: empty for a zero amount where the installation asks for it.
    auto importe = [&](const QString& campo) {
        const QString t = texto(rs, campo);
        if (sinCeros && fn().TextoAMoneda(t).isZero())
            return QString(QLatin1String(""));
        return moneda(t);
    };
    // A text of the field as it stands, or Null.
    auto textoONulo = [&](const QString& campo) {
        const QVariant v = rs.Fields(campo).Value();
        return v.isNull() ? QVariant() : QVariant(vb::CStr(v));
    };
    const QString cero = vb::CStr(data::SQLValue(QString(), QStringLiteral("@")));

    while (!fin(rs)) {
        insertar([&](FilaNueva& fila) {
            claves(fila, QStringLiteral("OC"));
            fila.agregar(QStringLiteral("Columna1"), QString(QLatin1String("")));
            pasos([&] {
                fila.agregar(QStringLiteral("Columna2"),
                             fn().QuitarTexto(vb::Trim(texto(rs, QStringLiteral("Observacion"))), QStringLiteral("'")));
            });
            fila.agregar(QStringLiteral("Columna3"), cero);
            fila.agregar(QStringLiteral("Columna4"), cero);
            fila.agregar(QStringLiteral("Columna5"), cero);
            pasos([&] {
                const QVariant id = rs.Fields(QStringLiteral("IdComprobante")).Value();
                const QString letraObs = id.isNull() ? QString() : vb::Right(vb::CStr(id), 1);
                fila.agregar(QStringLiteral("Columna6"),
                             importe(iguales(letraObs, "A") ? QStringLiteral("Importe_S_IVA") : QStringLiteral("Importe")));
            });
            pasos([&] { fila.agregar(QStringLiteral("Columna7"), importe(QStringLiteral("Importe_S_IVA"))); });
            fila.agregar(QStringLiteral("Columna8"), cero);
            pasos([&] { fila.agregar(QStringLiteral("Columna12"), textoONulo(QStringLiteral("fechavj"))); });
            pasos([&] { fila.agregar(QStringLiteral("Columna13"), textoONulo(QStringLiteral("NroViaje"))); });
        });
        puntoCancelacion();
        siguiente(rs);
    }
    pasos([&] { data::gDB().CierraRecordset(rs); });
}

} // namespace docdata::detail
