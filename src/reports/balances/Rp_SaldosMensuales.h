#pragma once

#include "reports/common/ReportDialogFrame.h"

#include "accounting/auxtables/clsStufLibContable.h"

#include "platform/ui/BasicControls.h"
#include "platform/ui/ListControls.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace balances {

// The monthly balances of the accounts that take part in the inflation adjustment, for a range
// of months of the current fiscal year: plain ("RP_HV776": debits, credits and balance per month)
// or adjusted ("RP_HV766": the balance before the adjustment, the adjusted balance and the
// difference). The print fills the station's rows of AUX_SALDOSMENSUALES first.
class Rp_SaldosMensuales : public reports::ReportDialogFrame {
    Q_OBJECT
public:
    Rp_SaldosMensuales();
    ~Rp_SaldosMensuales() override;

    // Adjusted report when true; the dispatcher sets it before showing the dialog.
    bool gSaldosAjustados = false;

    // --- controls ---------------------------------------------------------------------------
    ui::Frame* FrameDesde = nullptr;   // "Periodo Desde"
    ui::Frame* FrameHasta = nullptr;   // "Periodo Hasta"
    ui::Label* Label1 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Label* Label3 = nullptr;
    ui::Label* Label4 = nullptr;
    ui::ComboBox* CmbMeses = nullptr;
    ui::ComboBox* CmbMesesHasta = nullptr;
    ui::CheckBox* chkIncluirProforma = nullptr;

    // --- events -----------------------------------------------------------------------------
    void Form_Load() override;
    // Enter or an arrow key validates the year box; the focus stays where it is.
    void txtfields_KeyDown(int Index, int& KeyCode, int Shift) override;
    // The boxes have no look-up and no character filter.
    void txtfields_GotFocus(int Index) override;
    void txtfields_KeyPress(int Index, int& KeyAscii) override;
    void txtfields_MouseDown(int Index, int Button, int Shift, double X, double Y) override;
    void CmbMeses_KeyDown(int& KeyCode, int Shift);
    // The from-month is only picked from its list.
    void CmbMeses_KeyPress(int& KeyAscii);

    // --- public methods ---------------------------------------------------------------------
    // The year boxes: a number within the fiscal year's years; the to-year not below the
    // from-year.
    void ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c) override;
    // Checks the months against each other, the adjustment indexes and the fiscal year, fills
    // the work table and prints.
    void Aceptar();
    // The closing month ("mm/yyyy") of the current fiscal period, or today's date when it has
    // no row. The argument is not read: the current period is.
    QVariant ObtenerFechaCierrePeriodo(int Periodo);

    // Of the load, for the window's callers and tests.
    const QString& anioDesde() const { return AnioDesde; }
    const QString& anioHasta() const { return AnioHasta; }
    int mesDesde() const { return MesDesde; }
    // The three formulas the last print added to the report's own.
    const QStringList& formulasAgregadas() const { return formulasAgregadas_; }
    auxtables::clsStufLibContable& libro();

protected:
    void ImprimirReporte() override { Aceptar(); }
    // "CONSULTAR" does nothing on this dialog.
    void MostrarConsulta() override {}

private:
    // The routines of the design that nothing runs.
    void CmbMesesHasta_KeyDown(int& KeyCode, int Shift);
    void CmbMesesHasta_KeyPress(int& KeyAscii);
    void BajarAnioDesde();
    void SubirAnioDesde();
    void BajarAnioHasta();
    void SubirAnioHasta();
    void AcotarAnio(ui::TextBox* caja);
    void MesesPeriodos(const QVariant& Periodo, ui::ComboBox* lista);

    QString AnioDesde;
    QString AnioHasta;
    int MesDesde = 0;
    QStringList formulasAgregadas_;
    std::unique_ptr<auxtables::clsStufLibContable> libro_;
};

} // namespace balances
