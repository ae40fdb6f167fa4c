#pragma once

#include "platform/ui/BasicControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MiscControls.h"
#include "platform/ui/PictureControls.h"

namespace app {

// The about window: a title whose colour pulses from black to yellow and back, and a text that
// scrolls up through a frame without end until the window is closed.
class FrmInfo : public ui::Form {
public:
    FrmInfo();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // The timers' work, one tick each.
    void Timer1_Timer();
    void tm1_Timer();

    int Brillo() const { return brillo_; }
    bool Subiendo() const { return subiendo_; }
    static QString TextoAcercaDe();

    ui::Label* Label1;
    ui::PictureBox* Picture1;
    ui::Label* Text1;
    ui::VScrollBar* VScroll1;
    ui::Timer* Timer1;
    ui::Timer* tm1;

private:
    qint16 brillo_ = 0;
    bool subiendo_ = true;
};

// Shows the about window modally; each opening starts afresh.
void MostrarFrmInfo();

} // namespace app
