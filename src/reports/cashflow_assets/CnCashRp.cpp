#include "reports/cashflow_assets/CnCashRp.h"

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/TransactionGuard.h"
#include "platform/ado/SqliteFunctions.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/VentanaProgreso.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSet>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace cashflow_assets {

namespace {

const QString kRutina = QStringLiteral("ArmarSaldosCash");
constexpr int kPeriodos = 12;
// Runs of the whole rebuild that a lost transaction may start before the operator is told.
constexpr int kVueltas = 4;

// Texts compared as the suite's server compares them (case ignored, trailing blanks ignored).
bool igualServidor(const QString& a, const QString& b)
{
    return ado::compareSqlServerText(a, b) == 0;
}
struct MenorServidor {
    bool operator()(const QString& a, const QString& b) const { return ado::compareSqlServerText(a, b) < 0; }
};
// Group, subgroup and account of a detail row, each trimmed.
using ClaveDetalle = std::tuple<QString, QString, QString>;
struct MenorClave {
    bool operator()(const ClaveDetalle& a, const ClaveDetalle& b) const
    {
        if (const int c = ado::compareSqlServerText(std::get<0>(a), std::get<0>(b)))
            return c < 0;
        if (const int c = ado::compareSqlServerText(std::get<1>(a), std::get<1>(b)))
            return c < 0;
        return ado::compareSqlServerText(std::get<2>(a), std::get<2>(b)) < 0;
    }
};

bool esNulo(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// A text of fixed width, as the control table keeps it.
QString fijo(const QString& texto, int ancho)
{
    return texto.left(ancho).leftJustified(ancho, QLatin1Char(' '));
}

// A value stored where Null has no place.
QString textoRequerido(const QVariant& v)
{
    if (esNulo(v))
        vb::Raise(vb::err::InvalidUseOfNull);
    return v.typeId() == QMetaType::QString ? v.toString() : vb::CStr(v);
}

// Null reads as an empty text.
QString textoNoNulo(const QVariant& v)
{
    return esNulo(v) ? QString() : textoRequerido(v);
}

bool esLado(const QVariant& v, QLatin1Char lado)
{
    return !esNulo(v) && vb::Trim(v.toString()).compare(QString(lado), Qt::CaseInsensitive) == 0;
}

// One journal line of an entry, as read.
struct Linea {
    QVariant periodo;   // the fiscal year the entry belongs to
    QVariant tipoReg;
    QVariant mes;
    QVariant numero;
    QVariant cuenta;
    QVariant lado;
    QVariant importe;
    QVariant fecha;
    bool delPeriodo = false;   // dated in the month, neither a summary nor an opening line
};

struct FilaDetalle {
    qint64 id = 0;
    QVariant grupo;
    QVariant subgrupo;
};

struct FilaControl {
    int movimiento = 0;   // index in the entry's elements
    vb::Currency importe;
    std::optional<vb::Currency> diferencia;
    QLatin1Char lado{'D'};
};

class ArmadoSaldosCash {
public:
    explicit ArmadoSaldosCash(const QString& codigo) : codigo_(codigo), codigoSql_(vb::Trim(codigo))
    {
        pasos_.BeforeGoingOn([this] { SeguirEnLaTransaccion(); });
    }

    void Ejecutar();

private:
    // Each statement of the rebuild under the routine's handler: it tells true when the
    // statement ran, false when the operator passed over its error (5); 4 runs it again, anything
    // else leaves the run (vb::RoutineLeft). Whatever the answer, nothing runs once the rebuild's
    // transaction is gone (a lost connection, a reopening): the whole rebuild starts again instead.
    vb::StepRunner pasos_{[this](const vb::VbError& e, int, const QString&) {
        MostrarAsientoPendiente();
        const maker::Funciones& fn = maker::gFunciones();
        fn.ModoEspera(false);
        return vb::StepAnswer(fn.DialogoError(e, kRutina));
    }};

    // The entry being read, in the progress window at most a few times a second: setting its
    // labels for every entry of a long journal costs more than reading the entry. What was not
    // shown yet is shown before a question to the operator and at the end of each period.
    void MostrarAsiento(const QString& clave)
    {
        asientoPendiente_ = QStringLiteral("Asiento: ") + clave;
        if (!ultimoAviso_.isValid() || ultimoAviso_.elapsed() >= kMsEntreAvisos)
            MostrarAsientoPendiente();
    }
    void MostrarAsientoPendiente()
    {
        if (asientoPendiente_.isNull())
            return;
        bool detener = false;
        progreso_.Avanzar(detener, QStringLiteral("Actualizando Saldos..."), asientoPendiente_);
        asientoPendiente_ = QString();
        ultimoAviso_.start();
    }
    static constexpr qint64 kMsEntreAvisos = 250;
    QString asientoPendiente_;
    QElapsedTimer ultimoAviso_;

    void SeguirEnLaTransaccion() const
    {
        if (transaccion_)
            transaccion_->RequireIntact();
    }

    // A list the data layer left closed: its error was shown and the operator left, or the
    // connection was reopened under the rebuild's transaction.
    void RequerirAbierto(const ado::Recordset& rs) const
    {
        if (rs.State() != 0)
            return;
        SeguirEnLaTransaccion();
        throw vb::RoutineLeft{};
    }

    void EjecutarUnaVez();

    void LeerEstructura();
    void LeerCuentasPrincipales();
    void LeerDetalle();
    void ProcesarPeriodo(const QString& periodo);
    void ProcesarAsiento(const std::vector<Linea>& lineas);
    void Movimientos(const std::vector<Linea>& lineas, vb::Currency& contraDebe, vb::Currency& contraHaber);
    void GrabarFilas(const QString& periodo);
    void GrabarFila(const MovimientoCash& m, const FilaControl& fila, const QString& periodo);
    void Acumular(const MovimientoCash& m, const FilaControl& fila, const QString& periodo);
    void GrabarSaldos();
    bool EsCaja(const QVariant& cuenta) const;

    static QString ClaveAsiento(const Linea& l);

    data::DB_Dll& db_ = data::gDB();
    maker::VentanaProgreso& progreso_ = maker::gProgreso();
    const QString codigo_;      // as given: the control rows carry it
    const QString codigoSql_;   // trimmed: what the statements compare with
    bool codigoAcumula_ = false;

    std::array<QString, kPeriodos> periodos_;
    QString listaCajas_;
    QSet<QString> cajas_;   // the main cash accounts, trimmed and case-folded

    std::vector<FilaDetalle> detalle_;   // the structure's rows, by ID
    std::map<QString, std::vector<int>, MenorServidor> porCuenta_;
    std::map<ClaveDetalle, int, MenorClave> primeraPorClave_;
    std::vector<std::array<vb::Currency, kPeriodos>> sumas_;
    std::vector<bool> tocada_;

    ado::TransactionGuard* transaccion_ = nullptr;   // the run's, while it runs
    std::vector<MovimientoCash> movimientos_;   // the current entry's elements
    std::vector<std::pair<MovimientoCash, FilaControl>> pendientes_;   // the period's control rows
    QString claveAnterior_;
    QVariant periodoAnterior_;
};

bool ArmadoSaldosCash::EsCaja(const QVariant& cuenta) const
{
    if (esNulo(cuenta))
        return false;
    return cajas_.contains(vb::Trim(cuenta.toString()).toCaseFolded());
}

QString ArmadoSaldosCash::ClaveAsiento(const Linea& l)
{
    return textoNoNulo(l.tipoReg) + vb::Str(l.mes) + vb::Str(l.numero);
}

void ArmadoSaldosCash::LeerEstructura()
{
    for (QString& p : periodos_)
        p.clear();
    ado::Recordset rs;
    db_.AbrirRecordset(QStringLiteral("SELECT * FROM [MA_CASH-FLOW] WHERE LTRIM(RTRIM(CODIGO)) = ?"), {codigoSql_}, rs,
                       &db_.gCnn, 0, 1, -1, true);
    RequerirAbierto(rs);
    if (!rs.Eof()) {
        for (int i = 0; i < kPeriodos; ++i)
            periodos_[size_t(i)] = vb::Trim(textoNoNulo(rs.Fields(QStringLiteral("Periodo %1").arg(i + 1)).Value()));
    }
    rs.Close();
}

void ArmadoSaldosCash::LeerCuentasPrincipales()
{
    listaCajas_ = QStringLiteral("|");
    cajas_.clear();
    ado::Recordset rs;
    db_.AbrirRecordset(QStringLiteral("SELECT Cuenta FROM MA_CASH_CTAS_PRINCIPALES WHERE LTRIM(RTRIM(CODIGO_CASH)) = ? "
                                      "ORDER BY Cuenta"),
                       {codigoSql_}, rs, &db_.gCnn, 0, 1, -1, true);
    RequerirAbierto(rs);
    while (!rs.Eof()) {
        const QString cuenta = vb::Trim(textoNoNulo(rs.Fields(0).Value()));
        listaCajas_ += cuenta + QLatin1Char('|');
        cajas_.insert(cuenta.toCaseFolded());
        rs.MoveNext();
    }
    rs.Close();
}

void ArmadoSaldosCash::LeerDetalle()
{
    detalle_.clear();
    porCuenta_.clear();
    primeraPorClave_.clear();
    ado::Recordset rs;
    db_.AbrirRecordset(QStringLiteral("SELECT ID, NOMBRE_GRUPO, NOMBRE_SUBGRUPO, CUENTA FROM [MA_CASH-DETALLE] "
                                      "WHERE LTRIM(RTRIM(CODIGO_CASH)) = ? ORDER BY ID"),
                       {codigoSql_}, rs, &db_.gCnn, 0, 1, -1, true);
    RequerirAbierto(rs);
    while (!rs.Eof()) {
        FilaDetalle f;
        f.id = rs.Fields(0).Value().toLongLong();
        f.grupo = rs.Fields(1).Value();
        f.subgrupo = rs.Fields(2).Value();
        const QVariant cuenta = rs.Fields(3).Value();
        const int indice = int(detalle_.size());
        detalle_.push_back(f);
        // A line's account finds the rows of its account; a control row adds to the first row
        // of its group, subgroup and account. A part that is Null matches nothing.
        if (!esNulo(cuenta))
            porCuenta_[vb::Trim(cuenta.toString())].push_back(indice);
        if (!esNulo(f.grupo) && !esNulo(f.subgrupo) && !esNulo(cuenta))
            primeraPorClave_.try_emplace(
                ClaveDetalle{vb::Trim(f.grupo.toString()), vb::Trim(f.subgrupo.toString()), vb::Trim(cuenta.toString())},
                indice);
        rs.MoveNext();
    }
    rs.Close();
    sumas_.assign(detalle_.size(), {});
    tocada_.assign(detalle_.size(), false);
}

void ArmadoSaldosCash::Ejecutar()
{
    struct Progreso {
        maker::VentanaProgreso& v;
        ~Progreso() { v.Cerrar(); }
    } cierre{progreso_};

    // A connection lost under the rebuild takes its transaction with it: the rebuild starts
    // again from its first statement on a reopened connection, never going on outside it; after
    // a few such runs the operator is told, and the rows of the run before stay.
    for (int vuelta = 1;; ++vuelta) {
        try {
            EjecutarUnaVez();
            return;
        } catch (const ado::TransactionLost&) {
            transaccion_ = nullptr;
            if (vuelta >= kVueltas || !db_.ReintentaConectar()) {
                maker::gFunciones().ModoEspera(false);
                ui::MsgBox(QStringLiteral("La actualización de los saldos no pudo terminar: la base de datos deshizo su "
                                          "transacción. Quedan los saldos de la actualización anterior."),
                           ui::vbCritical, kRutina);
                return;
            }
        }
    }
}

void ArmadoSaldosCash::EjecutarUnaVez()
{
    movimientos_.clear();
    pendientes_.clear();
    claveAnterior_.clear();
    periodoAnterior_ = QVariant();

    ado::Connection cn = db_.gCnn;
    ado::TransactionGuard transaccion(cn);
    struct EnCurso {
        ado::TransactionGuard*& actual;
        ~EnCurso() { actual = nullptr; }
    } enCurso{transaccion_};
    // Leaving after an error keeps the control rows and the balances of the run before: the
    // guard rolls back what was not committed.
    try {
        pasos_([&] {
            transaccion.Begin();
            transaccion_ = &transaccion;
        });
        pasos_([&] { cn.Execute(QStringLiteral("DELETE FROM MA_CASH_CONTROL"), nullptr, -1); });
        pasos_([&] { LeerEstructura(); });
        pasos_([&] { LeerCuentasPrincipales(); });
        pasos_([&] { LeerDetalle(); });
        codigoAcumula_ = igualServidor(vb::Trim(fijo(codigo_, 6)), codigoSql_);

        progreso_.Abrir(QStringLiteral("Actualizando Saldos"), true);
        // A period named in two slots is read once; both slots get its balances.
        QStringList leidos;
        for (const QString& periodo : periodos_) {
            if (periodo.isEmpty() || vb::Trim(listaCajas_).size() <= 1)
                continue;
            if (leidos.contains(periodo, Qt::CaseInsensitive))
                continue;
            leidos << periodo;
            ProcesarPeriodo(periodo);
        }

        pasos_([&] {
            cn.Execute(QStringLiteral("UPDATE [MA_CASH-DETALLE] SET SaldoPeriodo1 = 0, SaldoPeriodo2 = 0, "
                                      "SaldoPeriodo3 = 0, SaldoPeriodo4 = 0, SaldoPeriodo5 = 0, SaldoPeriodo6 = 0, "
                                      "SaldoPeriodo7 = 0, SaldoPeriodo8 = 0, SaldoPeriodo9 = 0, SaldoPeriodo10 = 0, "
                                      "SaldoPeriodo11 = 0, SaldoPeriodo12 = 0 WHERE LTRIM(RTRIM(CODIGO_CASH)) = ?"),
                       QVariantList{codigoSql_}, nullptr, -1);
        });
        GrabarSaldos();
        if (transaccion.Begun()) {
            // A commit the operator passes over must not leave the transaction open.
            if (!pasos_([&] { transaccion.Commit(); }))
                throw vb::RoutineLeft{};
        }
    } catch (const vb::RoutineLeft&) {
        // The guard rolls back what was not committed.
    }
}

void ArmadoSaldosCash::ProcesarPeriodo(const QString& periodo)
{
    pendientes_.clear();
    const double mes = vb::Val(periodo.mid(0, 2));
    const double anio = vb::Val(periodo.mid(3, 4));
    // MONTH(FECHA) and YEAR(FECHA) equal to numbers that are no month or year select nothing;
    // a valid pair is read as the month's range of dates, which the date index serves.
    if (mes != std::floor(mes) || anio != std::floor(anio) || mes < 1 || mes > 12 || anio < 1 || anio > 9999)
        return;
    const QDate desde(int(anio), int(mes), 1);
    const QDateTime inicio = vb::ToVbDate(desde);
    const QDateTime fin = vb::ToVbDate(desde.addMonths(1));

    // Every line of every entry that has a line of the month (the entry is the same record type,
    // operative month and number in the same fiscal year), in the order the entries are taken.
    const QString sentencia = QStringLiteral(
        "SELECT L.PERIODO, L.TIPO_REG, L.MES_OPERATIVO, L.[NUMERO ASIENTO], L.CUENTA, L.[DEBE-HABER], L.IMPORTE, "
        "L.FECHA, CASE WHEN L.FECHA >= ? AND L.FECHA < ? AND L.ESRESUMEN = 0 AND L.ES_SALDO_APERTURA = 0 "
        "THEN 1 ELSE 0 END AS DEL_PERIODO "
        "FROM (SELECT DISTINCT PERIODO, TIPO_REG, MES_OPERATIVO, [NUMERO ASIENTO] FROM MV_ASIENTOS "
        "WHERE FECHA >= ? AND FECHA < ? AND ESRESUMEN = 0 AND ES_SALDO_APERTURA = 0) K "
        "INNER JOIN MV_ASIENTOS L ON L.PERIODO = K.PERIODO AND L.TIPO_REG = K.TIPO_REG "
        "AND L.MES_OPERATIVO = K.MES_OPERATIVO AND L.[NUMERO ASIENTO] = K.[NUMERO ASIENTO] "
        "ORDER BY L.TIPO_REG, L.MES_OPERATIVO, L.[NUMERO ASIENTO], L.PERIODO, L.ID");
    ado::Recordset rs;
    bool abierto = false;
    pasos_([&] {
        db_.AbrirRecordset(sentencia, {inicio, fin, inicio, fin}, rs, &db_.gCnn, 0, 1, -1, true);
        // The data layer showed its error already: a closed list ends the rebuild, with no
        // second box.
        RequerirAbierto(rs);
        abierto = true;
    });
    if (!abierto)
        return;

    std::vector<Linea> asiento;
    bool primeroDelPeriodo = true;
    auto cerrarAsiento = [&] {
        if (asiento.empty())
            return;
        // The progress shows the entry last read; an entry is taken once, and not again when it
        // is the one the period before ended with. Its lines share the key.
        QString clave;
        const auto ultima = std::find_if(asiento.rbegin(), asiento.rend(), [](const Linea& l) { return l.delPeriodo; });
        if (ultima != asiento.rend()) {
            pasos_([&] { clave = ClaveAsiento(*ultima); });
            MostrarAsiento(clave);
        }
        const bool repetido = primeroDelPeriodo && clave.compare(claveAnterior_, Qt::CaseInsensitive) == 0
                              && asiento.front().periodo == periodoAnterior_;
        if (!repetido)
            ProcesarAsiento(asiento);
        claveAnterior_ = clave;
        periodoAnterior_ = asiento.front().periodo;
        primeroDelPeriodo = false;
        asiento.clear();
    };

    for (;;) {
        bool leido = false;
        Linea l;
        // A line that cannot be read ends the month: the rows after it cannot be reached.
        if (!pasos_([&] {
                if (rs.Eof())
                    return;
                l.periodo = rs.Fields(0).Value();
                l.tipoReg = rs.Fields(1).Value();
                l.mes = rs.Fields(2).Value();
                l.numero = rs.Fields(3).Value();
                l.cuenta = rs.Fields(4).Value();
                l.lado = rs.Fields(5).Value();
                l.importe = rs.Fields(6).Value();
                l.fecha = rs.Fields(7).Value();
                l.delPeriodo = rs.Fields(8).Value().toInt() != 0;
                leido = true;
            })
            || !leido)
            break;
        if (!asiento.empty()) {
            const Linea& a = asiento.front();
            const bool mismo = a.periodo == l.periodo && a.mes == l.mes && a.numero == l.numero
                               && esNulo(a.tipoReg) == esNulo(l.tipoReg)
                               && igualServidor(textoNoNulo(a.tipoReg), textoNoNulo(l.tipoReg));
            if (!mismo)
                cerrarAsiento();
        }
        asiento.push_back(std::move(l));
        if (!pasos_([&] { rs.MoveNext(); }))
            break;
    }
    cerrarAsiento();
    MostrarAsientoPendiente();
    try {
        if (rs.State() != 0)
            rs.Close();
    } catch (const vb::VbError&) {
    }
    GrabarFilas(periodo);
}

void ArmadoSaldosCash::ProcesarAsiento(const std::vector<Linea>& lineas)
{
    movimientos_.clear();
    vb::Currency cajaDebe, cajaHaber, contraDebe, contraHaber;

    for (const Linea& l : lineas) {
        progreso_.Habilitar(false);
        if (!EsCaja(l.cuenta))
            continue;
        if (esLado(l.lado, QLatin1Char('D')))
            pasos_([&] { cajaDebe += vb::CCur(l.importe); });
        else
            pasos_([&] { cajaHaber += vb::CCur(l.importe); });
    }
    bool mueveCaja = false;
    pasos_([&] { mueveCaja = cajaDebe + cajaHaber > vb::Currency(); });
    if (!mueveCaja)
        return;

    Movimientos(lineas, contraDebe, contraHaber);

    std::vector<FilaControl> filas;
    const int n = int(movimientos_.size());
    auto conDiferencia = [&](vb::Currency caja, vb::Currency contra, bool ingreso) {
        vb::Currency diferencia;
        if (!pasos_([&] { diferencia = caja - contra; }))
            return;
        for (int i = 0; i < n; ++i) {
            const MovimientoCash& m = movimientos_[size_t(i)];
            const vb::Currency monto = ingreso ? m.Haber : m.Debe;
            if (monto.isZero() || m.GrupoPositivo != ingreso)
                continue;
            FilaControl f{i, monto, vb::Currency(), QLatin1Char(ingreso ? 'D' : 'H')};
            if (i == 0) {
                pasos_([&] { f.importe = monto + diferencia; });
                f.diferencia = diferencia;
            }
            filas.push_back(f);
        }
    };
    auto exactas = [&](bool ingreso) {
        for (int i = 0; i < n; ++i) {
            const MovimientoCash& m = movimientos_[size_t(i)];
            const vb::Currency monto = ingreso ? m.Haber : m.Debe;
            if (monto.isZero() || m.GrupoPositivo != ingreso)
                continue;
            filas.push_back(FilaControl{i, monto, std::nullopt, QLatin1Char(ingreso ? 'D' : 'H')});
        }
    };

    // Money out and money in, each matched with the cash total of its side; the part the
    // filed lines do not explain rides on the entry's first element.
    if (!cajaHaber.isZero() && cajaHaber == contraDebe)
        exactas(false);
    if (cajaDebe != contraHaber)
        conDiferencia(cajaDebe, contraHaber, true);
    if (!cajaDebe.isZero() && cajaDebe == contraHaber)
        exactas(true);
    if (cajaHaber != contraDebe)
        conDiferencia(cajaHaber, contraDebe, false);

    for (const FilaControl& f : filas)
        pendientes_.emplace_back(movimientos_[size_t(f.movimiento)], f);
}

void ArmadoSaldosCash::Movimientos(const std::vector<Linea>& lineas, vb::Currency& contraDebe,
                                   vb::Currency& contraHaber)
{
    const QString codigo = fijo(codigo_, 6);
    for (const Linea& l : lineas) {
        const auto filas = porCuenta_.find(esNulo(l.cuenta) ? QString() : vb::Trim(l.cuenta.toString()));
        if (filas == porCuenta_.end())
            continue;
        const bool debe = esLado(l.lado, QLatin1Char('D'));
        const bool haber = !debe && esLado(l.lado, QLatin1Char('H'));
        bool primero = true;
        for (int indice : filas->second) {
            const FilaDetalle& d = detalle_[size_t(indice)];
            MovimientoCash m;
            m.Codigo_Cash = codigo;
            pasos_([&] { m.Cuenta = fijo(textoRequerido(l.cuenta), 15); });
            pasos_([&] {
                if (esNulo(l.fecha))
                    vb::Raise(vb::err::InvalidUseOfNull);
                m.Fecha = vb::CDate(l.fecha);
            });
            pasos_([&] { m.Mes_Operativo = vb::CByte(l.mes); });
            pasos_([&] { m.Numero_Asiento = vb::CLng(l.numero); });
            pasos_([&] { m.Tipo_Reg = textoRequerido(l.tipoReg); });
            pasos_([&] { m.Nombre_Grupo = fijo(textoRequerido(d.grupo), 50); });
            pasos_([&] { m.Nombre_SubGrupo = fijo(textoRequerido(d.subgrupo), 50); });
            m.GrupoPositivo = !vb::Trim(textoNoNulo(d.grupo)).contains(QLatin1String("(-)"), Qt::CaseInsensitive);
            if (primero) {
                // The line counts once in the entry's totals, whatever the number of its rows.
                if (debe)
                    pasos_([&] { m.Debe = vb::CCur(l.importe); });
                else if (haber)
                    pasos_([&] { m.Haber = vb::CCur(l.importe); });
                pasos_([&] { contraDebe += m.Debe; });
                pasos_([&] { contraHaber += m.Haber; });
            } else {
                const MovimientoCash& anterior = movimientos_.back();
                if (debe)
                    m.Debe = anterior.Debe;
                else if (haber)
                    m.Haber = anterior.Haber;
            }
            movimientos_.push_back(std::move(m));
            primero = false;
        }
    }
}

void ArmadoSaldosCash::GrabarFilas(const QString& periodo)
{
    for (const auto& [m, fila] : pendientes_) {
        if (pasos_([&] { GrabarFila(m, fila, periodo); }))
            pasos_([&] { Acumular(m, fila, periodo); });
    }
    pendientes_.clear();
}

void ArmadoSaldosCash::GrabarFila(const MovimientoCash& m, const FilaControl& fila, const QString& periodo)
{
    // The plain rows leave Importe_Dif to the column's default.
    static const QString conDiferencia = QStringLiteral(
        "INSERT INTO MA_CASH_CONTROL (Codigo_Cash, Nombre_Grupo, Nombre_SubGrupo, PERIODO, Cuenta, Mes_Operativo, "
        "[NUMERO ASIENTO], Fecha, TIPO_REG, Importe, Importe_Dif, [Debe-Haber]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    static const QString sinDiferencia = QStringLiteral(
        "INSERT INTO MA_CASH_CONTROL (Codigo_Cash, Nombre_Grupo, Nombre_SubGrupo, PERIODO, Cuenta, Mes_Operativo, "
        "[NUMERO ASIENTO], Fecha, TIPO_REG, Importe, [Debe-Haber]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    QVariantList valores{m.Codigo_Cash,
                         m.Nombre_Grupo,
                         m.Nombre_SubGrupo,
                         periodo,
                         m.Cuenta,
                         int(m.Mes_Operativo),
                         m.Numero_Asiento,
                         m.Fecha.isValid() ? QVariant(m.Fecha) : QVariant(),
                         m.Tipo_Reg,
                         fila.importe.toDouble()};
    if (fila.diferencia)
        valores << fila.diferencia->toDouble();
    valores << QString(fila.lado);
    db_.gCnn.Execute(fila.diferencia ? conDiferencia : sinDiferencia, valores, nullptr, -1);
}

void ArmadoSaldosCash::Acumular(const MovimientoCash& m, const FilaControl& fila, const QString& periodo)
{
    if (!codigoAcumula_)
        return;
    const auto d = primeraPorClave_.find(
        ClaveDetalle{vb::Trim(m.Nombre_Grupo), vb::Trim(m.Nombre_SubGrupo), vb::Trim(m.Cuenta)});
    if (d == primeraPorClave_.end())
        return;
    const vb::Currency monto = fila.lado == QLatin1Char('D') ? fila.importe : -fila.importe;
    auto& sumas = sumas_[size_t(d->second)];
    for (int i = 0; i < kPeriodos; ++i)
        if (periodos_[size_t(i)].compare(periodo, Qt::CaseInsensitive) == 0)
            sumas[size_t(i)] += monto;
    tocada_[size_t(d->second)] = true;
}

void ArmadoSaldosCash::GrabarSaldos()
{
    for (size_t i = 0; i < detalle_.size(); ++i) {
        if (!tocada_[i])
            continue;
        QString sentencia = QStringLiteral("UPDATE [MA_CASH-DETALLE] SET ");
        QVariantList valores;
        for (int p = 0; p < kPeriodos; ++p) {
            if (p > 0)
                sentencia += QStringLiteral(", ");
            sentencia += QStringLiteral("SaldoPeriodo%1 = SaldoPeriodo%1 + ?").arg(p + 1);
            valores << sumas_[i][size_t(p)].toDouble();
        }
        sentencia += QStringLiteral(" WHERE ID = ?");
        valores << detalle_[i].id;
        pasos_([&] { db_.gCnn.Execute(sentencia, valores, nullptr, -1); });
    }
}

} // namespace

void ArmarSaldosCash(QString& Codigo)
{
    ArmadoSaldosCash(Codigo).Ejecutar();
}

} // namespace cashflow_assets
