#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

class QComboBox;
class QFileDialog;
class QLineEdit;
class QSpinBox;

namespace ui {
class CommandButton;
class Frame;
class Label;
class OptionButton;
} // namespace ui

namespace maker {

// One request of a file dialog, as DialogoComun makes it.
struct PedidoArchivo {
    bool guardar = false;   // the save dialog; else the open dialog
    QString titulo;
    QString filtro;         // VB's form: "Texto|*.txt|Todos|*.*"
    int indiceFiltro = 1;   // the filter shown first, from 1
    QString carpetaInicial;
    QString nombreArchivo;  // the name proposed
    bool debeExistir = false;
};

struct RespuestaArchivo {
    bool cancelado = true;
    QString nombreArchivo;  // the full path chosen
    int indiceFiltro = 1;   // the filter in use when the operator chose, from 1
};

// One request of the printer dialog. A page range of 0 to 0 is every page.
struct PedidoImpresora {
    QString titulo;
    QStringList impresoras;
    QString predeterminada; // the system's default printer, when known
    QString impresora;      // the printer proposed; empty for the default one
    int copias = 1;
    int desdePagina = 0;
    int hastaPagina = 0;
};

struct RespuestaImpresora {
    bool cancelado = true;
    QString impresora;      // empty: the default printer
    int copias = 1;
    int desdePagina = 0;
    int hastaPagina = 0;
};

// Who answers the file and printer dialogs: the library's windows in the program, a script in
// tests (DialogosDePrueba).
class ServicioDialogos {
public:
    virtual ~ServicioDialogos() = default;
    virtual RespuestaArchivo elegirArchivo(const PedidoArchivo& pedido) = 0;
    virtual RespuestaImpresora elegirImpresora(const PedidoImpresora& pedido) = 0;
};

// The windows FrmArchivo and FrmImpresora, shown modally (a test's modal hook acts on them).
class ServicioDialogosVentanas : public ServicioDialogos {
public:
    RespuestaArchivo elegirArchivo(const PedidoArchivo& pedido) override;
    RespuestaImpresora elegirImpresora(const PedidoImpresora& pedido) override;
};

ServicioDialogos& servicioDialogos();
// Installs a service (not owned); nullptr goes back to the windows. Returns the previous one.
ServicioDialogos* EstablecerServicioDialogos(ServicioDialogos* servicio);

// The printers the printer dialog offers: the report layer, which knows the printing system,
// installs the provider; without one the dialog offers the default printer only.
struct ListaImpresoras {
    QStringList nombres;
    QString predeterminada;
};
using ProveedorImpresoras = std::function<ListaImpresoras()>;
ProveedorImpresoras EstablecerProveedorImpresoras(ProveedorImpresoras proveedor);
ListaImpresoras ImpresorasDisponibles();

// A VB filter ("Texto|*.txt|Todos|*.*") as Qt's name filters ("Texto (*.txt)", "Todos (*)"). The
// patterns ignore letter case, as on the system the names come from; "*.*" is every file.
QStringList FiltrosQt(const QString& filtroVb);

// The library's common dialog: the open and save file dialogs and the printer dialog, with
// their settings and results as properties.
//
//     DialogoComun cd;
//     cd.Filtro("Archivos de Imagenes|*.Bmp;*.Jpg");
//     cd.Titulo("Buscar Archivos");
//     cd.MostrarAbrir();
//     if (!cd.NombreArchivo().isEmpty()) ...
class DialogoComun {
public:
    // VB's error number for a dialog cancelled while ErrorAlCancelar is set.
    static constexpr long kErrorCancelado = 32755;

    QString Filtro() const { return filtro_; }
    void Filtro(const QString& filtro) { filtro_ = filtro; }
    QString Titulo() const { return titulo_; }
    void Titulo(const QString& titulo) { titulo_ = titulo; }
    // The filter shown first, from 1; it reads back the one in use when a file was chosen.
    int IndiceFiltro() const { return indiceFiltro_; }
    void IndiceFiltro(int indice) { indiceFiltro_ = indice; }
    // The library's numeric setting of the file dialogs: the filter shown first.
    int AjusteNumerico() const { return indiceFiltro_; }
    void AjusteNumerico(int valor) { indiceFiltro_ = valor; }
    // The library's logical setting of the file dialogs: the open dialog takes existing files only.
    bool AjusteLogico() const { return debeExistir_; }
    void AjusteLogico(bool valor) { debeExistir_ = valor; }
    QString CarpetaInicial() const { return carpetaInicial_; }
    void CarpetaInicial(const QString& carpeta) { carpetaInicial_ = carpeta; }
    // The file proposed before a file dialog, the file chosen after it (full path); empty when
    // the operator cancelled.
    QString NombreArchivo() const { return nombreArchivo_; }
    void NombreArchivo(const QString& nombre) { nombreArchivo_ = nombre; }
    // The chosen file's name without its folder.
    QString TituloArchivo() const;
    // With it set, a cancelled dialog raises error 32755 after setting Cancelado.
    bool ErrorAlCancelar() const { return errorAlCancelar_; }
    void ErrorAlCancelar(bool valor) { errorAlCancelar_ = valor; }
    // Whether the last dialog shown was cancelled.
    bool Cancelado() const { return cancelado_; }

    // The printer settings: the printer (empty: the default one), the copies and the page range
    // (0 to 0: every page). They keep their values when the printer dialog is cancelled.
    QString Impresora() const { return impresora_; }
    void Impresora(const QString& nombre) { impresora_ = nombre; }
    int Copias() const { return copias_; }
    void Copias(int copias) { copias_ = copias; }
    int DesdePagina() const { return desdePagina_; }
    void DesdePagina(int pagina) { desdePagina_ = pagina; }
    int HastaPagina() const { return hastaPagina_; }
    void HastaPagina(int pagina) { hastaPagina_ = pagina; }

    // Show the dialog modally; true when the operator accepted it.
    bool MostrarAbrir();
    bool MostrarGuardar();
    bool MostrarImpresora();

private:
    bool mostrarArchivo(bool guardar);
    void alCancelar();

    QString filtro_;
    QString titulo_;
    int indiceFiltro_ = 1;
    bool debeExistir_ = false;
    QString carpetaInicial_;
    QString nombreArchivo_;
    bool errorAlCancelar_ = false;
    bool cancelado_ = false;
    QString impresora_;
    int copias_ = 1;
    int desdePagina_ = 0;
    int hastaPagina_ = 0;
};

// The open or save file dialog: Qt's file dialog inside a window of the program.
class FrmArchivo : public ui::Form {
public:
    explicit FrmArchivo(const PedidoArchivo& pedido);

    QFileDialog* Dialogo() const { return dialogo_; }
    // The box of the file's name.
    QLineEdit* CajaNombre() const;
    QStringList Filtros() const { return filtros_; }
    bool Aceptado() const { return aceptado_; }
    RespuestaArchivo Respuesta() const;
    // What the operator does: types or picks a file and presses the accept button, or cancels.
    void Elegir(const QString& ruta);
    void Cancelar();

    void Form_Resize() override;

private:
    QFileDialog* dialogo_ = nullptr;
    QStringList filtros_;
    bool aceptado_ = false;
};

// The printer dialog: printer, page range and copies.
class FrmImpresora : public ui::Form {
public:
    explicit FrmImpresora(const PedidoImpresora& pedido);

    QComboBox* cmbImpresora = nullptr;
    ui::Frame* fraPaginas = nullptr;
    ui::OptionButton* optTodas = nullptr;
    ui::OptionButton* optPaginas = nullptr;
    QSpinBox* spnDesde = nullptr;
    QSpinBox* spnHasta = nullptr;
    QSpinBox* spnCopias = nullptr;
    ui::CommandButton* bcAceptar = nullptr;
    ui::CommandButton* bcCancelar = nullptr;

    bool Aceptado() const { return aceptado_; }
    RespuestaImpresora Respuesta() const;

private:
    void habilitarRango();

    QString predeterminada_;
    bool conPredeterminadaSola_ = false;
    bool aceptado_ = false;
};

// The dialogs of a test: each file or printer dialog takes the next answer of the script and is
// recorded. A dialog that the script does not cover is answered as cancelled and reported
// through the failure handler; answers left over when the object goes are reported too.
class DialogosDePrueba : public ServicioDialogos {
public:
    DialogosDePrueba();  // installs itself
    ~DialogosDePrueba() override;
    DialogosDePrueba(const DialogosDePrueba&) = delete;
    DialogosDePrueba& operator=(const DialogosDePrueba&) = delete;

    // The next file dialog chooses this file (with this filter, 0 keeping the one asked for).
    DialogosDePrueba& elegir(const QString& archivo, int indiceFiltro = 0);
    // The next file dialog is cancelled.
    DialogosDePrueba& cancelarArchivo();
    // The next printer dialog is accepted with these settings.
    DialogosDePrueba& imprimir(const QString& impresora, int copias = 1, int desde = 0, int hasta = 0);
    // The next printer dialog is cancelled.
    DialogosDePrueba& cancelarImpresora();

    const std::vector<PedidoArchivo>& pedidosArchivo() const { return archivos_; }
    const std::vector<PedidoImpresora>& pedidosImpresora() const { return impresoras_; }
    int pendientes() const { return static_cast<int>(guion_.size()); }
    void setFailureHandler(std::function<void(const QString&)> handler) { alFallar_ = std::move(handler); }
    const QStringList& fallas() const { return fallas_; }

    RespuestaArchivo elegirArchivo(const PedidoArchivo& pedido) override;
    RespuestaImpresora elegirImpresora(const PedidoImpresora& pedido) override;

private:
    struct Paso {
        bool impresora = false;
        RespuestaArchivo archivo;
        RespuestaImpresora respuestaImpresora;
    };
    void fallar(const QString& mensaje);

    std::deque<Paso> guion_;
    std::vector<PedidoArchivo> archivos_;
    std::vector<PedidoImpresora> impresoras_;
    QStringList fallas_;
    std::function<void(const QString&)> alFallar_;
    ServicioDialogos* anterior_ = nullptr;
};

} // namespace maker
