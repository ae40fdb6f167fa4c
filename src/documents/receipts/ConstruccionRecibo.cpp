#include "documents/receipts/ConstruccionRecibo.h"

#include "documents/receipts/IMP_Recibos.h"

#include "documents/data/CuentasRecibo.h"

#include "app/Configuracion.h"
#include "app/Globals.h"
#include "app/ManejarError.h"
#include "app/Utilidades.h"
#include "data/DB_Dll.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/TransactionGuard.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"

namespace receipts {

namespace detail {

namespace {

const QString kRutina = QStringLiteral("GeneraAuxiliarRecibo_PagoCobranza");

// Errors the build passes over without asking: a call the object does not take, and the
// database's report of an error in a statement's text.
constexpr long kErrorFormaNoValida = 401;

} // namespace

QVariant NoNulo(ado::Recordset& rs, const QString& campo)
{
    // A row set that is empty or past its last row reads as empty, as the library reads it.
    if (rs.State() != 0 && (rs.Bof() || rs.Eof()))
        return QString(QLatin1String(""));
    return maker::gFunciones().ValorNoNulo(rs.Fields(campo).Value());
}

QString TextoDe(const QVariant& valor)
{
    return vb::CStr(maker::gFunciones().ValorNoNulo(valor));
}

QString TextoDe(ado::Recordset& rs, const QString& campo)
{
    return vb::CStr(NoNulo(rs, campo));
}

vb::Currency MonedaDe(ado::Recordset& rs, const QString& campo)
{
    return maker::gFunciones().TextoAMoneda(TextoDe(rs, campo));
}

QString TextoImporte(const QString& importe)
{
    return app::FmtMoneda(importe, -1, false, 0);
}

QString TextoMedioPago(vb::Currency importe)
{
    return vb::Format(importe, QStringLiteral("########0.00"));
}

bool Igual(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool ConFila(ado::Recordset& rs)
{
    return rs.State() != 0 && !rs.Eof();
}

bool EsUno(const QString& valor, std::initializer_list<const char*> lista)
{
    for (const char* v : lista) {
        if (Igual(valor, QString::fromLatin1(v)))
            return true;
    }
    return false;
}

ConstruccionRecibo::ConstruccionRecibo(const QString& tc, const QString& sucursal, const QString& numero,
                                       const QString& letra, const QString& cuenta, QStringList& formulas,
                                       qint32 copias, qint32 items)
    : tc_(tc), sucursal_(sucursal), numero_(numero), letra_(letra), cuenta_(cuenta), formulas_(formulas),
      copias_(copias), items_(items), cnn_(data::gDB().gCnn),
      pasos_([](const vb::VbError& e, int, const QString&) { return app::ManejarError(e, 18, kRutina); })
{
    pasos_.PassingOver({kErrorFormaNoValida, ado::hresult::ErrorsInCommand});
}

bool ConstruccionRecibo::EsCobranza() const
{
    return EsUno(tc_, {"CB", "CBFP", "CBCT"});
}

bool ConstruccionRecibo::Ejecutar()
{
    // The transaction that replaces the station's rows: rolled back unless it was committed.
    ado::TransactionGuard transaccion(cnn_);
    try {
        clave_ = app::gUsuarioAux;
        idComprobante_ = sucursal_ + numero_ + letra_;
        codigoTc_ = maker::gFunciones().CodigoParaConsulta(QVariant(vb::Trim(tc_)), 4);
        pasos_([&] { incluirCuitLibrador_ = Igual(app::Cfg(QStringLiteral("IncluirCuitLibrador")), QStringLiteral("SI")); });
        pasos_([&] {
            QString iva, ibrutos, ganancias;
            docdata::CuentaIVADF(iva, ibrutos, ganancias, cuentaDescuento_, EsCobranza());
        });

        // The station's rows are replaced as a whole or not at all.
        pasos_([&] { transaccion.Begin(); });
        pasos_([&] {
            data::DB_Dll& db = data::gDB();
            db.EjecutaConsultaSQL(QStringLiteral("DELETE AUX_MV_CPTE WHERE USUARIO = ?"), QVariantList{clave_});
            // The data layer keeps the provider's errors in the connection; rows of an earlier
            // build must not stay beside the new ones unnoticed.
            if (db.gCnn.Errors().Count() > 0)
                ado::raiseProviderError(db.gCnn.Errors().Item(0));
        });

        AbrirListas();
        if (cantAplicados_ == 0 && cantLineas_ == 0) {
            pasos_([&] { transaccion.Commit(); });
            return !transaccion.Begun();
        }

        FilasRecibo();
        FilasContraDocumentos();
        if (items_ != -1)
            FilasEnBlanco();
        if (copias_ > 1)
            Copias();
        TotalesDelComprobante();
        Formulas();
        pasos_([&] { transaccion.Commit(); });
        return !transaccion.Begun();
    } catch (const vb::RoutineLeft&) {
        return false;
    } catch (const ado::TransactionLost&) {
        // The connection took the transaction with it: the build did not replace the rows.
        return false;
    }
}

long ConstruccionRecibo::Contar(ado::Recordset& rs)
{
    if (rs.State() == 0 || (rs.Bof() && rs.Eof()))
        return 0;
    rs.MoveFirst();
    rs.MoveLast();
    long n = rs.RecordCount();
    if (n < 0) {
        // A cursor that cannot tell its size is counted row by row.
        n = 0;
        rs.MoveFirst();
        while (!rs.Eof()) {
            ++n;
            rs.MoveNext();
        }
    }
    rs.MoveFirst();
    return n;
}

void ConstruccionRecibo::AbrirListas()
{
    data::DB_Dll& db = data::gDB();
    pasos_([&] { db.AbrirRecordset(QStringLiteral("SELECT TOP 1 * FROM AUX_MV_CPTE "), filas_, nullptr, 2, 3, -1, true); });

    // Every application printed under the receipt, whatever its applying document, one row per
    // settled document and account.
    pasos_([&] {
        db.AbrirRecordset(
            QStringLiteral("SELECT CUENTA,TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, SUM(IMPORTE) AS IMPORTE, TC_PRINT, "
                           "IDCOMPROBANTE_PRINT, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN From MV_APLICACION "
                           " WHERE TC_PRINT = ? AND IDCOMPROBANTE_PRINT = ?"
                           " GROUP BY CUENTA, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, TC_PRINT, IDCOMPROBANTE_PRINT, "
                           "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN ORDER BY TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, CUENTA"),
            QVariantList{codigoTc_, idComprobante_}, aplicados_, nullptr, 0, 1, -1, true);
    });
    pasos_([&] { cantAplicados_ = Contar(aplicados_); });

    // The receipt's journal lines, in the order they were written.
    pasos_([&] {
        db.AbrirRecordset(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? "
                                         "AND LETRA = ? ORDER BY ID"),
                          QVariantList{codigoTc_, sucursal_, numero_, letra_}, lineas_, nullptr, 0, 1, -1, true);
    });
    pasos_([&] { cantLineas_ = Contar(lineas_); });
}

void ConstruccionRecibo::FilaNueva()
{
    pasos_([&] { filas_.AddNew(); });
    pasos_([&] { filas_.Fields(QStringLiteral("Usuario")).setValue(clave_); });
    pasos_([&] { filas_.Fields(QStringLiteral("TC")).setValue(tc_); });
    pasos_([&] { filas_.Fields(QStringLiteral("IdComprobante")).setValue(idComprobante_); });
    pasos_([&] { filas_.Fields(QStringLiteral("IdComplemento")).setValue(QStringLiteral("0")); });
    pasos_([&] { filas_.Fields(QStringLiteral("Tipo")).setValue(QStringLiteral("1")); });
}

void ConstruccionRecibo::FilasRecibo()
{
    porDocumentos_ = cantAplicados_ >= cantLineas_;
    ado::Recordset& guia = porDocumentos_ ? aplicados_ : lineas_;
    ado::Recordset& companera = porDocumentos_ ? lineas_ : aplicados_;
    const auto alFinal = [](ado::Recordset& rs) { return !ConFila(rs); };

    // Led by the journal lines, the settled documents still get their rows when the lines run
    // out first: a receipt lists everything it settled.
    while (!alFinal(guia) || (!porDocumentos_ && !alFinal(aplicados_))) {
        FilaNueva();
        if (!alFinal(aplicados_))
            CargarDocumentoAplicado();
        pasos_([&] {
            maker::Funciones& f = maker::gFunciones();
            totalImporteCpte_ += f.TextoAMoneda(TextoDe(filas_, QStringLiteral("COLUMNA9")));
            totalImporteAplicado_ += f.TextoAMoneda(TextoDe(filas_, QStringLiteral("COLUMNA3")));
            totalImporteSaldo_ += f.TextoAMoneda(TextoDe(filas_, QStringLiteral("COLUMNA11")));
        });
        if (!alFinal(lineas_))
            CargarMedioDePago();
        pasos_([&] { filas_.Update(); });
        pasos_([&] {
            if (!alFinal(guia))
                guia.MoveNext();
            if (!alFinal(guia)) {
                if (!alFinal(companera))
                    companera.MoveNext();
            } else if (!porDocumentos_ && !alFinal(aplicados_)) {
                // The document of this row is done; the next row shows the next one.
                aplicados_.MoveNext();
            }
        });
    }
}

void ConstruccionRecibo::AgregarFormula(const QString& texto)
{
    ++cantFormulas_;
    if (formulas_.isEmpty())
        formulas_.append(QString());
    while (formulas_.size() > cantFormulas_ + 1)
        formulas_.removeLast();
    while (formulas_.size() < cantFormulas_ + 1)
        formulas_.append(QString());
    formulas_[cantFormulas_] = texto;
}

} // namespace detail

bool GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Sucursal, const QString& Numero,
                                       const QString& Letra, const QString& Cuenta, QStringList& Formulas,
                                       qint32 CopiasPorPagina, qint32 Items)
{
    detail::ConstruccionRecibo construccion(TC, Sucursal, Numero, Letra, Cuenta, Formulas, CopiasPorPagina, Items);
    return construccion.Ejecutar();
}

} // namespace receipts
