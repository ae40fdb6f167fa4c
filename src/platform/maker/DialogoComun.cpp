#include "platform/maker/DialogoComun.h"

#include "platform/maker/CursorNormal.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/Twips.h"
#include "platform/vb/VbError.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace maker {

namespace {

ServicioDialogos* instalado = nullptr;

ProveedorImpresoras& proveedorImpresoras()
{
    static ProveedorImpresoras proveedor;
    return proveedor;
}

QString conBarrasNormales(const QString& ruta)
{
    QString out = ruta;
    out.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return out;
}

// "*.MDB" as a pattern that also takes "base.mdb".
QString patronSinMayusculas(const QString& patron)
{
    if (patron == QLatin1String("*.*"))
        return QStringLiteral("*");
    if (patron.contains(QLatin1Char('[')))
        return patron;
    QString out;
    for (QChar c : patron) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

void situar(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(ui::PixelsFromTwips(left), ui::PixelsFromTwips(top), ui::PixelsFromTwips(width),
                   ui::PixelsFromTwips(height));
}

} // namespace

// ---- Service -----------------------------------------------------------------------------

ServicioDialogos& servicioDialogos()
{
    static ServicioDialogosVentanas ventanas;
    return instalado ? *instalado : ventanas;
}

ServicioDialogos* EstablecerServicioDialogos(ServicioDialogos* servicio)
{
    ServicioDialogos* anterior = instalado;
    instalado = servicio;
    return anterior;
}

ProveedorImpresoras EstablecerProveedorImpresoras(ProveedorImpresoras proveedor)
{
    ProveedorImpresoras anterior = std::move(proveedorImpresoras());
    proveedorImpresoras() = std::move(proveedor);
    return anterior;
}

ListaImpresoras ImpresorasDisponibles()
{
    if (proveedorImpresoras())
        return proveedorImpresoras()();
    return {};
}

RespuestaArchivo ServicioDialogosVentanas::elegirArchivo(const PedidoArchivo& pedido)
{
    CursorNormal cursor;
    FrmArchivo ventana(pedido);
    ventana.Show(ui::vbModal);
    RespuestaArchivo respuesta = ventana.Respuesta();
    ventana.Unload();
    return respuesta;
}

RespuestaImpresora ServicioDialogosVentanas::elegirImpresora(const PedidoImpresora& pedido)
{
    CursorNormal cursor;
    FrmImpresora ventana(pedido);
    ventana.Show(ui::vbModal);
    RespuestaImpresora respuesta = ventana.Respuesta();
    ventana.Unload();
    return respuesta;
}

QStringList FiltrosQt(const QString& filtroVb)
{
    QStringList filtros;
    const QStringList partes = filtroVb.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString descripcion = partes.at(i).trimmed();
        QStringList patrones;
        const QStringList dados = partes.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& p : dados)
            if (!p.trimmed().isEmpty())
                patrones << patronSinMayusculas(p.trimmed());
        if (patrones.isEmpty())
            patrones << QStringLiteral("*");
        // A description that names its patterns already ("Todos (*.*)") gets ours instead.
        const qsizetype abre = descripcion.lastIndexOf(QLatin1Char('('));
        if (descripcion.endsWith(QLatin1Char(')')) && abre > 0)
            descripcion = descripcion.left(abre).trimmed();
        if (descripcion.isEmpty())
            descripcion = partes.at(i + 1).trimmed();
        filtros << descripcion + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filtros;
}

// ---- DialogoComun ------------------------------------------------------------------------

QString DialogoComun::TituloArchivo() const { return QFileInfo(conBarrasNormales(nombreArchivo_)).fileName(); }

bool DialogoComun::MostrarAbrir() { return mostrarArchivo(false); }

bool DialogoComun::MostrarGuardar() { return mostrarArchivo(true); }

bool DialogoComun::mostrarArchivo(bool guardar)
{
    PedidoArchivo pedido;
    pedido.guardar = guardar;
    pedido.titulo = titulo_;
    pedido.filtro = filtro_;
    pedido.indiceFiltro = indiceFiltro_;
    pedido.carpetaInicial = carpetaInicial_;
    pedido.nombreArchivo = nombreArchivo_;
    pedido.debeExistir = debeExistir_ && !guardar;
    const RespuestaArchivo respuesta = servicioDialogos().elegirArchivo(pedido);
    if (respuesta.cancelado || respuesta.nombreArchivo.trimmed().isEmpty()) {
        nombreArchivo_.clear();
        alCancelar();
        return false;
    }
    cancelado_ = false;
    nombreArchivo_ = respuesta.nombreArchivo;
    if (respuesta.indiceFiltro > 0)
        indiceFiltro_ = respuesta.indiceFiltro;
    return true;
}

bool DialogoComun::MostrarImpresora()
{
    PedidoImpresora pedido;
    pedido.titulo = titulo_;
    const ListaImpresoras disponibles = ImpresorasDisponibles();
    pedido.impresoras = disponibles.nombres;
    pedido.predeterminada = disponibles.predeterminada;
    pedido.impresora = impresora_;
    pedido.copias = copias_;
    pedido.desdePagina = desdePagina_;
    pedido.hastaPagina = hastaPagina_;
    const RespuestaImpresora respuesta = servicioDialogos().elegirImpresora(pedido);
    if (respuesta.cancelado) {
        alCancelar();
        return false;
    }
    cancelado_ = false;
    impresora_ = respuesta.impresora;
    copias_ = std::max(1, respuesta.copias);
    desdePagina_ = std::max(0, respuesta.desdePagina);
    hastaPagina_ = std::max(0, respuesta.hastaPagina);
    return true;
}

void DialogoComun::alCancelar()
{
    cancelado_ = true;
    if (errorAlCancelar_)
        throw vb::VbError(kErrorCancelado, QStringLiteral("Se ha seleccionado Cancelar."),
                          QStringLiteral("DialogoComun"));
}

// ---- File dialog window ------------------------------------------------------------------

FrmArchivo::FrmArchivo(const PedidoArchivo& pedido) : Form(QStringLiteral("FrmArchivo"))
{
    const QString titulo = !pedido.titulo.isEmpty() ? pedido.titulo
                           : pedido.guardar         ? QStringLiteral("Guardar como")
                                                    : QStringLiteral("Abrir");
    Caption(titulo);
    StartUpPosition(ui::vbStartUpOwner);
    MinButton(false);

    dialogo_ = new QFileDialog(this, Qt::Widget);
    // A dialog made with no window type becomes a window of its own all the same: it is a part of
    // this window, so that the operator meets one window and types into it.
    dialogo_->setWindowFlags(Qt::Widget);
    dialogo_->setObjectName(QStringLiteral("Dialogo"));
    // Qt's own dialog, inside our window: the desktop's would be a process of its own.
    dialogo_->setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo_->setOption(QFileDialog::HideNameFilterDetails, true);
    // As the system's dialog without its overwrite flag: the program asks itself where it must.
    dialogo_->setOption(QFileDialog::DontConfirmOverwrite, true);
    dialogo_->setAcceptMode(pedido.guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo_->setFileMode(pedido.debeExistir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialogo_->setWindowTitle(titulo);
    dialogo_->setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    dialogo_->setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
    dialogo_->setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialogo_->setLabelText(QFileDialog::Accept, pedido.guardar ? QStringLiteral("&Guardar") : QStringLiteral("&Abrir"));
    dialogo_->setLabelText(QFileDialog::Reject, QStringLiteral("&Cancelar"));

    filtros_ = FiltrosQt(pedido.filtro);
    if (!filtros_.isEmpty()) {
        dialogo_->setNameFilters(filtros_);
        const int indice = std::clamp(pedido.indiceFiltro, 1, static_cast<int>(filtros_.size()));
        dialogo_->selectNameFilter(filtros_.at(indice - 1));
    }

    const QFileInfo propuesto(conBarrasNormales(pedido.nombreArchivo));
    QString carpeta = conBarrasNormales(pedido.carpetaInicial);
    if (carpeta.isEmpty() || !QDir(carpeta).exists()) {
        const QString delPropuesto = pedido.nombreArchivo.isEmpty() ? QString() : propuesto.absolutePath();
        carpeta = !delPropuesto.isEmpty() && QDir(delPropuesto).exists() ? delPropuesto : QDir::currentPath();
    }
    dialogo_->setDirectory(carpeta);
    if (!propuesto.fileName().isEmpty())
        dialogo_->selectFile(propuesto.fileName());

    QObject::connect(dialogo_, &QDialog::finished, this, [this](int resultado) {
        aceptado_ = resultado == QDialog::Accepted;
        Hide();
    });
    ClientSize(8400, 5400);
    dialogo_->setGeometry(rect());
    dialogo_->show();
    // The name box takes the keyboard, its name without the extension selected, so that what the
    // operator types replaces it.
    if (auto* nombre = dialogo_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        dialogo_->setFocusProxy(nombre);
        setFocusProxy(nombre);
        nombre->setFocus(Qt::OtherFocusReason);
        const qsizetype punto = nombre->text().lastIndexOf(QLatin1Char('.'));
        nombre->setSelection(0, static_cast<int>(punto > 0 ? punto : nombre->text().size()));
    }
}

QLineEdit* FrmArchivo::CajaNombre() const
{
    return dialogo_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

void FrmArchivo::Form_Resize()
{
    if (dialogo_)
        dialogo_->setGeometry(rect());
}

void FrmArchivo::Elegir(const QString& ruta)
{
    dialogo_->selectFile(ruta);
    // Qt leaves the name box alone while it has the keyboard: the name goes in as if typed.
    if (QLineEdit* nombre = CajaNombre())
        nombre->setText(ruta);
    // The dialog's accept checks the name as its button does.
    QMetaObject::invokeMethod(dialogo_, "accept", Qt::DirectConnection);
}

void FrmArchivo::Cancelar() { dialogo_->reject(); }

RespuestaArchivo FrmArchivo::Respuesta() const
{
    RespuestaArchivo respuesta;
    respuesta.cancelado = !aceptado_;
    if (!aceptado_)
        return respuesta;
    respuesta.nombreArchivo = dialogo_->selectedFiles().value(0);
    // The dialog names its filter without the patterns it hides.
    const QString elegido = dialogo_->selectedNameFilter();
    respuesta.indiceFiltro = 1;
    for (qsizetype i = 0; i < filtros_.size(); ++i) {
        if (filtros_.at(i) == elegido || filtros_.at(i).startsWith(elegido + QStringLiteral(" ("))) {
            respuesta.indiceFiltro = static_cast<int>(i) + 1;
            break;
        }
    }
    return respuesta;
}

// ---- Printer dialog window ---------------------------------------------------------------

FrmImpresora::FrmImpresora(const PedidoImpresora& pedido) : Form(QStringLiteral("FrmImpresora"))
{
    Caption(pedido.titulo.isEmpty() ? QStringLiteral("Imprimir") : pedido.titulo);
    BorderStyle(ui::vbFormFixedDialog);
    StartUpPosition(ui::vbStartUpOwner);

    auto* lblImpresora = add<ui::Label>(QStringLiteral("lblImpresora"));
    lblImpresora->Caption(QStringLiteral("Impresora:"));
    lblImpresora->Move(240, 270, 1200, 285);
    cmbImpresora = new QComboBox(this);
    cmbImpresora->setObjectName(QStringLiteral("cmbImpresora"));
    situar(cmbImpresora, 1440, 210, 3960, 345);
    predeterminada_ = pedido.predeterminada;
    if (pedido.impresoras.isEmpty()) {
        conPredeterminadaSola_ = true;
        cmbImpresora->addItem(QStringLiteral("Impresora predeterminada"));
    } else {
        cmbImpresora->addItems(pedido.impresoras);
        const QString buscada = !pedido.impresora.isEmpty() ? pedido.impresora : predeterminada_;
        int elegida = 0;
        for (int i = 0; i < cmbImpresora->count(); ++i)
            if (cmbImpresora->itemText(i).compare(buscada, Qt::CaseInsensitive) == 0)
                elegida = i;
        cmbImpresora->setCurrentIndex(elegida);
    }

    fraPaginas = add<ui::Frame>(QStringLiteral("fraPaginas"));
    fraPaginas->Caption(QStringLiteral("Páginas"));
    fraPaginas->Move(240, 720, 5160, 1260);
    optTodas = add<ui::OptionButton>(QStringLiteral("optTodas"), fraPaginas);
    optTodas->Caption(QStringLiteral("&Todas"));
    optTodas->Move(180, 300, 2400, 285);
    optPaginas = add<ui::OptionButton>(QStringLiteral("optPaginas"), fraPaginas);
    optPaginas->Caption(QStringLiteral("&Desde:"));
    optPaginas->Move(180, 750, 960, 285);
    QWidget* area = fraPaginas->clientArea();
    spnDesde = new QSpinBox(area);
    spnDesde->setObjectName(QStringLiteral("spnDesde"));
    situar(spnDesde, 1200, 720, 960, 330);
    auto* lblHasta = add<ui::Label>(QStringLiteral("lblHasta"), fraPaginas);
    lblHasta->Caption(QStringLiteral("hasta:"));
    lblHasta->Move(2280, 765, 660, 285);
    spnHasta = new QSpinBox(area);
    spnHasta->setObjectName(QStringLiteral("spnHasta"));
    situar(spnHasta, 2940, 720, 960, 330);
    for (QSpinBox* s : {spnDesde, spnHasta})
        s->setRange(1, 99999);
    const bool rango = pedido.desdePagina > 0 || pedido.hastaPagina > 0;
    const int desde = std::max(1, pedido.desdePagina);
    spnDesde->setValue(desde);
    spnHasta->setValue(std::max(desde, pedido.hastaPagina));
    if (rango)
        optPaginas->Value(true);
    else
        optTodas->Value(true);
    optTodas->Click = [this] { habilitarRango(); };
    optPaginas->Click = [this] { habilitarRango(); };
    habilitarRango();

    auto* lblCopias = add<ui::Label>(QStringLiteral("lblCopias"));
    lblCopias->Caption(QStringLiteral("Copias:"));
    lblCopias->Move(240, 2190, 1200, 285);
    spnCopias = new QSpinBox(this);
    spnCopias->setObjectName(QStringLiteral("spnCopias"));
    situar(spnCopias, 1440, 2130, 960, 330);
    spnCopias->setRange(1, 999);
    spnCopias->setValue(std::max(1, pedido.copias));

    bcAceptar = add<ui::CommandButton>(QStringLiteral("bcAceptar"));
    bcAceptar->Caption(QStringLiteral("&Aceptar"));
    bcAceptar->Move(2805, 2700, 1215, 375);
    bcAceptar->Default(true);
    bcAceptar->Click = [this] {
        aceptado_ = true;
        Hide();
    };
    bcCancelar = add<ui::CommandButton>(QStringLiteral("bcCancelar"));
    bcCancelar->Caption(QStringLiteral("&Cancelar"));
    bcCancelar->Move(4185, 2700, 1215, 375);
    bcCancelar->Cancel(true);
    bcCancelar->Click = [this] {
        aceptado_ = false;
        Hide();
    };
    ClientSize(5640, 3315);
}

void FrmImpresora::habilitarRango()
{
    const bool rango = optPaginas->Value();
    spnDesde->setEnabled(rango);
    spnHasta->setEnabled(rango);
}

RespuestaImpresora FrmImpresora::Respuesta() const
{
    RespuestaImpresora respuesta;
    respuesta.cancelado = !aceptado_;
    respuesta.impresora = conPredeterminadaSola_ ? QString() : cmbImpresora->currentText();
    respuesta.copias = spnCopias->value();
    if (optPaginas->Value()) {
        respuesta.desdePagina = std::min(spnDesde->value(), spnHasta->value());
        respuesta.hastaPagina = std::max(spnDesde->value(), spnHasta->value());
    }
    return respuesta;
}

// ---- Test dialogs ------------------------------------------------------------------------

DialogosDePrueba::DialogosDePrueba() { anterior_ = EstablecerServicioDialogos(this); }

DialogosDePrueba::~DialogosDePrueba()
{
    EstablecerServicioDialogos(anterior_);
    if (!guion_.empty())
        fallar(QStringLiteral("%1 dialog answer(s) never used").arg(guion_.size()));
}

DialogosDePrueba& DialogosDePrueba::elegir(const QString& archivo, int indiceFiltro)
{
    Paso paso;
    paso.archivo.cancelado = false;
    paso.archivo.nombreArchivo = archivo;
    paso.archivo.indiceFiltro = indiceFiltro;
    guion_.push_back(paso);
    return *this;
}

DialogosDePrueba& DialogosDePrueba::cancelarArchivo()
{
    guion_.push_back(Paso{});
    return *this;
}

DialogosDePrueba& DialogosDePrueba::imprimir(const QString& impresora, int copias, int desde, int hasta)
{
    Paso paso;
    paso.impresora = true;
    paso.respuestaImpresora.cancelado = false;
    paso.respuestaImpresora.impresora = impresora;
    paso.respuestaImpresora.copias = copias;
    paso.respuestaImpresora.desdePagina = desde;
    paso.respuestaImpresora.hastaPagina = hasta;
    guion_.push_back(paso);
    return *this;
}

DialogosDePrueba& DialogosDePrueba::cancelarImpresora()
{
    Paso paso;
    paso.impresora = true;
    guion_.push_back(paso);
    return *this;
}

RespuestaArchivo DialogosDePrueba::elegirArchivo(const PedidoArchivo& pedido)
{
    archivos_.push_back(pedido);
    if (guion_.empty() || guion_.front().impresora) {
        fallar(QStringLiteral("unexpected file dialog \"%1\"").arg(pedido.titulo));
        return {};
    }
    RespuestaArchivo respuesta = guion_.front().archivo;
    guion_.pop_front();
    if (!respuesta.cancelado && respuesta.indiceFiltro == 0)
        respuesta.indiceFiltro = pedido.indiceFiltro;
    return respuesta;
}

RespuestaImpresora DialogosDePrueba::elegirImpresora(const PedidoImpresora& pedido)
{
    impresoras_.push_back(pedido);
    if (guion_.empty() || !guion_.front().impresora) {
        fallar(QStringLiteral("unexpected printer dialog"));
        return {};
    }
    RespuestaImpresora respuesta = guion_.front().respuestaImpresora;
    guion_.pop_front();
    return respuesta;
}

void DialogosDePrueba::fallar(const QString& mensaje)
{
    fallas_ << mensaje;
    if (alFallar_)
        alFallar_(mensaje);
    else
        qWarning("%s", qPrintable(mensaje));
}

} // namespace maker
