#include "reports/cashflow_assets/AnexoATabla.h"

#include "accounting/rules/Lbc_Asiento.h"
#include "app/ConsultasContables.h"
#include "app/Globals.h"
#include "app/LlenadoReintentado.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/BatchInsert.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/TransactionGuard.h"
#include "platform/maker/Funciones.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <algorithm>

namespace cashflow_assets {

namespace {

// Rows per INSERT: well inside the parameter limits of both engines (14 values a row).
constexpr int kFilasPorInsercion = 50;

QString ClaveCalculo(const QString& cuenta, qint32 codigo, qint32 novedad, qint32 periodo)
{
    // The server compares the account as text: letter case and trailing blanks do not count.
    return vb::RTrim(cuenta).toUpper() + QChar(0x1f) + QString::number(codigo) + QChar(0x1f)
           + QString::number(novedad) + QChar(0x1f) + QString::number(periodo);
}

// The amount of a stored value: Null counts as 0.
vb::Currency Importe(const QVariant& valor)
{
    const maker::Funciones& f = maker::gFunciones();
    return f.TextoAMoneda(f.ValorNoNulo(valor));
}

vb::Currency ImporteAbsoluto(const QVariant& valor)
{
    return vb::Abs(Importe(valor));
}

vb::Currency ImporteDe(const std::optional<vb::Currency>& columna)
{
    return columna.value_or(vb::Currency());
}

// A date of a row; Null is not allowed where the schedule needs the date.
QDate FechaDe(const QVariant& valor)
{
    return vb::CDate(valor).date();
}

std::optional<QDate> FechaBajaDe(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return std::nullopt;
    return FechaDe(valor);
}

// Two periods the calculation look-ups reach: the period itself and, walking back, the ones
// before it down to 1 (period 1 looks at period 0 once).
qint32 PrimerPeriodoConsultado(qint32 periodo)
{
    return periodo >= 2 ? 1 : periodo - 1;
}

bool EnElPeriodo(const QDate& fecha, const QDate& inicio, const QDate& fin)
{
    return fecha.isValid() && inicio <= fecha && fecha <= fin;
}

class Insercion {
public:
    Insercion(ado::Connection& cnn, const QString& usuario)
        : lote_(cnn,
                QStringLiteral("INSERT INTO AUX_ANEXOA (USUARIO, CUENTA_TITULO, CUENTA, CODIGO, COLUMNA2, COLUMNA3, "
                               "COLUMNA4, COLUMNA5, COLUMNA6, COLUMNA7, COLUMNA8, COLUMNA9, COLUMNA10, COLUMNA11)"),
                14, kFilasPorInsercion),
          usuario_(usuario)
    {
    }

    void Agregar(const FilaAnexoA& fila)
    {
        QVariantList valores{usuario_, fila.cuentaTitulo, fila.cuenta, fila.codigo};
        for (int n = 2; n <= 11; ++n) {
            const std::optional<vb::Currency>& c = fila.columna(n);
            valores << (c ? c->toVariant() : QVariant(QMetaType::fromType<double>()));
        }
        lote_.Add(valores);
    }

    void Escribir() { lote_.Flush(); }

private:
    ado::BatchInsert lote_;
    QString usuario_;
};

} // namespace

// --- calculation rows -------------------------------------------------------------------------

void CalculosBienes::Agregar(const QString& cuenta, qint32 codigo, qint32 novedad, qint32 periodo,
                             const CalculoBien& fila)
{
    const QString clave = ClaveCalculo(cuenta, codigo, novedad, periodo);
    if (!filas_.contains(clave))
        filas_.insert(clave, fila);
}

const CalculoBien* CalculosBienes::Buscar(const QString& cuenta, qint32 codigo, qint32 novedad, qint32 periodo) const
{
    const auto it = filas_.constFind(ClaveCalculo(cuenta, codigo, novedad, periodo));
    return it == filas_.constEnd() ? nullptr : &it.value();
}

// --- title account ----------------------------------------------------------------------------

LargosNiveles LargosNiveles::DeLaConfiguracion()
{
    app::CargarDigitosNiveles();
    app::CargarLargosNiveles();
    LargosNiveles l;
    l.capitulo = app::gLargoCapitulo;
    l.subcapitulo = app::gLargoSubcapitulo;
    l.rubro = app::gLargoRubro;
    l.subrubro = app::gLargoSubrubro;
    l.cuenta = app::gLargoCuenta;
    l.subcuenta = app::gLargoSubcuenta;
    return l;
}

QString CuentaTituloAnexoA(const QString& cuenta, const LargosNiveles& largos)
{
    const int largo = int(cuenta.size());
    if (largo == largos.subrubro)
        return cuenta.left(largos.rubro);
    if (largo == largos.cuenta)
        return cuenta.left(largos.subrubro);
    if (largo == largos.subcuenta)
        return cuenta.left(largos.cuenta);
    int corte = -1;
    for (int l : {largos.capitulo, largos.subcapitulo, largos.rubro, largos.subrubro, largos.cuenta, largos.subcuenta})
        if (l > 0 && l < largo)
            corte = std::max(corte, l);
    return corte < 0 ? cuenta : cuenta.left(corte);
}

// --- one row ----------------------------------------------------------------------------------

FilaAnexoA CalcularFilaAnexoA(const EntradaAnexoA& e, qint32 periodo, const QDate& inicio, const QDate& fin,
                              const CalculosBienes& calculos, const LargosNiveles& largos)
{
    FilaAnexoA fila;
    fila.cuentaTitulo = CuentaTituloAnexoA(e.cuenta, largos);
    fila.cuenta = e.cuenta;
    fila.codigo = e.codigo;
    fila.columna(6) = vb::Currency();
    vb::Currency adicional;

    auto buscar = [&](qint32 p) { return calculos.Buscar(e.cuenta, e.codigo, e.novedad, p); };
    // The latest earlier period with a calculation row: it gives the value and the
    // accumulated depreciation the entry starts the year with.
    auto haciaAtras = [&]() -> const CalculoBien* {
        qint32 p = periodo - 1;
        const CalculoBien* hallado = nullptr;
        for (;;) {
            hallado = buscar(p);
            if (hallado)
                break;
            p -= 1;
            if (p <= 0)
                break;
        }
        if (hallado) {
            const vb::Currency valor = Importe(hallado->caVc);
            const vb::Currency amortizado = Importe(hallado->depAcumulada);
            fila.columna(2) = valor;
            fila.columna(6) = amortizado > valor ? valor : amortizado;
        }
        return hallado;
    };
    // No calculation row in the period nor before it: the cost, when the asset was already there.
    auto sinCalculo = [&] {
        if (!e.baja)
            fila.columna(2) = e.costo;
        else if (*e.baja < inicio)
            fila.columna(2) = -e.costo;
        if (e.compra < inicio)
            fila.columna(2) = e.costo;
    };

    const bool bajaEnPeriodo = e.baja && EnElPeriodo(*e.baja, inicio, fin);
    const bool compraEnPeriodo = EnElPeriodo(e.compra, inicio, fin);

    if (bajaEnPeriodo && compraEnPeriodo) {
        // In and out within the year: it leaves at the value it came in with.
        fila.columna(3) = e.costo;
        fila.columna(4) = e.costo;
    } else if (bajaEnPeriodo) {
        if (const CalculoBien* c = buscar(periodo)) {
            fila.columna(2) = ImporteAbsoluto(c->costo);
            fila.columna(11) = Importe(c->caVc) - Importe(c->costo);
            fila.columna(4) = ImporteAbsoluto(c->costo);
        } else if (const CalculoBien* anterior = haciaAtras()) {
            fila.columna(7) = ImporteAbsoluto(anterior->depAcumulada);
            fila.columna(4) = fila.columna(2);
        } else {
            fila.columna(4) = e.costo;
            sinCalculo();
        }
    } else if (compraEnPeriodo) {
        const CalculoBien* c = buscar(periodo);
        fila.columna(3) = e.costo + (c ? Importe(c->caVc) - Importe(c->costo) : vb::Currency());
        if (c)
            fila.columna(8) = Importe(c->depEjercicio);
    } else if (const CalculoBien* c = buscar(periodo)) {
        fila.columna(2) = Importe(c->costo);
        fila.columna(11) = Importe(c->caVc) - Importe(c->costo);
        fila.columna(6) = Importe(c->depAjustada);
        fila.columna(8) = Importe(c->depEjercicio);
        // A row carried over from before the calculation runs brings its accumulated
        // depreciation as it stands.
        const QVariant& control = c->idControl;
        if (!control.isValid() || control.isNull() || vb::Val(control) == 0)
            adicional = vb::CCur(c->depAcumulada) - vb::CCur(c->depEjercicio);
    } else if (!haciaAtras()) {
        sinCalculo();
    }

    fila.columna(2) = ImporteDe(fila.columna(2)) + ImporteDe(fila.columna(11));
    fila.columna(5) = *fila.columna(2) + ImporteDe(fila.columna(3)) - ImporteDe(fila.columna(4));
    fila.columna(9) = ImporteDe(fila.columna(6)) - ImporteDe(fila.columna(7)) + ImporteDe(fila.columna(8)) + adicional;
    fila.columna(10) = *fila.columna(5) - *fila.columna(9);
    return fila;
}

// --- the fill ---------------------------------------------------------------------------------

AnexoATabla::AnexoATabla() = default;
AnexoATabla::~AnexoATabla() = default;

bool AnexoATabla::Generar(const QString& periodo)
{
    filas_.clear();
    if (!asiento_)
        asiento_ = std::make_unique<rules::Lbc_Asiento>();
    const QString texto = vb::Trim(periodo);
    QString desde;
    QString hasta;
    asiento_->EjercicioRango(desde, hasta, maker::gFunciones().TextoAEntero(texto));
    // Without the period the operator has just been told that it does not exist.
    if (desde.isEmpty() || hasta.isEmpty())
        return false;
    const qint32 numero = maker::gFunciones().TextoAEntero(texto);
    const QDate inicio = vb::CDate(desde).date();
    const QDate fin = vb::CDate(hasta).date();

    return app::LlenarReintentando(
        Rutina(),
        [&] {
            Llenar(numero, inicio, fin);
            return true;
        },
        [this] { filas_.clear(); });
}

void AnexoATabla::Llenar(qint32 periodo, const QDate& inicio, const QDate& fin)
{
    ado::Connection& cnn = data::gDB().gCnn;
    const LargosNiveles largos = LargosNiveles::DeLaConfiguracion();
    const QString clave = app::gClaveEstacion;

    ado::TransactionGuard transaccion(cnn);
    transaccion.Begin();
    cnn.Execute(QStringLiteral("DELETE AUX_ANEXOA WHERE USUARIO = ?"), {vb::Trim(clave)});

    CalculosBienes calculos;
    {
        ado::Recordset rs = cnn.Execute(
            QStringLiteral("SELECT CUENTA, CODIGO, ID, PERIODO, COSTO, CA_VC, DEP_EJERCICIO, Dep_Acumulada, "
                           "DEP_AJUSTADA, IDCONTROL FROM MV_CALCULO_BIENES WHERE PERIODO >= ? AND PERIODO <= ?"),
            {PrimerPeriodoConsultado(periodo), periodo});
        for (; rs.State() != 0 && !rs.Eof(); rs.MoveNext()) {
            CalculoBien c;
            c.costo = rs.Fields("COSTO").Value();
            c.caVc = rs.Fields("CA_VC").Value();
            c.depEjercicio = rs.Fields("DEP_EJERCICIO").Value();
            c.depAcumulada = rs.Fields("Dep_Acumulada").Value();
            c.depAjustada = rs.Fields("DEP_AJUSTADA").Value();
            c.idControl = rs.Fields("IDCONTROL").Value();
            calculos.Agregar(vb::CStr(maker::gFunciones().ValorNoNulo(rs.Fields("CUENTA").Value())), vb::CLng(rs.Fields("CODIGO").Value()),
                             vb::CLng(rs.Fields("ID").Value()), vb::CLng(rs.Fields("PERIODO").Value()), c);
        }
    }

    Insercion insercion(cnn, clave);
    auto escribir = [&](const EntradaAnexoA& e) {
        FilaAnexoA fila = CalcularFilaAnexoA(e, periodo, inicio, fin, calculos, largos);
        insercion.Agregar(fila);
        filas_.push_back(std::move(fila));
    };
    const maker::Funciones& f = maker::gFunciones();
    const QVariant desde = inicio;
    {
        ado::Recordset rs = cnn.Execute(
            QStringLiteral("SELECT CODIGO, CUENTA_CONTABLE, FECHA_COMPRA, FECHA_BAJA, COSTO FROM MA_BIENES "
                           "WHERE PERIODO <= ? AND (FECHA_BAJA >= ? OR FECHA_BAJA IS NULL) ORDER BY CODIGO"),
            {periodo, desde});
        for (; rs.State() != 0 && !rs.Eof(); rs.MoveNext()) {
            EntradaAnexoA e;
            e.cuenta = vb::Trim(vb::CStr(f.ValorNoNulo(rs.Fields("CUENTA_CONTABLE").Value())));
            e.codigo = vb::CLng(rs.Fields("CODIGO").Value());
            e.compra = FechaDe(rs.Fields("FECHA_COMPRA").Value());
            e.baja = FechaBajaDe(rs.Fields("FECHA_BAJA").Value());
            e.costo = vb::CCur(rs.Fields("COSTO").Value());
            escribir(e);
        }
    }
    {
        ado::Recordset rs = cnn.Execute(
            QStringLiteral("SELECT N.CODIGO, N.ID, N.FECHA, N.COSTO, B.CUENTA_CONTABLE, B.FECHA_BAJA "
                           "FROM MA_BIENES_NOVEDADES N INNER JOIN MA_BIENES B ON N.CODIGO = B.CODIGO "
                           "WHERE B.PERIODO <= ? AND (B.FECHA_BAJA >= ? OR B.FECHA_BAJA IS NULL) "
                           "AND N.PERIODO <= ? ORDER BY N.CODIGO, N.ID"),
            {periodo, desde, periodo});
        for (; rs.State() != 0 && !rs.Eof(); rs.MoveNext()) {
            EntradaAnexoA e;
            e.cuenta = vb::Trim(vb::CStr(f.ValorNoNulo(rs.Fields("CUENTA_CONTABLE").Value())));
            e.codigo = vb::CLng(rs.Fields("CODIGO").Value());
            e.novedad = vb::CLng(rs.Fields("ID").Value());
            e.compra = FechaDe(rs.Fields("FECHA").Value());
            e.baja = FechaBajaDe(rs.Fields("FECHA_BAJA").Value());
            e.costo = vb::CCur(rs.Fields("COSTO").Value());
            escribir(e);
        }
    }
    insercion.Escribir();
    transaccion.Commit();
}

} // namespace cashflow_assets
