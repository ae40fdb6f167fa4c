#pragma once

#include "platform/serial/MSComm.h"
#include "platform/ui/Form.h"
#include "platform/vb/Currency.h"

namespace controls {
class TBarRep;
}
namespace ui {
class MSFlexGrid;
}

namespace printing {

// The hidden sales window that hosts the serial port of the ticket printers. It is never
// shown; its first use loads it and it stays loaded for the rest of the run.
class FrmMvVentas : public ui::Form {
public:
    FrmMvVentas();
    ~FrmMvVentas() override;

    // The port every ticket byte goes through: 9600 baud, no parity, 8 data bits, 1 stop bit,
    // no handshaking, as the window was designed.
    serial::MSComm MSComm1;
    controls::TBarRep* tbarimp = nullptr;
    ui::MSFlexGrid* MSFlexGrid1 = nullptr;
    ui::MSFlexGrid* MSFlexGrid2 = nullptr;
    ui::MSFlexGrid* MSFlexGrid3 = nullptr;

    // Operations the window offers to the sales programs; here they do nothing.
    void AgregoRegargo(const vb::Currency& cualquierimporte);
    void AnulacionCompleta(const QVariant& a, const QVariant& b, const QVariant& c, const QVariant& d);
    QVariant ObtieneBorrador();
    void MSComm1_OnComm();
};

// The one window, loaded on first use.
FrmMvVentas& frmMvVentas();

} // namespace printing
