#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menu.h"

namespace app {

// A window that is never shown: it carries two menu trees that other windows open as popup
// menus, and leaves the chosen command in PRespuesta.
//     FrmEmergente* e = Emergente();                       // loads it; PRespuesta is ""
//     e->MNU_CargarResumenes[0]->Caption("Activo"); e->MNU_CargarResumenes[0]->Tag("ACTIVO");
//     host->PopupMenu(e->MNU_EmergenteII);
//     if (e->PRespuesta.startsWith("Cargar - ")) ...
class FrmEmergente : public ui::Form {
public:
    FrmEmergente();

    void Form_Load() override;

    QString PRespuesta;

    // First tree: journal, ledger and subsidiary-journal periods.
    ui::Menu* MNU_EMERGENTEI;
    ui::Menu* MNU_DiarioGeneral;
    ui::Menu* MNU_Copiadores;
    ui::Menu* MNU_Subdiarios;
    ui::ControlArray<ui::Menu> MNU_ITEMSubdiarios{this, QStringLiteral("MNU_ITEMSubdiarios")};
    ui::Menu* MNU_EMERGENTESEP;
    ui::Menu* MNU_ConsultaAnteriores;
    ui::Menu* MNU_ANTDiarioGeneral;
    ui::ControlArray<ui::Menu> MNU_PeriodosDG{this, QStringLiteral("MNU_PeriodosDG")};
    ui::Menu* MNU_AntCopiadores;
    ui::ControlArray<ui::Menu> MNU_PeriodoCopiador{this, QStringLiteral("MNU_PeriodoCopiador")};
    ui::Menu* MNU_ANTSubdiarios;
    ui::ControlArray<ui::Menu> MNU_PeriodosSD{this, QStringLiteral("MNU_PeriodosSD")};
    ui::Menu* MNU_EMERGENTEICANCELAR;

    // Second tree: the saved account selections of the balance report.
    ui::Menu* MNU_EmergenteII;
    ui::Menu* MNU_CargarResumen;
    ui::ControlArray<ui::Menu> MNU_CargarResumenes{this, QStringLiteral("MNU_CargarResumenes")};
    ui::Menu* MNU_GuardarResumen;
    ui::Menu* MNU_ResumeNuevo;
    ui::Menu* MNU_ResumenSeparador;
    ui::ControlArray<ui::Menu> MNU_ResumenesAnteriores{this, QStringLiteral("MNU_ResumenesAnteriores")};
    ui::Menu* MNU_EmergenteISeparator;
    ui::Menu* MNU_EliminarResumen;
    ui::ControlArray<ui::Menu> MNU_BorrarResumen{this, QStringLiteral("MNU_BorrarResumen")};
    ui::Menu* MNU_BorrarResumenSept;
    ui::Menu* MNU_Cancelar;
};

// The shared window, loaded (invisibly) on each call.
FrmEmergente* Emergente();

} // namespace app
