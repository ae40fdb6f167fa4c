#pragma once

#include "platform/ui/Form.h"

#include <QElapsedTimer>
#include <QString>

class QProgressBar;

namespace ui {
class CommandButton;
class Label;
} // namespace ui

namespace maker {

// The window of the progress window: a caption line, a detail line, a busy bar and, when the
// task can be stopped, "Cancelar". Pressing it (or the close box) asks for the stop; the task
// learns of it at its next VentanaProgreso::Avanzar.
class FrmProgreso : public ui::Form {
public:
    FrmProgreso();

    ui::Label* lblLeyenda = nullptr;
    ui::Label* lblDetalle = nullptr;
    ui::CommandButton* cmdCancelar = nullptr;
    QProgressBar* Barra() const { return barra_; }

    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    friend class VentanaProgreso;
    void pedirDetencion();

    QProgressBar* barra_ = nullptr;
    bool detencionPedida_ = false;
    bool cancelable_ = true;
};

// The library's progress window for long tasks that run on the window thread. The task opens
// it, reports each step with Avanzar (which also lets the windows repaint and take the
// operator's clicks) and closes it:
//
//     gProgreso().Abrir("Generando Balance...", true);
//     for (...) {
//         bool detener = false;
//         gProgreso().Avanzar(detener, "Espere por favor...", detalle);
//         if (detener) break;
//     }
//     gProgreso().Cerrar();
class VentanaProgreso {
public:
    VentanaProgreso() = default;
    VentanaProgreso(const VentanaProgreso&) = delete;
    VentanaProgreso& operator=(const VentanaProgreso&) = delete;

    // Opens the window with that caption, or gives the open one the new caption. With
    // `cancelable` the window offers "Cancelar". A stop asked for before is forgotten.
    void Abrir(const QString& titulo, bool cancelable = true);
    // Shows the caption and the detail of the step and lets pending window messages run (at most
    // every few hundredths of a second, so that a task of many small steps is not slowed down).
    // `detener` becomes true when the operator asked to stop since the previous call, false
    // otherwise; the same value is returned. A window whose stop was reported hides until the
    // next call, which shows it again unless Mostrar(false) hid it.
    bool Avanzar(bool& detener, const QString& leyenda = {}, const QString& detalle = {});
    // Hides (false) or shows again (true) the open window, e.g. around a question to the
    // operator. Nothing when the window is not open.
    void Mostrar(bool mostrar);
    // Lets the operator stop the task (true) or not (false), while the window stays open.
    void Habilitar(bool habilitar);
    // Closes the window; nothing when it is not open.
    void Cerrar();

    bool Abierta() const;
    bool Visible() const;
    // The window while it is open, nullptr otherwise.
    FrmProgreso* Ventana() const;

private:
    void bombear(bool ahora);
    void mostrarSiCorresponde();

    mutable ui::AutoForm<FrmProgreso> ventana_;
    bool abierta_ = false;
    bool ocultaPorPedido_ = false; // Mostrar(false)
    bool ocultaPorDetencion_ = false;
    bool cancelable_ = true;
    bool habilitada_ = true;
    QElapsedTimer ultimoBombeo_;
};

// The shared progress window, created on first use.
VentanaProgreso& gProgreso();

} // namespace maker
