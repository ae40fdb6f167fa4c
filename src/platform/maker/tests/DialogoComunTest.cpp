#include "platform/maker/DialogoComun.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/UiTesting.h"

#include "VentanasTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

using maker::DialogoComun;
using maker::DialogosDePrueba;
using maker::FrmArchivo;
using maker::FrmImpresora;

namespace {

// A scripted set of dialogs whose surprises fail the test.
struct Dialogos : DialogosDePrueba {
    Dialogos()
    {
        setFailureHandler([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    }
};

bool tomaNombre(const QString& filtroQt, const QString& nombre)
{
    const qsizetype abre = filtroQt.lastIndexOf('(');
    const QStringList patrones = filtroQt.mid(abre + 1).chopped(1).split(' ');
    for (const QString& p : patrones)
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(p)).match(nombre).hasMatch())
            return true;
    return false;
}

void crear(const QString& ruta)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST(DialogoComun, VbFiltersBecomeQtFiltersThatIgnoreCase)
{
    EXPECT_EQ(maker::FiltrosQt("Texto|*.txt|Todos|*.*"),
              (QStringList{"Texto (*.[tT][xX][tT])", "Todos (*)"}));
    EXPECT_EQ(maker::FiltrosQt("All Files (*.*)|*.*|HTML Files (*.htm;*.html)|*.htm;*.html"),
              (QStringList{"All Files (*)", "HTML Files (*.[hH][tT][mM] *.[hH][tT][mM][lL])"}));
    EXPECT_EQ(maker::FiltrosQt(""), QStringList{});
    EXPECT_EQ(maker::FiltrosQt("sin patrones"), QStringList{});

    const QStringList imagenes = maker::FiltrosQt("Archivos de Imagenes|*.Bmp;*.Wmf;*.Jpg;*.Gif;*.ico");
    ASSERT_EQ(imagenes.size(), 1);
    EXPECT_TRUE(tomaNombre(imagenes[0], "logo.JPG"));
    EXPECT_TRUE(tomaNombre(imagenes[0], "logo.ico"));
    EXPECT_FALSE(tomaNombre(imagenes[0], "logo.png"));
    const QStringList access = maker::FiltrosQt("Base de Datos de Microsoft Access |*.MDB");
    ASSERT_EQ(access.size(), 1);
    EXPECT_TRUE(access[0].startsWith("Base de Datos de Microsoft Access ("));
    EXPECT_TRUE(tomaNombre(access[0], "conta.mdb"));
}

TEST(DialogoComun, OpenPassesItsSettingsAndGivesTheChosenFile)
{
    Dialogos dialogos;
    dialogos.elegir("/datos/img/Logo Empresa.jpg", 2);
    DialogoComun cd;
    cd.Filtro("Archivos de Imagenes|*.Bmp;*.Jpg|Todos|*.*");
    cd.Titulo("Buscar Archivos");
    cd.AjusteNumerico(1);
    cd.AjusteLogico(true);
    cd.CarpetaInicial("/datos/img");
    EXPECT_TRUE(cd.MostrarAbrir());
    EXPECT_FALSE(cd.Cancelado());
    EXPECT_EQ(cd.NombreArchivo(), "/datos/img/Logo Empresa.jpg");
    EXPECT_EQ(cd.TituloArchivo(), "Logo Empresa.jpg");
    EXPECT_EQ(cd.IndiceFiltro(), 2);
    ASSERT_EQ(dialogos.pedidosArchivo().size(), 1u);
    const maker::PedidoArchivo& p = dialogos.pedidosArchivo()[0];
    EXPECT_FALSE(p.guardar);
    EXPECT_EQ(p.titulo, "Buscar Archivos");
    EXPECT_EQ(p.filtro, "Archivos de Imagenes|*.Bmp;*.Jpg|Todos|*.*");
    EXPECT_EQ(p.indiceFiltro, 1);
    EXPECT_EQ(p.carpetaInicial, "/datos/img");
    EXPECT_TRUE(p.debeExistir);
}

TEST(DialogoComun, CancelledFileDialogLeavesNoName)
{
    Dialogos dialogos;
    dialogos.elegir("/tmp/a.txt").cancelarArchivo().cancelarArchivo();
    DialogoComun cd;
    cd.MostrarGuardar();
    EXPECT_TRUE(dialogos.pedidosArchivo()[0].guardar);
    EXPECT_EQ(cd.NombreArchivo(), "/tmp/a.txt");
    // The name proposed (or left from before) is not taken for a choice.
    EXPECT_FALSE(cd.MostrarGuardar());
    EXPECT_EQ(dialogos.pedidosArchivo()[1].nombreArchivo, "/tmp/a.txt");
    EXPECT_TRUE(cd.Cancelado());
    EXPECT_EQ(cd.NombreArchivo(), "");
    EXPECT_EQ(cd.TituloArchivo(), "");

    cd.ErrorAlCancelar(true);
    try {
        cd.MostrarAbrir();
        ADD_FAILURE() << "no error on cancel";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, DialogoComun::kErrorCancelado);
    }
    EXPECT_TRUE(cd.Cancelado());
}

TEST(DialogoComun, PrinterDialogGivesPrinterCopiesAndPages)
{
    auto anterior = maker::EstablecerProveedorImpresoras([] {
        return maker::ListaImpresoras{{"HP LaserJet", "Epson FX"}, "Epson FX"};
    });
    Dialogos dialogos;
    dialogos.imprimir("HP LaserJet", 3, 2, 5).cancelarImpresora();
    DialogoComun cd;
    EXPECT_EQ(cd.Copias(), 1);
    EXPECT_EQ(cd.DesdePagina(), 0);
    EXPECT_EQ(cd.HastaPagina(), 0);
    EXPECT_TRUE(cd.MostrarImpresora());
    EXPECT_FALSE(cd.Cancelado());
    EXPECT_EQ(cd.Impresora(), "HP LaserJet");
    EXPECT_EQ(cd.Copias(), 3);
    EXPECT_EQ(cd.DesdePagina(), 2);
    EXPECT_EQ(cd.HastaPagina(), 5);
    EXPECT_EQ(dialogos.pedidosImpresora()[0].impresoras, (QStringList{"HP LaserJet", "Epson FX"}));
    EXPECT_EQ(dialogos.pedidosImpresora()[0].predeterminada, "Epson FX");

    cd.ErrorAlCancelar(true);
    try {
        cd.MostrarImpresora();
        ADD_FAILURE() << "no error on cancel";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 32755);
    }
    EXPECT_TRUE(cd.Cancelado());
    // A cancelled dialog keeps the settings of the last one accepted.
    EXPECT_EQ(cd.Copias(), 3);
    EXPECT_EQ(cd.DesdePagina(), 2);
    maker::EstablecerProveedorImpresoras(std::move(anterior));
}

TEST(DialogoComun, UnscriptedDialogIsCancelledAndReported)
{
    DialogosDePrueba dialogos;
    QStringList vistos;
    dialogos.setFailureHandler([&](const QString& m) { vistos << m; });
    DialogoComun cd;
    EXPECT_FALSE(cd.MostrarAbrir());
    EXPECT_TRUE(cd.Cancelado());
    EXPECT_EQ(vistos.size(), 1);
}

TEST(DialogoComun, FileWindowOpensInTheFolderAndTakesTheChosenFile)
{
    QTemporaryDir carpeta;
    crear(carpeta.filePath("CONTA.MDB"));
    crear(carpeta.filePath("otro.txt"));
    uitest::Modals modals;
    modals.expect<FrmArchivo>([&](FrmArchivo& f) {
        EXPECT_EQ(f.Caption(), "Buscar Base de Datos");
        EXPECT_EQ(QDir(f.Dialogo()->directory()).canonicalPath(), QDir(carpeta.path()).canonicalPath());
        EXPECT_EQ(f.Dialogo()->nameFilters(), f.Filtros());
        EXPECT_EQ(f.Dialogo()->selectedNameFilter(), "Base de Datos de Microsoft Access");
        f.Elegir(carpeta.filePath("CONTA.MDB"));
    });
    modals.expect<FrmArchivo>([&](FrmArchivo& f) {
        EXPECT_EQ(f.Dialogo()->selectedNameFilter(), "Todos");
        f.Elegir(carpeta.filePath("otro.txt"));
    });
    DialogoComun cd;
    cd.Titulo("Buscar Base de Datos");
    cd.Filtro("Base de Datos de Microsoft Access |*.MDB|Todos|*.*");
    cd.CarpetaInicial(carpeta.path());
    EXPECT_TRUE(cd.MostrarAbrir());
    EXPECT_EQ(QFileInfo(cd.NombreArchivo()).canonicalFilePath(), QFileInfo(carpeta.filePath("CONTA.MDB")).canonicalFilePath());
    EXPECT_EQ(cd.TituloArchivo(), "CONTA.MDB");
    EXPECT_EQ(cd.IndiceFiltro(), 1);
    cd.IndiceFiltro(2);
    EXPECT_TRUE(cd.MostrarAbrir());
    EXPECT_EQ(cd.TituloArchivo(), "otro.txt");
    EXPECT_EQ(cd.IndiceFiltro(), 2);
}

// The save window is one window: Qt's dialog inside it takes no window of its own, its name box
// has the keyboard with the proposed name but its extension selected, and what the operator types
// replaces that name.
TEST(DialogoComun, SaveWindowIsOneWindowWithTheKeyboardInItsNameBox)
{
    QTemporaryDir carpeta;
    uitest::Modals modals;
    modals.expect<FrmArchivo>([&](FrmArchivo& f) {
        int ventanas = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            ventanas += w->isVisible() && w->windowTitle() == "Guardar como PDF";
        EXPECT_EQ(ventanas, 1);
        EXPECT_FALSE(f.Dialogo()->isWindow());
        EXPECT_EQ(f.Dialogo()->window(), &f);
        ASSERT_NE(f.CajaNombre(), nullptr);
        (void)QTest::qWaitForWindowActive(&f, 1000);
        EXPECT_EQ(QApplication::focusWidget(), f.CajaNombre());
        EXPECT_EQ(f.CajaNombre()->text(), "Balance 31-12-2025.pdf");
        EXPECT_EQ(f.CajaNombre()->selectedText(), "Balance 31-12-2025");
        QTest::keyClicks(QApplication::focusWidget(), "Mayor");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    DialogoComun cd;
    cd.Titulo("Guardar como PDF");
    cd.Filtro("PDF|*.pdf");
    cd.CarpetaInicial(carpeta.path());
    cd.NombreArchivo(carpeta.filePath("Balance 31-12-2025.pdf"));
    ASSERT_TRUE(cd.MostrarGuardar());
    EXPECT_EQ(QFileInfo(cd.NombreArchivo()).fileName(), "Mayor.pdf");
    EXPECT_EQ(QFileInfo(cd.NombreArchivo()).absoluteDir().canonicalPath(), QDir(carpeta.path()).canonicalPath());
}

TEST(DialogoComun, FileWindowCancelledSetsTheFlag)
{
    uitest::Modals modals;
    modals.expect<FrmArchivo>([](FrmArchivo& f) { f.Cancelar(); });
    modals.expect<FrmArchivo>([](FrmArchivo& f) { f.close(); });
    DialogoComun cd;
    cd.NombreArchivo("propuesto.txt");
    EXPECT_FALSE(cd.MostrarGuardar());
    EXPECT_TRUE(cd.Cancelado());
    EXPECT_EQ(cd.NombreArchivo(), "");
    EXPECT_FALSE(cd.MostrarAbrir());
    EXPECT_TRUE(cd.Cancelado());
}

TEST(DialogoComun, PrinterWindowOffersThePrintersAndARange)
{
    auto anterior = maker::EstablecerProveedorImpresoras([] {
        return maker::ListaImpresoras{{"HP LaserJet", "Epson FX"}, "Epson FX"};
    });
    uitest::Modals modals;
    modals.expect<FrmImpresora>([](FrmImpresora& f) {
        EXPECT_EQ(f.cmbImpresora->currentText(), "Epson FX");
        EXPECT_TRUE(f.optTodas->Value());
        EXPECT_FALSE(f.spnDesde->isEnabled());
        makertest::capturar(f, "dialogo-impresora.png");
        f.cmbImpresora->setCurrentIndex(0);
        f.optPaginas->Value(true);
        EXPECT_TRUE(f.spnDesde->isEnabled());
        f.spnDesde->setValue(7);
        f.spnHasta->setValue(3); // given the wrong way round
        f.spnCopias->setValue(2);
        f.bcAceptar->Value(true);
    });
    modals.expect<FrmImpresora>([](FrmImpresora& f) {
        // The next dialog starts from the last settings.
        EXPECT_EQ(f.cmbImpresora->currentText(), "HP LaserJet");
        EXPECT_TRUE(f.optPaginas->Value());
        EXPECT_EQ(f.spnDesde->value(), 3);
        EXPECT_EQ(f.spnCopias->value(), 2);
        f.spnCopias->setValue(9);
        f.bcCancelar->Value(true);
    });
    DialogoComun cd;
    EXPECT_TRUE(cd.MostrarImpresora());
    EXPECT_EQ(cd.Impresora(), "HP LaserJet");
    EXPECT_EQ(cd.Copias(), 2);
    EXPECT_EQ(cd.DesdePagina(), 3);
    EXPECT_EQ(cd.HastaPagina(), 7);
    EXPECT_FALSE(cd.MostrarImpresora());
    EXPECT_TRUE(cd.Cancelado());
    EXPECT_EQ(cd.Copias(), 2);
    maker::EstablecerProveedorImpresoras(std::move(anterior));
}

TEST(DialogoComun, PrinterWindowWithoutKnownPrintersUsesTheDefaultOne)
{
    uitest::Modals modals;
    modals.expect<FrmImpresora>([](FrmImpresora& f) {
        EXPECT_EQ(f.cmbImpresora->count(), 1);
        f.bcAceptar->Value(true);
    });
    DialogoComun cd;
    cd.Impresora("Vieja");
    EXPECT_TRUE(cd.MostrarImpresora());
    EXPECT_EQ(cd.Impresora(), "");
    EXPECT_EQ(cd.DesdePagina(), 0);
    EXPECT_EQ(cd.HastaPagina(), 0);
}
