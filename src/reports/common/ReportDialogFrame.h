#pragma once

#include "reports/common/PedidoReporte.h"

#include "app/FormulaSeleccion.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/vb/StepRunner.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace controls {
class TBarRep;
}
namespace skin {
class SkinFramework;
}
namespace ado {
class Recordset;
}

namespace reports {

// A field's or a look-up's value as the dialogs show it: "" for Null, a text as it is, anything
// else as VB writes it.
QString TextoDe(const QVariant& v);

// The report dialog every balance, cash-flow and fixed-asset report is built on: the input boxes
// `txtfields` found by their DataField, the report toolbar `TBarRep1` across the top, the skin
// component `SkinFramework1`, the load sequence, the key and mouse handling of the boxes, the
// look-up, the field validator and the five toolbar actions, and an unload that ends the program.
//
// A dialog derives from it, lays its boxes out in its constructor and writes its print:
//
//     class RP_Bienes : public ReportDialogFrame {
//     public:
//         RP_Bienes() : ReportDialogFrame("RP_Bienes", "Reporte de Bienes de Uso", 4995, 2880, 5055) {
//             ui::Frame* f = AgregarMarco("Frame1", "Cuenta Contable", 30, 960, 4935);
//             AgregarCaja(2, f, 840, 1575, "ma_cuentas", "Cuenta_Desde", 15);
//             ...
//         }
//     protected:
//         void ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c) override;   // its boxes' checks
//         void ImprimirReporte() override;                            // ranges, formulas, print
//     };
//
// What differs between dialogs is set in the constructor: `validaAntesDe` (which actions check
// every box first), `pasosCarga` (load steps a dialog leaves out), and the virtual hooks below.
class ReportDialogFrame : public ui::Form {
    Q_OBJECT
public:
    // Which toolbar actions run Datos_Validos before they print.
    struct Validaciones {
        bool pantalla = true;
        bool impresora = false;
        bool mensaje = false;
    };
    // The load steps; a dialog may leave some out.
    struct PasosCarga {
        bool icono = true;            // PrepararFormulario
        bool limpiarCajas = true;     // ClsInicializa
        bool registrarAcceso = true;  // ValidarAcceso with the caption
    };
    // Where a dialog may add a step of its own to the load.
    enum class EtapaCarga {
        TrasAjustar,   // after Funciones.AjustarFormulario, before the toolbar's CONSULTAR goes off
        TrasLimpiar,   // after the boxes were cleared, before the access record
    };

    // One print request of the report runner (PedidoReporte.h).
    using PedidoReporte = reports::PedidoReporte;

    // The window: name, caption, inner size in twips (no minimise or maximise button, key
    // preview on) and the toolbar's width (855 twips high, at the top).
    ReportDialogFrame(const QString& nombre, const QString& caption, double anchoCliente, double altoCliente,
                      double anchoBarra);
    ~ReportDialogFrame() override;

    // --- controls -------------------------------------------------------------------------
    controls::TBarRep* TBarRep1 = nullptr;
    skin::SkinFramework* SkinFramework1 = nullptr;
    ui::ControlArray<ui::TextBox> txtfields{this, QStringLiteral("txtfields")};

    // --- events of the window and its controls --------------------------------------------
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;
    virtual void txtfields_GotFocus(int Index);
    virtual void txtfields_KeyDown(int Index, int& KeyCode, int Shift);
    virtual void txtfields_KeyPress(int Index, int& KeyAscii);
    virtual void txtfields_MouseDown(int Index, int Button, int Shift, double X, double Y);
    // PANTALLA, IMPRESORA, MENSAJE, CONSULTAR and CERRAR; ignored while an action runs. The busy
    // flag and the wait state are released however the action ends.
    virtual void TBarRep1_click(const QString& Caption);

    // --- the dialog's procedures ------------------------------------------------------------
    // Validates one box: DatoInvalido tells the result; a failing box has shown its reason and
    // holds the focus. Every box is valid unless the dialog says otherwise. The frame reads the
    // box's trimmed text and its field key and clears DatoInvalido, as the routine
    // "Campo_Valida" (EjecutarPasos), then the dialog checks the box in ValidarCampo.
    virtual void CampoValida(int Index, ui::TextBox* Texto);
    // Every box in index order; false at the first invalid one.
    virtual bool Datos_Validos();

    // --- state, for the window's callers and tests -------------------------------------------
    int indiceActual() const { return IndiceActual; }
    bool datoInvalido() const { return DatoInvalido; }
    bool ocupado() const { return Ocupado; }
    // The last request handed to the report runner (no report name before the first).
    const PedidoReporte& ultimoPedido() const { return ultimoPedido_; }
    // The box of a field key (letter case ignored).
    ui::TextBox* Caja(const QString& campo);
    // Its trimmed text.
    QString Valor(const QString& campo);
    // Where the last shown toolbar button ends, in twips from the window's left edge.
    double BordeDerechoDeLaBarra() const;

protected:
    // What CampoValida read of the box it validates.
    struct CampoEnValidacion {
        QString texto;   // the text, trimmed
        QString campo;   // the DataField, trimmed, in capitals
    };
    // The dialog's checks of one box, after the frame's reading of it; none by default.
    virtual void ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c)
    {
        (void)Index, (void)Texto, (void)c;
    }
    // The look-up of the current box (IndiceActual), then the box validated as after Enter.
    virtual void MostrarConsulta();
    // Reads the boxes, builds ranges, sort list and formulas and prints.
    virtual void ImprimirReporte() = 0;
    // A step of the dialog's own during the load.
    virtual void AlCargar(EtapaCarga etapa) { (void)etapa; }
    // The fixed-asset accounts the account look-up offers.
    virtual QString SentenciaConsultaCuentas() const;

    // --- design helpers ---------------------------------------------------------------------
    // A frame of the design (615 twips high unless told).
    ui::Frame* AgregarMarco(const QString& nombre, const QString& caption, double left, double top, double width,
                            double height = 615);
    // A label inside a frame.
    ui::Label* AgregarEtiqueta(ui::Frame* marco, const QString& caption, double left, double top = 270,
                               double width = 615);
    // An input box of the array, inside a frame: its Tag names its look-up, its DataField is its
    // field key, a maximum length of 0 takes digits only.
    ui::TextBox* AgregarCaja(int index, ui::Frame* marco, double left, double width, const QString& tag,
                             const QString& campo, int largoMaximo, double top = 240, double height = 285);
    // Widens the window (and its toolbar) when the toolbar's buttons do not fit in it; called by
    // the load before the window is placed on the screen.
    void AnchoParaLaBarra();
    // Sets the tab order the design gives, lowest first.
    void OrdenTabulacion(std::vector<std::pair<ui::Control*, int>> orden);

    // --- helpers of the procedures ----------------------------------------------------------
    // A box that failed: DatoInvalido, the reason titled "Aviso al operador..." with the
    // information icon, and the focus back on the box.
    void Rechazar(int Index, const QString& mensaje);
    // Runs a validator's statements; an error goes to the library's error dialog with the
    // routine's name (4 repeats the statement, 5 goes on, anything else leaves).
    vb::RunOutcome EjecutarPasos(const QString& rutina, std::initializer_list<vb::RoutineStep> pasos);
    // The account of a box, looked up by its code or its alternate code; when found the box takes
    // the account's code.
    bool CuentaExistente(ui::TextBox* Texto, ado::Recordset& rs);
    // The checks of the fixed-asset dialogs, by the box's DataField: "cuenta_desde" and
    // "cuenta_hasta" an account ("Cuenta Inexistente"), with `validaCodigos` "codigo_desde" and
    // "codigo_hasta" an asset of MA_BIENES ("Codigo Inexistente"), "FECHA_DESDE" a date and
    // "FECHA_HASTA" a date not before the from-date box. A blank box is valid.
    void ValidarCuentasCodigosYFechas(int Index, ui::TextBox* Texto, const CampoEnValidacion& c, ado::Recordset& rsCuenta,
                                      bool validaCodigos);
    // The look-ups: the value of `campo` in the row picked ("" when cancelled).
    QString ConsultarTabla(const QString& tablaOSentencia, const QString& campo);
    // The date chosen in the calendar, kept in gFechaElegida.
    QString ConsultarFecha();

    // Builds the selection formula of the ranges; a refused range shows the builder's reason
    // (critical icon, "Aviso al operador") and gives false.
    bool ArmarSeleccion(const std::vector<app::RangoSeleccion>& rangos, QString& formula);
    // A selection made apart from the window (SeleccionDeRangos) taken up: the shared ranges as it
    // left them, and a refused range's notice shown; false when nothing is to be printed.
    bool TomarSeleccion(const Seleccion& seleccion);
    // "empresa = '" + the company name of the configuration + "'".
    QString FormulaEmpresa() const;

    // One print through the report runner, in the wait state: the report goes to the destination
    // set by the toolbar; for the file destination a printed file goes to the send dialog with
    // the dialog's caption as subject. The job is finished (DLL_Print.Finalizar with
    // `codigoFinal`) and the wait state left also when something fails on the way.
    bool Imprimir(const PedidoReporte& pedido);
    // The request alone, without the wait state and the end of the job: the report runner, then
    // the send dialog for a printed file. Kept as the dialog's last request.
    bool EnviarPedido(const PedidoReporte& pedido);

    // The wait state of a print, left when it goes out of scope unless left before.
    class Espera {
    public:
        Espera();
        ~Espera();
        Espera(const Espera&) = delete;
        Espera& operator=(const Espera&) = delete;
        void Terminar();

    private:
        bool activa_ = true;
    };
    // The job of the report runner, finished when it goes out of scope unless finished before.
    class TrabajoImpresion {
    public:
        explicit TrabajoImpresion(int codigoFinal) : codigo_(codigoFinal) {}
        ~TrabajoImpresion();
        TrabajoImpresion(const TrabajoImpresion&) = delete;
        TrabajoImpresion& operator=(const TrabajoImpresion&) = delete;
        void Finalizar();

    private:
        int codigo_;
        bool activo_ = true;
    };
    // The printed file handed to the send dialog (the file destination only).
    void EntregarArchivo();

    // The frame's state, under the names every dialog uses.
    int IndiceActual = 0;
    bool DatoInvalido = false;
    QDateTime FechaDesde;
    QDateTime FechaHasta;
    bool Ocupado = false;

    Validaciones validaAntesDe;
    PasosCarga pasosCarga;

private:
    void ConectarEventos();

    PedidoReporte ultimoPedido_;
};

} // namespace reports
