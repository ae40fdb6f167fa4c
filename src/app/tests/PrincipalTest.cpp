#include "AppFixture.h"

#include "app/AbrirReporte.h"
#include "app/FrmRpMenu.h"
#include "app/Principal.h"

#include "data/frmAcceso.h"

#include "platform/report/DLL_Print.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/SavedReport.h"
#include "platform/ado/Connection.h"
#include "platform/sys/Folders.h"
#include "platform/vb/IniFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

class Arranque : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::ReiniciarGlobales();
        apptest::CerrarBase();
        base = testdb::makeTestDatabase(QStringLiteral(
            "INSERT INTO TA_USUARIOS (NOMBRE, Administrador) VALUES ('ADMIN', 1);"
            "INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('PERIODO', '2'), ('SS_CONFIDENCIALIDAD', 'SI');"));
        app::QuitarRegistroReporte();
    }
    void TearDown() override
    {
        app::QuitarRegistroReporte();
        if (app::MenuReportes().exists())
            app::MenuReportes()->Unload();
        app::MenuReportes().reset();
        apptest::CerrarBase();
        apptest::ReiniciarGlobales();
        data::hooks() = data::DataHooks();
        ui::setUnhandledErrorReporter({});
        report::setDataSourceFactory({});
        report::setReportLog({});
        report::setEmbeddedDatabaseFolder(QString());
        ui::resetProgramEnd();
    }
    QString Linea(const QString& menu, const QString& servidor = QStringLiteral("sqlite:")) const
    {
        return QStringLiteral("kbzu@ ;@Menu=") + menu + QStringLiteral(";@Server=") + servidor + QStringLiteral(";@DbName=")
            + base.name + QStringLiteral(";@Usuario=sa;@Password=Cl=ave;@UsuarioLogeado=ADMIN;");
    }

    vb::RegionalScope regional{vb::RegionalSettings::esAR()};
    sys::FakeServices maquina;
    sys::ScopedServices usarMaquina{maquina};
    uitest::Boxes boxes;
    uitest::Modals modals;
    testdb::TestDatabase base;
};

TEST_F(Arranque, LlegaAlMenuDeReportes)
{
    app::Main(Linea(QString()));
    data::DB_Dll& db = data::gDB();
    ASSERT_TRUE(db.gOpenFlag);
    EXPECT_EQ(app::gCmdDbName, base.name);
    EXPECT_EQ(app::gCmdPassword, QStringLiteral("Clave"));
    EXPECT_EQ(app::gUsuarioLogeado, QStringLiteral("ADMIN"));
    EXPECT_EQ(app::gClaveEstacion, QStringLiteral("ESTACION1|operador"));
    EXPECT_EQ(app::gUsuarioAux, app::gClaveEstacion);
    EXPECT_EQ(app::gConexionReportes, QStringLiteral("DSN=") + base.name + QStringLiteral("; UID=sa; PWD=Clave"));
    EXPECT_EQ(app::gConsultaSettings.gConnString, db.gConnString);
    EXPECT_TRUE(app::gConsultaSettings.gUsarMascarasConsultas);
    EXPECT_EQ(app::gConsultaSettings.gRutaMascaraConsultas, app::CarpetaPrograma() + QStringLiteral("consultas.qxm"));
    EXPECT_EQ(db.gCnn.CommandTimeout(), 360);
    EXPECT_EQ(db.gCnn.IsolationLevel(), 4096);
    EXPECT_EQ(report::gDllPrint().pPathSistema, app::CarpetaPrograma());
    EXPECT_TRUE(report::gDllPrint().OpcionA && report::gDllPrint().OpcionB && report::gDllPrint().OpcionC);
    EXPECT_EQ(app::gPeriodo, QStringLiteral("2"));
    EXPECT_TRUE(app::gConfidencialidad);
    ASSERT_TRUE(app::MenuReportes().exists());
    EXPECT_TRUE(app::MenuReportes()->Visible());
    EXPECT_FALSE(app::MenuReportes()->IsModal());
    EXPECT_EQ(app::MenuReportes()->LstOpciones->ListCount(), 17);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(ui::ProgramEnding());
}

TEST_F(Arranque, UnCodigoAbreSuDialogoSinMenu)
{
    QStringList abiertos;
    app::RegistrarReporte(QStringLiteral("RP_MAYOR"), [&] { abiertos << app::gPeriodo; });
    app::Main(Linea(QStringLiteral(" rp_mayor ")));
    EXPECT_EQ(abiertos, QStringList{QStringLiteral("2")});
    EXPECT_FALSE(app::MenuReportes().exists());
}

TEST_F(Arranque, SinMarcaNoEntra)
{
    boxes.answer(ui::vbOK);
    QString linea = Linea(QString());
    linea.remove(QStringLiteral("kbzu@"));
    EXPECT_THROW(app::Main(linea), ui::ProgramEnd);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Modo de acceso al sistema incorrecto"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_EQ(boxes.last().buttons, ui::vbOKOnly);
    EXPECT_TRUE(ui::ProgramEnding());
    EXPECT_FALSE(data::gDB().gOpenFlag);
    EXPECT_TRUE(app::gCmdDbName.isEmpty());
    EXPECT_FALSE(app::MenuReportes().exists());
}

TEST_F(Arranque, LaMarcaEnMayusculasSirve)
{
    QString linea = Linea(QString());
    linea.replace(QStringLiteral("kbzu@"), QStringLiteral("KBZU@"));
    app::Main(linea);
    EXPECT_TRUE(app::MenuReportes().exists());
}

TEST_F(Arranque, ConexionFallidaTerminaTrasElMensajeDeLaClaseDeDatos)
{
    // The data-access class asks whether to try again: no.
    boxes.answer(ui::vbNo);
    EXPECT_THROW(app::Main(Linea(QString(), QStringLiteral("sqlite:/no/existe/la/carpeta"))), ui::ProgramEnd);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral(" Error de Conexion a Base de Datos"));
    for (const auto& b : boxes.boxes())
        EXPECT_FALSE(b.text.contains(QLatin1String("Cl=ave")) || b.text.contains(QLatin1String("Clave"))) << b.text.toStdString();
    EXPECT_TRUE(ui::ProgramEnding());
    EXPECT_FALSE(data::gDB().gOpenFlag);
    EXPECT_TRUE(app::gPeriodo.isEmpty());
    EXPECT_TRUE(app::gConexionReportes.isEmpty());
    EXPECT_FALSE(app::MenuReportes().exists());
}

// What a killed run left in the private temporary folder goes at the next start; the spool of
// a print still in progress stays.
TEST_F(Arranque, LosSpoolsDeUnaCorridaMuertaSeBorranAlArrancar)
{
    const QString carpeta = sys::privateTempFolder();
    const QString muerto = carpeta + QStringLiteral("/spool-k1ll3d.rptq");
    {
        QFile f(muerto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RPTQSAV1");
        f.flush();
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime));
    }
    report::SavedReportWriter enCurso;
    {
        QFile f(enCurso.path());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime));
    }
    app::Main(Linea(QString()));
    EXPECT_FALSE(QFileInfo::exists(muerto));
    EXPECT_TRUE(QFileInfo::exists(enCurso.path()));
}

// The command line names a database that does not open; the operator tries again, registers
// the right one in the connection dialog and connects: the program goes on to its menu.
TEST_F(Arranque, TrasUnaConexionFallidaSeRegistraYSeConectaDesdeElDialogo)
{
    const QString bases = sys::programFolder() + QStringLiteral("/BASES.TXT");
    QFile::remove(bases);
    boxes.answer(ui::vbYes);   // " - Desea Intentarlo Nuevamente??? "
    modals.expect<data::frmAcceso>([&](data::frmAcceso& f) {
        f.TxtDbName->Text(base.name);
        f.TxtServidor->Text(QStringLiteral("sqlite:"));
        f.CmdRegistrar->Value(true);
        f.TxtDbName->Text(base.name);
        f.TxtServidor->Text(QStringLiteral("sqlite:"));
        f.bcAceptar->Value(true);
    });
    QString linea = Linea(QString());
    linea.replace(QStringLiteral("@DbName=") + base.name, QStringLiteral("@DbName=NOEXISTE"));
    app::Main(linea);
    EXPECT_EQ(boxes.count(), 1);
    data::DB_Dll& db = data::gDB();
    EXPECT_TRUE(db.gOpenFlag);
    EXPECT_EQ(db.gCnn.State(), ado::adStateOpen);
    EXPECT_EQ(db.gDBName, base.name);
    QFile f(bases);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray linea1 = f.readAll();
    EXPECT_TRUE(linea1.startsWith((base.name.toUpper() + QStringLiteral(" / SQLITE,") + base.name + u',').toUtf8()))
        << linea1.constData();
    EXPECT_TRUE(app::MenuReportes().exists());
    QFile::remove(bases);
}

// The program itself, on the offscreen platform, against the same database.
class Programa : public Arranque {
protected:
    QProcess* Iniciar(const QString& linea)
    {
        auto* p = new QProcess();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->setProgram(QStringLiteral(REPORTES_BINARY_DIR "/bin/reportes"));
        p->setArguments({linea});
        p->start();
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
    void Terminar(QProcess* p)
    {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(10000);
        }
        delete p;
    }
};

TEST_F(Programa, UnCodigoQueNoAbreNadaTerminaEnSeguida)
{
    QProcess* p = Iniciar(Linea(QStringLiteral("RP_LibrosIvaC")));
    EXPECT_TRUE(p->waitForFinished(30000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
    Terminar(p);
}

TEST_F(Programa, ConElMenuSigueAbierto)
{
    QProcess* p = Iniciar(Linea(QString()));
    EXPECT_FALSE(p->waitForFinished(3000));
    EXPECT_EQ(p->state(), QProcess::Running);
    Terminar(p);
}

} // namespace

namespace {

TEST(ControladoresServidor, VienenDelArchivoDeConfiguracionYSinElLosPredeterminados)
{
    const ado::ServerDrivers antes = ado::serverDrivers();
    const QString ini = sys::programFolder() + QStringLiteral("/HV700p.INI");
    QFile::remove(ini);

    app::ConfigurarControladoresServidor();
    EXPECT_EQ(ado::serverDrivers().sqlServer, QStringLiteral("FreeTDS"));
    EXPECT_EQ(ado::serverDrivers().oracle, QStringLiteral("Oracle"));

    vb::WritePrivateProfileString(QStringLiteral("ODBC"), QStringLiteral("ControladorSQLServer"),
                                  QStringLiteral("ODBC Driver 18 for SQL Server"), ini);
    vb::WritePrivateProfileString(QStringLiteral("odbc"), QStringLiteral("AtributosSQLServer"),
                                  QStringLiteral("Encrypt=yes;"), ini);
    app::ConfigurarControladoresServidor();
    EXPECT_EQ(ado::serverDrivers().sqlServer, QStringLiteral("ODBC Driver 18 for SQL Server"));
    EXPECT_EQ(ado::serverDrivers().sqlServerAttributes, QStringLiteral("Encrypt=yes;"));
    EXPECT_EQ(ado::serverDrivers().oracle, QStringLiteral("Oracle"));

    QFile::remove(ini);
    ado::setServerDrivers(antes);
}

} // namespace
