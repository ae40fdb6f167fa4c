// The balance sheet's work table AUX_BALANCEGRAL and the exchange rates it converts with.
//
// The journal is read once: one statement adds up every account's lines in ten-thousandths
// (whole numbers, so the sums are exact on every engine), each line converted on its own when
// the balance is in another currency. The roll-up to the parent levels is done here on those
// few account totals, in Currency, and the rows go back in a handful of inserts, all inside
// one transaction.
#include "accounting/auxtables/clsStufLibContable.h"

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
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"

#include <QHash>
#include <QSet>

#include <array>
#include <cmath>
#include <map>

namespace auxtables {

namespace {

const QString kRutinaBalance = QStringLiteral("GeneraAuxiliarBalanceGral");

// The level columns of AUX_BALANCEGRAL, shortest code first.
const std::array<const char*, 6> kColumnasNivel = {"CAPITULO", "SUBCAPITULO", "RUBRO", "SUBRUBRO", "CUENTA",
                                                   "SUBCUENTA"};

// Rows per INSERT: well inside the bound-value limit of every engine.
constexpr int kFilasPorInsercion = 10;

// The most missing rates listed by name in the warning; the rest are counted.
constexpr int kFaltantesListados = 25;

const QStringList& TiposProforma()
{
    static const QStringList tipos{QStringLiteral("FP"),  QStringLiteral("NCFP"), QStringLiteral("NDFP"),
                                   QStringLiteral("CBFP"), QStringLiteral("FPC"), QStringLiteral("NCCP"),
                                   QStringLiteral("PGFP")};
    return tipos;
}

// The currency number of a balance whose amounts are converted: TA_COTIZACION keeps rates for
// the currencies 2 to 5 (its columns MONEDA2 ... MONEDA5).
std::optional<int> MonedaConvertida(const QString& moneda)
{
    bool ok = false;
    const int n = vb::Trim(moneda).toInt(&ok);
    if (ok && n >= 2 && n <= 5)
        return n;
    return std::nullopt;
}

// A date box's text; blank leaves that end of the range open. A text that is no date is VB's
// error 13, as CDate raises it.
std::optional<QDate> FechaDeTexto(const QString& texto)
{
    const QString t = vb::Trim(texto);
    if (t.isEmpty())
        return std::nullopt;
    return vb::CDate(t).date();
}

// The code lengths of the six levels, from the configuration; a level of width 0 repeats the
// length before it and takes no code of its own.
std::array<int, 6> LargosDeNiveles()
{
    app::CargarDigitosNiveles();
    app::CargarLargosNiveles();
    return {app::gLargoCapitulo, app::gLargoSubcapitulo, app::gLargoRubro,
            app::gLargoSubrubro, app::gLargoCuenta,      app::gLargoSubcuenta};
}

// The level (1 to 6) of a code length: the first level of that length; 0 when none has it.
int NivelDeLargo(const std::array<int, 6>& largos, int largo)
{
    for (size_t i = 0; i < largos.size(); ++i)
        if (largos[i] > 0 && largos[i] == largo)
            return int(i) + 1;
    return 0;
}

// The codes of a selected-code list ("|1|11|111|"), trimmed and in capitals: the server compares
// account codes without regard to letter case or trailing blanks.
QSet<QString> CodigosDeLista(const QString& lista)
{
    QSet<QString> codigos;
    for (const QString& parte : lista.split(QLatin1Char('|'))) {
        const QString c = vb::UCase(vb::Trim(parte));
        if (!c.isEmpty())
            codigos.insert(c);
    }
    return codigos;
}

qint64 EnteroDe(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok)
        return n;
    // A sum the engine hands back as a real number still holds a whole count.
    return qint64(std::llround(v.toDouble()));
}

// The lines a fill reads: its date range, its account range (blank: open), and the voucher
// types the dialog leaves out.
struct RangoLineas {
    std::optional<QDate> desde;
    std::optional<QDate> hasta;
    QString cuentaDesde;
    QString cuentaHasta;
};

// The WHERE of the journal lines of a fill, its values in the order of their markers.
QString CondicionLineas(const RangoLineas& rango, const FiltroLineasBalance& filtro, QVariantList& valores)
{
    QString condicion = QStringLiteral(" WHERE A.ESRESUMEN = 0");
    auto agregar = [&](const QString& texto) { condicion += QStringLiteral(" AND ") + texto; };
    if (rango.desde) {
        agregar(QStringLiteral("A.FECHA >= ?"));
        valores << *rango.desde;
    }
    if (rango.hasta) {
        // Lines stamped with a time of the last day count too.
        agregar(QStringLiteral("A.FECHA < ?"));
        valores << rango.hasta->addDays(1);
    }
    if (!rango.cuentaDesde.isEmpty()) {
        agregar(QStringLiteral("A.CUENTA >= ?"));
        valores << rango.cuentaDesde;
    }
    if (!rango.cuentaHasta.isEmpty()) {
        agregar(QStringLiteral("A.CUENTA <= ?"));
        valores << rango.cuentaHasta;
    }
    auto lista = [&valores](const QStringList& codigos) {
        QStringList marcas;
        for (const QString& c : codigos) {
            marcas << QStringLiteral("?");
            valores << c;
        }
        return marcas.join(QStringLiteral(", "));
    };
    QStringList tipos;
    for (const QString& t : filtro.tiposComprobante)
        if (!vb::Trim(t).isEmpty())
            tipos << vb::Trim(t);
    if (!tipos.isEmpty())
        agregar(QStringLiteral("A.TC IN (") + lista(tipos) + QLatin1Char(')'));
    if (filtro.sinProformas)
        agregar(QStringLiteral("(A.TC IS NULL OR A.TC NOT IN (") + lista(TiposProforma()) + QStringLiteral("))"));
    if (filtro.sinCierre)
        agregar(QStringLiteral("(A.ESCIERRE = 0 OR A.ESCIERRE IS NULL)"));
    return condicion;
}

// The rate a line is converted at, or NULL: the line's own when it is a line of the balance's
// currency with a rate (1 is what a line gets when nobody gave it one, never a rate of a foreign
// currency), else the day's. Its one marker is the currency's number.
const QString kCotizacionDeLinea = QStringLiteral(
    "(CASE WHEN A.COTIZACION > 0 AND A.COTIZACION <> 1 AND LTRIM(A.MONEDA) = ? THEN A.COTIZACION "
    "ELSE C.COTIZACION END)");

// The lines joined to the rate of their day: the TA_COTIZACION row of the day with the highest
// ID, when its rate of the currency is above 0.
QString LineasConCotizacion(int moneda)
{
    return QStringLiteral("FROM MV_ASIENTOS A "
                          "LEFT JOIN (SELECT M.DIA, T.%1 AS COTIZACION "
                          "FROM (SELECT CAST(U.FECHA_HORA AS DATE) AS DIA, MAX(U.ID) AS ID FROM TA_COTIZACION U "
                          "GROUP BY CAST(U.FECHA_HORA AS DATE)) M "
                          "INNER JOIN TA_COTIZACION T ON T.ID = M.ID AND T.%1 > 0) C "
                          "ON C.DIA = CAST(A.FECHA AS DATE)")
        .arg(QStringLiteral("MONEDA") + QString::number(moneda));
}

// The statement that adds up the journal: one row per account with the debit and credit totals
// in ten-thousandths of the balance's currency (whole numbers, exact on every engine), each line
// converted on its own, and how many of its lines had no rate. The lines are grouped by their
// account as stored, so that the engine walks the journal's covering index account by account
// and adds each up as it goes, with no sort of the lines; the code comes back trimmed, and codes
// that differ only in letter case are put together afterwards.
QString SentenciaSumas(std::optional<int> moneda, const RangoLineas& rango, const FiltroLineasBalance& filtro,
                       QVariantList& valores)
{
    QVariantList valoresCondicion;
    const QString condicion = CondicionLineas(rango, filtro, valoresCondicion);
    if (!moneda) {
        valores = valoresCondicion;
        return QStringLiteral("SELECT RTRIM(A.CUENTA) AS CUENTA, "
                              "SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN CAST(ROUND(A.IMPORTE * 10000.0, 0) AS BIGINT) "
                              "ELSE 0 END) AS DEBE, "
                              "SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN 0 ELSE CAST(ROUND(A.IMPORTE * 10000.0, 0) AS BIGINT) "
                              "END) AS HABER, "
                              "0 AS SINCOTIZACION, COUNT(*) AS LINEAS "
                              "FROM MV_ASIENTOS A")
            + condicion + QStringLiteral(" GROUP BY A.CUENTA");
    }
    const QString importe = QStringLiteral("CAST(ROUND(A.IMPORTE * 10000.0 / ") + kCotizacionDeLinea
                            + QStringLiteral(", 0) AS BIGINT)");
    const QString codigo = QString::number(*moneda);
    valores = QVariantList{codigo, codigo, codigo} + valoresCondicion;
    return QStringLiteral("SELECT RTRIM(A.CUENTA) AS CUENTA, SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN ") + importe
           + QStringLiteral(" END) AS DEBE, SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN NULL ELSE ") + importe
           + QStringLiteral(" END) AS HABER, SUM(CASE WHEN ") + kCotizacionDeLinea
           + QStringLiteral(" IS NULL THEN 1 ELSE 0 END) AS SINCOTIZACION, COUNT(*) AS LINEAS ")
           + LineasConCotizacion(*moneda) + condicion + QStringLiteral(" GROUP BY A.CUENTA");
}

// The lines without a rate, by account and day; read only when the sums found some.
QString SentenciaFaltantes(int moneda, const RangoLineas& rango, const FiltroLineasBalance& filtro,
                           QVariantList& valores)
{
    QVariantList valoresCondicion;
    const QString condicion = CondicionLineas(rango, filtro, valoresCondicion);
    valores = valoresCondicion + QVariantList{QString::number(moneda)};
    return QStringLiteral("SELECT RTRIM(A.CUENTA) AS CUENTA, CAST(A.FECHA AS DATE) AS DIA, COUNT(*) AS LINEAS ")
           + LineasConCotizacion(moneda) + condicion + QStringLiteral(" AND ") + kCotizacionDeLinea
           + QStringLiteral(" IS NULL GROUP BY RTRIM(A.CUENTA), CAST(A.FECHA AS DATE)");
}

// The rows of the balance written in a few statements of many rows each.
class InsercionBalance {
public:
    InsercionBalance(ado::Connection& cnn, const QString& usuario)
        : lote_(cnn, Encabezado(), 15, kFilasPorInsercion), usuario_(usuario)
    {
    }

    void Agregar(const FilaBalanceGral& fila)
    {
        QVariantList valores{usuario_, fila.cuenta, vb::Date()};
        for (int nivel = 1; nivel <= 6; ++nivel) {
            if (nivel == fila.nivel) {
                valores << fila.debe.toVariant() << fila.haber.toVariant();
            } else {
                valores << QVariant(QMetaType::fromType<double>()) << QVariant(QMetaType::fromType<double>());
            }
        }
        lote_.Add(valores);
    }

    void Escribir() { lote_.Flush(); }

private:
    static QString Encabezado()
    {
        QString sql = QStringLiteral("INSERT INTO AUX_BALANCEGRAL (USUARIO, CUENTA, Fecha");
        for (const char* c : kColumnasNivel)
            sql += QStringLiteral(", %1_D, %1_H").arg(QLatin1String(c));
        return sql + QLatin1Char(')');
    }

    ado::BatchInsert lote_;
    QString usuario_;
};

// The progress window of a fill, closed however the fill ends.
class Progreso {
public:
    Progreso() { maker::gProgreso().Abrir(QStringLiteral("Generando Balance..."), true); }
    ~Progreso() { maker::gProgreso().Cerrar(); }
    Progreso(const Progreso&) = delete;
    Progreso& operator=(const Progreso&) = delete;
    // False when the operator asked to stop.
    bool Avanzar(const QString& detalle)
    {
        bool detener = false;
        maker::gProgreso().Avanzar(detener, QStringLiteral("Espere por favor..."), detalle);
        return !detener;
    }
};

// The operator stopped the fill: nothing to report, the previous rows stay.
struct FillDetenido {};

} // namespace

bool clsStufLibContable::GeneraAuxiliarBalanceGral(const QString& Periodo_Desde, const QString& Periodo_Hasta,
                                                   const QString& Cuenta_Desde, const QString& Cuenta_Hasta,
                                                   const QString& CuentasSeleccionadas, const QString& Moneda,
                                                   const FiltroLineasBalance& Filtro)
{
    const auto vaciar = [this] {
        faltantesBalance_.clear();
        filasBalance_.clear();
    };
    vaciar();
    try {
        if (!app::LlenarReintentando(
                kRutinaBalance,
                [&] {
                    LlenarBalanceGral(Periodo_Desde, Periodo_Hasta, Cuenta_Desde, Cuenta_Hasta, CuentasSeleccionadas,
                                      Moneda, Filtro);
                    return true;
                },
                vaciar))
            return false;
    } catch (const FillDetenido&) {
        vaciar();
        return false;
    }
    if (!faltantesBalance_.empty())
        AvisarCotizacionesFaltantes();
    return true;
}

void clsStufLibContable::LlenarBalanceGral(const QString& desde, const QString& hasta, const QString& cuentaDesde,
                                           const QString& cuentaHasta, const QString& seleccion,
                                           const QString& moneda, const FiltroLineasBalance& filtro)
{
    data::DB_Dll& db = data::gDB();
    ado::Connection& cnn = db.gCnn;
    const std::array<int, 6> largos = LargosDeNiveles();
    const std::optional<QDate> fechaDesde = FechaDeTexto(desde);
    const std::optional<QDate> fechaHasta = FechaDeTexto(hasta);
    const QString codigoDesde = vb::Trim(cuentaDesde);
    const QString codigoHasta = vb::Trim(cuentaHasta);
    const bool porLista = !vb::Trim(seleccion).isEmpty();
    const QSet<QString> elegidas = CodigosDeLista(seleccion);
    const std::optional<int> convertida = MonedaConvertida(moneda);
    const QString usuario = vb::Trim(app::gClaveEstacion);

    // The lengths a code is cut to, shortest first, each with its level.
    std::vector<std::pair<int, int>> cortes;
    for (int largo : largos)
        if (largo > 0 && (cortes.empty() || cortes.back().first < largo))
            cortes.emplace_back(largo, NivelDeLargo(largos, largo));

    // A selected list takes the place of the account range.
    RangoLineas rango;
    rango.desde = fechaDesde;
    rango.hasta = fechaHasta;
    if (!porLista) {
        rango.cuentaDesde = codigoDesde;
        rango.cuentaHasta = codigoHasta;
    }
    QVariantList valores;
    QString sql = SentenciaSumas(convertida, rango, filtro, valores);
    // Restricted users read their own views of the journal, as every statement of theirs does.
    sql = db.SS_TSinonimos(sql);

    Progreso progreso;
    if (!progreso.Avanzar(QStringLiteral("Sumando el diario")))
        throw FillDetenido{};

    ado::TransactionGuard transaccion(cnn);
    transaccion.Begin();
    cnn.Execute(QStringLiteral("DELETE FROM AUX_BALANCEGRAL WHERE USUARIO = ?"), QVariantList{usuario});

    // By the code in capitals, as the server compares codes; each row keeps the code as the
    // first line of it spells it.
    std::map<QString, FilaBalanceGral> filas;
    std::map<std::pair<QString, QDate>, CotizacionFaltante> faltantes;
    bool hayFaltantes = false;
    {
        ado::Recordset rs = cnn.Execute(sql, valores);
        for (; rs.State() != 0 && !rs.Eof(); rs.MoveNext()) {
            const QString cuenta = vb::Trim(vb::CStr(maker::gFunciones().ValorNoNulo(rs.Fields(0).Value())));
            if (cuenta.isEmpty())
                continue;
            const QString clave = vb::UCase(cuenta);
            if (porLista && !elegidas.contains(clave))
                continue;
            hayFaltantes = hayFaltantes || EnteroDe(rs.Fields(3).Value()) > 0;
            const vb::Currency debe = vb::Currency::fromRaw(EnteroDe(rs.Fields(1).Value()));
            const vb::Currency haber = vb::Currency::fromRaw(EnteroDe(rs.Fields(2).Value()));
            // An account whose every line lacked a rate has nothing to carry.
            if (EnteroDe(rs.Fields(3).Value()) == EnteroDe(rs.Fields(4).Value()))
                continue;
            for (const auto& [largo, nivel] : cortes) {
                if (largo > cuenta.size())
                    break;
                auto [it, nueva] = filas.try_emplace(clave.left(largo));
                if (nueva) {
                    it->second.cuenta = cuenta.left(largo);
                    it->second.nivel = nivel;
                }
                it->second.debe += debe;
                it->second.haber += haber;
            }
        }
    }
    if (hayFaltantes) {
        QVariantList valoresFaltantes;
        const QString sqlFaltantes =
            db.SS_TSinonimos(SentenciaFaltantes(*convertida, rango, filtro, valoresFaltantes));
        ado::Recordset rs = cnn.Execute(sqlFaltantes, valoresFaltantes);
        for (; rs.State() != 0 && !rs.Eof(); rs.MoveNext()) {
            const QString cuenta = vb::Trim(vb::CStr(maker::gFunciones().ValorNoNulo(rs.Fields(0).Value())));
            const QString clave = vb::UCase(cuenta);
            if (cuenta.isEmpty() || (porLista && !elegidas.contains(clave)))
                continue;
            const QDate dia = vb::CDate(rs.Fields(1).Value()).date();
            auto [it, nueva] = faltantes.try_emplace({clave, dia});
            if (nueva)
                it->second = {cuenta, dia, 0};
            it->second.lineas += int(EnteroDe(rs.Fields(2).Value()));
        }
    }

    if (!progreso.Avanzar(QStringLiteral("Grabando el balance")))
        throw FillDetenido{};
    InsercionBalance insercion(cnn, usuario);
    for (const auto& [codigo, fila] : filas) {
        insercion.Agregar(fila);
        filasBalance_.push_back(fila);
    }
    insercion.Escribir();
    transaccion.Commit();
    for (const auto& [clave, faltante] : faltantes)
        faltantesBalance_.push_back(faltante);
}

void clsStufLibContable::AvisarCotizacionesFaltantes() const
{
    int lineas = 0;
    for (const CotizacionFaltante& f : faltantesBalance_)
        lineas += f.lineas;
    QString texto = QStringLiteral("No hay cotización de la moneda para %1 líneas del diario, que no se incluyen en "
                                   "el balance. Cuentas y días sin cotización:")
                        .arg(lineas);
    int listados = 0;
    for (const CotizacionFaltante& f : faltantesBalance_) {
        if (listados == kFaltantesListados)
            break;
        texto += QStringLiteral("\n") + f.cuenta + QStringLiteral("  ") + f.fecha.toString(QStringLiteral("dd/MM/yyyy"));
        ++listados;
    }
    const int resto = int(faltantesBalance_.size()) - listados;
    if (resto > 0)
        texto += QStringLiteral("\n... y %1 más").arg(resto);
    ui::MsgBox(texto, ui::vbExclamation, QStringLiteral("Aviso al operador"));
}

std::optional<double> clsStufLibContable::ObtieneCotizacion(const QDate& Fecha, const QString& Moneda)
{
    const std::optional<int> moneda = MonedaConvertida(Moneda);
    if (!moneda || !Fecha.isValid())
        return std::nullopt;
    const QString columna = QStringLiteral("MONEDA") + QString::number(*moneda);
    ado::Recordset rs;
    data::gDB().AbrirRecordset(QStringLiteral("SELECT TOP 1 %1 FROM TA_COTIZACION WHERE FECHA_HORA >= ? AND "
                                              "FECHA_HORA < ? ORDER BY ID DESC")
                                   .arg(columna),
                               QVariantList{Fecha, Fecha.addDays(1)}, rs, &data::gDB().gCnn, 0, 1, -1, true);
    std::optional<double> cotizacion;
    if (rs.State() != 0 && !rs.Eof()) {
        const QVariant v = rs.Fields(0).Value();
        if (v.isValid() && !v.isNull() && vb::CDbl(v) > 0)
            cotizacion = vb::CDbl(v);
    }
    if (rs.State() != 0)
        rs.Close();
    return cotizacion;
}

} // namespace auxtables
