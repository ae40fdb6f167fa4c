#include "lookup/Lib_ClsCons3.h"

#include "app/Configuracion.h"
#include "app/Globals.h"
#include "app/Utilidades.h"
#include "data/DB_Dll.h"
#include "lookup/Lib_FrmCons3.h"
#include "lookup/Lib_FrmCons3Tree.h"
#include "lookup/MascaraConsulta.h"
#include "lookup/SentenciasConsulta.h"
#include "platform/ado/Recordset.h"
#include "platform/sys/FileLookup.h"
#include "platform/ui/App.h"
#include "platform/ui/Globals.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbFiles.h"
#include "platform/vb/VbStrings.h"

#include <QFileInfo>

#include <memory>

namespace lookup {

namespace {

constexpr Qt::CaseSensitivity CI = Qt::CaseInsensitive;

// A failing step is passed over and the next one runs; the driver reports nothing itself.
template <class F>
void paso(F&& f)
{
    try {
        f();
    } catch (const vb::VbError&) {
    }
}

QVariant nivelDeStock(const QString& clave)
{
    const QString valor = app::Cfg(clave);
    if (valor.isEmpty())
        return QVariant(0);
    return valor;
}

// The options of CheckOpciones and MenuOpciones: the list itself, or the list in its first element.
QVariantList opciones(const QVariantList& Opc)
{
    if (!Opc.isEmpty()) {
        const QVariant& primero = Opc.first();
        if (primero.typeId() == QMetaType::QVariantList || primero.typeId() == QMetaType::QStringList)
            return primero.toList();
    }
    return Opc;
}

void descartarVentanaLista()
{
    if (gLib_FrmCons3().exists()) {
        Lib_FrmCons3* w = gLib_FrmCons3().get();
        paso([&] {
            w->Valores.reset();
            w->Cantidades.reset();
        });
        paso([&] {
            if (w->Loaded())
                w->Unload();
        });
    }
    gLib_FrmCons3().reset();
}

// Steps 2 and 3 of the option lists: the window loaded with no statement, one column titled.
Lib_FrmCons3* prepararVentanaOpciones(const QString& Titulo, bool casillas)
{
    Lib_FrmCons3* w = gLib_FrmCons3().get();
    paso([&] { w->Load(); });
    paso([&] { w->Caption(Titulo); });
    paso([&] { w->CmdNueva->Visible(false); });
    paso([&] {
        w->OrdenarPorLwv = true;
        w->Sql.clear();
        w->gConnString.clear();
        w->CampoDevuelto = Titulo;
        w->CheckBoxes = casillas;
        w->ListView1->Checkboxes(casillas);
    });
    paso([&] { w->CmbSearch[0]->Width(w->ListView1->Width()); });
    paso([&] {
        w->ListView1->ColumnHeaders().Clear();
        w->ListView1->ColumnHeaders().Add(-1, {}, Titulo, w->ListView1->Width());
    });
    return w;
}

void mostrarVentanaOpciones(Lib_FrmCons3* w, qsizetype largo)
{
    paso([&] {
        const double ancho = 120.0 * double(largo);
        w->Width(ancho < ui::Screen.Width() ? ancho : ui::Screen.Width());
    });
    paso([&] { w->Refresh(); });
    paso([&] { w->Show(ui::vbModal); });
}

} // namespace

Lib_ClsCons3& gConsulta()
{
    static std::unique_ptr<Lib_ClsCons3> instancia;
    if (!instancia) {
        instancia = std::make_unique<Lib_ClsCons3>();
        instancia->gConnString = app::gConsultaSettings.gConnString;
        instancia->gUsarMascarasConsultas = app::gConsultaSettings.gUsarMascarasConsultas;
        instancia->gRutaMascaraConsultas = app::gConsultaSettings.gRutaMascaraConsultas;
    }
    return *instancia;
}

Lib_ClsCons3::Lib_ClsCons3()
{
    CmpsDevueltos = NuevaColeccion();
    Valores = NuevaColeccion();
    paso([this] { MuestraStock = app::Cfg(QStringLiteral("MostrarStockenConsultas")); });
    paso([this] { StkNivel1 = nivelDeStock(QStringLiteral("Stk_Nivel1")); });
    paso([this] { StkNivel2 = nivelDeStock(QStringLiteral("Stk_Nivel2")); });
    paso([this] { StkNivel3 = nivelDeStock(QStringLiteral("Stk_Nivel3")); });
    paso([this] { StkNivel4 = nivelDeStock(QStringLiteral("Stk_Nivel4")); });
    paso([this] { mUsaConsultaLike = app::Cfg(QStringLiteral("UsaConsultaLike")).compare(QStringLiteral("SI"), CI) == 0; });
}

Lib_ClsCons3::~Lib_ClsCons3()
{
    CmpsDevueltos.reset();
    Valores.reset();
}

QString Lib_ClsCons3::ArmarSentencia(const QString& Sql, QString& CampoBusqueda, QString& Where,
                                     const QString& SentenciaOpcional, bool* sinCampo)
{
    if (sinCampo)
        *sinCampo = false;
    paso([&] { Where = EnvolverCondicion(Where); });
    int n = 1000;
    paso([&] { n = LimiteFilas(app::Cfg(QStringLiteral("TopConsArt"))); });

    if (EsSentenciaTerminada(Sql))
        return SentenciaTerminada(Sql, Where);

    if (gUsarMascarasConsultas) {
        const QString ruta = sys::resolvePath(gRutaMascaraConsultas);
        if (ruta.isEmpty() || !QFileInfo(ruta).isFile())
            return Sql;
        if (const auto m = BuscarMascara(ruta, Sql)) {
            const SentenciaMascara s = SentenciaDesdeMascara(*m, n, CampoBusqueda, Where);
            if (s.faltaCampoBusqueda && sinCampo)
                *sinCampo = true;
            return s.sentencia;
        }
    }

    if (!SentenciaOpcional.isEmpty())
        return SentenciaOpcional;
    QStringList campos;
    if (!TieneColumnasFijas(Sql)) {
        // The table's own columns, read from a single row.
        ado::Recordset rs;
        paso([&] { data::gDB().AbrirRecordset(QStringLiteral("select top 1 * from ") + Sql, rs, nullptr, 0, 1, -1, true); });
        paso([&] {
            if (rs.State() == ado::adStateClosed)
                return;
            ado::Fields& f = rs.Fields();
            for (long i = 0; i < f.Count(); ++i)
                campos << f.Item(i).Name();
        });
        paso([&] { data::gDB().CierraRecordset(rs); });
    }
    const ColumnasIncorporadas columnas = ElegirColumnasIncorporadas(Sql, campos, CampoBusqueda);
    CampoBusqueda = columnas.campoBusqueda;
    return SentenciaIncorporada(Sql, columnas, n, Where);
}

void Lib_ClsCons3::ConsultaSearch(const QString& Sql, Coleccion* CmpsDevueltos, QString* Clave, QString* CampoBusqueda,
                                  QString* Where, QString* SentenciaOpcional, bool* TreeView, QString* ValoresDefault)
{
    QString campo = CampoBusqueda ? *CampoBusqueda : QString();
    QString where = Where ? *Where : QString();
    const QString opcional = SentenciaOpcional ? *SentenciaOpcional : QString();
    const QString clave = Clave ? *Clave : QString();
    const QString porDefecto = ValoresDefault ? *ValoresDefault : QString();
    const bool arbol = TreeView && *TreeView;
    // VB hands a property passed by reference over as a copy: the caller's collection as it is now.
    const Coleccion delLlamador = CmpsDevueltos ? *CmpsDevueltos : Coleccion();

    bool sinCampo = false;
    QString sentencia;
    paso([&] { sentencia = ArmarSentencia(Sql, campo, where, opcional, &sinCampo); });
    if (CampoBusqueda)
        *CampoBusqueda = campo;
    if (Where)
        *Where = where;
    if (sinCampo) {
        paso([] {
            ui::MsgBox(QStringLiteral("Debe configurar la consulta para esta tabla"), ui::vbInformation | ui::vbOKOnly,
                       QStringLiteral("Aviso al operador"));
        });
        return;
    }

    if (arbol) {
        Lib_FrmCons3Tree* t = gLib_FrmCons3Tree().get();
        paso([&] {
            t->Sql = sentencia;
            t->CampoDevuelto = CampoDevuelto;
            t->CheckBoxes = Checks;
        });
        paso([&] { Valores.reset(); });
        paso([&] { t->Show(ui::vbModal); });
        paso([&] {
            ValorDevuelto = t->ValorDevuelto;
            Valores = t->Valores;
            Checks = false;
        });
    } else {
        Lib_FrmCons3* w = gLib_FrmCons3().get();
        paso([&] {
            w->StkNivel1 = StkNivel1;
            w->StkNivel2 = StkNivel2;
            w->StkNivel3 = StkNivel3;
            w->StkNivel4 = StkNivel4;
            w->MuestraStock = MuestraStock;
            w->CfgUsaConsultaLIKE = mUsaConsultaLike;
            w->OrdenarPorLwv = !TieneOrden(sentencia);
            w->FiltroInicial = clave;
            w->CampoBusqueda = campo;
            if (gConnString.isEmpty())
                gConnString = data::gDB().gConnString;
            w->Sql = sentencia;
            // The window has no use for the connection string, and it carries the password.
            w->gConnString.clear();
            w->CampoDevuelto = CampoDevuelto;
            w->CheckBoxes = Checks;
            w->UsaCantidades = UsaCantidades;
            w->ValoresDefault = porDefecto;
        });
        paso([&] {
            Valores.reset();
            Cantidades.reset();
            w->CmpsDevueltos = delLlamador;
            w->Valores.reset();
            w->Cantidades.reset();
        });
        // Rows that ValoresDefault checked keep their marks; otherwise a look-up starts unchecked.
        paso([&] {
            if (!Checks || !porDefecto.isEmpty())
                return;
            w->Load();
            for (ui::ListItem* item : w->ListView1->ListItems())
                item->Checked(false);
        });
        paso([&] { w->Show(ui::vbModal); });
        paso([&] {
            Checks = false;
            Valores = w->Valores;
            Cantidades = w->Cantidades;
            ValorDevuelto = w->ValorDevuelto;
            w->CampoDevuelto.clear();
        });
    }

    paso([&] { CampoDevuelto.clear(); });
    paso([&] {
        if (!CmpsDevueltos)
            return;
        if (delLlamador)
            delLlamador->clear();
        // The driver's own collection passed in keeps the values just returned.
        if (CmpsDevueltos != &Valores)
            CmpsDevueltos->reset();
    });
    paso([&] { descartarVentanaLista(); });
    paso([&] { gLib_FrmCons3Tree().reset(); });
}

QString Lib_ClsCons3::CheckOpciones(const QString& Titulo, const Coleccion& CmpsDevueltos, const QVariantList& Opc)
{
    (void)CmpsDevueltos;
    const QVariantList lista = opciones(Opc);
    // Without options there is nothing to tick.
    if (lista.isEmpty())
        return {};
    Lib_FrmCons3* w = prepararVentanaOpciones(Titulo, true);
    qsizetype largo = Titulo.size();
    for (const QVariant& o : lista) {
        paso([&] {
            const QString opcion = o.toString();
            ui::ListItem* item = w->ListView1->ListItems().Add(-1, {}, opcion.mid(1));
            item->Checked(opcion.left(1) == QLatin1String("1"));
            largo = std::max(largo, opcion.size());
        });
    }
    mostrarVentanaOpciones(w, largo);
    paso([&] { Valores = w->Valores; });
    descartarVentanaLista();
    return {};
}

QString Lib_ClsCons3::MenuOpciones(const QString& Titulo, const QVariantList& Opc)
{
    const QVariantList lista = opciones(Opc);
    if (lista.isEmpty())
        return {};
    Lib_FrmCons3* w = prepararVentanaOpciones(Titulo, false);
    qsizetype largo = Titulo.size();
    for (const QVariant& o : lista) {
        paso([&] {
            const QString opcion = o.toString();
            w->ListView1->ListItems().Add(-1, {}, opcion);
            largo = std::max(largo, opcion.size());
        });
    }
    mostrarVentanaOpciones(w, largo);
    QString elegido;
    paso([&] { elegido = w->ValorDevuelto.toString(); });
    descartarVentanaLista();
    return elegido;
}

QString Lib_ClsCons3::ConsultaDesdeArchivo(const QString& Titulo, const QString& QueArchivo, const QString& Separador)
{
    (void)Separador;
    if (!app::ExisteArchivo(QueArchivo)) {
        paso([&] {
            ui::MsgBox(QStringLiteral("No existe el archivo ") + QueArchivo + QStringLiteral(" que desea consultar consulta "),
                       ui::vbOKOnly, ui::App.Title());
        });
        return {};
    }
    Lib_FrmCons3* w = prepararVentanaOpciones(Titulo, false);
    qsizetype largo = Titulo.size();
    paso([&] {
        vb::TextInputFile archivo(sys::resolvePath(QueArchivo));
        while (!archivo.Eof()) {
            const QString linea = archivo.LineInput();
            w->ListView1->ListItems().Add(-1, {}, linea);
            largo = std::max(largo, linea.size());
        }
    });
    mostrarVentanaOpciones(w, largo);
    QString elegido;
    paso([&] { elegido = w->ValorDevuelto.toString(); });
    descartarVentanaLista();
    return elegido;
}

} // namespace lookup
