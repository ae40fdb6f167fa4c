#include "app/FrmRpMenu.h"

#include "app/AbrirReporte.h"
#include "app/Globals.h"
#include "app/Skins.h"

#include "platform/ui/Program.h"

namespace app {

FrmRpMenu::FrmRpMenu() : Form(QStringLiteral("FrmRpMenu"))
{
    Caption(QStringLiteral("Opciones de Reporte"));
    BorderStyle(ui::vbFormFixedDialog);
    StartUpPosition(ui::vbStartUpScreen);
    ClientSize(4200, 4320);
    LstOpciones = add<ui::ListBox>(QStringLiteral("LstOpciones"));
    LstOpciones->Move(120, 120, 3960, 3510);
    CmdAceptar = add<ui::CommandButton>(QStringLiteral("CmdAceptar"));
    CmdAceptar->Caption(QStringLiteral("Aceptar"));
    CmdAceptar->Move(1320, 3780, 1275, 375);
    CmdAceptar->Default(true);
    CmdCerrar = add<ui::CommandButton>(QStringLiteral("CmdCerrar"));
    CmdCerrar->Caption(QStringLiteral("Cancelar"));
    CmdCerrar->Move(2805, 3780, 1275, 375);
    CmdCerrar->Cancel(true);
    SkinFramework1 = add<skin::SkinFramework>(QStringLiteral("SkinFramework1"));

    CmdAceptar->Click = [this] { Elegir(); };
    LstOpciones->DblClick = [this] { Elegir(); };
    CmdCerrar->Click = [] { ui::EndProgram(); };
}

void FrmRpMenu::Form_Load()
{
    AplicarSkin(this);
    PrepararFormulario(this);
    LstOpciones->Clear();
    for (const QString& codigo : CodigosReportes())
        LstOpciones->AddItem(codigo);
}

void FrmRpMenu::Elegir()
{
    const int i = LstOpciones->ListIndex();
    gCmdMenu = i >= 0 ? LstOpciones->List(i) : QString();
    AbrirReporte(gCmdMenu);
}

ui::AutoForm<FrmRpMenu>& MenuReportes()
{
    static ui::AutoForm<FrmRpMenu> menu;
    return menu;
}

} // namespace app
