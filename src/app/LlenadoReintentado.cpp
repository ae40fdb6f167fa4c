#include "app/LlenadoReintentado.h"

#include "data/DB_Dll.h"
#include "platform/maker/Funciones.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/StepRunner.h"

namespace app {

bool LlenarReintentando(const QString& rutina, const std::function<bool()>& llenar,
                        const std::function<void()>& alFallar)
{
    bool hecho = false;
    vb::StepRunner llenado([&](const vb::VbError& e, int, const QString&) {
        if (alFallar)
            alFallar();
        const int respuesta = maker::gFunciones().DialogoError(e, ui::vbRetryCancel + ui::vbCritical, rutina);
        return respuesta == ui::vbRetry ? vb::RetryStep : vb::LeaveRoutine;
    });
    llenado.Statement([&] {
        if (!data::gDB().AsegurarConexion())
            return vb::StepResult::Exit;
        hecho = llenar();
        return vb::StepResult::Next;
    });
    return hecho;
}

} // namespace app
