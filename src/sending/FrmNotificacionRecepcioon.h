#pragma once

#include "platform/ui/Ui.h"

namespace skin {
class SkinFramework;
}

namespace sending {

// The reception window: the progress of a block transfer when the FTP client is told to keep
// its messages out of FrmMsg.
class FrmNotificacionRecepcioon : public ui::Form {
public:
    FrmNotificacionRecepcioon();
    void Form_Load() override;

    // Loads the skin of the user and the database on the window's skin component
    // "SkinFramework1" (style from "hv700pr.ini", section <USER>_<DATABASE>Styles, key
    // "Styles", default 4); every failing step is passed over.
    void CargarSkin(ui::Form* Formulario);

    ui::Label* LblTitulo = nullptr;
    ui::Label* LblInfo = nullptr;
    ui::ProgressBar* pb = nullptr;
    ui::Label* LblProgreso = nullptr;
    skin::SkinFramework* SkinFramework1 = nullptr;
};

// The window's shared instance, made (and loaded) on first use and never shown by this.
FrmNotificacionRecepcioon& gFrmNotificacionRecepcioon();
bool FrmNotificacionRecepcioonExiste();

} // namespace sending
