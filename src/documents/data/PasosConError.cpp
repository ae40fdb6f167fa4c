#include "documents/data/PasosConError.h"

#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"

namespace docdata::detail {

bool PasoTratado(const QString& rutina, const std::function<void()>& paso)
{
    for (;;) {
        try {
            paso();
            return true;
        } catch (const vb::VbError& e) {
            const int respuesta = data::gDB().TratamientoErrores(e, 18, rutina);
            if (respuesta == ui::vbRetry)
                continue;
            return respuesta == ui::vbIgnore;
        }
    }
}

} // namespace docdata::detail
