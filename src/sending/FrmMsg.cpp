#include "sending/FrmMsg.h"

#include "app/Skins.h"
#include "platform/skin/SkinFramework.h"

namespace sending {

FrmMsg::FrmMsg() : Form(QStringLiteral("FrmMsg"))
{
    Caption(QStringLiteral("DUD-Izo"));
    BorderStyle(ui::vbFormFixedDialog);
    MinButton(false);
    MaxButton(false);
    ClientSize(5400, 1500);
    Label1 = add<ui::Label>(QStringLiteral("Label1"));
    Label1->Caption(QStringLiteral("..."));
    Label1->WordWrap(true);
    Label1->Move(120, 120, 5160, 495);
    lbllinea1 = add<ui::Label>(QStringLiteral("lbllinea1"));
    lbllinea1->Caption(QStringLiteral("..."));
    lbllinea1->Move(120, 660, 5160, 255);
    pb = add<ui::ProgressBar>(QStringLiteral("pb"));
    pb->Move(120, 1020, 5160, 300);
    SkinFramework1 = add<skin::SkinFramework>(QStringLiteral("SkinFramework1"));
}

void FrmMsg::Form_Load() { app::AplicarSkin(this); }

namespace {
ui::AutoForm<FrmMsg>& instancia()
{
    static ui::AutoForm<FrmMsg> form;
    return form;
}
} // namespace

FrmMsg& gFrmMsg()
{
    FrmMsg* form = instancia().get();
    if (!form->Loaded())
        form->Load();
    return *form;
}

bool FrmMsgExiste() { return instancia().exists() && instancia()->Loaded(); }

} // namespace sending
