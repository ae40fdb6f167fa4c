#include "lookup/Lib_FrmCons3.h"

#include "app/Configuracion.h"
#include "app/LanzarPrograma.h"
#include "app/ManejarError.h"
#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "lookup/AccesoConsultas.h"
#include "lookup/AnchosColumnas.h"
#include "lookup/SentenciasConsulta.h"
#include "platform/ado/AdoConstants.h"
#include "platform/maker/Funciones.h"
#include "platform/sys/Services.h"
#include "platform/ui/App.h"
#include "platform/ui/Globals.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Regional.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"
#include "platform/ui/Twips.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

#include <algorithm>

namespace lookup {

namespace {

constexpr Qt::CaseSensitivity CI = Qt::CaseInsensitive;
constexpr long kItemNoEncontrado = 3265;
constexpr long kYaCargado = 360;
const QString kColumnaCantidad = QStringLiteral("**") + QStringLiteral("Cantidad") + QStringLiteral("**");

maker::Funciones& funciones()
{
    static maker::Funciones f;
    return f;
}

bool iguales(const QString& a, const QString& b) { return a.compare(b, CI) == 0; }

QString texto(const QVariant& v) { return vb::IsNull(v) || vb::IsEmpty(v) ? QString() : vb::CStr(v); }

// Answers 4 and 5 of the central error dialog repeat the step or go on; any other leaves.
vb::StepErrorHandler manejador(const QString& rutina)
{
    return [rutina](const vb::VbError& e, int, const QString&) { return app::ManejarError(e, 18, rutina); };
}

// The steps of a tolerant handler: each failing step is passed over without a message.
template <class... F>
void tolerante(F&&... pasos)
{
    (
        [&] {
            try {
                pasos();
            } catch (const vb::VbError&) {
            }
        }(),
        ...);
}

// The width, in twips, that a button needs for its caption at its font, never less than its
// design width.
double anchoQueCabe(ui::CommandButton* boton, double diseno)
{
    return std::max(diseno, ui::TwipsFromPixels(boton->widget()->sizeHint().width()));
}

// The width, in twips, that the title of column `indice` (from 1) needs in the list's header.
double anchoTitulo(ui::ListView* lista, int indice)
{
    lista->ensureReady();
    return ui::TwipsFromPixels(lista->treeView()->header()->sectionSizeHint(indice - 1) + 1);
}

constexpr double kAnchoBoton = 1695;
constexpr double kAnchoNuevo = 1095;
constexpr double kAnchoTodos = 1455;
constexpr double kIzquierdaTodos = 1680;
constexpr double kMargen = 60;

} // namespace

ui::AutoForm<Lib_FrmCons3>& gLib_FrmCons3()
{
    static ui::AutoForm<Lib_FrmCons3> instancia;
    return instancia;
}

Lib_FrmCons3::Lib_FrmCons3() : Form(QStringLiteral("Lib_FrmCons3"))
{
    Caption(QStringLiteral("Consulta..."));
    BorderStyle(ui::vbFormSizableToolWindow);
    MinButton(false);
    MaxButton(false);
    ClientSize(7245, 5115);
    KeyPreview(true);

    picFields = add<ui::PictureBox>(QStringLiteral("picFields"));
    picFields->BorderStyle(ui::vbBSNone);
    picFields->Move(0, 360, 7200, 4215);
    ui::ComboBox* caja = CmbSearch.Add(0, picFields);
    caja->Move(0, 0, 1815, 315);
    caja->ToolTipText(QStringLiteral("F5 realiza nueva busqueda"));
    ListView1 = add<ui::ListView>(QStringLiteral("ListView1"), picFields);
    ListView1->Move(0, 330, 7200, 3405);
    ListView1->FullRowSelect(true);
    ListView1->GridLines(true);
    ListView1->HideSelection(false);
    HScroll1 = add<ui::HScrollBar>(QStringLiteral("HScroll1"), picFields);
    HScroll1->Move(0, 3840, 7080, 255);
    HScroll1->Max(0);
    lblFieldName = add<ui::Label>(QStringLiteral("lblFieldName"), picFields);
    lblFieldName->Move(0, 0, 1815, 255);
    lblFieldName->Visible(false);

    Label1 = add<ui::Label>(QStringLiteral("Label1"));
    Label1->Move(1080, 0, 6135, 375);
    Label1->Caption(QStringLiteral("CONSULTA"));
    Label1->Alignment(ui::vbCenter);
    Label1->BackColor(ui::RGB(255, 192, 128));
    CmdNuevo = add<ui::CommandButton>(QStringLiteral("CmdNuevo"));
    CmdNuevo->Move(0, 0, 1095, 375);
    CmdNuevo->Caption(QStringLiteral("N&uevo"));
    CmdTodos = add<ui::CommandButton>(QStringLiteral("CmdTodos"));
    CmdTodos->Move(1680, 0, 1455, 375);
    CmdTodos->Caption(QStringLiteral("&Marcar"));

    Frame1 = add<ui::Frame>(QStringLiteral("Frame1"));
    Frame1->BorderStyle(ui::vbBSNone);
    Frame1->Move(0, 4740, 7245, 375);
    CmdAceptar = add<ui::CommandButton>(QStringLiteral("CmdAceptar"), Frame1);
    CmdAceptar->Move(100, 0, 1695, 375);
    CmdAceptar->Caption(QStringLiteral("&Aceptar"));
    CmdAceptar->Default(true);
    cmdCancelar = add<ui::CommandButton>(QStringLiteral("cmdCancelar"), Frame1);
    cmdCancelar->Move(2775, 0, 1695, 375);
    cmdCancelar->Caption(QStringLiteral("&Cancelar"));
    cmdCancelar->Cancel(true);
    CmdNueva = add<ui::CommandButton>(QStringLiteral("CmdNueva"), Frame1);
    CmdNueva->Move(5400, 0, 1695, 375);
    CmdNueva->Caption(QStringLiteral("&Nueva Busqueda"));

    MNU_Emergente = add<ui::Menu>(QStringLiteral("MNU_Emergente"));
    MNU_Emergente->Caption(QStringLiteral("MNU_Emergente"));
    MNU_Emergente->Visible(false);
    MNU_Llena = add<ui::Menu>(QStringLiteral("MNU_Llena"), MNU_Emergente);
    MNU_Llena->Caption(QStringLiteral("Llenar Con Posibles Valores"));
    MNU_Separador = add<ui::Menu>(QStringLiteral("MNU_Separador"), MNU_Emergente);
    MNU_Separador->Caption(QStringLiteral("-"));
    MNU_Cancelar = add<ui::Menu>(QStringLiteral("MNU_Cancelar"), MNU_Emergente);
    MNU_Cancelar->Caption(QStringLiteral("Cancelar"));
    // The search boxes come first in the tab order, the list after them.
    caja->TabIndex(0);

    CmdAceptar->Click = [this] { CmdAceptar_Click(); };
    cmdCancelar->Click = [this] { cmdCancelar_Click(); };
    CmdNueva->Click = [this] { CmdNueva_Click(); };
    CmdNuevo->Click = [this] { CmdNuevo_Click(); };
    CmdTodos->Click = [this] { CmdTodos_Click(); };
    MNU_Llena->Click = [this] { marcaLlenar_ = true; };
    CmbSearch.GotFocus = [this](int i) { CmbSearch_GotFocus(i); };
    CmbSearch.LostFocus = [this](int i) { CmbSearch_LostFocus(i); };
    CmbSearch.Change = [this](int i) { CmbSearch_Change(i); };
    CmbSearch.Click = [this](int i) { CmbSearch_Change(i); };
    CmbSearch.KeyDown = [this](int i, int& k, int s) { CmbSearch_KeyDown(i, k, s); };
    ListView1->ColumnClick = [this](ui::ColumnHeader* h) { ListView1_ColumnClick(h); };
    ListView1->DblClick = [this] { CmdAceptar_Click(); };
    ListView1->KeyDown = [this](int& k, int s) { ListView1_KeyDown(k, s); };
    ListView1->KeyPress = [this](int& k) {
        // The key went to a search box already: the list must not search or type with it too.
        if (tragarTecla_) {
            tragarTecla_ = false;
            k = 0;
        }
    };
    HScroll1->Change = [this] { HScroll1_Change(); };
    HScroll1->Scroll = [this] { HScroll1_Change(); };
}

Lib_FrmCons3::~Lib_FrmCons3() = default;

AccesoConsultas& Lib_FrmCons3::acceso() const
{
    return UsarUDBC ? accesoConsultasPropio() : accesoConsultas();
}

// --- loading ---------------------------------------------------------------------------------

void Lib_FrmCons3::Form_Load() { cargar(); }

void Lib_FrmCons3::cargar()
{
    auto ajustar = [this] {
        data::AplicarSkin(this);
        ajustarVentana();
    };
    vb::StepRunner pasos(manejador(QStringLiteral("FORM_LOAD")));
    pasos.Step([this] { esArticulos_ = Sql.contains(QStringLiteral("articulos"), CI); })
        .Step([this] {
            Valores = NuevaColeccion();
            Cantidades = NuevaColeccion();
        })
        .Step([this] {
            ListView1->ListItems().Clear();
            QFont f = ListView1->Font();
            f.setBold(true);
            f.setPointSizeF(10);
            ListView1->Font(f);
        })
        .Step([this, ajustar] {
            if (!vb::Trim(Sql).isEmpty())
                return vb::StepResult::Next;
            ajustar();
            return vb::StepResult::Exit;
        })
        .Step([this] { Sql += u' '; })
        .Step([this] { clave_ = ClaveDeSentencia(Sql); })
        .Step([this] {
            if (sqlBase_.isEmpty())
                sqlBase_ = Sql;
            sqlCuerpo_ = Sql;
        })
        .Step([this] { acceso().AbrirRecordset(Sql, valoresSql_, rs_); })
        .Step([this] { ListView1->Checkboxes(CheckBoxes); })
        .Step([this] { Encolumnar(); })
        .Step([this] { Leer(1, 0); })
        .Step([this] { ListView1->Sorted(OrdenarPorLwv); })
        .Step([this] {
            if (!vb::Trim(FiltroInicial).isEmpty())
                CmbSearch[0]->Text(FiltroInicial);
        })
        .Step([this] {
            acceso().CierraRecordset(rs_);
            rs_ = ado::Recordset();
        })
        .Step([this] { LeerAnchos(); })
        .Step([this] { CalcularAncho(); })
        .Step(ajustar);
    pasos.Run();
}

void Lib_FrmCons3::ajustarVentana()
{
    // A load that runs again while the window is on screen leaves it where the operator has it;
    // a first showing opens over the window that asked for the look-up.
    if (isVisible()) {
        maker::gFunciones().AjustarFormulario(this, true);
        return;
    }
    ui::Form* dueno = ui::Form::activeForm();
    if (!dueno || dueno == this || !dueno->isVisible()) {
        maker::gFunciones().AjustarFormulario(this, false);
        return;
    }
    Move(dueno->Left() + (dueno->Width() - Width()) / 2, dueno->Top() + (dueno->Height() - Height()) / 2);
    maker::gFunciones().AjustarFormulario(this, true);
}

void Lib_FrmCons3::Encolumnar()
{
    ListView1->ColumnHeaders().Clear();
    // A statement that did not open was reported already: there is nothing to lay out.
    if (rs_.State() == ado::adStateClosed)
        return;
    const int t = CmbSearch[0]->TabIndex();
    const bool articulos = Sql.contains(QStringLiteral("V_MA_ARTICULOS"), CI) || Sql.contains(QStringLiteral("STK_MA_ARTICULOS"), CI);
    const bool anchoDiez = iguales(ValoresDefault, QStringLiteral("@10"));
    try {
        ado::Fields& campos = rs_.Fields();
        const long cuantos = campos.Count();
        for (long f = 0; f < cuantos; ++f) {
            ado::Field& campo = campos.Item(f);
            long n = campo.DefinedSize();
            if (campo.Type() == ado::adCurrency || campo.Type() == ado::adNumeric)
                n = 12;
            ui::ComboBox* caja = nullptr;
            try {
                caja = f == 0 ? CmbSearch[0] : CmbSearch.Load(int(f));
            } catch (const vb::VbError& e) {
                if (e.Number != kYaCargado)
                    throw;
                caja = CmbSearch[int(f)];
            }
            caja->TabIndex(t + int(f));
            caja->Tag(campo.Name());
            caja->Visible(true);
            n = std::clamp(n, 0L, 60L);
            QString titulo = campo.Name();
            if (articulos) {
                for (int p = 1; p <= 8; ++p) {
                    if (iguales(titulo, QStringLiteral("PRECIO") + QString::number(p))) {
                        titulo = app::Cfg(QStringLiteral("NOM_PCLASE") + QString::number(p));
                        break;
                    }
                }
            } else if (anchoDiez) {
                n += 10;
            }
            ui::ColumnHeader* columna = ListView1->ColumnHeaders().Add(-1, {}, titulo, TextWidth(QString(int(n), u'X')));
            // A title longer than its field's width would show cut.
            const double paraTitulo = anchoTitulo(ListView1, columna->Index());
            if (paraTitulo > columna->Width())
                columna->Width(paraTitulo);
        }
    } catch (const vb::VbError& e) {
        ui::MsgBox(e.Description, ui::vbOKOnly, ui::App.Title());
    }
}

void Lib_FrmCons3::Leer(qint32 Cdesde, qint16 Cuantas)
{
    // Every record from here to the end is read, whatever the arguments say.
    (void)Cdesde;
    (void)Cuantas;
    if (rs_.State() == ado::adStateClosed || rs_.Bof())
        return;
    vb::StepRunner fila([](const vb::VbError& e, int, const QString&) {
        return app::ManejarError(e, 18, QStringLiteral("FORM_LOAD"));
    });
    while (!rs_.Eof()) {
        if (fila.Statement([this] { agregarFila(); }) == vb::RunOutcome::Left)
            return;
        rs_.MoveNext();
    }
}

QString Lib_FrmCons3::colorDeStock()
{
    vb::Currency p, s;
    try {
        p = funciones().TextoAMoneda(funciones().ValorNoNulo(rs_.Fields(QStringLiteral("PUNTOPEDIDO")).Value()));
        s = funciones().TextoAMoneda(funciones().ValorNoNulo(rs_.Fields(QStringLiteral("Stock")).Value()));
    } catch (const vb::VbError& e) {
        if (e.Number == kItemNoEncontrado)
            return {};
        throw;
    }
    const vb::Currency cero;
    QVariant color;
    if (p == cero && s > cero)
        color = StkNivel1;
    else if (p > cero && s > p)
        color = StkNivel2;
    else if (p > cero && s < p)
        color = StkNivel3;
    else
        color = StkNivel4;
    return texto(color);
}

void Lib_FrmCons3::agregarFila()
{
    // Everything is read before the row is added, so that a retry does not add it twice.
    ado::Fields& campos = rs_.Fields();
    const long cuantos = campos.Count();
    const QString color = esArticulos_ ? colorDeStock() : QString();
    const QString primero = vb::Trim(texto(funciones().ValorNoNulo(campos.Item(0L).Value())));
    bool marcar = false;
    if (CheckBoxes && !ValoresDefault.isEmpty()) {
        try {
            const QVariant v = rs_.Fields(CampoDevuelto).Value();
            marcar = !vb::IsNull(v) && ValoresDefault.contains(vb::Trim(texto(v)), CI);
        } catch (const vb::VbError& e) {
            if (e.Number != kItemNoEncontrado)
                throw;
        }
    }
    QStringList celdas;
    celdas.reserve(cuantos);
    for (long i = 1; i < cuantos; ++i)
        celdas << funciones().CodigoParaConsulta(texto(funciones().ValorNoNulo(campos.Item(i).Value())));

    ui::ListItem* item = ListView1->ListItems().Add(-1, {}, primero);
    filaActual_ = item;
    if (marcar)
        item->Checked(true);
    const bool colorear = iguales(MuestraStock, QStringLiteral("SI")) && esArticulos_ && !vb::Trim(color).isEmpty();
    for (int i = 1; i <= celdas.size(); ++i) {
        item->SubItems(i, celdas[i - 1]);
        if (colorear) {
            try {
                const long c = long(vb::Val(color));
                item->Bold(true);
                item->ForeColor(c);
                ui::ListSubItem* sub = item->ListSubItems(i);
                sub->Bold(true);
                sub->ForeColor(c);
            } catch (const vb::VbError&) {
            }
        }
    }
}

// --- layout ----------------------------------------------------------------------------------

void Lib_FrmCons3::Form_Resize()
{
    // Laid out in the client area, whatever frame the window system draws around it: the
    // fields strip from under the title row down to the button strip, the scroll bar at the
    // foot of the strip under the list, and every button as wide as its caption needs.
    const double W = ScaleWidth();
    const double H = ScaleHeight();
    tolerante([&] { CmdNuevo->Width(anchoQueCabe(CmdNuevo, kAnchoNuevo)); },
              [&] {
                  CmdTodos->Width(anchoQueCabe(CmdTodos, kAnchoTodos));
                  CmdTodos->Left(std::max(kIzquierdaTodos, CmdNuevo->Width() + kMargen));
              },
              [&] { Frame1->Top(H - Frame1->Height() - kMargen); },
              [&] { picFields->Height(Frame1->Top() - kMargen - picFields->Top()); },
              [&] { HScroll1->Top(picFields->Height() - HScroll1->Height()); },
              [&] { ListView1->Height(HScroll1->Top() - kMargen - ListView1->Top()); },
              [&] { ListView1->Width(std::max(W, anchoLista_) - 20); },
              [&] { picFields->Width(ListView1->Width() + 20); },
              [&] {
                  HScroll1->Width(W);
                  HScroll1->Left(-picFields->Left());
              },
              [&] {
                  Frame1->Left(0);
                  Frame1->Width(W);
              },
              [&] {
                  CmdAceptar->Width(anchoQueCabe(CmdAceptar, kAnchoBoton));
                  cmdCancelar->Width(anchoQueCabe(cmdCancelar, kAnchoBoton));
                  CmdNueva->Width(anchoQueCabe(CmdNueva, kAnchoBoton));
              },
              [&] { CmdAceptar->Left(Frame1->Left() + 100); },
              [&] { cmdCancelar->Left((Frame1->Width() - cmdCancelar->Width()) / 2); },
              [&] { CmdNueva->Left(Frame1->Width() - (CmdNueva->Width() + 150)); },
              [&] {
                  if (CmdNueva->Visible())
                      return;
                  if (float(CmdAceptar->Width() + cmdCancelar->Width() + 400) > float(Frame1->Width())) {
                      CmdAceptar->Width(Frame1->Width() / 2);
                      cmdCancelar->Width(CmdAceptar->Width());
                      CmdAceptar->Left(Frame1->Left() + 100);
                      cmdCancelar->Left(Frame1->Width() - (cmdCancelar->Width() + 150));
                      CmdNueva->Left(cmdCancelar->Left());
                  } else {
                      cmdCancelar->Left(Frame1->Width() - (cmdCancelar->Width() + 150));
                  }
              },
              [&] {
                  Label1->Left(CmdNuevo->Width() - 15);
                  Label1->Width(W - Label1->Left());
              });
}

double Lib_FrmCons3::anchoMinimo() const
{
    // The three buttons of the foot side by side, and the two of the title row.
    const double pie = 100 + anchoQueCabe(CmdAceptar, kAnchoBoton) + 150 + anchoQueCabe(cmdCancelar, kAnchoBoton)
                       + 150 + anchoQueCabe(CmdNueva, kAnchoBoton) + 150;
    const double arriba = std::max(kIzquierdaTodos, anchoQueCabe(CmdNuevo, kAnchoNuevo) + kMargen)
                          + anchoQueCabe(CmdTodos, kAnchoTodos) + kMargen;
    return std::max(pie, arriba);
}

void Lib_FrmCons3::CalcularAncho()
{
    ui::ColumnHeaderList& columnas = ListView1->ColumnHeaders();
    QList<double> izquierdas, anchos;
    for (int i = 1; i <= columnas.Count(); ++i) {
        izquierdas << columnas.Item(i)->Left();
        anchos << columnas.Item(i)->Width();
    }
    const DisposicionAnchos d = CalcularDisposicion(
        izquierdas, anchos,
        [this](double ancho) {
            picFields->Width(ancho);
            return picFields->Width();
        },
        ui::Screen.Width());
    for (int i = 0; i < d.cajaIzquierda.size(); ++i) {
        if (!CmbSearch.Exists(i))
            continue;
        CmbSearch[i]->Left(d.cajaIzquierda[i]);
        CmbSearch[i]->Width(d.cajaAncho[i]);
    }
    anchoLista_ = d.anchoLista;
    ListView1->Width(d.anchoLista);
    HScroll1->Width(d.anchoBarra);
    HScroll1->Max(int(d.maximoBarra));
    // Never narrower than its buttons need, nor wider than the screen.
    Width(std::max(d.anchoVentana, std::min(anchoMinimo() + (Width() - ScaleWidth()), ui::Screen.Width() - 480)));
}

void Lib_FrmCons3::LeerAnchos()
{
    const QString ruta = RutaAnchosLectura();
    if (!QFileInfo(ruta).isFile())
        return;
    if (iguales(clave_, QStringLiteral("Stk_ma_articulos")))
        clave_ = QStringLiteral("VT_MA_ARTICULOS");
    AplicarAnchos(ruta, clave_, ListView1->ColumnHeaders().Count(), [this](int i, double ancho) {
        ui::ColumnHeader* columna = ListView1->ColumnHeaders(i);
        columna->Width(ancho);
        if (CmbSearch.Exists(i - 1)) {
            CmbSearch[i - 1]->Left(columna->Left());
            CmbSearch[i - 1]->Width(ancho);
        }
    });
}

void Lib_FrmCons3::GrabarAnchos()
{
    if (!GrabarCfg)
        return;
    QList<double> anchos;
    for (int i = 1; i <= ListView1->ColumnHeaders().Count(); ++i)
        anchos << ListView1->ColumnHeaders(i)->Width();
    GrabarLineaAnchos(RutaAnchosLectura(), RutaAnchosEscritura(), RutaAnchosAuxiliar(), clave_, anchos);
}

void Lib_FrmCons3::Form_Unload(int& Cancel)
{
    (void)Cancel;
    UsarUDBC = false;
    try {
        GrabarAnchos();
    } catch (const vb::VbError& e) {
        ui::MsgBox(e.Description, ui::vbCritical, QStringLiteral("Aviso al Operador"));
    }
    ListView1->ListItems().Clear();
}

// --- searching -------------------------------------------------------------------------------

qint32 Lib_FrmCons3::Busqueda(qint32 Clave, const QString& QueValor)
{
    const QString buscado = vb::Trim(QueValor);
    const qsizetype n = buscado.size();
    const int columnas = ListView1->ColumnHeaders().Count();
    if (Clave > 0 && Clave >= columnas)
        return 0;
    qint32 indice = 0;
    for (ui::ListItem* item : ListView1->ListItems()) {
        ++indice;
        const QString t = vb::Trim(Clave <= 0 ? item->Text() : item->SubItems(Clave));
        if (t.left(n).compare(buscado, CI) == 0)
            return indice;
    }
    return 0;
}

qint16 Lib_FrmCons3::IndiceColumna(const QString& Columna)
{
    const QString buscada = vb::Trim(Columna);
    ui::ColumnHeaderList& columnas = ListView1->ColumnHeaders();
    for (int i = 1; i <= columnas.Count(); ++i) {
        if (iguales(vb::Trim(columnas.Item(i)->Text()), buscada))
            return qint16(i);
    }
    return 0;
}

QString Lib_FrmCons3::valorDeColumna(ui::ListItem* item, int columna) const
{
    if (columna == 1)
        return item->Text();
    if (columna >= 2)
        return item->SubItems(columna - 1);
    // A title that names no column gives an empty value, so that the values keep their places.
    return QString();
}

void Lib_FrmCons3::CmbSearch_GotFocus(int Index)
{
    columnaActual_ = Index;
    tolerante([&] { CmbSearch[Index]->BackColor(ui::RGB(0, 255, 255)); });
}

void Lib_FrmCons3::CmbSearch_LostFocus(int Index)
{
    tolerante([&] { CmbSearch[Index]->BackColor(ui::RGB(255, 255, 255)); });
}

void Lib_FrmCons3::CmbSearch_Change(int Index)
{
    qint32 pos = 0;
    tolerante([&] { pos = Busqueda(Index, vb::Trim(CmbSearch[Index]->Text())); },
              [&] {
                  if (pos == 0)
                      return;
                  ui::ListItem* item = ListView1->ListItems(pos);
                  ListView1->SelectedItem(item);
                  item->EnsureVisible();
              });
}

void Lib_FrmCons3::CmbSearch_KeyDown(int Index, int& KeyCode, int Shift)
{
    (void)Shift;
    switch (KeyCode) {
    case ui::vbKeyF5:
        estrechar(Index);
        break;
    case ui::vbKeyDown:
    case ui::vbKeyUp:
    case ui::vbKeyPageDown:
    case ui::vbKeyPageUp:
        tolerante([&] { ListView1->SetFocus(); });
        KeyCode = 0;
        break;
    default:
        break;
    }
}

void Lib_FrmCons3::estrechar(int indice)
{
    Estrechamiento e;
    bool armado = false;
    tolerante([&] {
        e = EstrecharSentencia(Sql, sqlCuerpo_, CmbSearch[indice]->Tag(), CmbSearch[indice]->Text(), CfgUsaConsultaLIKE);
        armado = true;
    });
    if (!armado)
        return;
    // The typed text travels as a value bound to the new marker, never inside the statement.
    sqlCola_ = e.sqlCola;
    Sql = e.sql;
    valoresSql_ << e.valor;
    tolerante([&] { CmbSearch[indice]->Text(QString()); });
    sqlCuerpo_ = Sql;
    cargar();
}

// --- ordering --------------------------------------------------------------------------------

void Lib_FrmCons3::ListView1_ColumnClick(ui::ColumnHeader* ColumnHeader)
{
    tolerante([&] { ListView1->SortKey(ColumnHeader->Index() - 1); },
              [&] { ListView1->Sorted(true); },
              [&] { ListView1->SortOrder(ListView1->SortOrder() == ui::lvwAscending ? ui::lvwDescending : ui::lvwAscending); },
              [&] {
                  const QString titulo = ColumnHeader->Text();
                  if (titulo.contains(QStringLiteral("fecha"), CI) || titulo.contains(QStringLiteral("VENCIMIENTO"), CI))
                      OrdenarPorFecha(titulo);
              });
}

void Lib_FrmCons3::OrdenarPorFecha(const QString& Cual)
{
    const QString anterior = Sql;
    bool ordenada = false;
    const QString ordenado = OrdenarSentenciaPorFecha(Sql, Cual, &ordenada);
    if (ordenada) {
        ListView1->Sorted(false);
        ListView1->SortKey(0);
        OrdenarPorLwv = false;
        Sql = ordenado;
    }
    cargar();
    Sql = anterior;
}

// --- keys ------------------------------------------------------------------------------------

void Lib_FrmCons3::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode == ui::vbKeyF12 && esArticulos_) {
        KeyCode = 0;
        informarFaltante();
    }
}

void Lib_FrmCons3::agregarACaja(const QString& texto)
{
    ui::ComboBox* caja = CmbSearch.Exists(columnaActual_) ? CmbSearch[columnaActual_] : CmbSearch[0];
    caja->Text(caja->Text() + texto);
    caja->SetFocus();
    caja->SelStart(int(caja->Text().size()));
}

void Lib_FrmCons3::quitarDeCaja()
{
    ui::ComboBox* caja = CmbSearch.Exists(columnaActual_) ? CmbSearch[columnaActual_] : CmbSearch[0];
    caja->Text(caja->Text().chopped(caja->Text().isEmpty() ? 0 : 1));
    caja->SetFocus();
    caja->SelStart(int(caja->Text().size()));
}

void Lib_FrmCons3::ListView1_KeyDown(int& KeyCode, int Shift)
{
    vb::StepRunner pasos(manejador(QStringLiteral("ListView1_KeyDown")));
    pasos.Step([&] {
        if (UsaCantidades && (KeyCode == ui::vbKeyInsert || KeyCode == ui::vbKeyDelete)) {
            cambiarCantidad(KeyCode, Shift);
            return vb::StepResult::Exit;
        }
        return vb::StepResult::Next;
    });
    pasos.Step([&] {
        if (KeyCode == ui::vbKeyReturn) {
            CmdAceptar_Click();
            return vb::StepResult::Exit;
        }
        return vb::StepResult::Next;
    });
    pasos.Step([&] {
        if (Shift & (ui::vbCtrlMask | ui::vbAltMask))
            return;
        QString caracter;
        bool borrar = false;
        const int k = KeyCode;
        if (k >= ui::vbKeyA && k <= ui::vbKeyZ)
            caracter = QChar(k);
        else if (k >= ui::vbKey0 && k <= ui::vbKey9)
            caracter = QChar(k);
        else if (k == ui::vbKeySpace && !CheckBoxes)
            caracter = QStringLiteral(" ");
        // The keypad types what its keys show, and Backspace takes a character back.
        else if (k >= ui::vbKeyNumpad0 && k <= ui::vbKeyNumpad9)
            caracter = QChar(u'0' + (k - ui::vbKeyNumpad0));
        else if (k == ui::vbKeyMultiply)
            caracter = QStringLiteral("*");
        else if (k == ui::vbKeyAdd)
            caracter = QStringLiteral("+");
        else if (k == ui::vbKeySubtract)
            caracter = QStringLiteral("-");
        else if (k == ui::vbKeyDivide)
            caracter = QStringLiteral("/");
        else if (k == ui::vbKeyDecimal)
            caracter = vb::Regional().decimalSeparator;
        else if (k == ui::vbKeyBack)
            borrar = true;
        if (caracter.isEmpty() && !borrar)
            return;
        KeyCode = 0;
        tragarTecla_ = true;
        if (borrar)
            quitarDeCaja();
        else
            agregarACaja(caracter);
    });
    pasos.Run();
}

void Lib_FrmCons3::cambiarCantidad(int KeyCode, int Shift)
{
    const int q = IndiceColumna(kColumnaCantidad);
    ui::ListItem* item = ListView1->SelectedItem();
    if (q < 2 || !item)
        return;
    // The cells hold numbers written with the regional decimal sign; they are read back so.
    auto numero = [](const QString& t) { return funciones().TextoAMoneda(t); };
    const vb::Currency cero;
    const vb::Currency uno = vb::Currency::fromInteger(1);
    if (KeyCode == ui::vbKeyInsert && Shift == ui::vbShiftMask) {
        const QString respuesta = ui::InputBox(QStringLiteral("Ingrese la Cantidad del Articulo..."),
                                               QStringLiteral("Carga de Datos"), item->SubItems(q - 1));
        const vb::Currency v = numero(respuesta);
        item->SubItems(q - 1, v == cero ? QStringLiteral("0.00") : vb::Format(v, QStringLiteral("########0.00")));
        item->Checked(true);
    } else if (KeyCode == ui::vbKeyInsert && Shift == 0) {
        item->SubItems(q - 1, vb::Format(numero(item->SubItems(q - 1)) + uno, QStringLiteral("########0.0")));
        item->Checked(true);
    } else if (KeyCode == ui::vbKeyDelete && Shift == 0) {
        item->SubItems(q - 1, vb::Format(numero(item->SubItems(q - 1)) - uno, QStringLiteral("########0.0")));
        if (numero(item->SubItems(q - 1)) <= cero) {
            item->Checked(false);
            item->SubItems(q - 1, QStringLiteral("0.00"));
        }
    }
}

void Lib_FrmCons3::informarFaltante()
{
    ui::ListItem* item = ListView1->SelectedItem();
    // An empty list has no article to report.
    if (!item)
        return;
    const int ci = IndiceColumna(QStringLiteral("idarticulo"));
    const int di = IndiceColumna(QStringLiteral("Descripcion"));
    const QString codigo = ci > 0 ? valorDeColumna(item, ci) : QString();
    const QString descripcion = di > 0 ? valorDeColumna(item, di) : QString();
    const int respuesta = ui::MsgBox(QStringLiteral("Desea informar el articulo ") + vb::Trim(codigo) + u' '
                                         + vb::Trim(descripcion) + QStringLiteral("\r\n")
                                         + QStringLiteral("como un faltante de stock?"),
                                     ui::vbYesNo | ui::vbQuestion, QStringLiteral("Atención!"));
    if (respuesta != ui::vbYes)
        return;
    const QString usuario = data::gUsuarioLogeado.isEmpty() ? data::gDB().gUsuario : data::gUsuarioLogeado;
    acceso().EjecutaConsultaSQL(
        QStringLiteral("INSERT INTO V_MV_FALTANTES (FechaHora,IdArticulo,Descripcion,Usuario) values(?,?,?,?)"),
        {sys::services().now(), funciones().CodigoParaConsulta(codigo, 25), vb::Trim(descripcion), usuario});
}

// --- choosing --------------------------------------------------------------------------------

void Lib_FrmCons3::CmdAceptar_Click()
{
    vb::StepRunner pasos(manejador(QStringLiteral("CmdAceptar_Click")));
    if (CheckBoxes) {
        int c = 0;
        pasos.Step([this] {
                 if (CampoDevuelto.isEmpty() && ListView1->ColumnHeaders().Count() > 0)
                     CampoDevuelto = ListView1->ColumnHeaders(1)->Text();
             })
            .Step([&] { c = IndiceColumna(CampoDevuelto); })
            .Step([&] {
                if (!Valores)
                    Valores = NuevaColeccion();
                for (ui::ListItem* item : ListView1->ListItems()) {
                    if (item->Checked())
                        Valores->append(valorDeColumna(item, c));
                }
            });
    } else {
        ui::ListItem* item = nullptr;
        QVariant ultimo = QString();
        QVariant v;
        pasos.Step([&] {
                 item = ListView1->SelectedItem();
                 if (!item) {
                     Hide();
                     return vb::StepResult::Exit;
                 }
                 return vb::StepResult::Next;
             })
            .Step([&] {
                if (!CmpsDevueltos)
                    return;
                if (!Valores)
                    Valores = NuevaColeccion();
                for (const QVariant& titulo : *CmpsDevueltos) {
                    ultimo = valorDeColumna(item, IndiceColumna(texto(titulo)));
                    Valores->append(ultimo);
                }
            })
            .Step([&] {
                if (!vb::Trim(CampoDevuelto).isEmpty())
                    v = valorDeColumna(item, IndiceColumna(CampoDevuelto));
            })
            .Step([&] { ValorDevuelto = !vb::Trim(CampoDevuelto).isEmpty() ? v : ultimo; });
    }
    pasos.Step([this] { Hide(); });
    pasos.Run();
}

void Lib_FrmCons3::cmdCancelar_Click()
{
    tolerante([this] { ValorDevuelto = QString(); }, [this] { CmpsDevueltos.reset(); }, [this] { Valores.reset(); },
              [this] { Hide(); });
}

void Lib_FrmCons3::CmdNueva_Click()
{
    tolerante([this] {
        Sql = sqlBase_;
        valoresSql_.clear();
    },
              [this] { cargar(); }, [this] { CmbSearch[0]->SetFocus(); });
}

void Lib_FrmCons3::CmdNuevo_Click()
{
    tolerante([this] {
        const QString clave = vb::Trim(clave_);
        QString opcion = QStringLiteral("SHELL:V_TA_TABLAS");
        QString parametro = clave;
        if (iguales(clave, QStringLiteral("V_TA_RUBROS")) || iguales(clave, QStringLiteral("V_TA_UNIDAD"))) {
            // the tables program, with the table's name
        } else if (iguales(clave, QStringLiteral("VT_CLIENTES"))) {
            opcion = QStringLiteral("SHELL:V_MA_CLIENTES");
            parametro = QStringLiteral("1");
        } else if (iguales(clave, QStringLiteral("VT_PROVEEDORES"))) {
            opcion = QStringLiteral("SHELL:V_MA_CLIENTES");
            parametro = QStringLiteral("0");
        } else if (iguales(clave, QStringLiteral("V_TA_Tecnicos"))) {
            opcion = QStringLiteral("SHELL:V_TA_Tecnicos");
            parametro.clear();
        } else if (iguales(clave, QStringLiteral("V_TA_VENDEDORES"))) {
            opcion = QStringLiteral("SHELL:V_TA_VENDEDORES");
            parametro.clear();
        } else if (iguales(clave, QStringLiteral("V_MA_ARTICULOS")) || iguales(clave, QStringLiteral("VT_MA_ARTICULOS"))) {
            opcion = QStringLiteral("SHELL:V_MA_ARTICULOS");
            parametro.clear();
        }
        qint64 pid = 0;
        app::LanzarPrograma(opcion, parametro, pid);
    });
}

void Lib_FrmCons3::CmdTodos_Click()
{
    for (ui::ListItem* item : ListView1->ListItems())
        item->Checked(!item->Checked());
}

void Lib_FrmCons3::HScroll1_Change()
{
    // The bar stays under the window while the strip slides behind it.
    tolerante([this] {
        picFields->Left(-HScroll1->Value());
        HScroll1->Left(HScroll1->Value());
    });
}

} // namespace lookup
