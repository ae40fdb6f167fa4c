// The saved account selections of the balance sheet ("Resumen.lst") on the small chart of
// BalancesFixture.h: the popup of a right click on the account list, saving, loading, replacing
// and deleting, the records read back byte for byte (Windows-1252), the placeholder "...", long
// names, a piece at the end of the file, a read-only program folder and a file that cannot be
// written.
#include "BalancesFixture.h"

#include "reports/balances/Rp_Balances.h"

#include "app/FrmEmergente.h"
#include "platform/sys/Folders.h"
#include "platform/ui/App.h"
#include "platform/ui/Menu.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/VbStrings.h"

#include <QSet>

#include <atomic>
#include <thread>

using balances::Rp_Balances;

namespace {

constexpr int kLargo = 30052;

class Resumenes : public balancestest::LibroChicoBase {
protected:
    void SetUp() override
    {
        LibroChicoBase::SetUp();
        app::gPeriodo = QStringLiteral("1");
        ruta = QDir(sys::programFolder()).filePath(QStringLiteral("Resumen.lst"));
        QFile::remove(ruta);
        QFile::remove(QDir(sys::userDataFolder()).filePath(QStringLiteral("Resumen.lst")));
        d = abrir<Rp_Balances>();
        d->optTipo[1]->Value(true);
    }
    void TearDown() override
    {
        d.reset();
        app::gPeriodo.clear();
        LibroChicoBase::TearDown();
    }

    // A right click on the account list; the popup is answered by `elegir` (without it, closed
    // with no choice). Gives the names the three submenus listed, checked to be the same.
    QStringList clicDerecho(const std::function<void(app::FrmEmergente&)>& elegir = {})
    {
        QStringList vistos;
        bool abierto = false;
        ui::PopupMenuHook anterior = ui::setPopupMenuHook([&](ui::Menu& menu) {
            app::FrmEmergente* e = app::Emergente();
            EXPECT_EQ(&menu, e->MNU_EmergenteII);
            abierto = true;
            auto nombres = [](ui::ControlArray<ui::Menu>& lista) {
                QStringList n;
                for (int i = lista.LBound(); i <= lista.UBound(); ++i)
                    if (lista.Exists(i)) {
                        EXPECT_EQ(lista[i]->Caption(), lista[i]->Caption() == "..." ? QString("...") : lista[i]->Tag());
                        n << lista[i]->Caption();
                    }
                return n;
            };
            vistos = nombres(e->MNU_CargarResumenes);
            EXPECT_EQ(nombres(e->MNU_ResumenesAnteriores), vistos);
            EXPECT_EQ(nombres(e->MNU_BorrarResumen), vistos);
            if (elegir)
                elegir(*e);
        });
        d->List1_MouseDown(ui::vbRightButton, 0, 0, 0);
        ui::setPopupMenuHook(std::move(anterior));
        EXPECT_TRUE(abierto);
        return vistos;
    }
    // The choices of the popup.
    static std::function<void(app::FrmEmergente&)> cargar(int i)
    {
        return [i](app::FrmEmergente& e) { e.MNU_CargarResumenes[i]->press(); };
    }
    static std::function<void(app::FrmEmergente&)> grabar(int i)
    {
        return [i](app::FrmEmergente& e) { e.MNU_ResumenesAnteriores[i]->press(); };
    }
    static std::function<void(app::FrmEmergente&)> borrar(int i)
    {
        return [i](app::FrmEmergente& e) { e.MNU_BorrarResumen[i]->press(); };
    }
    static void nuevo(app::FrmEmergente& e) { e.MNU_ResumeNuevo->press(); }

    // Saves the checks under a new name typed into the input box.
    void guardarComo(const QString& nombre)
    {
        boxes.type(nombre);
        clicDerecho(nuevo);
    }

    void marcar(const QStringList& codigos)
    {
        for (const QString& c : codigos)
            d->List1->Selected(indice(c), true);
    }
    int indice(const QString& codigo) const
    {
        for (int i = 0; i < d->List1->ListCount(); ++i)
            if (vb::Trim(d->List1->List(i).left(15)) == codigo)
                return i;
        ADD_FAILURE() << codigo.toStdString();
        return 0;
    }
    QStringList marcadas() const
    {
        QStringList out;
        for (int i = 0; i < d->List1->ListCount(); ++i)
            if (d->List1->Selected(i))
                out << vb::Trim(d->List1->List(i).left(15));
        return out;
    }

    static QByteArray leer(const QString& archivo)
    {
        QFile f(archivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray contenido() const { return leer(ruta); }

    // A record as the file must hold it.
    static QByteArray registro(const QByteArray& nombre, const QByteArray& cuentas)
    {
        QByteArray r = nombre.leftJustified(50, ' ', true) + cuentas.leftJustified(30000, ' ', true) + "\r\n";
        EXPECT_EQ(r.size(), kLargo);
        return r;
    }

    QString ruta;
    std::unique_ptr<Rp_Balances> d;
};

TEST_F(Resumenes, ElPrimerClicCreaElArchivoVacioYLosMenusMuestranPuntosSuspensivos)
{
    ASSERT_FALSE(QFileInfo::exists(ruta));
    bool abierto = false;
    ui::PopupMenuHook anterior = ui::setPopupMenuHook([&](ui::Menu&) { abierto = true; });
    // The mouse's right button on the list itself.
    uitest::click(d->List1, Qt::RightButton);
    QApplication::processEvents();
    ui::setPopupMenuHook(std::move(anterior));
    EXPECT_TRUE(abierto);
    ASSERT_TRUE(QFileInfo::exists(ruta));
    EXPECT_EQ(QFileInfo(ruta).size(), 0);
    EXPECT_EQ(clicDerecho(), QStringList{"..."});
    app::FrmEmergente* e = app::Emergente();
    EXPECT_EQ(e->MNU_CargarResumen->Caption(), "Cargar Resumen");
    EXPECT_EQ(e->MNU_GuardarResumen->Caption(), "Guardar Resumen Como...");
    EXPECT_EQ(e->MNU_ResumeNuevo->Caption(), "(Nuevo)");
    EXPECT_EQ(e->MNU_EliminarResumen->Caption(), "Eliminar Resumen");
    EXPECT_EQ(e->MNU_Cancelar->Caption(), "Cancelar");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Resumenes, GuardarEscribeElRegistroEnteroYCargarDevuelveLasMarcas)
{
    marcar({"1110101001", "113"});   // a heading: its accounts too
    const QStringList elegidas{"1110101001", "113", "11301", "1130101", "1130101001"};
    ASSERT_EQ(marcadas(), elegidas);
    guardarComo("  Activo corriente ");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().kind, ui::RecordedBox::Input);
    EXPECT_EQ(boxes.last().text, "Ingrese un nombre para el Resumen Seleccinado");
    EXPECT_EQ(boxes.last().title, ui::App.Title());   // an empty title shows the program's
    EXPECT_EQ(boxes.last().defaultText, "");
    EXPECT_EQ(contenido(), registro("Activo corriente", "|1110101001|113|11301|1130101|1130101001|"));
    EXPECT_TRUE(marcadas().isEmpty());

    EXPECT_EQ(clicDerecho(cargar(0)), QStringList{"Activo corriente"});
    EXPECT_EQ(marcadas(), elegidas);
    EXPECT_EQ(d->CuentasSeleccionadas(), "|1110101001|113|11301|1130101|1130101001|");
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(Resumenes, UnTituloGuardadoSinTodasSusCuentasSeCargaTalCual)
{
    marcar({"113"});
    d->List1->Selected(indice("1130101001"), false);
    guardarComo("Parcial");
    EXPECT_TRUE(marcadas().isEmpty());
    clicDerecho(cargar(0));
    EXPECT_EQ(marcadas(), (QStringList{"113", "11301", "1130101"}));
}

TEST_F(Resumenes, ElMismoNombreConOtrasMayusculasReemplazaElRegistro)
{
    marcar({"1110101001"});
    guardarComo("Activo");
    marcar({"2110101001"});
    guardarComo(" ACTIVO ");
    EXPECT_EQ(contenido(), registro("ACTIVO", "|2110101001|"));
    EXPECT_EQ(clicDerecho(), QStringList{"ACTIVO"});

    // Saved again over a name of the list.
    marcar({"3"});
    clicDerecho(grabar(0));
    EXPECT_EQ(contenido(), registro("ACTIVO", "|3|31|311|31101|3110101|3110101001|"));
    EXPECT_TRUE(marcadas().isEmpty());

    // A second name goes after it, in record order in the menus.
    marcar({"4110101001"});
    guardarComo("Ventas");
    EXPECT_EQ(clicDerecho(), (QStringList{"ACTIVO", "Ventas"}));
    EXPECT_EQ(contenido().size(), 2 * kLargo);
    clicDerecho(cargar(1));
    EXPECT_EQ(marcadas(), QStringList{"4110101001"});
}

TEST_F(Resumenes, EliminarPreguntaDejaElRegistroLibreYUnNombreNuevoVaAlFinal)
{
    marcar({"1110101001"});
    guardarComo("Caja");
    marcar({"2110101001"});
    guardarComo("Proveedores");
    const QByteArray antes = contenido();
    marcar({"5"});

    boxes.answer(ui::vbNo);
    clicDerecho(borrar(0));
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().text, "¿Realmente desea eliminar el Resumenseleccionado?");
    EXPECT_EQ(boxes.last().buttons, ui::vbYesNo);
    EXPECT_EQ(boxes.last().icon, ui::vbQuestion);
    EXPECT_EQ(boxes.last().title, "Aviso al Operador!!!");
    EXPECT_EQ(contenido(), antes);
    EXPECT_FALSE(marcadas().isEmpty());

    boxes.answer(ui::vbYes);
    clicDerecho(borrar(0));
    EXPECT_EQ(contenido(), registro("", "") + antes.mid(kLargo));
    EXPECT_TRUE(marcadas().isEmpty());
    EXPECT_EQ(clicDerecho(), QStringList{"Proveedores"});

    // The free record is not used again; the last name deleted leaves only "...".
    guardarComo("Nuevo");
    EXPECT_EQ(contenido().size(), 3 * kLargo);
    EXPECT_EQ(contenido().mid(2 * kLargo), registro("Nuevo", ""));
    boxes.answer(ui::vbYes);
    clicDerecho(borrar(0));
    boxes.answer(ui::vbYes);
    clicDerecho(borrar(0));
    EXPECT_EQ(clicDerecho(), QStringList{"..."});
    EXPECT_EQ(contenido().size(), 3 * kLargo);
}

TEST_F(Resumenes, ElPuntoSuspensivoNoActuaSobreLosRegistrosLibres)
{
    marcar({"1110101001"});
    guardarComo("Caja");
    boxes.answer(ui::vbYes);
    clicDerecho(borrar(0));
    const QByteArray libre = contenido();
    ASSERT_EQ(libre, registro("", ""));
    marcar({"2110101001"});
    ASSERT_EQ(clicDerecho(), QStringList{"..."});
    const int cajas = boxes.count();
    for (const auto& elegir : {cargar(0), grabar(0), borrar(0)}) {
        clicDerecho(elegir);
        EXPECT_EQ(contenido(), libre);
        EXPECT_EQ(marcadas(), QStringList{"2110101001"});
        EXPECT_EQ(boxes.count(), cajas);
    }
    // Nor does an input box answered with blanks, or cancelled.
    boxes.type("   ");
    clicDerecho(nuevo);
    boxes.cancelInput();
    clicDerecho(nuevo);
    EXPECT_EQ(contenido(), libre);
    EXPECT_EQ(marcadas(), QStringList{"2110101001"});
}

TEST_F(Resumenes, UnNombreLargoSeGuardaCortadoYUnaSolaVez)
{
    const QString largo = QString("Cuentas del activo corriente para el directorio") + " de marzo de 2025";
    ASSERT_GT(largo.size(), 50);
    marcar({"1110101001"});
    guardarComo(largo);
    marcar({"113"});
    guardarComo(largo);
    EXPECT_EQ(contenido(), registro(largo.left(50).toUtf8(), "|113|11301|1130101|1130101001|"));
    EXPECT_EQ(clicDerecho(), QStringList{largo.left(50).trimmed()});
    clicDerecho(cargar(0));
    EXPECT_EQ(marcadas(), (QStringList{"113", "11301", "1130101", "1130101001"}));
}

TEST_F(Resumenes, LosNombresSeGuardanEnLaPaginaDeCodigosDeWindows)
{
    marcar({"1110101001"});
    guardarComo("Año contable ñandú €");
    const QByteArray esperado = registro(QByteArray("A\xF1o contable \xF1" "and\xFA \x80"), "|1110101001|");
    EXPECT_EQ(contenido(), esperado);
    EXPECT_EQ(vb::EncodeCp1252(QStringLiteral("Año contable ñandú €")), QByteArray("A\xF1o contable \xF1" "and\xFA \x80"));
    EXPECT_EQ(clicDerecho(), QStringList{"Año contable ñandú €"});
    // Looked up by the same name read back from the file.
    marcar({"5"});
    clicDerecho(grabar(0));
    EXPECT_EQ(contenido().size(), kLargo);
}

TEST_F(Resumenes, UnTrozoAlFinalNoEsUnRegistroYElProximoNombreLoPisa)
{
    marcar({"1110101001"});
    guardarComo("Caja");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(QByteArray(100, 'Z'));
    }
    EXPECT_EQ(clicDerecho(), QStringList{"Caja"});
    marcar({"2110101001"});
    guardarComo("Proveedores");
    EXPECT_EQ(contenido(), registro("Caja", "|1110101001|") + registro("Proveedores", "|2110101001|"));
}

TEST_F(Resumenes, UnaCarpetaDelProgramaDeSoloLecturaUsaLaCarpetaDelUsuario)
{
    // The installation's selections, and a program folder that takes no new file.
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(registro("Previo", "|1110101001|"));
    }
    const QByteArray instalado = contenido();
    maquina.readOnlyFolders << sys::programFolder();
    const QString delUsuario = QDir(sys::userDataFolder()).filePath(QStringLiteral("Resumen.lst"));

    EXPECT_EQ(clicDerecho(cargar(0)), QStringList{"Previo"});
    EXPECT_EQ(marcadas(), QStringList{"1110101001"});
    marcar({"2110101001"});
    guardarComo("Mio");
    EXPECT_EQ(leer(delUsuario), instalado + registro("Mio", "|1110101001|2110101001|"));
    EXPECT_EQ(contenido(), instalado);
    EXPECT_EQ(clicDerecho(), (QStringList{"Previo", "Mio"}));
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(Resumenes, UnArchivoQueNoSePuedeGrabarSeInformaYLaListaConservaSusMarcas)
{
    marcar({"1110101001"});
    guardarComo("Caja");
    const QByteArray antes = contenido();
    // The file's place taken by something that is not a file.
    ASSERT_TRUE(QFile::rename(ruta, ruta + ".guardado"));
    ASSERT_TRUE(QDir().mkpath(ruta));
    marcar({"2110101001"});
    boxes.type("Proveedores");
    boxes.answer(ui::vbOK);
    clicDerecho(nuevo);
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_EQ(boxes.last().title, "Aviso al operador");
    EXPECT_TRUE(boxes.last().text.startsWith("No se pudo usar el archivo de resúmenes " + ruta))
        << boxes.last().text.toStdString();
    EXPECT_EQ(marcadas(), QStringList{"2110101001"});
    ASSERT_TRUE(QDir(ruta).removeRecursively());
    ASSERT_TRUE(QFile::rename(ruta + ".guardado", ruta));
    EXPECT_EQ(contenido(), antes);
}

TEST_F(Resumenes, UnMenuCerradoSinElegirNoHaceNada)
{
    marcar({"1110101001"});
    guardarComo("Caja");
    marcar({"5"});
    const QStringList antes = marcadas();
    clicDerecho();
    clicDerecho([](app::FrmEmergente& e) { e.MNU_Cancelar->press(); });
    EXPECT_EQ(marcadas(), antes);
    EXPECT_EQ(contenido(), registro("Caja", "|1110101001|"));
    // The left button opens nothing.
    d->List1_MouseDown(ui::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(app::Emergente()->PRespuesta, "");
}

// Two stations saving selections into the one file at the same time: each write reads the file
// and puts it back whole, so without taking turns one station's records would be lost.
TEST_F(Resumenes, DosPuestosQueGuardanALaVezConservanLosResumenesDeAmbos)
{
    balances::ArchivoResumenes uno, otro;
    ASSERT_EQ(uno.Ruta(), otro.Ruta());
    uno.Abrir();
    constexpr int kPorPuesto = 60;
    auto guardar = [](balances::ArchivoResumenes& archivo, const QString& puesto, std::atomic<int>& fallas) {
        for (int i = 0; i < kPorPuesto; ++i) {
            balances::RegistroResumen r;
            r.NombreResumen = QStringLiteral("%1 %2").arg(puesto).arg(i);
            r.CuentasResumen = QStringLiteral("|1110101001|");
            r.FinDeLinea = QStringLiteral("\r\n");
            try {
                archivo.Agregar(r);
            } catch (const vb::VbError&) {
                ++fallas;
            }
        }
    };
    std::atomic<int> fallas{0};
    std::thread a([&] { guardar(uno, QStringLiteral("Puesto1"), fallas); });
    std::thread b([&] { guardar(otro, QStringLiteral("Puesto2"), fallas); });
    a.join();
    b.join();
    EXPECT_EQ(fallas.load(), 0);
    ASSERT_EQ(uno.Cantidad(), 2 * kPorPuesto);
    QSet<QString> nombres;
    for (qint64 n = 1; n <= uno.Cantidad(); ++n)
        nombres.insert(vb::Trim(uno.Leer(n).NombreResumen));
    EXPECT_EQ(nombres.size(), 2 * kPorPuesto);
    EXPECT_TRUE(nombres.contains("Puesto1 0") && nombres.contains("Puesto2 59"));
}

} // namespace
