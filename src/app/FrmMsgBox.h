#pragma once

#include "platform/ui/BasicControls.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureControls.h"

#include <QElapsedTimer>
#include <QTimer>

namespace app {

// A message box that hides itself `Espera` seconds after it became active (0 or less: it stays
// until "&Aceptar"). The wait runs on a timer, so the window stays responsive meanwhile.
class FrmMsgBox : public ui::Form {
public:
    FrmMsgBox();

    QString Titulo;
    QString Mensaje;
    qint16 Espera = 0;

    // Shows Titulo and Mensaje again on a window already on screen.
    void ActualizarLeyenda();

    void Form_Load() override;
    void Form_Activate() override;

    // The wait under way: its length in milliseconds, or -1 when none is.
    int EsperaEnCurso() const;

    ui::Label* lblMensaje;
    ui::CommandButton* CmdAceptar;
    ui::ControlArray<ui::Image> Image1{this, QStringLiteral("Image1")};
    ui::Frame* Line1;

private:
    QTimer* espera_;
};

// The picture of the style: 16 → 0, 64 → 1, 32 → 2, 48 → 3, any other value → 4.
int ImagenDeEstilo(int estilo);
// The five pictures, drawn at 156 × 156 pixels.
QImage DibujoImagen(int indice);

// The window's shared instance, created on first use.
ui::AutoForm<FrmMsgBox>& FrmMsgBoxCompartido();

// Shows the timed message box modally and returns when it hides or is closed; the shared window
// is released afterwards, so that every call starts afresh.
void MostrarMsgBoxTemporal(const QString& mensaje, qint16 estilo, const QString& titulo, qint16 segundos);

} // namespace app
