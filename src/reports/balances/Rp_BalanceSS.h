#pragma once

#include "reports/balances/Reporte.h"
#include "reports/common/ReportDialogFrame.h"

#include "platform/ado/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/ListControls.h"

#include <QString>
#include <QStringList>

namespace balances {

// The trial balance ("Balance de Sumas y Saldos"): debit and credit totals and balances per
// account for an exercise, a date range and an account range, plain, month by month, by cost
// centre or by business unit, with proformas and closing entries left out on request. It prints
// on its own report control; the plain and cost-centre reports read stored procedures that get
// the dates and a condition text as parameters, the monthly and business-unit ones a balance
// view filtered by a selection formula.
class Rp_BalanceSS : public reports::ReportDialogFrame {
    Q_OBJECT
public:
    Rp_BalanceSS();
    ~Rp_BalanceSS() override;

    // --- controls ---------------------------------------------------------------------------
    ui::Frame* frmEjercicio = nullptr;
    ui::ControlArray<ui::Frame> frmCuentas{this, QStringLiteral("frmCuentas")};   // 0 Fecha, 1 Cuenta
    ui::ControlArray<ui::Label> lblTitulo{this, QStringLiteral("lblTitulo")};
    ui::Label* lblDescPeriodo = nullptr;   // the exercise's description (control "lblDescPeríodo")
    ui::Frame* Frame3 = nullptr;
    ui::CheckBox* chkExcProforma = nullptr;
    ui::CheckBox* chkExcCierre = nullptr;
    ui::CheckBox* chkAperturaClientes = nullptr;
    ui::CheckBox* ChkMensual = nullptr;
    ui::CheckBox* ChkSinMovimientos = nullptr;
    ui::CheckBox* ChkCCosto = nullptr;
    ui::ComboBox* CmbMoneda = nullptr;
    ui::CheckBox* ChkUnidades = nullptr;
    ui::ListBox* lstCcosto = nullptr;
    ui::Frame* frmUnidadDeNegocio = nullptr;
    ui::ListBox* lstUnidadNegocio = nullptr;
    report::CrystalReport CrystalReport1;

    // --- events -----------------------------------------------------------------------------
    void Form_Unload(int& Cancel) override;
    // A right click opens the look-up of the box that last got the focus.
    void txtfields_MouseDown(int Index, int Button, int Shift, double X, double Y) override;
    void ChkMensual_Click();
    void ChkCCosto_Click();
    void ChkUnidades_Click();
    void CmbMoneda_KeyPress(int& KeyAscii);

    // --- methods ----------------------------------------------------------------------------
    // The business units of V_TA_UNIDADNEGOCIO, every one ticked; with one unit or none the
    // units frame and ChkUnidades go and the window shows the cost-centre list.
    void LlenarUnidades();
    // The currencies of TA_MONEDAS, when the configuration uses several ("UsaMultilesMonedas").
    void CargaMoneda();
    // The checks of the exercise, the account range and the date range.
    void ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c) override;
    // The print on the dialog's own report control (see ImpresionEnControl::Reporte).
    void Reporte(const QString& NombreRep, const QStringList& Orden, const QString& Formula, const QString& gConnString,
                 const FormulaOpcional& TituloParametro = std::nullopt,
                 const FormulaOpcional& TituloParametro1 = std::nullopt,
                 const FormulaOpcional& TituloParametro2 = std::nullopt,
                 const FormulaOpcional& TituloParametro3 = std::nullopt,
                 const FormulaOpcional& TituloParametro4 = std::nullopt, const QString& SR1 = {},
                 const QString& SR2 = {}, const QString& SR3 = {});

    // The print routines of the control (tests put a recorder in the control's place there).
    ImpresionEnControl& impresion() { return impresion_; }
    bool validandoTodo() const { return ValidandoTodo; }

    // The list helpers of the print, on any list box:
    // the codes of the ticked items, each the last `largo` characters of the item made a code
    // (Funciones.CodigoParaConsulta); the count, 0 leaving `codigos` untouched;
    static int ListaACodigos(ui::ListBox* lista, QStringList& codigos, int largo);
    // field, operator and quoted value for each element, joined by the connector, with
    // "field is null" at the end when asked; "1=1" for an empty list;
    static QString ArmarCondicion(const QString& campo, const QString& operador, const QStringList& valores,
                                  const QString& conector, const QString& comilla, bool incluirNulos);
    // every item ticked or unticked.
    static void MarcarLista(ui::ListBox* lista, bool marcar);

protected:
    void MostrarConsulta() override;
    void ImprimirReporte() override;
    void AlCargar(EtapaCarga etapa) override;

private:
    // Makes the client area reach `fondo` (twips from its top), whatever frame the window
    // system draws around it.
    void AltoHasta(double fondo);
    double FondoCentrosDeCosto() const;
    double FondoUnidades() const;

    bool ValidandoTodo = false;
    ado::Recordset rsListas_;   // the list fillers' recordset
    ado::Recordset rsCuenta_;
    ImpresionEnControl impresion_{CrystalReport1};
};

} // namespace balances
