#include "AppFixture.h"

#include "app/LanzarPrograma.h"
#include "app/Skins.h"

#include "platform/skin/SkinFramework.h"
#include "platform/sys/Folders.h"
#include "platform/ui/App.h"
#include "platform/ui/MiscControls.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

void EscribirIni(const QString& texto)
{
    QFile f(sys::programFolder() + QStringLiteral("/hv700pr.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.toLatin1());
}

class Ventana : public ui::Form {
public:
    Ventana() : Form(QStringLiteral("Ventana"))
    {
        SkinFramework1 = add<skin::SkinFramework>(QStringLiteral("SkinFramework1"));
        barra = add<ui::StatusBar>(QStringLiteral("StatusBar1"));
        for (const char* clave : {"MENSAJE", "SERVER", "USUARIO", "BASEDEDATOS", "CAJA", "VERSION"})
            barra->Panels().Add(-1, QString::fromLatin1(clave));
    }
    skin::SkinFramework* SkinFramework1;
    ui::StatusBar* barra;
};

TEST(Skins, ArchivoDeCadaEstilo)
{
    EXPECT_EQ(app::ArchivoDeEstilo(1).ruta, QStringLiteral("Styles/Vista.cjstyles"));
    EXPECT_EQ(app::ArchivoDeEstilo(2).ruta, QStringLiteral("Styles/WinXP.Luna.cjstyles"));
    EXPECT_EQ(app::ArchivoDeEstilo(3).ruta, QStringLiteral("Styles/WinXP.Royale.cjstyles"));
    EXPECT_EQ(app::ArchivoDeEstilo(4).ruta, QStringLiteral("Styles/iTunes"));
    EXPECT_EQ(app::ArchivoDeEstilo(4).ajustes, QStringLiteral("Normalitunes.ini"));
    for (int otro : {0, 5, 7, -1}) {
        EXPECT_EQ(app::ArchivoDeEstilo(otro).ruta, QStringLiteral("Styles/Office2007.cjstyles"));
        EXPECT_TRUE(app::ArchivoDeEstilo(otro).ajustes.isEmpty());
    }
}

class ConIni : public ::testing::Test {
protected:
    void TearDown() override { QFile::remove(sys::programFolder() + QStringLiteral("/hv700pr.ini")); }
    sys::FakeServices maquina;
    sys::ScopedServices usar{maquina};
};

TEST_F(ConIni, EstiloDelUsuario)
{
    QFile::remove(sys::programFolder() + QStringLiteral("/hv700pr.ini"));
    EXPECT_EQ(app::EstiloDelUsuario(), 1);
    const struct {
        const char* valor;
        int estilo;
    } casos[] = {{"0", 0}, {"7", 7}, {"azul", 0}, {"2.6", 3}, {"2.5", 2}, {"3.5", 4}, {"4", 4}};
    for (const auto& c : casos) {
        EscribirIni(QStringLiteral("[OPERADORStyles]\r\nStyles=%1\r\n").arg(QString::fromLatin1(c.valor)));
        EXPECT_EQ(app::EstiloDelUsuario(), c.estilo) << c.valor;
    }
    EscribirIni(QStringLiteral("[OTROStyles]\r\nStyles=3\r\n"));
    EXPECT_EQ(app::EstiloDelUsuario(), 1);
}

TEST_F(ConIni, AplicarSkinCargaElEstiloEnElComponente)
{
    QDir().mkpath(sys::programFolder() + QStringLiteral("/Styles"));
    QFile qss(sys::programFolder() + QStringLiteral("/Styles/WinXP.Luna.qss"));
    ASSERT_TRUE(qss.open(QIODevice::WriteOnly));
    qss.write("QWidget { background: #d8e4f8; }");
    qss.close();
    EscribirIni(QStringLiteral("[OPERADORStyles]\r\nStyles=2\r\n"));
    Ventana v;
    app::AplicarSkin(&v);
    EXPECT_TRUE(v.SkinFramework1->loadedFile().endsWith(QLatin1String("WinXP.Luna.qss")));
    EXPECT_TRUE(v.SkinFramework1->styleSheet().contains(QLatin1String("#d8e4f8")));
    EXPECT_EQ(v.SkinFramework1->ApplyOptions() & skin::kApplyToApplication, skin::kApplyToApplication);
    // A style that is not there leaves the window as it is.
    EscribirIni(QStringLiteral("[OPERADORStyles]\r\nStyles=4\r\n"));
    Ventana otra;
    app::AplicarSkin(&otra);
    EXPECT_TRUE(otra.SkinFramework1->loadedFile().isEmpty());
    // A window of a lower layer without the component gets the style itself.
    EscribirIni(QStringLiteral("[OPERADORStyles]\r\nStyles=2\r\n"));
    ui::Form llana;
    app::AplicarSkinAVentana(&llana);
    EXPECT_TRUE(llana.styleSheet().contains(QLatin1String("#d8e4f8")));
    qApp->setStyleSheet(QString());
    QFile::remove(qss.fileName());

    ui::Form sinComponente;
    try {
        app::AplicarSkin(&sinComponente);
        FAIL() << "a window without a skin component";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 730);
    }
}

// Every style an operator can choose finds a style sheet of the ones we ship, each its own.
TEST_F(ConIni, CadaEstiloTieneSuHojaEntreLasQueSeEntregan)
{
    const QString estilos = sys::programFolder() + QStringLiteral("/Styles");
    QDir(estilos).removeRecursively();
    QDir().mkpath(estilos);
    const QDir origen(QStringLiteral(REPORTES_SOURCE_DIR "/resources/styles"));
    for (const QString& nombre : origen.entryList({QStringLiteral("*.qss")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(origen.filePath(nombre), estilos + u'/' + nombre));
    QStringList hojas;
    for (int estilo : {1, 2, 3, 4, 0}) {
        EscribirIni(QStringLiteral("[OPERADORStyles]\r\nStyles=%1\r\n").arg(estilo));
        Ventana v;
        app::AplicarSkin(&v);
        EXPECT_FALSE(v.SkinFramework1->loadedFile().isEmpty()) << estilo;
        EXPECT_TRUE(v.styleSheet().contains(QLatin1String("QPushButton"))) << estilo;
        EXPECT_FALSE(hojas.contains(v.SkinFramework1->styleSheet())) << estilo;
        hojas << v.SkinFramework1->styleSheet();
    }
    EXPECT_EQ(hojas.size(), 5);
    qApp->setStyleSheet(QString());
    QDir(estilos).removeRecursively();
}

TEST(Skins, PrepararFormularioPoneElIcono)
{
    ui::Form f;
    EXPECT_TRUE(f.Icon().isNull() || f.Icon().cacheKey() != app::IconoPrograma().cacheKey());
    app::PrepararFormulario(&f);
    EXPECT_FALSE(f.Icon().isNull());
    EXPECT_FALSE(app::IconoPrograma().pixmap(32).isNull());
}

class Barra : public apptest::ConBase {
protected:
    void SetUp() override
    {
        ConBase::SetUp();
        app::gCajaActual.clear();
        ui::App.setVersion(2, 1, 5);
    }
    void TearDown() override
    {
        app::gCajaActual.clear();
        ui::App.setVersion(1, 0, 0);
        ConBase::TearDown();
    }
};

TEST_F(Barra, CargarBarraEstado)
{
    Ventana v;
    app::CargarBarraEstado(v.barra, QStringLiteral("Listo"));
    EXPECT_EQ(v.barra->Panels(QStringLiteral("MENSAJE"))->Text(), QStringLiteral("Listo"));
    EXPECT_EQ(v.barra->Panels(QStringLiteral("SERVER"))->Text(), QStringLiteral("Srv: sqlite:"));
    EXPECT_EQ(v.barra->Panels(QStringLiteral("USUARIO"))->Text(), QStringLiteral("Uid: sa"));
    EXPECT_EQ(v.barra->Panels(QStringLiteral("BASEDEDATOS"))->Text(), QStringLiteral("Db: ") + base.name);
    EXPECT_EQ(v.barra->Panels(QStringLiteral("CAJA"))->Text(), QStringLiteral("1 CAJA 1"));
    EXPECT_EQ(v.barra->Panels(QStringLiteral("VERSION"))->Text(), QStringLiteral("V.2.1.5"));
    EXPECT_EQ(Filas(QStringLiteral("SELECT IDCAJAS, DESCRIPCION FROM TA_CAJAS")),
              (QList<QVariantList>{{QStringLiteral("   1"), QStringLiteral("CAJA 1")}}));

    // A second call only changes the message.
    v.barra->Panels(QStringLiteral("CAJA"))->Text(QStringLiteral("tocado"));
    app::CargarBarraEstado(v.barra, QStringLiteral("Imprimiendo"));
    EXPECT_EQ(v.barra->Panels(QStringLiteral("MENSAJE"))->Text(), QStringLiteral("Imprimiendo"));
    EXPECT_EQ(v.barra->Panels(QStringLiteral("CAJA"))->Text(), QStringLiteral("tocado"));

    // Another window finds the register and adds none.
    Ventana otra;
    app::CargarBarraEstado(otra.barra, QStringLiteral("x"));
    EXPECT_EQ(otra.barra->Panels(QStringLiteral("CAJA"))->Text(), QStringLiteral("1 CAJA 1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TA_CAJAS")).toInt(), 1);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Barra, PanelFaltanteNoDetieneLoDemas)
{
    ui::Form f;
    auto* barra = f.add<ui::StatusBar>(QStringLiteral("StatusBar1"));
    barra->Panels().Add(-1, QStringLiteral("CAJA"));
    app::CargarBarraEstado(barra, QStringLiteral("x"));
    EXPECT_EQ(barra->Panels(QStringLiteral("CAJA"))->Text(), QStringLiteral("1 CAJA 1"));
}

class Lanzador : public apptest::ConBase {};

TEST_F(Lanzador, IniciaElProgramaConElIngresoActual)
{
    const QString programa = sys::programFolder() + QStringLiteral("/V_TA_TABLAS");
    QFile f(programa);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    qint64 pid = 0;
    app::LanzarPrograma(QStringLiteral("SHELL:v_ta_tablas"), QString(), pid);
    EXPECT_GT(pid, 0);
    ASSERT_EQ(maquina.processes.size(), 1u);
    const auto& p = maquina.processes.front();
    EXPECT_EQ(p.program, programa);
    EXPECT_TRUE(p.detached);
    const QString linea = QStringLiteral(" ; @server=sqlite:; @dbname=") + base.name
        + QStringLiteral("; @usuario=sa; @Password=Clave#9; @ParametroAdicional=; kbzu@ ;");
    EXPECT_EQ(p.arguments, QStringList{linea});
    EXPECT_EQ(boxes.count(), 0);
    QFile::remove(programa);
}

TEST_F(Lanzador, ProgramaFaltanteAvisa)
{
    qint64 pid = 99;
    boxes.answer(ui::vbOK);
    app::LanzarPrograma(QStringLiteral("SHELL:V_NO_EXISTE"), QStringLiteral("X"), pid);
    EXPECT_EQ(pid, 0);
    EXPECT_TRUE(maquina.processes.empty());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Opcion no Implementada!\rComuniquese con su proveedor de sistemas"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Atención"));
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    // Only a program of the program folder itself.
    boxes.answer(ui::vbOK);
    app::LanzarPrograma(QStringLiteral("SHELL:../../bin/sh"), QString(), pid);
    EXPECT_EQ(pid, 0);
    EXPECT_TRUE(maquina.processes.empty());
}

} // namespace
