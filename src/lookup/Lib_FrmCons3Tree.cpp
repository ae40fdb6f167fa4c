#include "lookup/Lib_FrmCons3Tree.h"

#include "app/ManejarError.h"
#include "data/DB_Dll.h"
#include "lookup/AccesoConsultas.h"
#include "lookup/ArbolConsulta.h"
#include "lookup/SentenciasConsulta.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"

namespace lookup {

namespace {

constexpr Qt::CaseSensitivity CI = Qt::CaseInsensitive;
// Ticking a node reaches this many levels below it.
constexpr int kNivelesMarcados = 6;

bool iguales(const QString& a, const QString& b) { return a.compare(b, CI) == 0; }

vb::StepErrorHandler manejador(const QString& rutina)
{
    return [rutina](const vb::VbError& e, int, const QString&) { return app::ManejarError(e, 18, rutina); };
}

void sinErrores(const std::function<void()>& paso)
{
    try {
        paso();
    } catch (const vb::VbError&) {
    }
}

QString textoDe(const QVariant& v)
{
    const QVariant nn = maker::gFunciones().ValorNoNulo(v);
    return vb::IsEmpty(nn) ? QString() : vb::CStr(nn);
}

// The value of a column of the row ExisteEnTabla left the recordset on.
QString valorEncontrado(ado::Recordset& rs, const QString& campo)
{
    return textoDe(rs.Fields(campo).Value());
}

} // namespace

ui::AutoForm<Lib_FrmCons3Tree>& gLib_FrmCons3Tree()
{
    static ui::AutoForm<Lib_FrmCons3Tree> instancia;
    return instancia;
}

Lib_FrmCons3Tree::Lib_FrmCons3Tree() : Form(QStringLiteral("Lib_FrmCons3Tree"))
{
    Caption(QStringLiteral("Consulta..."));
    BorderStyle(ui::vbFormSizableToolWindow);
    ClientSize(5175, 6135);
    picFields = add<ui::PictureBox>(QStringLiteral("picFields"));
    picFields->BorderStyle(ui::vbBSNone);
    picFields->Move(0, 0, 5175, 5640);
    ui::ComboBox* caja = CmbSearch.Add(0, picFields);
    caja->Move(60, 60, 5055, 315);
    caja->ToolTipText(QStringLiteral("F5 realiza nueva busqueda"));
    lblFieldName = add<ui::Label>(QStringLiteral("lblFieldName"), picFields);
    lblFieldName->Move(60, 60, 1815, 255);
    lblFieldName->Visible(false);
    TreeV = add<ui::TreeView>(QStringLiteral("TreeV"), picFields);
    TreeV->Move(60, 420, 5055, 5160);
    TreeV->HideSelection(false);
    Frame1 = add<ui::Frame>(QStringLiteral("Frame1"));
    Frame1->BorderStyle(ui::vbBSNone);
    Frame1->Move(0, 5700, 5175, 375);
    CmdAceptar = add<ui::CommandButton>(QStringLiteral("CmdAceptar"), Frame1);
    CmdAceptar->Move(60, 0, 1575, 375);
    CmdAceptar->Caption(QStringLiteral("&Aceptar"));
    CmdAceptar->Default(true);
    cmdCancelar = add<ui::CommandButton>(QStringLiteral("cmdCancelar"), Frame1);
    cmdCancelar->Move(1800, 0, 1575, 375);
    cmdCancelar->Caption(QStringLiteral("&Cancelar"));
    cmdCancelar->Cancel(true);
    CmdNueva = add<ui::CommandButton>(QStringLiteral("CmdNueva"), Frame1);
    CmdNueva->Move(3540, 0, 1575, 375);
    CmdNueva->Caption(QStringLiteral("&Nueva Busqueda"));

    CmdAceptar->Click = [this] { CmdAceptar_Click(); };
    cmdCancelar->Click = [this] { cmdCancelar_Click(); };
    CmdNueva->Click = [this] { CmdNueva_Click(); };
    CmbSearch.GotFocus = [this](int i) { CmbSearch_GotFocus(i); };
    CmbSearch.Change = [this](int i) { CmbSearch_Change(i); };
    CmbSearch.Click = [this](int i) { CmbSearch_Click(i); };
    CmbSearch.KeyDown = [this](int i, int& k, int s) { CmbSearch_KeyDown(i, k, s); };
    TreeV->DblClick = [this] { TreeV_DblClick(); };
    TreeV->NodeCheck = [this](ui::Node* n) { TreeV_NodeCheck(n); };
}

Lib_FrmCons3Tree::~Lib_FrmCons3Tree() = default;

void Lib_FrmCons3Tree::Form_Load()
{
    vb::StepRunner pasos(manejador(QStringLiteral("FORM_LOAD")));
    pasos.Step([this] { Valores = NuevaColeccion(); })
        .Step([this] {
            TreeV->Nodes().Clear();
            TreeV->Checkboxes(CheckBoxes);
        })
        .Step([this] {
            if (Sql.contains(QStringLiteral("v_ta_familias"), CI))
                ArmarTreeVFamilias();
            else
                ArmarTreeVAutomatico();
        });
    pasos.Run();
}

void Lib_FrmCons3Tree::ArmarTreeVFamilias() { armar(true); }

void Lib_FrmCons3Tree::ArmarTreeVAutomatico() { armar(false); }

void Lib_FrmCons3Tree::armar(bool familias)
{
    ado::Recordset rs;
    QList<QVariantList> filas;
    vb::StepRunner pasos(manejador(familias ? QStringLiteral("ArmarTreeVFamilias") : QStringLiteral("ArmarTreeVAutomatico")));
    pasos.Step([this] {
             TreeV->Nodes().Clear();
             TreeV->LineStyle(ui::tvwRootLines);
             TreeV->Style(ui::tvwTreelinesPlusMinusPictureText);
         })
        .Step([this] {
            ui::Node* raiz = TreeV->Nodes().Add(QString(), ui::tvwNext, kClaveRaiz, kTextoRaiz);
            raiz->Expanded(true);
        })
        .Step([this, familias] {
            if (familias)
                Sql = SentenciaFamilias();
        })
        .Step([&] {
            // The families statement is always our own; only the automatic one carries filters.
            accesoConsultas().AbrirRecordset(Sql, familias ? QVariantList() : valoresSql_, rs);
        })
        .Step([&] {
            if (rs.State() == ado::adStateClosed || rs.Bof())
                return vb::StepResult::Exit;
            return vb::StepResult::Next;
        })
        .Step([&] {
            const QList<QVariantList> columnas = rs.GetRows();
            const qsizetype n = columnas.isEmpty() ? 0 : columnas.first().size();
            filas.reserve(n);
            for (qsizetype r = 0; r < n; ++r) {
                QVariantList fila;
                for (const QVariantList& c : columnas)
                    fila << c.at(r);
                filas << fila;
            }
        })
        .Step([&] { accesoConsultas().CierraRecordset(rs); });
    if (pasos.Run() != vb::RunOutcome::Completed)
        return;

    // One step per row, so that answer 5 to a row that cannot be added skips that row only.
    vb::StepRunner nodos(manejador(familias ? QStringLiteral("ArmarTreeVFamilias") : QStringLiteral("ArmarTreeVAutomatico")));
    for (const QVariantList& fila : filas) {
        nodos.Step([this, &fila, familias] {
            const QString clave = ClaveNodo(fila.value(0));
            const QString textoNodo = TextoNodo(fila.value(0), fila.value(1));
            QString padre;
            if (familias) {
                padre = PadreFamilia(fila.value(2));
            } else {
                padre = PadreAutomatico(clave, [this](const QString& k) {
                    return TreeV->Nodes().Exists(k) ? TreeV->Nodes(k)->Key() : QString();
                });
            }
            TreeV->Nodes().Add(padre, ui::tvwChild, clave, textoNodo);
        });
    }
    nodos.Run();
}

// --- searching -------------------------------------------------------------------------------

void Lib_FrmCons3Tree::CmbSearch_GotFocus(int Index) { cajaActual_ = Index; }

void Lib_FrmCons3Tree::CmbSearch_Change(int Index)
{
    QString buscado;
    sinErrores([&] { buscado = CmbSearch[Index]->Text(); });
    sinErrores([&] {
        for (ui::Node* nodo : TreeV->Nodes()) {
            if (NodoCoincide(nodo->Text(), buscado)) {
                TreeV->SelectedItem(nodo);
                nodo->EnsureVisible();
                return;
            }
        }
    });
}

void Lib_FrmCons3Tree::CmbSearch_Click(int Index) { CmbSearch_Change(Index); }

void Lib_FrmCons3Tree::CmbSearch_KeyDown(int Index, int& KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode == ui::vbKeyF5) {
        FiltroArbol f;
        bool armado = false;
        sinErrores([&] {
            f = FiltrarArbol(Sql, CmbSearch[Index]->Text());
            armado = true;
        });
        if (!armado)
            return;
        orden_ = f.orden;
        Sql = f.sql;
        valoresSql_ << f.valor;
        sinErrores([&] { CmbSearch[Index]->Text(QString()); });
        base_ = Sql;
        sinErrores([this] { Form_Load(); });
        return;
    }
    if (KeyCode == ui::vbKeyDown || KeyCode == ui::vbKeyUp || KeyCode == ui::vbKeyPageDown || KeyCode == ui::vbKeyPageUp)
        sinErrores([this] { TreeV->SetFocus(); });
}

void Lib_FrmCons3Tree::CmdNueva_Click()
{
    sinErrores([this] {
        if (Sql.contains(QStringLiteral("v_ta_familias"), CI))
            ArmarTreeVFamilias();
        else
            ArmarTreeVAutomatico();
    });
}

// --- choosing --------------------------------------------------------------------------------

void Lib_FrmCons3Tree::CmdAceptar_Click()
{
    vb::StepRunner pasos(manejador(QStringLiteral("CmdAceptar_Click")));
    const QString campo = CampoDevuelto;
    if (CheckBoxes) {
        pasos.Step([this, campo] {
            if (!Valores)
                Valores = NuevaColeccion();
            for (ui::Node* nodo : TreeV->Nodes()) {
                if (!nodo->Checked())
                    continue;
                const QString codigo = CodigoDeClave(nodo->Key());
                if (iguales(campo, QStringLiteral("IDFAMILIA")) || iguales(campo, QStringLiteral("CODIGO"))) {
                    Valores->append(vb::Trim(codigo));
                } else if (iguales(campo, QStringLiteral("IDPOSICION"))) {
                    ado::Recordset rs;
                    if (data::gDB().ExisteEnTabla(QStringLiteral("MA_POSICIONES"), codigo, QStringLiteral("IDPOSICION"), &rs,
                                                  8, QString(), true))
                        Valores->append(valorEncontrado(rs, campo));
                    data::gDB().CierraRecordset(rs);
                }
            }
        });
    } else {
        pasos.Step([this, campo] {
            ui::Node* nodo = TreeV->SelectedItem();
            // Without a chosen node there is nothing to look up.
            if (!nodo)
                return;
            const QString codigo = CodigoDeClave(nodo->Key());
            ado::Recordset rs;
            auto buscar = [&](const QString& tabla, const QString& columna) {
                return data::gDB().ExisteEnTabla(tabla, codigo, columna, &rs, 8, QString(), true);
            };
            bool conocido = true;
            bool encontrado = false;
            if (iguales(campo, QStringLiteral("IDFAMILIA")))
                encontrado = buscar(QStringLiteral("@admin_V_TA_FAMILIAS"), QStringLiteral("IDFAMILIA"));
            else if (iguales(campo, QStringLiteral("IDPOSICION")))
                encontrado = buscar(QStringLiteral("MA_POSICIONES"), QStringLiteral("IDPOSICION"));
            else if (iguales(campo, QStringLiteral("CODIGO")))
                encontrado = buscar(QStringLiteral("TA_CCOSTO"), QStringLiteral("CODIGO"))
                             || buscar(QStringLiteral("MA_CUENTAS"), QStringLiteral("CODIGO"));
            else
                conocido = false;
            if (conocido)
                ValorDevuelto = encontrado ? QVariant(valorEncontrado(rs, campo)) : QVariant(QString());
            data::gDB().CierraRecordset(rs);
        });
    }
    pasos.Step([this] { Hide(); });
    pasos.Run();
}

void Lib_FrmCons3Tree::TreeV_DblClick() { CmdAceptar_Click(); }

void Lib_FrmCons3Tree::cmdCancelar_Click()
{
    sinErrores([this] { ValorDevuelto = QString(); });
    sinErrores([this] { CmpsDevueltos.reset(); });
    sinErrores([this] { Valores.reset(); });
    sinErrores([this] { Hide(); });
}

void Lib_FrmCons3Tree::marcarDescendientes(ui::Node* nodo, bool marcado, int niveles)
{
    for (ui::Node* hijo = nodo->Child(); hijo; hijo = hijo->Next()) {
        hijo->Checked(marcado);
        if (niveles > 1)
            marcarDescendientes(hijo, marcado, niveles - 1);
    }
}

void Lib_FrmCons3Tree::TreeV_NodeCheck(ui::Node* Node) { marcarDescendientes(Node, Node->Checked(), kNivelesMarcados); }

void Lib_FrmCons3Tree::Form_Unload(int& Cancel)
{
    (void)Cancel;
    try {
        TreeV->Nodes().Clear();
    } catch (const vb::VbError& e) {
        ui::MsgBox(e.Description, ui::vbCritical, QStringLiteral("Aviso al Operador"));
    }
}

} // namespace lookup
