#pragma once

#include "data/ProgressBar.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/Form.h"

namespace data {

// The reconnect window: shown modeless by the reconnect loop, which polls its two flags and
// unloads it. The window itself neither reconnects nor closes.
class frmReconectar : public ui::Form {
    Q_OBJECT
public:
    frmReconectar();
    ~frmReconectar() override;

    bool Cancelar = false;
    bool Reintentar = false;

    ui::Label* lblMensaje;
    ProgressBar* prgIntentos;
    ui::CommandButton* CmdReintentar;
    ui::CommandButton* cmdCancelar;

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

    // The window on screen, if any.
    static frmReconectar* Actual();
};

} // namespace data
