// The general ledger's work table AUX_MAYORES.
//
// The lines are read once, in one statement, ordered by account and date, and written as they come
// through one prepared insert: the carried balance and the running balance are kept in Currency
// while streaming, so that the figures are exact to the ten-thousandth whatever the length of the
// ledger, and the memory does not grow with it. The whole fill is one transaction.
#include "accounting/auxtables/clsStufLibContable.h"

#include "app/Globals.h"
#include "app/LlenadoReintentado.h"
#include "data/DB_Dll.h"
#include "platform/ado/Command.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/TransactionGuard.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/VentanaProgreso.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Currency.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <QVariantList>

namespace auxtables {

namespace {

QString RutinaMayores()
{
    return QStringLiteral("GeneraAuxiliarMayores");
}

// How often the progress window is told, in lines: often enough for the operator's stop to be
// seen at once, seldom enough to cost nothing.
constexpr qint64 kLineasPorAvance = 2000;

// The columns read, by position.
enum Columna {
    cCuenta,
    cDescripcion,
    cFecha,
    cPeriodo,
    cMes,
    cNumeroAsiento,
    cTipoReg,
    cTc,
    cSucursal,
    cNumero,
    cLetra,
    cDetalle,
    cMoneda,
    cCotizacion,
    cDebeHaber,
    cImporte,
};

// One parameterised statement, prepared once and run for every row.
const QString& SentenciaInsercion()
{
    static const QString sql = QStringLiteral(
        "INSERT INTO AUX_MAYORES (USUARIO, CUENTA, DESCRIPCION, FECHA, PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], "
        "TIPO_REG, TC, SUCURSAL, NUMERO, LETRA, DETALLE, MONEDA, COTIZACION, DEBE, HABER, SALDO, SALDOANTERIOR) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    return sql;
}

QVariant SinImporte()
{
    return QVariant(QMetaType::fromType<double>());
}

QVariant SinValor()
{
    return QVariant(QMetaType::fromType<QString>());
}

QDate FechaDeTexto(const QString& texto)
{
    return vb::CDate(vb::Trim(texto)).date();
}

// The start of the fiscal year that holds the day, as the trial balance takes it: the latest
// start of a year that holds it, or the day itself when none does.
QDate InicioEjercicio(ado::Connection& cnn, const QDate& dia)
{
    ado::Recordset rs = cnn.Execute(QStringLiteral("SELECT MAX([FECHA DESDE]) AS INICIO FROM MV_EJERCICIOS "
                                                   "WHERE [FECHA DESDE] <= ? AND [FECHA HASTA] >= ?"),
                                    QVariantList{dia, dia});
    QDate inicio = dia;
    if (rs.State() != 0 && !rs.Eof()) {
        const QVariant v = rs.Fields(0).Value();
        if (v.isValid() && !v.isNull() && vb::IsDate(v))
            inicio = vb::CDate(v).date();
    }
    if (rs.State() != 0)
        rs.Close();
    return inicio;
}

// The progress window of one fill, closed however the fill ends.
class Avance {
public:
    Avance() { maker::gProgreso().Abrir(QStringLiteral("Generando Libro Mayor"), true); }
    ~Avance() { maker::gProgreso().Cerrar(); }
    Avance(const Avance&) = delete;
    Avance& operator=(const Avance&) = delete;

    // True when the operator asked to stop.
    bool Detener(const QString& cuenta)
    {
        bool detener = false;
        maker::gProgreso().Avanzar(detener, QStringLiteral("Espere por favor..."), QStringLiteral("Cuenta ") + cuenta);
        return detener;
    }
};

// The rows of one station, written through the one insert inside the fill's transaction.
class Escritura {
public:
    Escritura(ado::Connection& cnn, const QString& usuario) : usuario_(usuario)
    {
        insercion_.setActiveConnection(cnn);
        insercion_.setCommandText(SentenciaInsercion());
        valores_.reserve(19);
    }

    // The account's carried balance, dated the first day of the range.
    void SaldoAnterior(const QVariant& cuenta, const QVariant& descripcion, const QDate& fecha, vb::Currency saldo)
    {
        valores_.clear();
        valores_ << usuario_ << cuenta << descripcion << QVariant(fecha) << QVariant(QMetaType::fromType<int>())
                 << QVariant(QMetaType::fromType<int>()) << QVariant(QMetaType::fromType<int>()) << SinValor()
                 << SinValor() << SinValor() << SinValor() << SinValor() << QStringLiteral("Saldo anterior")
                 << SinValor() << SinImporte() << SinImporte() << SinImporte() << saldo.toVariant() << saldo.toVariant();
        insercion_.Execute(nullptr, valores_, ado::adExecuteNoRecords);
    }

    void Linea(ado::Recordset& rs, bool debe, vb::Currency importe, vb::Currency saldo, vb::Currency anterior)
    {
        valores_.clear();
        valores_ << usuario_;
        for (int c = cCuenta; c <= cCotizacion; ++c)
            valores_ << rs.Fields(c).Value();
        valores_ << (debe ? importe.toVariant() : SinImporte()) << (debe ? SinImporte() : importe.toVariant())
                 << saldo.toVariant() << anterior.toVariant();
        insercion_.Execute(nullptr, valores_, ado::adExecuteNoRecords);
    }

private:
    ado::Command insercion_;
    QString usuario_;
    QVariantList valores_;
};

// One fill, in one transaction: the station's rows deleted and written anew, then committed.
// False when the operator stopped it (rolled back); an error is thrown after the roll-back.
bool LlenarMayores(const QDate& desde, const QDate& hasta, const QString& cuentaDesde, const QString& cuentaHasta,
                   bool excluirProformas)
{
    data::DB_Dll& db = data::gDB();
    ado::Connection& cnn = db.gCnn;
    const QString clave = vb::Trim(app::gClaveEstacion);
    const QDate inicio = std::min(InicioEjercicio(cnn, desde), desde);

    QString sql = QStringLiteral(
        "SELECT A.CUENTA, C.DESCRIPCION, A.FECHA, A.PERIODO, A.MES_OPERATIVO, A.[NUMERO ASIENTO], A.TIPO_REG, A.TC, "
        "A.SUCURSAL, A.NUMERO, A.LETRA, A.DETALLE, A.MONEDA, A.COTIZACION, A.[DEBE-HABER], A.IMPORTE "
        "FROM MV_ASIENTOS A LEFT JOIN MA_CUENTAS C ON C.CODIGO = A.CUENTA "
        "WHERE A.ESRESUMEN = 0 AND A.FECHA >= ? AND A.FECHA < ?");
    // The day after the range, so that a line's time of day does not leave it out.
    QVariantList valores{inicio, hasta.addDays(1)};
    if (!cuentaDesde.isEmpty()) {
        sql += QStringLiteral(" AND A.CUENTA >= ?");
        valores << cuentaDesde;
    }
    if (!cuentaHasta.isEmpty()) {
        sql += QStringLiteral(" AND A.CUENTA <= ?");
        valores << cuentaHasta;
    }
    if (excluirProformas)
        sql += QStringLiteral(" AND (A.TC IS NULL OR A.TC NOT IN ('FP', 'NCFP', 'NDFP', 'CBFP', 'FPC', 'NCCP', 'PGFP'))");
    sql += QStringLiteral(" ORDER BY A.CUENTA, A.FECHA, A.PERIODO, A.MES_OPERATIVO, A.TIPO_REG, A.[NUMERO ASIENTO], A.ID");
    // A restricted user reads the journal and the accounts through his views.
    sql = db.SS_TSinonimos(sql);

    Avance avance;
    ado::TransactionGuard transaccion(cnn);
    transaccion.Begin();
    cnn.Execute(QStringLiteral("DELETE AUX_MAYORES WHERE USUARIO = ?"), QVariantList{clave});
    Escritura escritura(cnn, clave);

    ado::Recordset rs = cnn.Execute(sql, valores);
    QString cuenta;            // the account being written
    QVariant cuentaValor, descripcion;
    vb::Currency anterior;     // its carried balance
    vb::Currency saldo;        // its running balance
    bool anteriorEscrito = true;
    qint64 leidas = 0;

    const auto cerrarCuenta = [&] {
        if (!anteriorEscrito)
            escritura.SaldoAnterior(cuentaValor, descripcion, desde, anterior);
        anteriorEscrito = true;
    };

    for (; rs.State() != 0 && !rs.Eof(); rs.MoveNext()) {
        const QVariant codigo = rs.Fields(cCuenta).Value();
        const QString texto = codigo.toString();
        if (texto != cuenta || leidas == 0) {
            cerrarCuenta();
            cuenta = texto;
            cuentaValor = codigo;
            descripcion = rs.Fields(cDescripcion).Value();
            anterior = vb::Currency();
            saldo = vb::Currency();
            anteriorEscrito = false;
        }
        if (++leidas % kLineasPorAvance == 0 && avance.Detener(cuenta)) {
            rs.Close();
            return false;
        }
        const QVariant importeValor = rs.Fields(cImporte).Value();
        const vb::Currency importe = importeValor.isNull() ? vb::Currency() : vb::CCur(importeValor);
        const bool debe = vb::UCase(vb::Trim(rs.Fields(cDebeHaber).Value().toString())) == QLatin1String("D");
        const vb::Currency movimiento = debe ? importe : -importe;
        const QDate fecha = vb::CDate(rs.Fields(cFecha).Value()).date();
        if (fecha < desde) {
            anterior += movimiento;
            saldo = anterior;
            continue;
        }
        if (!anteriorEscrito) {
            escritura.SaldoAnterior(cuentaValor, descripcion, desde, anterior);
            anteriorEscrito = true;
        }
        saldo += movimiento;
        escritura.Linea(rs, debe, importe, saldo, anterior);
    }
    cerrarCuenta();
    if (rs.State() != 0)
        rs.Close();
    // The last chance to stop before the new rows replace the old ones.
    if (avance.Detener(cuenta))
        return false;
    transaccion.Commit();
    return true;
}

} // namespace

bool clsStufLibContable::GeneraAuxiliarMayores(const QString& Fecha_Desde, const QString& Fecha_Hasta,
                                               const QString& Cuenta_Desde, const QString& Cuenta_Hasta,
                                               bool ExcluirProformas)
{
    return app::LlenarReintentando(RutinaMayores(), [&] {
        const QDate desde = FechaDeTexto(Fecha_Desde);
        const QDate hasta = FechaDeTexto(Fecha_Hasta);
        return LlenarMayores(desde, hasta, vb::Trim(Cuenta_Desde), vb::Trim(Cuenta_Hasta), ExcluirProformas);
    });
}

} // namespace auxtables
