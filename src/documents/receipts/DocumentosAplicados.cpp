#include "documents/receipts/ConstruccionRecibo.h"

#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"

namespace receipts::detail {

QString ConstruccionRecibo::CondicionCuenta(QVariantList& valores) const
{
    const QString cuenta = vb::Trim(cuenta_);
    if (cuenta.isEmpty())
        return {};
    valores << cuenta;
    return QStringLiteral(" AND CUENTA = ? ");
}

ado::Recordset ConstruccionRecibo::Consultar(const QString& sentencia, const QVariantList& valores)
{
    return cnn_.Execute(sentencia, valores, nullptr, -1);
}

void ConstruccionRecibo::CargarDocumentoAplicado()
{
    QString tcoOrigen, sucursal, numero, letra, codigoOrigen, idOrigen;
    pasos_([&] {
        tcoOrigen = TextoDe(aplicados_, QStringLiteral("Tco_Origen"));
        sucursal = TextoDe(aplicados_, QStringLiteral("Sucursal_Origen"));
        numero = TextoDe(aplicados_, QStringLiteral("Numero_Origen"));
        letra = TextoDe(aplicados_, QStringLiteral("Letra_Origen"));
        codigoOrigen = maker::gFunciones().CodigoParaConsulta(QVariant(tcoOrigen), 4);
        idOrigen = sucursal + numero + letra;
    });
    pasos_([&] {
        filas_.Fields(QStringLiteral("COLUMNA2")).setValue(tcoOrigen + QLatin1Char('-') + sucursal + numero + letra);
    });

    ado::Recordset rs;
    // The document's date and total from its header, else from its journal entry.
    const auto fechaEImporte = [&](const QString& campoImporte) {
        pasos_([&] { filas_.Fields(QStringLiteral("COLUMNA1")).setValue(TextoDe(rs, QStringLiteral("fecha"))); });
        pasos_([&] {
            filas_.Fields(QStringLiteral("COLUMNA9")).setValue(TextoImporte(TextoDe(rs, campoImporte)));
        });
    };
    const auto cabecera = [&](const QString& tabla) {
        pasos_([&] {
            QVariantList v{codigoOrigen, idOrigen};
            const QString sql = QStringLiteral("SELECT FECHA,IMPORTE FROM ") + tabla
                + QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ? ") + CondicionCuenta(v);
            rs = Consultar(sql, v);
        });
    };
    const auto sinFila = [&] { return rs.State() == 0 || rs.Eof(); };

    if (porDocumentos_) {
        QString sistema;
        pasos_([&] {
            sistema = vb::Trim(vb::CStr(data::gDB().DatosTabla(QStringLiteral("V_TA_CPTE"), tcoOrigen,
                                                                QStringLiteral("SISTEMA"), QStringLiteral("Codigo"), 8,
                                                                QString(), true, false)));
        });
        cabecera(Igual(sistema, QStringLiteral("COMPRAS")) ? QStringLiteral("C_MV_CPTE") : QStringLiteral("V_MV_CPTE"));
        const bool enCabecera = !sinFila();
        if (!enCabecera) {
            pasos_([&] {
                QVariantList v{codigoOrigen, idOrigen};
                const QString sql = QStringLiteral("SELECT FECHA,IMPORTE FROM MV_ASIENTOS WHERE TC = ? AND "
                                                   "SUCURSAL + NUMERO + LETRA = ? ")
                    + CondicionCuenta(v) + QStringLiteral("ORDER BY ID");
                rs = Consultar(sql, v);
            });
        }
        fechaEImporte(QStringLiteral("Importe"));
    } else {
        cabecera(QStringLiteral("V_MV_CPTE"));
        const bool enCabecera = !sinFila();
        if (enCabecera) {
            fechaEImporte(QStringLiteral("Importe"));
        } else {
            pasos_([&] {
                QVariantList v{codigoOrigen, sucursal, numero, letra};
                const QString sql = QStringLiteral("SELECT FECHA,CABIMPORTE, FECHASUBDIARIO FROM MV_ASIENTOS WHERE TC = ? "
                                                   "AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ? ")
                    + CondicionCuenta(v) + QStringLiteral("ORDER BY ID");
                rs = Consultar(sql, v);
            });
            pasos_([&] {
                // The sub-journal's date when the entry has one.
                const QVariant fechaSubdiario = NoNulo(rs, QStringLiteral("FechaSUBDIARIO"));
                const QString fecha = vb::CStr(fechaSubdiario).isEmpty() ? TextoDe(rs, QStringLiteral("fecha"))
                                                                         : vb::CStr(fechaSubdiario);
                filas_.Fields(QStringLiteral("COLUMNA1")).setValue(fecha);
            });
            pasos_([&] {
                filas_.Fields(QStringLiteral("COLUMNA9"))
                    .setValue(TextoImporte(TextoDe(rs, QStringLiteral("Cabimporte"))));
            });
        }
    }

    pasos_([&] {
        QVariantList v{codigoOrigen, sucursal, numero, letra};
        const QString sql = QStringLiteral("SELECT SALDO FROM VE_SALDOAPLICACION WHERE TCO_ORIGEN = ? AND "
                                           "SUCURSAL_ORIGEN = ? AND NUMERO_ORIGEN = ? AND LETRA_ORIGEN = ?")
            + (porDocumentos_ ? QStringLiteral(" ") : QString()) + CondicionCuenta(v);
        rs = Consultar(sql, v);
    });
    pasos_([&] {
        filas_.Fields(QStringLiteral("COLUMNA11"))
            .setValue(sinFila() ? QStringLiteral("0")
                                : TextoImporte(vb::CStr(rs.Fields(QStringLiteral("Saldo")).Value())));
    });
    pasos_([&] {
        filas_.Fields(QStringLiteral("COLUMNA3")).setValue(TextoImporte(TextoDe(aplicados_, QStringLiteral("Importe"))));
    });
}

void ConstruccionRecibo::FilasContraDocumentos()
{
    QString tipos;
    if (EsUno(tc_, {"CB", "CBCT", "CBFP"}))
        tipos = QStringLiteral(" AND (TC = 'NC' OR TC = 'CB' OR TC = 'CBCT' OR TC = 'CBFP') ");
    else if (EsUno(tc_, {"PG", "OPG", "PGFP"}))
        tipos = QStringLiteral(" AND (TC = 'NCC' OR TC = 'NCCP' OR TC = 'ND' OR TC = 'FC'  OR TC = 'PG' OR "
                               "TC = 'OPG' OR TC = 'CJA' OR TC = 'CC' OR TC = 'RC') ");
    else
        return;

    data::DB_Dll& db = data::gDB();
    ado::Recordset& rs = aplicados_;
    // The applications printed under the receipt whose applying document is another voucher of
    // the account: those documents are means of payment too.
    pasos_([&] {
        QVariantList v{codigoTc_, idComprobante_};
        QString sql = QStringLiteral("SELECT * FROM MV_APLICACION WHERE TC_PRINT = ? AND IDCOMPROBANTE_PRINT = ?") + tipos
            + CondicionCuenta(v) + QStringLiteral(" AND (TC + IDCOMPROBANTE <> ?) ORDER BY IDCOMPROBANTE_PRINT, ID");
        v << tc_ + idComprobante_;
        db.AbrirRecordset(sql, v, rs, nullptr, 0, 1, -1, true);
    });
    if (rs.State() != 0 && !rs.Bof()) {
        pasos_([&] { rs.MoveFirst(); });
        while (rs.State() != 0 && !rs.Eof()) {
            FilaNueva();
            pasos_([&] { filas_.Fields(QStringLiteral("COLUMNA4")).setValue(TextoDe(rs, QStringLiteral("TC"))); });
            pasos_([&] {
                filas_.Fields(QStringLiteral("COLUMNA6"))
                    .setValue(TextoDe(rs, QStringLiteral("TC")) + QLatin1Char(' ')
                              + TextoDe(rs, QStringLiteral("IDCOMPROBANTE")));
            });
            pasos_([&] {
                // A Null amount has no text: the operator hears of it.
                const vb::Currency importe =
                    maker::gFunciones().TextoAMoneda(vb::CStr(rs.Fields(QStringLiteral("IMPORTE")).Value()));
                filas_.Fields(QStringLiteral("COLUMNA8")).setValue(TextoImporte(importe.toString()));
            });
            pasos_([&] { totalMediosPago_ += MonedaDe(rs, QStringLiteral("IMPORTE")); });
            pasos_([&] { filas_.Fields(QStringLiteral("COLUMNA10")).setValue(QStringLiteral("   1")); });
            pasos_([&] { filas_.Update(); });
            pasos_([&] { rs.MoveNext(); });
        }
    }
    pasos_([&] { db.CierraRecordset(rs); });
}

} // namespace receipts::detail
