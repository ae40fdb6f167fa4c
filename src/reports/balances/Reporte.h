#pragma once

#include "platform/report/CrystalReport.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace maker {
class DialogoComun;
}

namespace balances {

// The report control as the print routines reach it: late-bound, by dispatch number
// (report::CrystalReport::Id). Tests put a recorder in its place to see every number set, in
// order, with its value and type.
class ControlReporte {
public:
    virtual ~ControlReporte() = default;
    virtual void setProperty(int id, const QVariant& value) = 0;
    virtual void setIndexed(int id, int index, const QVariant& value) = 0;
    virtual void invoke(int id) = 0;
};

// A formula slot of a request: a text, or nothing when the caller leaves the slot alone.
using FormulaOpcional = std::optional<QString>;

// The print of the trial-balance and balance-sheet dialogs on their own report control: the
// request loaded onto the control by number (Reporte), then the run to the report runner's
// destination (EjecutarReporte). A dialog keeps one, made on its CrystalReport1, and calls it
// from its print procedure after the toolbar set the destination:
//
//     class Rp_Balances : public reports::ReportDialogFrame {
//     public:
//         report::CrystalReport CrystalReport1;
//         void Reporte(...);        // forwards to impresion_.Reporte
//     private:
//         balances::ImpresionEnControl impresion_{CrystalReport1};
//     };
//     ...
//     impresion_.Reporte("RP_HV746_2_BYSTORE", QStringList{QString()}, QString(),
//                        app::gConexionReportes, empresa, titulo, QString(), moneda, QString(),
//                        QString(), QString(), QString());
//
// Stored-procedure parameters ("@NAME;value;TRUE") go onto the control before the call, through
// control().setIndexed(report::CrystalReport::ParameterFields, slot, text).
//
// Nothing is cleared before it is set: a formula slot, a sort slot past the list's end, the
// selection or the log-on values that a request does not set keep what an earlier request left.
class ImpresionEnControl {
public:
    explicit ImpresionEnControl(report::CrystalReport& control);
    ~ImpresionEnControl();
    ImpresionEnControl(const ImpresionEnControl&) = delete;
    ImpresionEnControl& operator=(const ImpresionEnControl&) = delete;

    // Loads one request onto the control and runs it:
    // - NombreRep: the report's name, looked up as <DLL_Print.pPathSistema>/<NombreRep>.rpt; a
    //   name holding a folder separator ("\" or "/") is a whole file name and used unchanged.
    // - Orden: the sort fields, one slot each from 0 (empty ones too).
    // - Formula: the selection formula, set also when empty.
    // - gConnString: "DSN=<db>; UID=<user>; PWD=<password>"; when not blank it is the main
    //   report's connection and its three log-on values.
    // - TituloParametro .. TituloParametro4: the formula slots 0 to 4; std::nullopt leaves a
    //   slot as it is.
    // - SR1 .. SR3: sub-reports that get the same connection; blank names are passed over.
    // A blank report folder is reported ("Se debe informar la Variable pPathSistema$ del Control
    // DLL_Print") and nothing prints. An error is put to the operator (abort, retry, ignore):
    // retry repeats the failing step, ignore goes on with the next one, abort prints nothing.
    void Reporte(const QString& NombreRep, const QStringList& Orden, const QString& Formula, const QString& gConnString,
                 const FormulaOpcional& TituloParametro = std::nullopt,
                 const FormulaOpcional& TituloParametro1 = std::nullopt,
                 const FormulaOpcional& TituloParametro2 = std::nullopt,
                 const FormulaOpcional& TituloParametro3 = std::nullopt,
                 const FormulaOpcional& TituloParametro4 = std::nullopt, const QString& SR1 = {},
                 const QString& SR2 = {}, const QString& SR3 = {});

    // Whether the last request reached its destination: the report ran to the window or the
    // printer, or the file destination was set, with no error passed over on the way there.
    bool Impreso() const { return impreso_; }

    // The control the routines drive (the recorder when a test installed one).
    ControlReporte& control();
    // Puts a control of the test's in place of the report control; nullptr puts it back.
    void usarControl(ControlReporte* control);

    // The printer dialog of the form, created on first use and kept while the form lives: its
    // copies and page range are those of the next printer print.
    maker::DialogoComun& DialogoImpresora();

    // The log-on values of a report connect string: the data-source name (from character 5 up
    // to the first ";", or to the end without one), the user (between "; uid=" and the following
    // "; pwd="), the password (everything after "; pwd="). Letter case is ignored; a part that
    // the text does not hold is empty.
    static QString OrigenDeDatos(const QString& conexion);
    static QString UsuarioDe(const QString& conexion);
    static QString ClaveDe(const QString& conexion);

private:
    // Copies the runner's destination onto the control, asks for the printer when the runner
    // says so, runs the report to the window or the printer, and clears the output settings.
    // 20000 (cancelled) tells the operator and clears; 32755 (printer dialog cancelled) clears;
    // any other error is put to the operator (abort, retry, ignore).
    void EjecutarReporte();

    class ControlCrystal;
    std::unique_ptr<ControlCrystal> propio_;
    ControlReporte* control_ = nullptr;
    std::unique_ptr<maker::DialogoComun> dialogo_;
    bool impreso_ = false;
};

// The texts the two routines show.
QString TextoSinCarpetaReportes();   // "Se debe informar la Variable pPathSistema$ del Control DLL_Print"
QString TextoReporteCancelado();     // "El usuario ha cancelado el reporte"

} // namespace balances
