#include "reports/common/PedidoReporte.h"

#include "platform/ui/MsgBox.h"
#include "platform/vb/VbStrings.h"

namespace reports {

Seleccion SeleccionDeRangos(std::vector<app::RangoSeleccion> rangos)
{
    Seleccion s;
    QString error;
    app::ArmarFormulaSeleccion(rangos, s.formula, error);
    if (!vb::Trim(error).isEmpty()) {
        s.formula.clear();
        s.aviso = AvisoImpresion{error, ui::vbCritical, QStringLiteral("Aviso al operador")};
    }
    s.rangos = std::move(rangos);
    return s;
}

} // namespace reports
