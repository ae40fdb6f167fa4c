#include "reports/balances/Rp_SaldosMensuales.h"

#include "reports/balances/PedidoSaldosMensuales.h"

#include "app/Configuracion.h"
#include "app/Dll_Texto.h"
#include "app/Globals.h"
#include "app/Skins.h"
#include "controls/TBarRep.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/report/DLL_Print.h"
#include "platform/ui/Globals.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"

namespace balances {

namespace {

using reports::TextoDe;

// The year of a fiscal-year date of the configuration, empty when it holds no date.
bool FechaConfigurada(const QString& clave, QDateTime& fecha)
{
    const QString valor = vb::Trim(app::Cfg(clave));
    if (!vb::IsDate(valor))
        return false;
    fecha = vb::CDate(valor);
    return true;
}

// The indexes of a year are loaded when its first row has a month that is a number other than 0.
bool IndicesCargados(const QString& anio, const QString& columnaAnio)
{
    const QVariant mes = data::gDB().DatosTabla(QStringLiteral("MA_INDAJUSTE"), anio, QStringLiteral("MES"), columnaAnio,
                                                8, QString(), true, false);
    const QString texto = vb::Trim(TextoDe(mes));
    return vb::IsNumeric(texto) && vb::Val(texto) != 0;
}

} // namespace

Rp_SaldosMensuales::Rp_SaldosMensuales()
    : ReportDialogFrame(QStringLiteral("Rp_SaldosMensuales"), QStringLiteral("Saldos Mensuales"), 4410, 2745, 4815)
{
    validaAntesDe.pantalla = false;
    validaAntesDe.impresora = false;
    validaAntesDe.mensaje = false;
    pasosCarga.limpiarCajas = false;
    pasosCarga.registrarAcceso = false;

    auto mesesDe = [this](const QString& nombre, ui::Frame* marco) {
        ui::ComboBox* c = add<ui::ComboBox>(nombre, marco);
        c->Style(ui::vbComboDropdown);
        c->Move(600, 240, 1575, 315);
        return c;
    };
    FrameDesde = AgregarMarco(QStringLiteral("Frame1"), QStringLiteral("Periodo Desde"), 0, 840, 4215, 735);
    Label1 = AgregarEtiqueta(FrameDesde, QStringLiteral("Mes:"), 120, 240, 435);
    CmbMeses = mesesDe(QStringLiteral("CmbMeses"), FrameDesde);
    Label2 = AgregarEtiqueta(FrameDesde, QStringLiteral("Año:"), 2280, 240, 435);
    ui::TextBox* t0 = AgregarCaja(0, FrameDesde, 2760, 975, QStringLiteral("fecha"), QStringLiteral("anio"), 4, 240, 345);

    FrameHasta = AgregarMarco(QStringLiteral("Frame2"), QStringLiteral("Periodo Hasta"), 0, 1680, 4215, 735);
    Label4 = AgregarEtiqueta(FrameHasta, QStringLiteral("Mes:"), 120, 240, 435);
    CmbMesesHasta = mesesDe(QStringLiteral("CmbMesesHasta"), FrameHasta);
    Label3 = AgregarEtiqueta(FrameHasta, QStringLiteral("Año:"), 2280, 240, 435);
    ui::TextBox* t1 =
        AgregarCaja(1, FrameHasta, 2760, 975, QStringLiteral("fecha"), QStringLiteral("anioHasta"), 4, 240, 345);

    chkIncluirProforma = add<ui::CheckBox>(QStringLiteral("chkIncluirProforma"));
    chkIncluirProforma->Caption(QStringLiteral("Incluir Proforma"));
    chkIncluirProforma->Move(120, 2520, 1935, 195);

    OrdenTabulacion({{FrameDesde, 0}, {CmbMeses, 1}, {t0, 2}, {Label1, 3}, {Label2, 4}, {FrameHasta, 5}, {t1, 6},
                     {CmbMesesHasta, 7}, {Label3, 8}, {Label4, 9}, {chkIncluirProforma, 10}});

    CmbMeses->KeyDown = [this](int& KeyCode, int Shift) { CmbMeses_KeyDown(KeyCode, Shift); };
    CmbMeses->KeyPress = [this](int& KeyAscii) { CmbMeses_KeyPress(KeyAscii); };
}

Rp_SaldosMensuales::~Rp_SaldosMensuales() = default;

auxtables::clsStufLibContable& Rp_SaldosMensuales::libro()
{
    if (!libro_)
        libro_ = std::make_unique<auxtables::clsStufLibContable>();
    return *libro_;
}

// --- events ---------------------------------------------------------------------------------

void Rp_SaldosMensuales::Form_Load()
{
    app::AplicarSkin(this);
    app::PrepararFormulario(this);
    QDateTime fecha;
    if (FechaConfigurada(QStringLiteral("[FECHA DESDE]"), fecha)) {
        AnioDesde = QString::number(fecha.date().year());
        MesDesde = fecha.date().month();
    }
    if (FechaConfigurada(QStringLiteral("[FECHA HASTA]"), fecha))
        AnioHasta = QString::number(fecha.date().year());
    AnchoParaLaBarra();
    maker::gFunciones().AjustarFormulario(this, false);
    for (int mes = 1; mes <= 12; ++mes) {
        const QString nombre = maker::gFunciones().NombreMes(mes);
        CmbMeses->AddItem(nombre);
        CmbMesesHasta->AddItem(nombre);
    }
    // Without a fiscal year in the configuration the list starts at January.
    CmbMeses->ListIndex(MesDesde >= 1 ? MesDesde - 1 : 0);
    CmbMesesHasta->ListIndex(vb::DateAdd(QStringLiteral("m"), -1, vb::Date()).date().month() - 1);
    txtfields[0]->Text(AnioDesde);
    const int hoy = vb::Date().date().year();
    const bool abarcaHoy = (AnioDesde.isEmpty() || AnioDesde.toInt() <= hoy) && (AnioHasta.isEmpty() || AnioHasta.toInt() >= hoy);
    txtfields[1]->Text(abarcaHoy ? QString::number(hoy) : AnioHasta);
    TBarRep1->setConsultaEnabled(false);
    Caption(gSaldosAjustados ? QStringLiteral("Saldos Mensuales Ajustados") : QStringLiteral("Saldos Mensuales"));
}

void Rp_SaldosMensuales::txtfields_KeyDown(int Index, int& KeyCode, int Shift)
{
    (void)Shift;
    if (app::gTexto().ClsValidar(KeyCode))
        CampoValida(Index, txtfields[Index]);
}

void Rp_SaldosMensuales::txtfields_GotFocus(int Index)
{
    (void)Index;
}

void Rp_SaldosMensuales::txtfields_KeyPress(int Index, int& KeyAscii)
{
    (void)Index, (void)KeyAscii;
}

void Rp_SaldosMensuales::txtfields_MouseDown(int Index, int Button, int Shift, double X, double Y)
{
    (void)Index, (void)Button, (void)Shift, (void)X, (void)Y;
}

void Rp_SaldosMensuales::CmbMeses_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode == ui::vbKeyReturn)
        ui::SendKeys(QStringLiteral("{tab}"));
}

void Rp_SaldosMensuales::CmbMeses_KeyPress(int& KeyAscii)
{
    if (KeyAscii != ui::vbKeyReturn)
        KeyAscii = 0;
}

void Rp_SaldosMensuales::CmbMesesHasta_KeyDown(int& KeyCode, int Shift)
{
    CmbMeses_KeyDown(KeyCode, Shift);
}

void Rp_SaldosMensuales::CmbMesesHasta_KeyPress(int& KeyAscii)
{
    if (KeyAscii == ui::vbKeyReturn)
        ui::SendKeys(QStringLiteral("{tab}"));
    KeyAscii = 0;
}

// --- validation -----------------------------------------------------------------------------

void Rp_SaldosMensuales::ValidarCampo(int Index, ui::TextBox*, const CampoEnValidacion& c)
{
    const QString& texto = c.texto;
    const QString& campo = c.campo;
    EjecutarPasos(QStringLiteral("Campo_Valida"), {
        [&]() -> vb::StepResult {
            if (campo != QLatin1String("ANIO") && campo != QLatin1String("ANIOHASTA"))
                return vb::StepResult::Exit;
            if (!vb::IsNumeric(texto)) {
                Rechazar(Index, QStringLiteral("El campo debe ser Numérico"));
                return vb::StepResult::Exit;
            }
            // A bound the configuration does not give is not checked.
            const double valor = vb::Val(texto);
            if ((!AnioDesde.isEmpty() && valor < vb::Val(AnioDesde)) || (!AnioHasta.isEmpty() && valor > vb::Val(AnioHasta))) {
                Rechazar(Index, campo == QLatin1String("ANIO")
                                    ? QStringLiteral("Año Desde, Debe estar dentro del rango del ejercicio activo!")
                                    : QStringLiteral("Año Hasta, Debe estar dentro del rango del ejercicio activo!"));
                return vb::StepResult::Exit;
            }
            return campo == QLatin1String("ANIOHASTA") ? vb::StepResult::Next : vb::StepResult::Exit;
        },
        [&] {
            if (vb::Val(Valor(QStringLiteral("anio"))) > vb::Val(texto))
                Rechazar(Index, QStringLiteral("Año Hasta inferior a Desde!"));
        },
    });
}

// --- print ----------------------------------------------------------------------------------

void Rp_SaldosMensuales::Aceptar()
{
    maker::Funciones& f = maker::gFunciones();
    const bool incluirProforma = chkIncluirProforma->Value() != ui::vbUnchecked;
    const QString anioDesde = Valor(QStringLiteral("anio"));
    const int mesDesde = f.NumeroMes(CmbMeses->Text());
    const QString anioHasta = Valor(QStringLiteral("aniohasta"));
    const int mesHasta = f.NumeroMes(CmbMesesHasta->Text());

    const QDateTime desde = vb::DateSerial(vb::CInt(anioDesde), mesDesde, 1);
    const QDateTime hasta = vb::DateSerial(vb::CInt(anioHasta), mesHasta, 1);
    if (desde > hasta) {
        ui::MsgBox(QStringLiteral("Periodo Desde Mayor que Hasta!"), ui::vbOKOnly);
        return;
    }
    // Also the plain report asks for the indexes of both years.
    for (const auto& [anio, columna] : {std::pair{desde.date().year(), QStringLiteral("ANIO")},
                                        std::pair{hasta.date().year(), QStringLiteral("[ANIO]")}}) {
        if (!IndicesCargados(QString::number(anio), columna)) {
            ui::MsgBox(QStringLiteral("No estan cargados los Indices para el Año ") + QString::number(anio), ui::vbOKOnly);
            return;
        }
    }

    ado::Recordset rs;
    data::gDB().AbrirRecordset(QStringLiteral("select * from mv_ejercicios where  [fecha desde] <= ? and [fecha hasta] >= ? "),
                               QVariantList{desde, desde}, rs, nullptr, 0, 1, -1);
    if (rs.State() == 0 || rs.Eof())
        return;
    const QDateTime inicio = vb::CDate(rs.Fields(QStringLiteral("fecha desde")).Value());
    const QDateTime fin = vb::CDate(rs.Fields(QStringLiteral("fecha hasta")).Value());
    rs.Close();
    if (desde < inicio || desde > fin) {
        ui::MsgBox(QStringLiteral("El Periodo Desde no pertenece al rango del Ejercicio"), ui::vbOKOnly);
        return;
    }
    if (hasta < inicio || hasta > fin) {
        ui::MsgBox(QStringLiteral("El Periodo Hasta no pertenece al rango del Ejercicio"), ui::vbOKOnly);
        return;
    }

    OpcionesSaldosMensuales o;
    o.desde = desde;
    o.hasta = hasta;
    o.ajustados = gSaldosAjustados;
    o.incluirProforma = incluirProforma;
    o.empresa = app::Cfg(QStringLiteral("nombre"));
    o.claveEstacion = app::gClaveEstacion;
    const PedidoSaldosMensuales r = ArmarPedidoSaldosMensuales(o);

    // A fill that failed or was cancelled has told the operator; there is nothing to print.
    if (!libro().GeneraAuxiliarSaldosMensuales(r.periodoDesde, r.periodoHasta, gSaldosAjustados, incluirProforma))
        return;

    const PedidoReporte& pedido = r.pedido;
    formulasAgregadas_ = r.formulasAgregadas;
    const QStringList& agregadas = r.agregadas;
    TrabajoImpresion trabajo(pedido.codigoFinal);
    report::gDllPrint().AsignarFormulas(agregadas, 5);
    EnviarPedido(pedido);
    trabajo.Finalizar();
}

QVariant Rp_SaldosMensuales::ObtenerFechaCierrePeriodo(int Periodo)
{
    (void)Periodo;
    bool numero = false;
    const long periodo = vb::Trim(app::gPeriodo).toLong(&numero);
    if (numero) {
        ado::Recordset rs = data::gDB().gCnn.Execute(
            QStringLiteral("SELECT [FECHA HASTA] FROM MV_EJERCICIOS WHERE PERIODO=?"), QVariantList{qlonglong(periodo)});
        if (rs.State() != 0 && !rs.Eof())
            return vb::Format(rs.Fields(0).Value(), QStringLiteral("mm/yyyy"));
    }
    return vb::Date();
}

// --- routines of the design that nothing runs -------------------------------------------------

void Rp_SaldosMensuales::AcotarAnio(ui::TextBox* caja)
{
    if (vb::Val(caja->Text()) < vb::Val(AnioDesde))
        caja->Text(AnioDesde);
    else if (vb::Val(caja->Text()) > vb::Val(AnioHasta))
        caja->Text(AnioHasta);
}

void Rp_SaldosMensuales::BajarAnioDesde()
{
    txtfields[0]->Text(QString::number(qint64(vb::Val(txtfields[0]->Text())) - 1));
    AcotarAnio(txtfields[0]);
}

void Rp_SaldosMensuales::SubirAnioDesde()
{
    txtfields[0]->Text(QString::number(qint64(vb::Val(txtfields[0]->Text())) + 1));
    AcotarAnio(txtfields[0]);
}

void Rp_SaldosMensuales::BajarAnioHasta()
{
    txtfields[1]->Text(QString::number(qint64(vb::Val(txtfields[1]->Text())) - 1));
    AcotarAnio(txtfields[1]);
}

void Rp_SaldosMensuales::SubirAnioHasta()
{
    txtfields[1]->Text(QString::number(qint64(vb::Val(txtfields[1]->Text())) + 1));
    AcotarAnio(txtfields[1]);
}

void Rp_SaldosMensuales::MesesPeriodos(const QVariant& Periodo, ui::ComboBox* lista)
{
    EjecutarPasos(QStringLiteral("Meses Periodos"), {
        [&]() -> vb::StepResult {
            ado::Recordset rs;
            data::gDB().AbrirRecordset(QStringLiteral("SELECT [FECHA DESDE], [fecha hasta] FROM mv_ejercicios WHERE periodo = ?"),
                                       QVariantList{vb::CLng(Periodo)}, rs);
            if (rs.State() == 0 || rs.Eof())
                return vb::StepResult::Exit;
            int mes = vb::Month(rs.Fields(0).Value());
            const int ultimo = vb::Month(rs.Fields(1).Value());
            lista->Clear();
            // From the first month to the last one, January after December, twelve at most.
            for (int n = 0; n < 12; ++n) {
                lista->AddItem(maker::gFunciones().NombreMes(mes));
                if (mes == ultimo)
                    break;
                mes = mes == 12 ? 1 : mes + 1;
            }
            return vb::StepResult::Next;
        },
    });
}

} // namespace balances
