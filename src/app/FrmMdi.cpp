#include "app/FrmMdi.h"

namespace app {

FrmMdi* Mdi()
{
    static ui::AutoForm<FrmMdi> instancia;
    return instancia.get();
}

} // namespace app
