#include "data/frmReconectar.h"

#include "platform/ui/Globals.h"

#include <cmath>

namespace data {

namespace {
frmReconectar* gActual = nullptr;
}

frmReconectar::frmReconectar() : ui::Form(QStringLiteral("frmReconectar"))
{
    const QString texto = QStringLiteral("Intentando reconectar con el servidor…");
    Caption(texto);
    BorderStyle(ui::vbFormFixedDialog);
    ClientSize(6300, 2040);
    lblMensaje = add<ui::Label>(QStringLiteral("lblMensaje"));
    lblMensaje->Move(240, 180, 5820, 720);
    lblMensaje->FontName(QStringLiteral("Segoe UI"));
    lblMensaje->WordWrap(true);
    lblMensaje->Caption(texto);
    prgIntentos = add<ProgressBar>(QStringLiteral("prgIntentos"));
    prgIntentos->Move(240, 1020, 5820, 300);
    prgIntentos->Min(0);
    prgIntentos->Max(100);
    CmdReintentar = add<ui::CommandButton>(QStringLiteral("CmdReintentar"));
    CmdReintentar->Caption(QStringLiteral("Reintentar"));
    CmdReintentar->Move(2340, 1500, 1800, 375);
    cmdCancelar = add<ui::CommandButton>(QStringLiteral("cmdCancelar"));
    cmdCancelar->Caption(QStringLiteral("Cerrar Sistema"));
    cmdCancelar->Move(4260, 1500, 1800, 375);

    cmdCancelar->Click = [this] { Cancelar = true; };
    CmdReintentar->Click = [this] { Reintentar = true; };
    gActual = this;
}

frmReconectar::~frmReconectar()
{
    if (gActual == this)
        gActual = nullptr;
}

frmReconectar* frmReconectar::Actual()
{
    return gActual;
}

void frmReconectar::Form_Load()
{
    // Centred on the screen, in whole twips.
    Move(std::floor((ui::Screen.Width() - Width()) / 2), std::floor((ui::Screen.Height() - Height()) / 2));
    Cancelar = false;
    prgIntentos->Value(0);
}

void frmReconectar::Form_Unload(int&)
{
    if (gActual == this)
        gActual = nullptr;
}

void frmReconectar::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Only the loop unloads the window; the operator answers with its two buttons.
    if (UnloadMode == ui::vbFormControlMenu)
        Cancel = 1;
}

} // namespace data
