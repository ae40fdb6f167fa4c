#include "documents/printing/FrmMvVentas.h"

#include "controls/TBarRep.h"
#include "platform/ui/FlexGrid.h"

namespace printing {

FrmMvVentas::FrmMvVentas() : ui::Form(QStringLiteral("FrmMvVentas"))
{
    Caption(QStringLiteral("Ventas"));
    ClientSize(9000, 6000);
    MSComm1.CommPort(1);
    MSComm1.Settings(QStringLiteral("9600,n,8,1"));
    MSComm1.Handshaking(serial::comNone);
    tbarimp = new controls::TBarRep(this);
    tbarimp->setObjectName(QStringLiteral("tbarimp"));
    tbarimp->InitProperties();
    MSFlexGrid1 = add<ui::MSFlexGrid>(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid2 = add<ui::MSFlexGrid>(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid3 = add<ui::MSFlexGrid>(QStringLiteral("MSFlexGrid3"));
}

FrmMvVentas::~FrmMvVentas() = default;

void FrmMvVentas::AgregoRegargo(const vb::Currency&) {}
void FrmMvVentas::AnulacionCompleta(const QVariant&, const QVariant&, const QVariant&, const QVariant&) {}
QVariant FrmMvVentas::ObtieneBorrador() { return {}; }
void FrmMvVentas::MSComm1_OnComm() {}

FrmMvVentas& frmMvVentas()
{
    static FrmMvVentas* ventana = [] {
        auto* v = new FrmMvVentas;
        v->Load();
        return v;
    }();
    return *ventana;
}

} // namespace printing
