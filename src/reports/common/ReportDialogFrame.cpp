#include "reports/common/ReportDialogFrame.h"

#include "reports/common/EnvioReporte.h"
#include "reports/common/TextoRangos.h"

#include "app/Acceso.h"
#include "app/ArchivosTemporales.h"
#include "app/Configuracion.h"
#include "app/ConsultasContables.h"
#include "app/Dll_Texto.h"
#include "app/Globals.h"
#include "app/Skins.h"
#include "data/DB_Dll.h"
#include "controls/TBarRep.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/report/DLL_Print.h"
#include "platform/skin/SkinFramework.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Program.h"
#include "platform/ui/Twips.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"


#include <algorithm>

namespace reports {

namespace {

// The busy flag of a toolbar action: set for the action, cleared however it ends.
class Ocupacion {
public:
    explicit Ocupacion(bool& flag) : flag_(flag) { flag_ = true; }
    ~Ocupacion() { flag_ = false; }
    Ocupacion(const Ocupacion&) = delete;
    Ocupacion& operator=(const Ocupacion&) = delete;

private:
    bool& flag_;
};

} // namespace

QString TextoDe(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    return v.metaType().id() == QMetaType::QString ? v.toString() : vb::CStr(v);
}

ReportDialogFrame::ReportDialogFrame(const QString& nombre, const QString& caption, double anchoCliente,
                                     double altoCliente, double anchoBarra)
    : Form(nombre)
{
    Caption(caption);
    BorderStyle(ui::vbFormFixedSingle);
    MinButton(false);
    MaxButton(false);
    KeyPreview(true);
    ClientSize(anchoCliente, altoCliente);

    TBarRep1 = new controls::TBarRep(this);
    TBarRep1->setObjectName(QStringLiteral("TBarRep1"));
    TBarRep1->setFocusPolicy(Qt::NoFocus);
    TBarRep1->setGeometry(0, 0, ui::PixelsFromTwips(anchoBarra), ui::PixelsFromTwips(855));
    TBarRep1->ReadProperties(controls::TBarRep::ReportDialogBag());
    TBarRep1->setImpresoraCheckable(false);
    TBarRep1->show();

    SkinFramework1 = add<skin::SkinFramework>(QStringLiteral("SkinFramework1"));

    ConectarEventos();
}

ReportDialogFrame::~ReportDialogFrame() = default;

double ReportDialogFrame::BordeDerechoDeLaBarra() const
{
    double derecho = 0;
    for (int i = 0; i <= TBarRep1->LoadedUBound(); ++i) {
        const auto& e = TBarRep1->Elements(i);
        if (e.faceVisible)
            derecho = std::max(derecho, e.face.right());
    }
    return ui::TwipsFromPixels(TBarRep1->x()) + derecho;
}

void ReportDialogFrame::AnchoParaLaBarra()
{
    // The designed widths were laid out for the narrower buttons of the old toolbar: with ours
    // "Cerrar" would be cut on the narrowest dialogs, and an operator who cannot see it closes
    // with the window's box and loses nothing, but is left wondering.
    const double necesario = BordeDerechoDeLaBarra() + 60;
    if (ScaleWidth() < necesario)
        ClientSize(necesario, ScaleHeight());
    if (TBarRep1->width() < ui::PixelsFromTwips(necesario))
        TBarRep1->resize(ui::PixelsFromTwips(necesario), TBarRep1->height());
}

void ReportDialogFrame::ConectarEventos()
{
    // The toolbar's click comes from its own mouse handling or from KeyAnalisis; either way the
    // action runs inside the layer's boundary, so that an end of the program is carried out and
    // an error is reported to the operator instead of being lost.
    connect(TBarRep1, &controls::TBarRep::click, this,
            [this](QString& texto) { ui::runGuarded([&] { TBarRep1_click(texto); }); });
    txtfields.GotFocus = [this](int Index) { txtfields_GotFocus(Index); };
    txtfields.KeyDown = [this](int Index, int& KeyCode, int Shift) { txtfields_KeyDown(Index, KeyCode, Shift); };
    txtfields.KeyPress = [this](int Index, int& KeyAscii) { txtfields_KeyPress(Index, KeyAscii); };
    txtfields.MouseDown = [this](int Index, int Button, int Shift, double X, double Y) {
        txtfields_MouseDown(Index, Button, Shift, X, Y);
    };
}

// --- design ---------------------------------------------------------------------------------

ui::Frame* ReportDialogFrame::AgregarMarco(const QString& nombre, const QString& caption, double left, double top,
                                           double width, double height)
{
    ui::Frame* marco = add<ui::Frame>(nombre);
    marco->Caption(caption);
    marco->Move(left, top, width, height);
    return marco;
}

ui::Label* ReportDialogFrame::AgregarEtiqueta(ui::Frame* marco, const QString& caption, double left, double top,
                                              double width)
{
    ui::Label* etiqueta = add<ui::Label>(QStringLiteral("Label") + QString::number(Controls().size()), marco);
    etiqueta->Caption(caption);
    etiqueta->Move(left, top, width, 195);
    return etiqueta;
}

ui::TextBox* ReportDialogFrame::AgregarCaja(int index, ui::Frame* marco, double left, double width, const QString& tag,
                                            const QString& campo, int largoMaximo, double top, double height)
{
    ui::TextBox* caja = txtfields.Add(index, marco);
    caja->Move(left, top, width, height);
    caja->Tag(tag);
    caja->DataField(campo);
    caja->MaxLength(largoMaximo);
    return caja;
}

void ReportDialogFrame::OrdenTabulacion(std::vector<std::pair<ui::Control*, int>> orden)
{
    // Given lowest first, each index lands where the design puts it, as VB renumbers the rest.
    std::stable_sort(orden.begin(), orden.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [control, indice] : orden)
        control->TabIndex(indice);
}

// --- events ---------------------------------------------------------------------------------

void ReportDialogFrame::Form_Load()
{
    app::AplicarSkin(this);
    if (pasosCarga.icono)
        app::PrepararFormulario(this);
    AnchoParaLaBarra();
    maker::gFunciones().AjustarFormulario(this, false);
    AlCargar(EtapaCarga::TrasAjustar);
    TBarRep1->setConsultaEnabled(false);
    if (pasosCarga.limpiarCajas)
        app::gTexto().ClsInicializa(*this);
    AlCargar(EtapaCarga::TrasLimpiar);
    if (pasosCarga.registrarAcceso)
        app::ValidarAcceso(Caption(), false);
}

void ReportDialogFrame::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    TBarRep1->KeyAnalisis(KeyCode);
}

void ReportDialogFrame::Form_Unload(int& Cancel)
{
    (void)Cancel;
    vb::RunIgnoringErrors({
        [] { app::RegistrarEgreso(); },
        [this] { Hide(); },
    });
    ui::EndProgram();
}

void ReportDialogFrame::txtfields_GotFocus(int Index)
{
    IndiceActual = Index;
    TBarRep1->setConsultaEnabled(!vb::Trim(txtfields[Index]->Tag()).isEmpty());
}

void ReportDialogFrame::txtfields_KeyDown(int Index, int& KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode != ui::vbKeyReturn && KeyCode != ui::vbKeyDown)
        return;
    CampoValida(Index, txtfields[Index]);
    if (!DatoInvalido)
        app::gTexto().ClsKeyDown(KeyCode);
}

void ReportDialogFrame::txtfields_KeyPress(int Index, int& KeyAscii)
{
    app::gTexto().ClsDatosOk(txtfields[Index], KeyAscii);
}

void ReportDialogFrame::txtfields_MouseDown(int Index, int Button, int Shift, double X, double Y)
{
    (void)Shift, (void)X, (void)Y;
    IndiceActual = Index;
    if (Button == ui::vbRightButton)
        MostrarConsulta();
}

void ReportDialogFrame::TBarRep1_click(const QString& Caption)
{
    if (Ocupado)
        return;
    Ocupacion ocupacion(Ocupado);
    report::DLL_Print& impresion = report::gDllPrint();
    const QString accion = vb::UCase(Caption);
    if (accion == QLatin1String("MENSAJE")) {
        impresion.setDestino(impresion.DestinoArchivo());
        app::gArchivoAdjunto = app::NombreArchivoTemporal(QString(), QStringLiteral(".RPT"));
        impresion.AsignarPropiedad(QStringLiteral("PrintFileName"), app::gArchivoAdjunto);
        impresion.AsignarPropiedad(QStringLiteral("PrintFileType"), QVariant::fromValue<qint16>(7));
        if (!validaAntesDe.mensaje || Datos_Validos())
            ImprimirReporte();
    } else if (accion == QLatin1String("PANTALLA")) {
        impresion.setDestino(impresion.DestinoVentana());
        if (!validaAntesDe.pantalla || Datos_Validos())
            ImprimirReporte();
    } else if (accion == QLatin1String("IMPRESORA")) {
        impresion.setDestino(impresion.DestinoImpresora());
        if (!validaAntesDe.impresora || Datos_Validos())
            ImprimirReporte();
    } else if (accion == QLatin1String("CONSULTAR")) {
        MostrarConsulta();
    } else if (accion == QLatin1String("CERRAR")) {
        int Cancel = 0;
        Form_Unload(Cancel);
    }
}

// --- procedures -----------------------------------------------------------------------------

void ReportDialogFrame::CampoValida(int Index, ui::TextBox* Texto)
{
    CampoEnValidacion c;
    const vb::RunOutcome leido = EjecutarPasos(QStringLiteral("Campo_Valida"), {
        [&] { c.texto = vb::Trim(Texto->Text()); },
        [&] { c.campo = vb::UCase(vb::Trim(Texto->DataField())); },
        [&] { DatoInvalido = false; },
    });
    if (leido != vb::RunOutcome::Left)
        ValidarCampo(Index, Texto, c);
}

bool ReportDialogFrame::Datos_Validos()
{
    for (ui::TextBox* caja : txtfields) {
        CampoValida(caja->Index(), caja);
        if (DatoInvalido)
            return false;
    }
    return true;
}

QString ReportDialogFrame::SentenciaConsultaCuentas() const
{
    return QStringLiteral("SELECT Codigo,Descripcion,CODIGO_DEPREC_ACUMULADA as [C Deprec Acum],"
                          "CODIGO_DEPREC_EJERCICIO as [C Deprec Ejercicio] FROM MA_CUENTAS WHERE BIENES = 1");
}

void ReportDialogFrame::MostrarConsulta()
{
    ui::TextBox* caja = txtfields[IndiceActual];
    const QString tag = vb::UCase(vb::Trim(caja->Tag()));
    if (tag.isEmpty())
        return;
    if (tag == QLatin1String("MA_BIENES")) {
        caja->Text(ConsultarTabla(QStringLiteral("MA_BIENES"), QStringLiteral("Codigo")));
    } else if (tag == QLatin1String("MA_CUENTAS")) {
        caja->Text(vb::Trim(ConsultarTabla(SentenciaConsultaCuentas(), QStringLiteral("CODIGO"))));
    } else if (tag == QLatin1String("FECHA_DESDE") || tag == QLatin1String("FECHA_HASTA")
               || tag == QLatin1String("FECHA")) {
        caja->Text(ConsultarFecha());
    }
    int KeyCode = ui::vbKeyReturn;
    txtfields_KeyDown(IndiceActual, KeyCode, 0);
}

void ReportDialogFrame::ValidarCuentasCodigosYFechas(int Index, ui::TextBox* Texto, const CampoEnValidacion& c,
                                                     ado::Recordset& rsCuenta, bool validaCodigos)
{
    const QString& texto = c.texto;
    const QString& campo = c.campo;
    EjecutarPasos(QStringLiteral("Campo_Valida"), {
        [&]() -> vb::StepResult {
            if (texto.isEmpty())
                return vb::StepResult::Exit;
            if (campo == QLatin1String("CUENTA_DESDE") || campo == QLatin1String("CUENTA_HASTA")) {
                if (!CuentaExistente(Texto, rsCuenta))
                    Rechazar(Index, QStringLiteral("Cuenta Inexistente"));
            } else if (validaCodigos
                       && (campo == QLatin1String("CODIGO_DESDE") || campo == QLatin1String("CODIGO_HASTA"))) {
                if (!data::gDB().ExisteEnTabla(QStringLiteral("ma_bienes"), texto, QStringLiteral("codigo"), nullptr, 8,
                                               QString(), true))
                    Rechazar(Index, QStringLiteral("Codigo Inexistente"));
            } else if (campo == QLatin1String("FECHA_DESDE")) {
                if (!vb::ParseCompleteDate(texto))
                    Rechazar(Index, QStringLiteral("La fecha ingresada no es correcta!!"));
            }
            return campo == QLatin1String("FECHA_HASTA") ? vb::StepResult::Next : vb::StepResult::Exit;
        },
        // The to-date's own statements: an error passed over above must not run them for
        // another box.
        [&]() -> vb::StepResult {
            if (campo != QLatin1String("FECHA_HASTA"))
                return vb::StepResult::Exit;
            const QString desde = Valor(QStringLiteral("FECHA_DESDE"));
            if (!desde.isEmpty())
                FechaDesde = vb::CDate(desde);
            return vb::StepResult::Next;
        },
        [&]() -> vb::StepResult {
            // Only a whole date counts: the lenient reading would take "11/24/" for 24 November.
            if (vb::ParseCompleteDate(texto))
                return vb::StepResult::Next;
            Rechazar(Index, QStringLiteral("La fecha ingresada no es correcta!!"));
            return vb::StepResult::Exit;
        },
        [&] { FechaHasta = vb::CDate(texto); },
        [&] {
            if (vb::ParseCompleteDate(Valor(QStringLiteral("FECHA_DESDE"))) && FechaDesde > FechaHasta)
                Rechazar(Index, QStringLiteral("La fecha desde es mayor que la fecha Hasta"));
        },
    });
}

// --- helpers --------------------------------------------------------------------------------

ui::TextBox* ReportDialogFrame::Caja(const QString& campo)
{
    return txtfields[app::gTexto().ClsID(campo, txtfields)];
}

QString ReportDialogFrame::Valor(const QString& campo)
{
    return vb::Trim(Caja(campo)->Text());
}

void ReportDialogFrame::Rechazar(int Index, const QString& mensaje)
{
    DatoInvalido = true;
    ui::MsgBox(mensaje, ui::vbInformation, QStringLiteral("Aviso al operador..."));
    txtfields[Index]->SetFocus();
}

vb::RunOutcome ReportDialogFrame::EjecutarPasos(const QString& rutina, std::initializer_list<vb::RoutineStep> pasos)
{
    return vb::RunSteps(
        [rutina](const vb::VbError& e, int, const QString&) { return maker::gFunciones().DialogoError(e, rutina); },
        pasos);
}

bool ReportDialogFrame::CuentaExistente(ui::TextBox* Texto, ado::Recordset& rs)
{
    QString codigo = vb::Trim(Texto->Text());
    bool porAlternativo = false;
    if (!app::BuscarCuenta(codigo, rs, true, porAlternativo))
        return false;
    Texto->Text(TextoDe(rs.Fields(QStringLiteral("Codigo")).Value()));
    return true;
}

QString ReportDialogFrame::ConsultarTabla(const QString& tablaOSentencia, const QString& campo)
{
    lookup::Lib_ClsCons3& consulta = lookup::gConsulta();
    consulta.CampoDevuelto = campo;
    QString clave, campoBusqueda, filtro, opcional, porDefecto;
    bool arbol = false;
    consulta.ConsultaSearch(tablaOSentencia, nullptr, &clave, &campoBusqueda, &filtro, &opcional, &arbol, &porDefecto);
    return TextoDe(consulta.ValorDevuelto);
}

QString ReportDialogFrame::ConsultarFecha()
{
    app::gFechaElegida = maker::gFunciones().ElegirFecha();
    return app::gFechaElegida;
}

bool ReportDialogFrame::ArmarSeleccion(const std::vector<app::RangoSeleccion>& rangos, QString& formula)
{
    const Seleccion s = SeleccionDeRangos(rangos);
    formula = s.formula;
    if (s.aviso) {
        ui::MsgBox(s.aviso->texto, s.aviso->botones, s.aviso->titulo);
        return false;
    }
    return true;
}

bool ReportDialogFrame::TomarSeleccion(const Seleccion& seleccion)
{
    app::gRangos = seleccion.rangos;
    if (!seleccion.aviso)
        return true;
    ui::MsgBox(seleccion.aviso->texto, seleccion.aviso->botones, seleccion.aviso->titulo);
    return false;
}

QString ReportDialogFrame::FormulaEmpresa() const
{
    // The report reads the value up to the last quote, so a name holding an apostrophe arrives
    // whole without doubling it.
    return QStringLiteral("empresa = '") + app::Cfg(QStringLiteral("NOMBRE")) + QLatin1Char('\'');
}

ReportDialogFrame::Espera::Espera()
{
    maker::gFunciones().ModoEspera(true);
}

ReportDialogFrame::Espera::~Espera()
{
    Terminar();
}

void ReportDialogFrame::Espera::Terminar()
{
    if (!activa_)
        return;
    activa_ = false;
    maker::gFunciones().ModoEspera(false);
}

ReportDialogFrame::TrabajoImpresion::~TrabajoImpresion()
{
    try {
        Finalizar();
    } catch (const vb::VbError&) {
    }
}

void ReportDialogFrame::TrabajoImpresion::Finalizar()
{
    if (!activo_)
        return;
    activo_ = false;
    report::gDllPrint().Finalizar(codigo_);
}

void ReportDialogFrame::EntregarArchivo()
{
    EnvioReporte envio;
    envio.archAdjunto = app::gArchivoAdjunto;
    envio.asunto = Caption();
    envio.MostrarAntes = true;
    EnviarArchivoReporte(envio);
}

bool ReportDialogFrame::EnviarPedido(const PedidoReporte& pedido)
{
    ultimoPedido_ = pedido;
    report::DLL_Print& impresion = report::gDllPrint();
    QVariantList formulas = pedido.formulas;
    if (!pedido.rangos.isEmpty())
        formulas << FormulaRangos(pedido.rangos);
    const bool impreso = impresion.Imprimir(pedido.reporte, pedido.orden, pedido.seleccion, app::gConexionReportes,
                                            formulas);
    // A print that failed has told the operator why; there is no file to send then.
    if (impreso && impresion.Destino() == impresion.DestinoArchivo())
        EntregarArchivo();
    return impreso;
}

bool ReportDialogFrame::Imprimir(const PedidoReporte& pedido)
{
    Espera espera;
    TrabajoImpresion trabajo(pedido.codigoFinal);
    const bool impreso = EnviarPedido(pedido);
    trabajo.Finalizar();
    espera.Terminar();
    return impreso;
}

} // namespace reports
