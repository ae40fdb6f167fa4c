#pragma once

#include "lookup/VariablesConsulta.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/PictureControls.h"
#include "platform/ui/TreeView.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace lookup {

// The tree look-up window: the rows of a statement as a tree of codes under the root
// "Consulta...", with a search box, a filter by description (F5) and check boxes when asked.
// The caller sets Sql, CampoDevuelto and CheckBoxes, shows it modally and reads ValorDevuelto
// or Valores once it has hidden itself. CampoDevuelto is "IDFAMILIA", "IDPOSICION" or "CODIGO"
// (any case).
class Lib_FrmCons3Tree : public ui::Form, public VariablesConsulta {
    Q_OBJECT
public:
    Lib_FrmCons3Tree();
    ~Lib_FrmCons3Tree() override;

    // Builds the families tree from its own statement.
    void ArmarTreeVFamilias();

    // The values bound to the "?" markers of `Sql`: the texts of the filters so far.
    const QVariantList& ValoresSql() const { return valoresSql_; }

    // --- controls ---
    ui::PictureBox* picFields;
    ui::ControlArray<ui::ComboBox> CmbSearch{this, QStringLiteral("CmbSearch")};
    ui::Label* lblFieldName;
    ui::TreeView* TreeV;
    ui::Frame* Frame1;
    ui::CommandButton* CmdAceptar;
    ui::CommandButton* cmdCancelar;
    ui::CommandButton* CmdNueva;

    // --- events ---
    void CmbSearch_GotFocus(int Index);
    void CmbSearch_KeyDown(int Index, int& KeyCode, int Shift);
    void cmdCancelar_Click();
    void CmdNueva_Click();
    void Form_Load() override;
    void Form_Resize() override {}
    void Form_Unload(int& Cancel) override;
    void CmbSearch_Change(int Index);
    void CmbSearch_Click(int Index);
    void CmdAceptar_Click();
    void TreeV_DblClick();
    void TreeV_NodeCheck(ui::Node* Node);

private:
    void ArmarTreeVAutomatico();
    // Both builders: the root, the statement's rows, and each row's node under its parent.
    void armar(bool familias);
    void marcarDescendientes(ui::Node* nodo, bool marcado, int niveles);

    QString base_;
    QString orden_;
    QVariantList valoresSql_;
    int cajaActual_ = 0;
};

// The window's shared instance (VB's form global name).
ui::AutoForm<Lib_FrmCons3Tree>& gLib_FrmCons3Tree();

} // namespace lookup
