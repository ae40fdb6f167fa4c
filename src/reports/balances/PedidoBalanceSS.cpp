#include "reports/balances/PedidoBalanceSS.h"

#include "reports/common/TextoRangos.h"

#include "platform/maker/Funciones.h"
#include "platform/report/CrystalReport.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbStrings.h"

namespace balances {

namespace {

constexpr int kSinMarcar = 0;
constexpr int kMarcada = 1;

// The readable texts of the ticked items (the code kept at each item's end left out); empty when
// every item is ticked.
QStringList Marcados(const std::vector<ItemLista>& items)
{
    QStringList textos;
    bool todos = true;
    for (const ItemLista& i : items) {
        if (i.marcado)
            textos << vb::Trim(i.texto.left(99));
        else
            todos = false;
    }
    return todos ? QStringList() : textos;
}

// The condition of the ticked items of a list, each code (from the item's 100th character on)
// after the first and the following prefix; empty when none or every one is ticked.
QString CondicionDeLista(const std::vector<ItemLista>& items, const QString& primero, const QString& siguiente)
{
    const maker::Funciones& f = maker::gFunciones();
    QString texto;
    bool todos = true;
    for (const ItemLista& i : items) {
        if (!i.marcado) {
            todos = false;
            continue;
        }
        const QString codigo = EntreComillas(f.CodigoParaConsulta(vb::Trim(i.texto.mid(99)), 4));
        texto += (texto.isEmpty() ? primero : siguiente) + codigo + QStringLiteral("' ");
    }
    return !vb::Trim(texto).isEmpty() && !todos ? texto : QString();
}

} // namespace

QString EntreComillas(const QString& valor)
{
    return QString(valor).replace(QLatin1Char('\''), QStringLiteral("''"));
}

QStringList CodigosMarcados(const std::vector<ItemLista>& items, int largo)
{
    // The code as the code columns store it: a numeric code right-aligned in the length taken.
    const maker::Funciones& f = maker::gFunciones();
    QStringList codigos;
    for (const ItemLista& i : items)
        if (i.marcado)
            codigos << f.CodigoParaConsulta(vb::Right(i.texto, largo), largo);
    return codigos;
}

QString ArmarCondicion(const QString& campo, const QString& operador, const QStringList& valores,
                       const QString& conector, const QString& comilla, bool incluirNulos)
{
    if (valores.isEmpty())
        return QStringLiteral("1=1");
    auto valor = [&comilla](const QString& v) {
        // A quote inside a value is written twice, so that it stays inside its literal.
        return comilla.isEmpty() ? v : QString(v).replace(comilla, comilla + comilla);
    };
    QString texto = campo + operador + comilla + valor(valores[0]) + comilla;
    for (int i = 1; i < valores.size(); ++i)
        texto += conector + campo + operador + comilla + valor(valores[i]) + comilla;
    if (incluirNulos)
        texto += conector + campo + QStringLiteral(" is null ");
    return texto;
}

ResultadoBalanceSS ArmarPedidoBalanceSS(const OpcionesBalanceSS& o)
{
    const maker::Funciones& f = maker::gFunciones();
    ResultadoBalanceSS r;

    if (o.fechaDesde.isEmpty() || o.fechaHasta.isEmpty()) {
        r.aviso = reports::AvisoImpresion{QStringLiteral("Debe informar un rango de fechas!!!"), ui::vbInformation,
                                          QStringLiteral("Aviso al operador")};
        return r;
    }

    // The currency: a hidden currency list names none.
    QString moneda;
    QString textoMoneda;
    if (o.variasMonedas) {
        if (o.listaMonedasVisible) {
            moneda = vb::Trim(QString::number(o.indiceMoneda + 1));
            textoMoneda = QStringLiteral(" Moneda: ") + o.moneda;
        }
    } else {
        moneda = QStringLiteral("1");
    }

    // The business units: none ticked means every one.
    std::vector<ItemLista> unidades = o.itemsUnidades;
    QStringList codigosUnidades;
    if (o.unidades == kMarcada) {
        codigosUnidades = CodigosMarcados(unidades, 4);
        if (codigosUnidades.isEmpty()) {
            if (unidades.empty())
                return r;
            r.marcarUnidades = true;
            for (ItemLista& i : unidades)
                i.marcado = true;
            codigosUnidades = CodigosMarcados(unidades, 4);
        }
    }

    // Report, view and selection formula. The shared ranges keep what an earlier print left in
    // the fields this one does not set.
    std::vector<app::RangoSeleccion> rangos = o.rangos;
    QString reporte;
    QString formula;
    QString error;
    if (o.mensual == kSinMarcar) {
        const QString vista = QStringLiteral("ve_saldosctafhAcum");
        reporte = QStringLiteral("rp_hv743_2");
        rangos.resize(1);
        rangos[0].Campo = QStringLiteral("{") + vista + QStringLiteral(".codigo}");
        rangos[0].Desde = o.cuentaDesde;
        rangos[0].Hasta = o.cuentaHasta;
        rangos[0].Tipo = 129;
        rangos[0].SinTrim = -1;
        app::ArmarFormulaSeleccion(rangos, formula, error);
        r.rangos = rangos;
        if (!error.isEmpty()) {
            r.aviso = reports::AvisoImpresion{error, ui::vbOKOnly, o.tituloAplicacion};
            return r;
        }
        if (o.centrosCosto == kMarcada)
            reporte = QStringLiteral("rp_hv743_2cc");
        if (o.unidades == kMarcada) {
            reporte = QStringLiteral("rp_hv743_2Unidad");
            QString unidadesFormula = vb::Trim(formula).isEmpty() ? QString() : formula + QStringLiteral(" and ");
            unidadesFormula += QStringLiteral(" ({Ve_SaldosCtaFhAcum_1.fecha} =") + f.FechaFormula(o.fechaDesde)
                               + QStringLiteral(" AND {Ve_SaldosCtaFhAcum.fecha} =") + f.FechaFormula(o.fechaHasta)
                               + QStringLiteral(") ");
            unidadesFormula += QStringLiteral(" AND ( ")
                               + ArmarCondicion(QStringLiteral(" {Ve_SaldosCtaFhAcum.UnidadNegocio} "),
                                                QStringLiteral(" = "), codigosUnidades, QStringLiteral(" OR "),
                                                QStringLiteral("'"), false)
                               + QStringLiteral(")");
            unidadesFormula = f.ReemplazarTexto(unidadesFormula, QStringLiteral("{Ve_SaldosCtaFhAcum_1.fecha} ="),
                                                QStringLiteral("{VE_SALDOSCTAFH.fecha}  >="));
            unidadesFormula = f.ReemplazarTexto(unidadesFormula, QStringLiteral("{Ve_SaldosCtaFhAcum.fecha} ="),
                                                QStringLiteral("{VE_SALDOSCTAFH.fecha}  <="));
            unidadesFormula = f.ReemplazarTexto(unidadesFormula, QStringLiteral("Ve_SaldosCtaFhAcum_1"),
                                                QStringLiteral("VE_SALDOSCTAFH"));
            unidadesFormula = f.ReemplazarTexto(unidadesFormula, QStringLiteral("Ve_SaldosCtaFhAcum"),
                                                QStringLiteral("VE_SALDOSCTAFH"));
            formula = unidadesFormula;
        } else {
            formula.clear();
        }
    } else {
        const QString vista = QStringLiteral("ve_saldosctafh");
        reporte = QStringLiteral("rp_hv743a");
        rangos.resize(2);
        rangos[0].Campo = QStringLiteral("{ve_saldosctafh.fecha}");
        rangos[0].Desde = o.fechaDesde;
        rangos[0].Hasta = o.fechaHasta;
        rangos[0].Tipo = 7;
        rangos[1].Campo = QStringLiteral("{") + vista + QStringLiteral(".codigo}");
        rangos[1].Desde = o.cuentaDesde;
        rangos[1].Hasta = o.cuentaHasta;
        rangos[1].Tipo = 129;
        app::ArmarFormulaSeleccion(rangos, formula, error);
        r.rangos = rangos;
    }
    if (!vb::Trim(error).isEmpty()) {
        r.aviso = reports::AvisoImpresion{error, ui::vbCritical, QStringLiteral("Aviso al operador")};
        return r;
    }

    // The formula texts.
    const QString empresa = QStringLiteral("Empresa = '") + o.empresa + QLatin1Char('\'');
    const QString ordenado = QStringLiteral("Ordenado = ' Fecha : ") + o.fechaDesde + QStringLiteral(" - ")
                             + o.fechaHasta + QStringLiteral(" Cuenta : ") + o.cuentaDesde + QStringLiteral(" - ")
                             + o.cuentaHasta + QStringLiteral(" (") + textoMoneda + QStringLiteral(")'");

    // What the report was asked for, as its header prints it on every page.
    QStringList partes{QStringLiteral("Ejercicio: ") + o.periodo,
                       reports::DescribirRango(QStringLiteral("Fechas"), o.fechaDesde, o.fechaHasta),
                       reports::DescribirRango(QStringLiteral("Cuentas"), o.cuentaDesde, o.cuentaHasta)};
    if (!textoMoneda.isEmpty())
        partes << QStringLiteral("Moneda: ") + vb::Trim(o.moneda);
    if (o.unidades == kMarcada)
        partes << reports::DescribirValor(QStringLiteral("Unidades de negocio"), Marcados(unidades).join(QStringLiteral(", ")));
    if (o.centrosCosto == kMarcada)
        partes << reports::DescribirValor(QStringLiteral("Centros de costo"),
                                          Marcados(o.itemsCentrosCosto).join(QStringLiteral(", ")),
                                          reports::Genero::Masculino);
    if (o.sinProformas != kSinMarcar)
        partes << QStringLiteral("Excluye proformas");
    if (o.sinCierre != kSinMarcar)
        partes << QStringLiteral("Excluye asientos de cierre");
    if (o.aperturaClientes == kMarcada && o.mensual == kSinMarcar && o.unidades == kSinMarcar
        && o.centrosCosto == kSinMarcar)
        partes << QStringLiteral("Clientes y proveedores cuenta por cuenta");

    // The condition text of the stored procedures.
    QString where;
    if (!o.cuentaDesde.isEmpty())
        where = QStringLiteral(" CODIGO>='") + EntreComillas(o.cuentaDesde) + QStringLiteral("' ");
    if (!o.cuentaHasta.isEmpty()) {
        if (vb::Trim(where).isEmpty())
            where = QStringLiteral(" CODIGO<='") + EntreComillas(o.cuentaHasta) + QStringLiteral("' ");
        else
            where += QStringLiteral(" AND CODIGO<='") + EntreComillas(o.cuentaHasta) + QStringLiteral("' ");
    }
    if (!vb::Trim(where).isEmpty())
        where = QStringLiteral(" AND (") + where + QStringLiteral(")");
    if (o.unidades == kMarcada) {
        const QString texto = CondicionDeLista(unidades, QStringLiteral(" (UNEGOCIO='"), QStringLiteral(" OR UNEGOCIO='"));
        if (!texto.isEmpty())
            where += QStringLiteral(" AND ") + texto + QStringLiteral(") ");
    }
    if (o.centrosCosto == kMarcada) {
        const QString texto = CondicionDeLista(o.itemsCentrosCosto, QStringLiteral(" MV_ASIENTOSCCOSTO.CCOSTO='"),
                                               QStringLiteral(" OR MV_ASIENTOSCCOSTO.CCOSTO='"));
        if (!texto.isEmpty())
            where += QStringLiteral(" AND (") + texto + QStringLiteral(") ");
    }
    if (o.sinProformas != kSinMarcar)
        where += QStringLiteral(" and NOT (TC = 'FP' OR TC = 'NCFP'  OR TC = 'NDFP'  OR TC = 'CBFP'  OR TC = 'FPC'  "
                                "OR TC = 'NCCP'  OR TC = 'PGFP')");
    if (o.sinCierre != kSinMarcar)
        where += QStringLiteral(" and  (ESCIERRE=0 OR ESCIERRE IS NULL) ");
    r.where = where;

    reports::PedidoEnControl& p = r.pedido;
    // The stored procedures' parameters; the view reports take none.
    if (reporte != QLatin1String("rp_hv743a") && reporte != QLatin1String("rp_hv743_2Unidad")) {
        p.parametros << QStringLiteral("@FECHAD;") + o.fechaDesdeTecleada + QStringLiteral(";TRUE")
                     << QStringLiteral("@FECHAH;") + o.fechaHastaTecleada + QStringLiteral(";TRUE")
                     << QStringLiteral("@WHERE;") + where + QStringLiteral(";TRUE");
        if (o.centrosCosto == kSinMarcar)
            p.parametros << QStringLiteral("@APERTURA;") + vb::Trim(QString::number(o.aperturaClientes))
                                + QStringLiteral(";TRUE");
    }

    // The five formulas of the print, and the header's after them in a slot of its own.
    p.formulas = {empresa, ordenado, QString(), moneda, QString(), reports::FormulaRangos(reports::UnirRangos(partes))};
    p.conexion = o.conexion;
    p.propiedades = {{report::CrystalReport::PrintSetting124, true}, {report::CrystalReport::PrintSetting126, true}};

    // The final choice: the plain trial balance reads the stored procedure with or without the
    // proformas; the monthly and the units ones are filtered by the formula.
    if (o.mensual == kSinMarcar && o.unidades == kSinMarcar) {
        p.propiedades.emplace_back(report::CrystalReport::PrintSetting115, false);
        if (o.centrosCosto == kSinMarcar)
            reporte = o.sinProformas != kSinMarcar ? QStringLiteral("RP_HV743_2_BYSTORE_SPROF")
                                                   : QStringLiteral("RP_HV743_2_BYSTORE");
        formula.clear();
    } else {
        p.propiedades.emplace_back(report::CrystalReport::PrintSetting115, o.centrosCosto != kMarcada);
        if (o.sinProformas != kSinMarcar)
            reporte = QStringLiteral("rp_hv743A_SPROF");
    }
    p.reporte = reporte;
    p.formula = formula;
    r.imprime = true;
    return r;
}

} // namespace balances
