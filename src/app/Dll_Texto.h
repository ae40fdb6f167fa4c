#pragma once

#include "platform/ui/BasicControls.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace ado {
class Recordset;
}

namespace app {

// The input boxes of a dialog: one control array of text boxes, found by the field key in their
// DataField, cleared when the dialog loads, masked by their Tag and MaxLength as they are typed
// into ("FECHA" dd/mm/yyyy, "FMTHORA" hh:mm, "FMTPATENTE" three letters and three digits,
// MaxLength 0 numbers only), and moving the focus on Enter, Up and Down.
//
// A dialog uses it as:
//     Form_Load:        gTexto().ClsInicializa(*this);
//     txtfields.GotFocus  = [this](int i) { gTexto().ClsEnfoque(txtfields[i], true); };
//     txtfields.KeyDown   = [this](int i, int& KeyCode, int) {
//                               if (gTexto().ClsValidar(KeyCode) && Validar(i)) gTexto().ClsKeyDown(KeyCode); };
//     txtfields.KeyPress  = [this](int i, int& KeyAscii) { gTexto().ClsDatosOk(txtfields[i], KeyAscii); };
//     txtfields[gTexto().ClsID("FECHA_DESDE", txtfields)]->Text()
using CajasTexto = ui::ControlArray<ui::TextBox>;

class Dll_Texto {
public:
    // A connection object none of the operations uses; kept for the callers that set it.
    QVariant gCnn1;

    // Fills every box whose DataField names a field of the recordset's current row
    // ("PeriodoDesde"/"PeriodoHasta" as dd/mm/yyyy, "Importe1" to "Importe3" as money).
    void ClsAsignarDatos(CajasTexto& Texto, ado::Recordset& Lrcs);
    // Numbers the tab order of the boxes from Desde to Hasta, starting at PrimerTab; gaps use up
    // no number.
    void ClsTabindex(CajasTexto& Texto, std::optional<int> Desde = {}, std::optional<int> Hasta = {},
                     std::optional<int> PrimerTab = {});
    // MaxLength (and the date Tag) of each box from the column of the table its DataField names.
    void ClsLimitaTextos(CajasTexto& Texto, const QString& NombreTabla, const QString& gCnnString);
    // Clears the input controls of the window (or only the controls named SoloObjeto).
    void ClsInicializa(ui::Form& Formular, std::optional<int> Desde = {}, std::optional<QString> NombreLabel = {},
                       std::optional<QString> SoloObjeto = {});
    // True for the keys that validate a box: Enter, Up and Down.
    bool ClsValidar(int KeyCode) const;
    // Enter and Down move the focus forward, Up back.
    void ClsKeyDown(int KeyCode);
    // Masks or filters the typed key by the box's Tag and MaxLength; KeyAscii may change.
    void ClsDatosOk(ui::TextBox* Textos, int& KeyAscii);
    // The regional decimal separator.
    QString SimboloDec() const;
    // The index of the box whose DataField is the key (letter case ignored); 0 when none is,
    // after a message unless MostrarError is false.
    int ClsID(const QString& NombreField, const CajasTexto& Texto, bool MostrarError = true);
    // With Sel given, whatever its value, selects the box's trimmed text.
    void ClsEnfoque(ui::TextBox* Textos, std::optional<bool> Sel = {});

private:
    void EnviarTecla(int codigo);
};

// The shared instance, created on first use.
Dll_Texto& gTexto();

} // namespace app
