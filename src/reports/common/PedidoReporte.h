#pragma once

#include "app/FormulaSeleccion.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <utility>
#include <vector>

namespace reports {

// The requests a report dialog makes of what its boxes say, before any window, report control or
// runner is touched: the dialog reads its boxes into its options, a function of the options alone
// gives the request, and the dialog hands it on.

// One print request of the report runner: report name, sort list, selection formula and up to
// five formula assignments; `codigoFinal` is what DLL_Print.Finalizar gets.
struct PedidoReporte {
    QString reporte;
    QStringList orden;
    QString seleccion;
    QVariantList formulas;  // up to five assignment texts
    int codigoFinal = 10;
    // What was asked for, in words (TextoRangos.h); the report prints it under its title as the
    // formula "rangos".
    QString rangos;
};

// One request loaded onto a dialog's own report control (the trial balance's and the balance
// sheet's): besides the runner's parts, formula slots, stored-procedure parameters and settings.
struct PedidoEnControl {
    QString reporte;                   // the report's name, as the runner or the control takes it
    QStringList orden{QString()};      // the sort list; one empty element for none
    QString formula;                   // the selection formula
    QString conexion;                  // the connect string
    // The formula texts by slot from 0; std::nullopt leaves a slot as an earlier request left it.
    std::vector<std::optional<QString>> formulas;
    QStringList parametros;            // the stored-procedure parameters by slot from 0 ("@NAME;value;TRUE")
    // Settings of the report control by number (report::CrystalReport::Id), in the order they are set.
    std::vector<std::pair<int, QVariant>> propiedades;

    // The formula of a slot; nothing for a slot the request leaves alone.
    std::optional<QString> formulaEn(int slot) const
    {
        return slot >= 0 && slot < int(formulas.size()) ? formulas[size_t(slot)] : std::nullopt;
    }
};

// An item of a dialog's list box: its text and whether it is ticked.
struct ItemLista {
    QString texto;
    bool marcado = false;
};

// A message box that stops a print before anything is printed.
struct AvisoImpresion {
    QString texto;
    int botones = 0;   // buttons and icon, as ui::MsgBox takes them
    QString titulo;
    bool operator==(const AvisoImpresion&) const = default;
};

// The selection formula of a print's ranges, as the shared ranges leave them.
struct Seleccion {
    std::vector<app::RangoSeleccion> rangos;   // the shared ranges after the print (app::gRangos)
    QString formula;
    std::optional<AvisoImpresion> aviso;       // a refused range: its reason, and nothing is printed
};
// The formula of the ranges (app::ArmarFormulaSeleccion); a refused range gives the builder's
// reason with the critical icon, titled "Aviso al operador".
Seleccion SeleccionDeRangos(std::vector<app::RangoSeleccion> rangos);

} // namespace reports
