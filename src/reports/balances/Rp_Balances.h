#pragma once

#include "reports/balances/Reporte.h"
#include "reports/balances/ResumenesCuentas.h"
#include "reports/common/ReportDialogFrame.h"

#include "platform/ado/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/MiscControls.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace auxtables {
class clsStufLibContable;
}

namespace balances {

// The general balance by hierarchy level ("Balance General de Saldos"): for an exercise and a
// date range, either an account range summarised to a level ("Resumido. Nivel") or a hand-picked
// set of accounts ("Selectivo", with saved selections in "Resumen.lst"), in pesos or in another
// currency, with closing entries, proformas and voucher types left out on request. It prints on
// its own report control a report whose data source stands in for a stored procedure; in another
// currency the balance is first filled into the station's rows of AUX_BALANCEGRAL, which the
// report then reads.
class Rp_Balances : public reports::ReportDialogFrame {
    Q_OBJECT
public:
    Rp_Balances();
    ~Rp_Balances() override;

    // --- controls ---------------------------------------------------------------------------
    ui::SSTab* SSTab1 = nullptr;
    ui::Frame* frmEjercicio = nullptr;
    ui::ControlArray<ui::Label> lblTitulo{this, QStringLiteral("lblTitulo")};
    ui::Label* lblDescPeriodo = nullptr;   // the exercise's description (control "lblDescPeríodo")
    ui::Frame* Frame1 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Frame* frmCuentas = nullptr;
    ui::Frame* Frame2 = nullptr;
    ui::ControlArray<ui::OptionButton> optTipo{this, QStringLiteral("optTipo")};
    ui::ComboBox* CmbNivel = nullptr;
    ui::ComboBox* CmbMoneda = nullptr;
    ui::Frame* Frame3 = nullptr;
    ui::CheckBox* chkExcCierre = nullptr;
    ui::CheckBox* chkAperturaClientes = nullptr;
    ui::CheckBox* chkExcProforma = nullptr;
    ui::Label* Label14 = nullptr;
    ui::CommandButton* CmdTodos = nullptr;
    ui::ListBox* LstCpte = nullptr;
    ui::ListBox* List1 = nullptr;
    ui::CommandButton* CmdDeseleccionarTodo = nullptr;
    report::CrystalReport CrystalReport1;

    // --- public methods ---------------------------------------------------------------------
    // The checks of the exercise, the dates and the account range.
    void ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c) override;
    // The currencies of TA_MONEDAS, shown when the configuration uses several.
    void CargaMoneda();
    // A date box holding a month typed as two digits gets its "/"; true when it did.
    bool FormateaPeriodoAnio(QString& Palabra, ui::TextBox* Texto);
    // The chart of accounts into List1: the code in the first 15 characters, " - ", the name.
    void CargarCuentas();
    // The codes of the checked accounts of List1: "|1|11|111|", or "" with none checked.
    QString CuentasSeleccionadas();
    // AUX_BALANCEGRAL filled level by level from the chart of accounts (one statement per level
    // up to CmbNivel), each account with the net of the lines under its code; no window uses it.
    void CreaAuxiliarBalance2006(const QString& Fhd, const QString& FhH, const QString& Cuenta_Desde,
                                 const QString& Cuenta_Hasta, const QString& CuentasSeleccionadas);
    // The print on the dialog's own report control (see ImpresionEnControl::Reporte).
    void Reporte(const QString& NombreRep, const QStringList& Orden, const QString& Formula, const QString& gConnString,
                 const FormulaOpcional& TituloParametro = std::nullopt,
                 const FormulaOpcional& TituloParametro1 = std::nullopt,
                 const FormulaOpcional& TituloParametro2 = std::nullopt,
                 const FormulaOpcional& TituloParametro3 = std::nullopt,
                 const FormulaOpcional& TituloParametro4 = std::nullopt, const QString& SR1 = {},
                 const QString& SR2 = {}, const QString& SR3 = {});
    // The formula texts onto the control's formula slots, the first at PosInicial.
    void OtrasFormulas(const QStringList& Formulas, int PosInicial);

    // --- events -----------------------------------------------------------------------------
    void txtfields_GotFocus(int Index) override;
    void txtfields_KeyUp(int Index, int& KeyCode, int Shift);
    // Only the right button does something: the look-up of the box that last got the focus.
    void txtfields_MouseDown(int Index, int Button, int Shift, double X, double Y) override;
    void optTipo_Click(int Index);
    void List1_ItemCheck(int Item);
    // The right button: the saved account selections.
    void List1_MouseDown(int Button, int Shift, double X, double Y);
    void CmdTodos_Click();
    void CmdDeseleccionarTodo_Click();
    void CmbMoneda_KeyPress(int& KeyAscii);

    // --- for the window's callers and tests -------------------------------------------------
    ImpresionEnControl& impresion() { return impresion_; }
    // The work-table builder of the prints in another currency (null before the first).
    auxtables::clsStufLibContable* stufLibContable() const { return StufLibContable.get(); }
    // The last record read or written of "Resumen.lst".
    const RegistroResumen& registroResumen() const { return RegistroResumen_; }

protected:
    void MostrarConsulta() override;
    void ImprimirReporte() override;
    void AlCargar(EtapaCarga etapa) override;

private:
    // The steps of a right click on List1, on the file opened for it.
    void ArmarMenuResumenes(ArchivoResumenes& archivo);
    struct Busqueda {
        bool encontrado = false;
        qint64 numero = -1;
    };
    Busqueda BuscarResumen(ArchivoResumenes& archivo, const QString& nombre);
    void AplicarResumen(ArchivoResumenes& archivo, const QString& nombre);
    void GrabarResumen(ArchivoResumenes& archivo, const QString& nombre);
    void BlanquearResumen(ArchivoResumenes& archivo, const QString& nombre);

    // The date texts the dialog knows (they hide the frame's dates, which this dialog keeps as
    // text): the exercise's first and last day, or the from-date last validated.
    QString FechaDesde;
    QString FechaHasta;
    ado::Recordset LrcsCuenta;
    RegistroResumen RegistroResumen_;

    // The print's own texts, read at the start of every print.
    QString ImpFechaDesde;
    QString ImpFechaHasta;
    QString ImpCuentaDesde;
    QString ImpCuentaHasta;
    std::unique_ptr<auxtables::clsStufLibContable> StufLibContable;

    ImpresionEnControl impresion_{CrystalReport1};
};

} // namespace balances
