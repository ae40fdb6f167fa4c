#include "accounting/auxtables/SaldosMensuales.h"
#include "accounting/auxtables/clsStufLibContable.h"

#include "app/ArchivosTemporales.h"
#include "app/ConsultasContables.h"
#include "app/Globals.h"
#include "app/LlenadoReintentado.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/BatchInsert.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/TransactionGuard.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/VentanaProgreso.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <QFile>
#include <QSet>

#include <algorithm>

namespace auxtables {

// --- months and indexes ---------------------------------------------------------------------

QString MesCalendario::texto() const
{
    return QStringLiteral("%1/%2").arg(mes, 2, 10, QLatin1Char('0')).arg(anio, 4, 10, QLatin1Char('0'));
}

std::optional<MesCalendario> LeerPeriodo(const QString& periodo)
{
    const QString t = vb::Trim(periodo);
    const qsizetype barra = t.indexOf(QLatin1Char('/'));
    if (barra <= 0)
        return std::nullopt;
    bool okMes = false, okAnio = false;
    const int mes = vb::Trim(t.left(barra)).toInt(&okMes);
    const int anio = vb::Trim(t.mid(barra + 1)).toInt(&okAnio);
    if (!okMes || !okAnio || mes < 1 || mes > 12 || anio < 1 || anio > 9999)
        return std::nullopt;
    return MesCalendario{anio, mes};
}

void IndicesAjuste::Agregar(const MesCalendario& mes, qint64 indiceDiezMilesimos)
{
    indices_[mes.clave()] = indiceDiezMilesimos;
}

std::optional<qint64> IndicesAjuste::Indice(const MesCalendario& mes) const
{
    const auto it = indices_.find(mes.clave());
    if (it == indices_.end() || it->second <= 0)
        return std::nullopt;
    return it->second;
}

// --- the restatement --------------------------------------------------------------------------

namespace {

using Entero128 = __int128;

// Each term is carried with six more decimals than money has, so that adding up to a year of
// terms cannot move the cent the sum is rounded to.
constexpr qint64 kEscalaTermino = 1000000;
// Ten-thousandths × kEscalaTermino per cent.
constexpr Entero128 kPorCentavo = Entero128(100) * kEscalaTermino;

// num / den rounded to the nearest whole number, halves to the even one (den > 0).
Entero128 DividirRedondeandoAlPar(Entero128 num, Entero128 den)
{
    Entero128 q = num / den;
    Entero128 r = num % den;
    if (r < 0) {
        q -= 1;
        r += den;
    }
    const Entero128 doble = 2 * r;
    if (doble > den || (doble == den && (q % 2 != 0)))
        q += 1;
    return q;
}

[[noreturn]] void Desborde()
{
    vb::Raise(vb::err::Overflow, QStringLiteral("clsStufLibContable"));
}

} // namespace

std::optional<vb::Currency> Reexpresar(const std::vector<std::pair<MesCalendario, vb::Currency>>& netos,
                                       const MesCalendario& destino, const IndicesAjuste& indices)
{
    const std::optional<qint64> indiceDestino = indices.Indice(destino);
    if (!indiceDestino)
        return std::nullopt;
    Entero128 suma = 0;
    for (const auto& [mes, neto] : netos) {
        if (neto.isZero())
            continue;
        const std::optional<qint64> indiceOrigen = indices.Indice(mes);
        if (!indiceOrigen)
            return std::nullopt;
        Entero128 producto = 0;
        if (__builtin_mul_overflow(Entero128(neto.raw()), Entero128(*indiceDestino), &producto)
            || __builtin_mul_overflow(producto, Entero128(kEscalaTermino), &producto))
            Desborde();
        if (__builtin_add_overflow(suma, DividirRedondeandoAlPar(producto, *indiceOrigen), &suma))
            Desborde();
    }
    const Entero128 centavos = DividirRedondeandoAlPar(suma, kPorCentavo);
    const Entero128 diezMilesimos = centavos * 100;
    if (diezMilesimos > Entero128(INT64_MAX) || diezMilesimos < Entero128(INT64_MIN))
        Desborde();
    return vb::Currency::fromRaw(qint64(diezMilesimos));
}

// --- the rows ---------------------------------------------------------------------------------

ResultadoSaldosMensuales CalcularSaldosMensuales(const std::vector<MovimientoMensual>& movimientos,
                                                 const PlanMeses& plan, const IndicesAjuste& indices, bool ajustado)
{
    ResultadoSaldosMensuales r;
    if (plan.hasta < plan.desde || plan.desde < plan.primero)
        return r;
    if (ajustado)
        for (MesCalendario m = plan.primero; m <= plan.hasta; m = m.siguiente())
            if (!indices.Indice(m))
                r.mesesSinIndice << m.texto();

    QSet<int> reinicios;
    for (const MesCalendario& m : plan.reinicios)
        reinicios.insert(m.clave());

    std::vector<std::pair<MesCalendario, vb::Currency>> netos;
    size_t i = 0;
    while (i < movimientos.size()) {
        const QString& cuenta = movimientos[i].cuenta;
        size_t fin = i;
        while (fin < movimientos.size() && movimientos[fin].cuenta == cuenta)
            ++fin;

        vb::Currency saldo;
        bool movio = false;
        netos.clear();
        size_t j = i;
        for (MesCalendario m = plan.primero; m <= plan.hasta; m = m.siguiente()) {
            if (m != plan.primero && reinicios.contains(m.clave())) {
                saldo = vb::Currency();
                movio = false;
                netos.clear();
            }
            while (j < fin && movimientos[j].mes < m)
                ++j;
            vb::Currency debe, haber;
            if (j < fin && movimientos[j].mes == m) {
                debe = movimientos[j].debe;
                haber = movimientos[j].haber;
                ++j;
            }
            const vb::Currency neto = debe - haber;
            saldo += neto;
            if (!debe.isZero() || !haber.isZero())
                movio = true;
            if (!neto.isZero())
                netos.emplace_back(m, neto);
            if (m < plan.desde || !movio)
                continue;

            vb::Currency ajustadoMes = saldo;
            if (ajustado)
                if (const std::optional<vb::Currency> reexpresado = Reexpresar(netos, m, indices))
                    ajustadoMes = *reexpresado;
            FilaSaldoMensual fila;
            fila.cuenta = cuenta;
            fila.mes = m;
            fila.saldo = saldo;
            fila.saldoAjustado = ajustadoMes;
            fila.diferencia = ajustadoMes - saldo;
            fila.debeHaber = QLatin1Char('D');
            fila.importe = debe;
            r.filas.push_back(fila);
            fila.debeHaber = QLatin1Char('H');
            fila.importe = haber;
            r.filas.push_back(fila);
        }
        i = fin;
    }
    return r;
}

// --- the fill ---------------------------------------------------------------------------------

struct clsStufLibContable::EstadoSaldosMensuales {
    QStringList mesesSinIndice;
    QString archivoIndices;
};

namespace {

const QString kRutina = QStringLiteral("GeneraAuxiliarSaldosMensuales");

// Rows per INSERT. The SQLite driver looks each parameter up by its position, which costs in
// proportion to the statement's parameter count: a few rows per statement is fastest.
constexpr int kFilasPorInsercion = 16;

struct Ejercicio {
    QDate desde;
    QDate hasta;
};

// The fiscal year a month belongs to: the first (by its start) that holds one of its days.
const Ejercicio* EjercicioDelMes(const std::vector<Ejercicio>& ejercicios, const MesCalendario& m)
{
    for (const Ejercicio& e : ejercicios)
        if (e.desde <= m.ultimoDia() && e.hasta >= m.primerDia())
            return &e;
    return nullptr;
}

QDate FechaDe(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    return vb::CDate(v).date();
}

vb::Currency ImporteDe(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    return vb::CCur(v);
}

// The progress window for the length of the fill.
class Progreso {
public:
    Progreso() { maker::gProgreso().Abrir(QStringLiteral("Generando Saldos Mensuales..."), true); }
    ~Progreso() { maker::gProgreso().Cerrar(); }
    Progreso(const Progreso&) = delete;
    Progreso& operator=(const Progreso&) = delete;

    // True when the operator asked to stop.
    bool Avanzar(const QString& detalle)
    {
        bool detener = false;
        maker::gProgreso().Avanzar(detener, QStringLiteral("Espere por favor..."), detalle);
        return detener;
    }
};

enum class Final { Hecho, Cancelado };

class Insercion {
public:
    Insercion(ado::Connection& cnn, const QString& usuario)
        : lote_(cnn,
                QStringLiteral("INSERT INTO AUX_SALDOSMENSUALES (Usuario, Cuenta, fecha, Anio, Mes, [Debe-Haber], "
                               "Importe, Saldo, Diferencia, SaldoAjustado)"),
                10, kFilasPorInsercion),
          usuario_(usuario)
    {
    }

    void Agregar(const FilaSaldoMensual& f)
    {
        lote_.Add({usuario_, f.cuenta, f.mes.ultimoDia(), f.mes.anio, f.mes.mes, QString(f.debeHaber),
                   f.importe.toVariant(), f.saldo.toVariant(), f.diferencia.toVariant(), f.saldoAjustado.toVariant()});
    }

    void Terminar() { lote_.Flush(); }

private:
    ado::BatchInsert lote_;
    QString usuario_;
};

// The months without an index, in a log of the temporary folder; the path, or "" when it could
// not be written.
QString EscribirIndicesFaltantes(const QStringList& meses, const MesCalendario& desde, const MesCalendario& hasta)
{
    const QString ruta = app::NombreArchivoTemporal(QString(), QStringLiteral(".txt"));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    QString texto = QStringLiteral("Saldos Mensuales Ajustados - Periodo %1 a %2\r\n").arg(desde.texto(), hasta.texto());
    texto += QStringLiteral("Meses sin índice de ajuste cargado (los saldos que lo necesitan quedaron sin ajustar):\r\n");
    for (const QString& m : meses)
        texto += m + QStringLiteral("\r\n");
    const QByteArray bytes = vb::EncodeCp1252(texto);
    if (f.write(bytes) != bytes.size())
        return {};
    f.close();
    return ruta;
}

} // namespace

namespace {

struct PedidoSaldos {
    MesCalendario desde;
    MesCalendario hasta;
    bool ajustado = false;
    bool incluirProforma = false;
};

// Reads, computes and writes the station's rows in one transaction; a cancel rolls it back.
Final LlenarSaldosMensuales(const PedidoSaldos& pedido, ResultadoSaldosMensuales& resultado)
{
    data::DB_Dll& db = data::gDB();
    ado::Connection& cnn = db.gCnn;
    Progreso progreso;
    auto leer = [&](const QString& sql, const QVariantList& valores) {
        return cnn.Execute(db.SS_TSinonimos(sql), valores);
    };

    std::vector<Ejercicio> ejercicios;
    {
        ado::Recordset rs = leer(QStringLiteral("SELECT [FECHA DESDE], [FECHA HASTA] FROM MV_EJERCICIOS "
                                                "ORDER BY [FECHA DESDE], PERIODO"),
                                 {});
        for (; rs.State() != 0 && !rs.Eof(); rs.MoveNext()) {
            const Ejercicio e{FechaDe(rs.Fields(0).Value()), FechaDe(rs.Fields(1).Value())};
            if (e.desde.isValid() && e.hasta.isValid())
                ejercicios.push_back(e);
        }
    }
    PlanMeses plan;
    plan.desde = pedido.desde;
    plan.hasta = pedido.hasta;
    plan.primero = pedido.desde;
    QDate inicio = pedido.desde.primerDia();
    if (const Ejercicio* e = EjercicioDelMes(ejercicios, pedido.desde); e && e->desde <= inicio) {
        inicio = e->desde;
        plan.primero = MesCalendario{e->desde.year(), e->desde.month()};
    }
    for (MesCalendario m = plan.primero.siguiente(); m <= plan.hasta; m = m.siguiente()) {
        const Ejercicio* e = EjercicioDelMes(ejercicios, m);
        const Ejercicio* antes = EjercicioDelMes(ejercicios, MesCalendario::DeClave(m.clave() - 1));
        if (e && e != antes)
            plan.reinicios.push_back(m);
    }

    IndicesAjuste indices;
    if (pedido.ajustado) {
        ado::Recordset rs = leer(QStringLiteral("SELECT ANIO, MES, INDICE1 FROM MA_INDAJUSTE "
                                                "WHERE ANIO >= ? AND ANIO <= ? ORDER BY ANIO, MES"),
                                 {plan.primero.anio, plan.hasta.anio});
        for (; rs.State() != 0 && !rs.Eof(); rs.MoveNext()) {
            const QVariant indice = rs.Fields(2).Value();
            if (!indice.isValid() || indice.isNull())
                continue;
            const int mes = vb::CLng(rs.Fields(1).Value());
            if (mes >= 1 && mes <= 12)
                indices.Agregar(MesCalendario{vb::CLng(rs.Fields(0).Value()), mes}, vb::CCur(indice).raw());
        }
    }

    if (progreso.Avanzar(QStringLiteral("Sumando los movimientos del mayor")))
        return Final::Cancelado;
    // One grouped statement for every account and month of the range.
    QString sql = QStringLiteral(
        "SELECT A.CUENTA, YEAR(A.FECHA) AS ANIO, MONTH(A.FECHA) AS MES, "
        "SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN A.IMPORTE ELSE 0 END) AS DEBE, "
        "SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN 0 ELSE A.IMPORTE END) AS HABER "
        "FROM MV_ASIENTOS A INNER JOIN MA_CUENTAS C ON C.CODIGO = A.CUENTA "
        "WHERE C.AJUSTE = 1 AND (C.BIENES = 0 OR C.BIENES IS NULL) "
        "AND C.CODIGO NOT IN (SELECT D.CODIGO_DEPREC_ACUMULADA FROM MA_CUENTAS D "
        "WHERE D.CODIGO_DEPREC_ACUMULADA IS NOT NULL) "
        "AND A.ESRESUMEN = 0 AND A.FECHA >= ? AND A.FECHA < ? ");
    if (!pedido.incluirProforma)
        sql += QStringLiteral("AND (A.TC IS NULL OR (A.TC <> 'FP' AND A.TC <> 'CBFP')) ");
    sql += QStringLiteral("GROUP BY A.CUENTA, YEAR(A.FECHA), MONTH(A.FECHA) "
                          "ORDER BY A.CUENTA, YEAR(A.FECHA), MONTH(A.FECHA)");
    std::vector<MovimientoMensual> movimientos;
    {
        ado::Recordset rs = leer(sql, {inicio, pedido.hasta.ultimoDia().addDays(1)});
        qint64 leidas = 0;
        for (; rs.State() != 0 && !rs.Eof(); rs.MoveNext()) {
            MovimientoMensual m;
            m.cuenta = vb::RTrim(vb::CStr(rs.Fields(0).Value()));
            m.mes = MesCalendario{vb::CLng(rs.Fields(1).Value()), vb::CLng(rs.Fields(2).Value())};
            m.debe = ImporteDe(rs.Fields(3).Value());
            m.haber = ImporteDe(rs.Fields(4).Value());
            if (++leidas % 500 == 0 && progreso.Avanzar(QStringLiteral("Cuenta %1").arg(m.cuenta)))
                return Final::Cancelado;
            movimientos.push_back(std::move(m));
        }
    }

    resultado = CalcularSaldosMensuales(movimientos, plan, indices, pedido.ajustado);
    movimientos = {};

    ado::TransactionGuard transaccion(cnn);
    transaccion.Begin();
    const QString clave = vb::Trim(app::gClaveEstacion);
    cnn.Execute(QStringLiteral("DELETE FROM AUX_SALDOSMENSUALES WHERE LTRIM(RTRIM(Usuario)) = ?"), {clave});
    Insercion insercion(cnn, clave);
    qint64 escritas = 0;
    bool cancelado = false;
    for (const FilaSaldoMensual& f : resultado.filas) {
        if (++escritas % 1000 == 0 && progreso.Avanzar(QStringLiteral("Cuenta %1").arg(f.cuenta))) {
            cancelado = true;
            break;
        }
        insercion.Agregar(f);
    }
    if (!cancelado) {
        insercion.Terminar();
        cancelado = progreso.Avanzar(QString());
    }
    if (cancelado)
        return Final::Cancelado;
    transaccion.Commit();
    return Final::Hecho;
}

} // namespace

bool clsStufLibContable::GeneraAuxiliarSaldosMensuales(const QString& PeriodoDesde, const QString& PeriodoHasta,
                                                       bool Ajustado, bool incluirProforma)
{
    if (!saldosMensuales_)
        saldosMensuales_ = std::make_shared<EstadoSaldosMensuales>();
    EstadoSaldosMensuales& estado = *saldosMensuales_;
    estado.mesesSinIndice.clear();
    estado.archivoIndices.clear();

    const std::optional<MesCalendario> desde = LeerPeriodo(PeriodoDesde);
    const std::optional<MesCalendario> hasta = LeerPeriodo(PeriodoHasta);
    if (!desde || !hasta) {
        maker::gFunciones().DialogoError(
            vb::VbError(vb::err::TypeMismatch,
                        QStringLiteral("Periodo incorrecto: %1 a %2").arg(vb::Trim(PeriodoDesde), vb::Trim(PeriodoHasta)),
                        QStringLiteral("clsStufLibContable")),
            ui::vbOKOnly + ui::vbCritical, kRutina);
        return false;
    }
    const PedidoSaldos pedido{*desde, *hasta, Ajustado, incluirProforma};

    ResultadoSaldosMensuales resultado;
    bool cancelado = false;
    if (!app::LlenarReintentando(kRutina, [&] {
            cancelado = LlenarSaldosMensuales(pedido, resultado) == Final::Cancelado;
            return !cancelado;
        })) {
        if (cancelado)
            ui::MsgBox(QStringLiteral("Se canceló la generación de los Saldos Mensuales; "
                                      "los saldos anteriores quedan como estaban."),
                       ui::vbInformation, QStringLiteral("Aviso al operador"));
        return false;
    }

    const long periodo = app::PeriodoDeFecha(vb::MakeDateTime(hasta->ultimoDia()));
    if (periodo >= 0)
        app::gPeriodo = QString::number(periodo);

    if (Ajustado && !resultado.mesesSinIndice.isEmpty()) {
        estado.mesesSinIndice = resultado.mesesSinIndice;
        estado.archivoIndices = EscribirIndicesFaltantes(estado.mesesSinIndice, *desde, *hasta);
        QString aviso = QStringLiteral("No estan cargados los Indices de Ajuste de estos meses: ")
                        + estado.mesesSinIndice.join(QStringLiteral(", "))
                        + QStringLiteral(".\nLos saldos que los necesitan quedaron sin ajustar.");
        if (!estado.archivoIndices.isEmpty())
            aviso += QStringLiteral("\nEl detalle quedó en ") + estado.archivoIndices;
        ui::MsgBox(aviso, ui::vbExclamation, QStringLiteral("Aviso al operador"));
    }
    return true;
}

std::optional<double> clsStufLibContable::PorcentajeIndice(int anioOrigen, int mesOrigen, int anioDestino,
                                                           int mesDestino)
{
    data::DB_Dll& db = data::gDB();
    IndicesAjuste indices;
    try {
        ado::Recordset rs = db.gCnn.Execute(
            db.SS_TSinonimos(QStringLiteral("SELECT ANIO, MES, INDICE1 FROM MA_INDAJUSTE "
                                            "WHERE (ANIO = ? AND MES = ?) OR (ANIO = ? AND MES = ?)")),
            QVariantList{anioOrigen, mesOrigen, anioDestino, mesDestino});
        for (; rs.State() != 0 && !rs.Eof(); rs.MoveNext()) {
            const QVariant indice = rs.Fields(2).Value();
            if (indice.isValid() && !indice.isNull())
                indices.Agregar(MesCalendario{vb::CLng(rs.Fields(0).Value()), vb::CLng(rs.Fields(1).Value())},
                                vb::CCur(indice).raw());
        }
    } catch (const vb::VbError& error) {
        maker::gFunciones().DialogoError(error, ui::vbOKOnly + ui::vbCritical, QStringLiteral("PorcentajeIndice"));
        return std::nullopt;
    }
    const std::optional<qint64> origen = indices.Indice(MesCalendario{anioOrigen, mesOrigen});
    const std::optional<qint64> destino = indices.Indice(MesCalendario{anioDestino, mesDestino});
    if (!origen || !destino)
        return std::nullopt;
    return double(*destino) / double(*origen);
}

QStringList clsStufLibContable::MesesSinIndice() const
{
    return saldosMensuales_ ? saldosMensuales_->mesesSinIndice : QStringList();
}

QString clsStufLibContable::ArchivoIndicesFaltantes() const
{
    return saldosMensuales_ ? saldosMensuales_->archivoIndices : QString();
}

} // namespace auxtables
