#pragma once

#include "platform/ui/Ui.h"

namespace skin {
class SkinFramework;
}

namespace sending {

// The transfer message window: the progress of a block transfer and the server's reply after
// an error that the server explained. The FTP client only sets its controls; showing it is the
// caller's business.
class FrmMsg : public ui::Form {
public:
    FrmMsg();
    void Form_Load() override;

    ui::ProgressBar* pb = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Label* lbllinea1 = nullptr;
    skin::SkinFramework* SkinFramework1 = nullptr;
};

// The window's shared instance, made (and loaded, which applies its skin) on first use and
// never shown by this.
FrmMsg& gFrmMsg();
// Whether the shared instance exists (loaded and not unloaded).
bool FrmMsgExiste();

} // namespace sending
