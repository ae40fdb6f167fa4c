#pragma once

#include "platform/ui/BasicControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/skin/SkinFramework.h"

namespace app {

// The report menu: the dispatcher's codes; "Aceptar" or a double click opens the chosen one
// (the menu stays beside it), "Cancelar" ends the program.
class FrmRpMenu : public ui::Form {
public:
    FrmRpMenu();

    void Form_Load() override;

    ui::ListBox* LstOpciones;
    ui::CommandButton* CmdAceptar;
    ui::CommandButton* CmdCerrar;
    skin::SkinFramework* SkinFramework1;

private:
    void Elegir();
};

// The menu's one window object.
ui::AutoForm<FrmRpMenu>& MenuReportes();

} // namespace app
