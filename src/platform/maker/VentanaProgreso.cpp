#include "platform/maker/VentanaProgreso.h"

#include "platform/ui/BasicControls.h"
#include "platform/ui/Program.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QProgressBar>

namespace maker {

namespace {

// Design of the window, in twips.
constexpr int kAnchoCliente = 5400;
constexpr int kMargen = 240;
constexpr int kAltoLinea = 285;
constexpr int kArribaBarra = 840;
constexpr int kAltoBarra = 255;
constexpr int kArribaBoton = 1260;
constexpr int kAnchoBoton = 1215;
constexpr int kAltoBoton = 375;

// How often a task's steps let the windows run, at most.
constexpr qint64 kMsEntreBombeos = 40;

} // namespace

FrmProgreso::FrmProgreso() : Form(QStringLiteral("FrmProgreso"))
{
    BorderStyle(ui::vbFormFixedDialog);
    StartUpPosition(ui::vbStartUpScreen);
    const int ancho = kAnchoCliente - 2 * kMargen;
    lblLeyenda = add<ui::Label>(QStringLiteral("lblLeyenda"));
    lblLeyenda->Move(kMargen, 180, ancho, kAltoLinea);
    lblLeyenda->FontBold(true);
    lblDetalle = add<ui::Label>(QStringLiteral("lblDetalle"));
    lblDetalle->Move(kMargen, 180 + kAltoLinea + 60, ancho, kAltoLinea);
    barra_ = new QProgressBar(this);
    barra_->setObjectName(QStringLiteral("Barra"));
    // The tasks do not know their length: the bar shows that work goes on.
    barra_->setRange(0, 0);
    barra_->setTextVisible(false);
    barra_->setGeometry(ui::PixelsFromTwips(kMargen), ui::PixelsFromTwips(kArribaBarra), ui::PixelsFromTwips(ancho),
                        ui::PixelsFromTwips(kAltoBarra));
    cmdCancelar = add<ui::CommandButton>(QStringLiteral("cmdCancelar"));
    cmdCancelar->Caption(QStringLiteral("&Cancelar"));
    cmdCancelar->Move((kAnchoCliente - kAnchoBoton) / 2, kArribaBoton, kAnchoBoton, kAltoBoton);
    cmdCancelar->Cancel(true);
    cmdCancelar->Click = [this] { pedirDetencion(); };
    ClientSize(kAnchoCliente, kArribaBoton + kAltoBoton + 180);
}

void FrmProgreso::pedirDetencion()
{
    if (!cancelable_ || !cmdCancelar->Enabled())
        return;
    detencionPedida_ = true;
    cmdCancelar->Enabled(false);
}

void FrmProgreso::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The task owns the window: its close box asks for the stop instead of closing it.
    if (UnloadMode == ui::vbFormControlMenu) {
        Cancel = 1;
        pedirDetencion();
    }
}

bool VentanaProgreso::Abierta() const { return abierta_ && ventana_.exists(); }

bool VentanaProgreso::Visible() const { return Abierta() && ventana_->isVisible(); }

FrmProgreso* VentanaProgreso::Ventana() const
{
    return Abierta() ? ventana_.get() : nullptr;
}

void VentanaProgreso::Abrir(const QString& titulo, bool cancelable)
{
    FrmProgreso* f = ventana_.get();
    f->Caption(titulo);
    f->lblLeyenda->Caption(QString());
    f->lblDetalle->Caption(QString());
    f->detencionPedida_ = false;
    f->cancelable_ = cancelable;
    f->cmdCancelar->Visible(cancelable);
    f->cmdCancelar->Enabled(true);
    f->ClientSize(kAnchoCliente, cancelable ? kArribaBoton + kAltoBoton + 180 : kArribaBoton);
    cancelable_ = cancelable;
    habilitada_ = true;
    abierta_ = true;
    ocultaPorPedido_ = false;
    ocultaPorDetencion_ = false;
    mostrarSiCorresponde();
    bombear(true);
}

bool VentanaProgreso::Avanzar(bool& detener, const QString& leyenda, const QString& detalle)
{
    detener = false;
    if (!Abierta())
        return detener;
    FrmProgreso* f = ventana_.get();
    f->lblLeyenda->Caption(leyenda);
    f->lblDetalle->Caption(detalle);
    const bool volver = ocultaPorDetencion_;
    if (volver) {
        ocultaPorDetencion_ = false;
        mostrarSiCorresponde();
    }
    bombear(volver);
    // The messages may have closed the window (a handler of another window).
    if (!Abierta())
        return detener;
    f = ventana_.get();
    if (f->detencionPedida_) {
        f->detencionPedida_ = false;
        f->cmdCancelar->Enabled(habilitada_);
        detener = true;
        // The task stops or asks the operator: the window does not stay behind on its own.
        ocultaPorDetencion_ = true;
        f->Hide();
    }
    return detener;
}

void VentanaProgreso::Mostrar(bool mostrar)
{
    if (!Abierta())
        return;
    ocultaPorPedido_ = !mostrar;
    if (mostrar) {
        ocultaPorDetencion_ = false;
        mostrarSiCorresponde();
        bombear(true);
    } else {
        ventana_->Hide();
    }
}

void VentanaProgreso::Habilitar(bool habilitar)
{
    habilitada_ = habilitar;
    if (!Abierta())
        return;
    FrmProgreso* f = ventana_.get();
    if (f->cmdCancelar->Enabled() != (habilitar && !f->detencionPedida_))
        f->cmdCancelar->Enabled(habilitar && !f->detencionPedida_);
}

void VentanaProgreso::Cerrar()
{
    abierta_ = false;
    ocultaPorPedido_ = false;
    ocultaPorDetencion_ = false;
    if (ventana_.exists())
        ventana_->Unload();
}

void VentanaProgreso::mostrarSiCorresponde()
{
    if (!Abierta() || ocultaPorPedido_ || ocultaPorDetencion_)
        return;
    FrmProgreso* f = ventana_.get();
    if (f->isVisible())
        return;
    // Over a window shown modally the progress window must be modal too, or its "Cancelar"
    // would not take the operator's click.
    QWidget* modal = QApplication::activeModalWidget();
    f->setWindowModality(modal && modal != f ? Qt::ApplicationModal : Qt::NonModal);
    f->Show();
}

void VentanaProgreso::bombear(bool ahora)
{
    if (!ahora && ultimoBombeo_.isValid() && ultimoBombeo_.elapsed() < kMsEntreBombeos)
        return;
    ui::DoEvents();
    ultimoBombeo_.restart();
}

VentanaProgreso& gProgreso()
{
    static VentanaProgreso instancia;
    return instancia;
}

} // namespace maker
