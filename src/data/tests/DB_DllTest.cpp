#include "DbFixture.h"

#include "data/ErrorLog.h"
#include "data/LookupStatements.h"
#include "data/frmReconectar.h"
#include "platform/ado/ConnectionString.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/StatementLog.h"
#include "platform/maker/Funciones.h"
#include "platform/sys/Folders.h"
#include "support/files/Files.h"

#include <QFileInfo>

namespace data {
class DB_DllTestAccess {
public:
    static void reset(DB_Dll& d)
    {
        d.contadorAbrir_ = 0;
        d.contadorAsegurar_ = 0;
        d.preguntaEnPantalla_ = false;
    }
};
} // namespace data

using namespace data;

namespace {

class DbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        datatest::reiniciar(gDB());
        DB_DllTestAccess::reset(gDB());
        ado::faults::clear();
        gUsuarioLogeado = "juan";
        gPasswordLogeado.clear();
        gConfidencialidad = false;
        hooks().pedirConexion = nullptr;
        base.exec("INSERT INTO TA_USUARIOS (NOMBRE, Administrador) VALUES ('juan', 1), ('ana', 0), ('pedro', NULL);"
                  "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CONFIDENCIAL) VALUES ('1', 'Caja', 0),"
                  " ('2', 'Sueldos directorio', 1), ('3', 'Bancos', NULL);");
        log = base.folder() + "/QXERR.LOG";
        QFile::remove(log); // the folder is the whole run's
        datatest::apuntar(gDB(), base);
        gDB().gLogErr = log;
    }
    void TearDown() override
    {
        datatest::reiniciar(gDB());
        DB_DllTestAccess::reset(gDB());
        ado::faults::clear();
        hooks().pedirConexion = nullptr;
        ui::resetProgramEnd();
    }
    void abrir(bool admin = false)
    {
        gUsuarioLogeado = admin ? "juan" : "ana";
        gDB().OpenServerADODB(false, 3, "", true, true);
        ASSERT_TRUE(gDB().gOpenFlag);
        ASSERT_EQ(gDB().gEsAdmin, admin);
        gDB().gCnn.setCommandTimeout(360);
    }
    int rows(const QString& sql)
    {
        ado::Recordset rs;
        gDB().AbrirRecordset(sql, rs);
        int n = 0;
        while (rs.State() != 0 && !rs.Eof()) {
            ++n;
            rs.MoveNext();
        }
        gDB().CierraRecordset(rs);
        return n;
    }

    testdb::TestDatabase base = testdb::makeTestDatabase({}, "CONTAB");
    QString log;
    sys::FakeServices fake;
    sys::ScopedServices scoped{fake};
    uitest::Boxes boxes;
};

// ---------------------------------------------------------------------------------------------
// Connection

TEST(ConnectionStrings, BuiltFromTheFields)
{
    DB_Dll db;
    db.gServidor = "srv01\\SQL";
    db.gDBName = "Contab1";
    db.gUsuario = "Contab1";
    db.gUserPassWord = "pw";
    EXPECT_EQ(db.CadenaConexionServidor(),
              QString("PROVIDER=SQLOLEDB;Server=srv01\\SQL;Database =Contab1;UId=Contab1;Pwd=pw;Connect Timeout=5;"));
    db.gProveedor = "OraOLEDB.Oracle.1";
    db.gExtended = "App=x;";
    EXPECT_TRUE(db.CadenaConexionServidor().startsWith("PROVIDER=SQLOLEDB;"));
    EXPECT_TRUE(db.CadenaConexionServidor().endsWith("Connect Timeout=5;App=x;"));
    db.gServidor = "ora#1";
    EXPECT_EQ(db.CadenaConexionServidor(),
              QString("Provider=OraOLEDB.Oracle.1;Data Source=Contab1;User Id=Contab1;Password=pw;"));
    // A value that would end its item early travels quoted.
    db.gServidor = "srv";
    db.gExtended.clear();
    db.gUserPassWord = "a;Server=otro";
    EXPECT_EQ(db.CadenaConexionServidor(),
              QString("PROVIDER=SQLOLEDB;Server=srv;Database =Contab1;UId=Contab1;Pwd=\"a;Server=otro\";Connect Timeout=5;"));
    EXPECT_EQ(ado::ConnectionString(db.CadenaConexionServidor()).value({"Server"}), QString("srv"));
    EXPECT_EQ(ado::ConnectionString(db.CadenaConexionServidor()).value({"Pwd"}), QString("a;Server=otro"));
    EXPECT_EQ(ValorCadenaConexion("say \"hi\" "), QString("\"say \"\"hi\"\" \""));
    EXPECT_EQ(DB_Dll::pSQLOLEDB(), QString("SQLOLEDB"));
    EXPECT_EQ(DB_Dll::pJETOLEDB40(), QString("Microsoft.Jet.OLEDB.4.0"));
    EXPECT_EQ(DB_Dll::pJETOLEDB35(), QString("Microsoft.Jet.OLEDB.3.51"));
}

TEST_F(DbTest, OpensTheEmbeddedDatabaseAndChecksTheAdministrator)
{
    gDB().OpenServerADODB(false, 3, "   ", true, true);
    EXPECT_TRUE(gDB().gOpenFlag);
    EXPECT_EQ(gDB().gConnString, gDB().CadenaConexionServidor());
    EXPECT_EQ(gDB().gProveedor, QString("SQLOLEDB"));
    EXPECT_TRUE(gDB().gEsAdmin);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DbTest, AdministratorOnlyWithOneInItsRow)
{
    struct Case {
        const char* usuario;
        bool admin;
    };
    for (const Case& c : {Case{"juan", true}, Case{" juan ", true}, Case{"ana", false}, Case{"pedro", false},
                          Case{"nadie", false},
                          // The application user of the command line cannot make itself one.
                          Case{"x' OR Administrador=1 OR NOMBRE='", false}, Case{"' OR '1'='1", false},
                          Case{"ana'; UPDATE TA_USUARIOS SET Administrador=1; --", false}}) {
        SCOPED_TRACE(c.usuario);
        datatest::reiniciar(gDB());
        datatest::apuntar(gDB(), base);
        gUsuarioLogeado = c.usuario;
        gDB().OpenServerADODB(false, 3, "", true, true);
        ASSERT_TRUE(gDB().gOpenFlag);
        EXPECT_EQ(gDB().gEsAdmin, c.admin);
    }
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM TA_USUARIOS WHERE Administrador = 1"), QString("1"));
    base.exec("UPDATE TA_USUARIOS SET Administrador = '1.0' WHERE NOMBRE = 'ana'");
    datatest::reiniciar(gDB());
    datatest::apuntar(gDB(), base);
    gUsuarioLogeado = "ana";
    gDB().OpenServerADODB(false, 3, "", true, true);
    EXPECT_TRUE(gDB().gEsAdmin);
}

TEST_F(DbTest, InjectionAttemptsReachTheEngineAsOneLiteral)
{
    // The application user of the command line: the administrator check is one statement that
    // carries the whole text as one quoted value.
    gUsuarioLogeado = "ana'; UPDATE TA_USUARIOS SET Administrador=1; --";
    {
        ado::StatementRecorder engine;
        gDB().OpenServerADODB(false, 3, "", true, true);
        ASSERT_TRUE(gDB().gOpenFlag);
        EXPECT_FALSE(gDB().gEsAdmin);
        const QStringList usuarios = engine.texts().filter("TA_USUARIOS", Qt::CaseInsensitive);
        ASSERT_EQ(usuarios.size(), 1) << engine.texts().join("\n").toStdString();
        EXPECT_TRUE(usuarios[0].contains("'ana''; UPDATE TA_USUARIOS SET Administrador=1; --'")) << usuarios[0].toStdString();
        for (const QString& t : engine.texts())
            EXPECT_FALSE(t.startsWith("UPDATE", Qt::CaseInsensitive)) << t.toStdString();
    }

    // A code typed in a box: one SELECT reaches the engine, with the text inside one literal.
    ado::StatementRecorder engine;
    EXPECT_FALSE(gDB().ExisteEnTabla("MA_CUENTAS", "1'; DELETE FROM MA_CUENTAS; --"));
    ASSERT_EQ(engine.texts().size(), 1) << engine.texts().join("\n").toStdString();
    EXPECT_TRUE(engine.texts()[0].startsWith("SELECT", Qt::CaseInsensitive));
    EXPECT_TRUE(engine.texts()[0].contains("'1''; DELETE FROM MA_CUENTAS; --'")) << engine.texts()[0].toStdString();
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM MA_CUENTAS"), QString("3"));
}

TEST_F(DbTest, AdministratorWithoutValidationOrUsersTable)
{
    gUsuarioLogeado = "ana";
    gDB().OpenServerADODB(false, 3, "", false, true);
    EXPECT_TRUE(gDB().gEsAdmin);

    testdb::TestDatabase sinUsuarios = testdb::makeTestDatabase({}, "OTRA");
    sinUsuarios.exec("DROP TABLE TA_USUARIOS");
    DB_Dll privada;
    datatest::apuntar(privada, sinUsuarios);
    gUsuarioLogeado = "juan";
    privada.OpenServerADODB(false, 3, "", true, true);
    EXPECT_TRUE(privada.gOpenFlag);
    // Its own database has no users table: no administrator, and no error either.
    EXPECT_FALSE(privada.gEsAdmin);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DbTest, VerbatimConnectionStringGetsNoTimeout)
{
    const QString cs = "PROVIDER=SQLOLEDB;Server=" + base.server() + ";Database =CONTAB;UId=a;Pwd=b;";
    gDB().OpenServerADODB(false, 3, cs, true, true);
    EXPECT_TRUE(gDB().gOpenFlag);
    EXPECT_EQ(gDB().gConnString, cs);
}

TEST_F(DbTest, SecondOpenWithoutErrorDisplayRepairsAlreadyOpen)
{
    gDB().OpenServerADODB(false, 3, "", true, false);
    ASSERT_TRUE(gDB().gOpenFlag);
    gDB().OpenServerADODB(false, 3, "", true, false);
    EXPECT_TRUE(gDB().gOpenFlag);
    EXPECT_EQ(gDB().gCnn.State(), ado::adStateOpen);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DbTest, FailedOpenNamesServerAndUserNeverThePassword)
{
    gDB().gCnn.InjectOpenFailures(1);
    boxes.answer(ui::vbNo);
    gDB().OpenServerADODB(false, 3, "", true, true);
    EXPECT_FALSE(gDB().gOpenFlag);
    ASSERT_EQ(boxes.count(), 1);
    const ui::RecordedBox& b = boxes.last();
    EXPECT_EQ(b.title, QString(" Error de Conexion a Base de Datos"));
    EXPECT_EQ(b.buttons, ui::vbYesNo);
    EXPECT_EQ(b.icon, ui::vbCritical);
    EXPECT_TRUE(b.text.startsWith(" Estado de Sql: 08001\rNumero de Error: -2147467259\rDescripcion: ")) << b.text.toStdString();
    EXPECT_TRUE(b.text.contains("\rCodigo Nativo: 17\r\r\nNombre de Proceso: "));
    EXPECT_TRUE(b.text.contains("por ejemplo : " + base.server() + "\\TOBREK\r\n"));
    EXPECT_TRUE(b.text.contains("3. Verifique si el inicio de sesion para el usuario sa existe\r\n\r\n\r\n"
                                " - Desea Intentarlo Nuevamente??? "));
    EXPECT_FALSE(b.text.contains("Secreta#1"));
}

TEST_F(DbTest, RetryAfterFailedOpenAsksForTheConnection)
{
    gDB().gCnn.InjectOpenFailures(1);
    int asked = 0;
    hooks().pedirConexion = [&](const QString& db, const QString& srv, const QString& usuario, const QString&) {
        ++asked;
        EXPECT_EQ(db, QString("CONTAB"));
        EXPECT_EQ(srv, base.server());
        EXPECT_EQ(usuario, QString("juan"));
        RespuestaConexion r;
        r.aceptar = true;
        r.dbName = "CONTAB";
        r.servidor = base.server();
        return r;
    };
    boxes.answer(ui::vbYes);
    gDB().OpenServerADODB(false, 3, "", true, true);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(gDB().gOpenFlag);
    // The database login is named like the database.
    EXPECT_EQ(gDB().gUsuario, QString("CONTAB"));
    EXPECT_EQ(gDB().gUserPassWord, QString("CONTAB"));
    EXPECT_EQ(gDB().gProveedor, QString("SQLOLEDB"));

    // Cancelled: closed and not usable.
    datatest::reiniciar(gDB());
    datatest::apuntar(gDB(), base);
    gDB().gCnn.InjectOpenFailures(1);
    hooks().pedirConexion = [](const QString&, const QString&, const QString&, const QString&) {
        return RespuestaConexion{};
    };
    boxes.answer(ui::vbYes);
    gDB().OpenServerADODB(false, 3, "", true, true);
    EXPECT_FALSE(gDB().gOpenFlag);
    EXPECT_EQ(gDB().gCnn.State(), ado::adStateClosed);
}

TEST_F(DbTest, OraclePlatformPutsTheMarkOnTheServer)
{
    hooks().pedirConexion = [](const QString&, const QString&, const QString&, const QString&) {
        RespuestaConexion r;
        r.aceptar = true;
        r.dbName = "ORCL";
        r.servidor = "oraserver";
        r.plataforma = 1;
        return r;
    };
    gDB().gCnn.InjectOpenFailures(5);
    boxes.answer(ui::vbNo);
    gDB().OpenServerADODB(true, 3, "", true, true);
    EXPECT_EQ(gDB().gServidor, QString("#oraserver"));
    EXPECT_EQ(gDB().gProveedor, QString("OraOLEDB.Oracle.1"));
    EXPECT_EQ(gDB().gConnString, QString("Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=ORCL;Password=ORCL;"));
    EXPECT_FALSE(gDB().gOpenFlag);
}

// ---------------------------------------------------------------------------------------------
// Statements and restricted views

TEST_F(DbTest, RestrictedUserReadsViewsThroughAbrirRecordsetOnly)
{
    abrir(false);
    QString sql = "SELECT * FROM MA_CUENTAS";
    ado::Recordset rs;
    gDB().AbrirRecordset(sql, rs);
    EXPECT_EQ(sql, QString("SELECT * FROM SS_MA_CUENTAS"));
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext())
        ++n;
    EXPECT_EQ(n, 2);
    gDB().CierraRecordset(rs);
    EXPECT_EQ(rs.State(), 0);
    gDB().CierraRecordset(rs); // closed already: nothing

    // The same SELECT run as a statement reads the table as written.
    ado::Recordset res;
    gDB().EjecutaConsultaSQL("SELECT * FROM MA_CUENTAS", nullptr, &res);
    n = 0;
    for (; res.State() != 0 && !res.Eof(); res.MoveNext())
        ++n;
    EXPECT_EQ(n, 3);
}

TEST_F(DbTest, ExemptPrefixRemovedBeforeTheServer)
{
    abrir(false);
    QString del = "DELETE FROM @admin_MA_CUENTAS WHERE CODIGO = '2'";
    long affected = 0;
    gDB().EjecutaConsultaSQL(del, &affected);
    EXPECT_EQ(del, QString("DELETE FROM MA_CUENTAS WHERE CODIGO = '2'"));
    EXPECT_EQ(affected, 1);
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM MA_CUENTAS"), QString("2"));
    EXPECT_EQ(rows("SELECT * FROM @ADMIN_MA_CUENTAS"), 2);
}

TEST_F(DbTest, TruncationLeavesNoErrorBehindAndIsLogged)
{
    abrir(true);
    gDB().gCnn.InjectFault(ado::Fault::Truncation);
    gDB().EjecutaConsultaSQL("UPDATE MA_CUENTAS SET DESCRIPCION = 'x' WHERE CODIGO = '1'");
    EXPECT_EQ(gDB().gCnn.Errors().Count(), 0);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(QString::fromLatin1(testsupport::ReadBytes(log)).contains("Rutina: - EjecutaConsultaSQL Mensaje Ha ocurrido el Siguiente Error (-2147217833)"));
}

TEST_F(DbTest, OtherFailuresAreSilentButLogged)
{
    abrir(true);
    gDB().EjecutaConsultaSQL("INSERT INTO NO_EXISTE VALUES (1)");
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_GT(gDB().gCnn.Errors().Count(), 0);
    const QString l = QString::fromLatin1(testsupport::ReadBytes(log));
    EXPECT_TRUE(l.contains("EjecutaConsultaSQL")) << l.toStdString();
    EXPECT_TRUE(l.contains("NO_EXISTE"));
}

TEST_F(DbTest, StatementRepeatedAfterRepairedLostConnections)
{
    abrir(true);
    gDB().gCnn.InjectFault(ado::Fault::LostConnection, 2);
    gDB().EjecutaConsultaSQL("INSERT INTO TA_USUARIOS (NOMBRE) VALUES ('nuevo')");
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM TA_USUARIOS WHERE NOMBRE = 'nuevo'"), QString("1"));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(gDB().gCnn.CommandTimeout(), 10);

    // Three in a row: three runs in all, then it gives up silently, and says so in the log.
    gDB().gCnn.InjectFault(ado::Fault::LostConnection, 3);
    gDB().EjecutaConsultaSQL("INSERT INTO TA_USUARIOS (NOMBRE) VALUES ('otro')");
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM TA_USUARIOS WHERE NOMBRE = 'otro'"), QString("0"));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(QString::fromLatin1(testsupport::ReadBytes(log)).contains("otro"));

    // One more fault left would have been the fourth run: none is pending.
    gDB().EjecutaConsultaSQL("INSERT INTO TA_USUARIOS (NOMBRE) VALUES ('tercero')");
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM TA_USUARIOS WHERE NOMBRE = 'tercero'"), QString("1"));
}

TEST_F(DbTest, StatementWithServerAwayAsksAndEndsOnNo)
{
    abrir(true);
    gDB().gCnn.InjectFault(ado::Fault::LostConnection);
    gDB().gCnn.InjectOpenFailures(100);
    boxes.answer(ui::vbYes).answer(ui::vbNo);
    EXPECT_THROW(gDB().EjecutaConsultaSQL("UPDATE MA_CUENTAS SET DESCRIPCION = 'x'"), ui::ProgramEnd);
    EXPECT_TRUE(ui::ProgramEnding());
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().title, QString("AVISO AL OPERADOR"));
    EXPECT_EQ(boxes.last().text, TextoConexionPerdida("CONTAB", base.server()));
    EXPECT_EQ(boxes.last().text,
              "\r\n\r\n\r\nSe perdio la conexion con la base de datos CONTAB\r\n Servidor " + base.server()
                  + "\r\n\r\nElija SI para reintentar conectarse\r\nElija NO para cerrar la aplicacion\r\n\r\n\r\n");
    EXPECT_EQ(boxes.last().buttons, ui::vbYesNo);
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
}

// ---------------------------------------------------------------------------------------------
// The lost-connection road of AbrirRecordset

TEST_F(DbTest, LostConnectionIsReopenedQuietly)
{
    abrir(true);
    gDB().gCnn.InjectFault(ado::Fault::LostConnection);
    EXPECT_EQ(rows("SELECT * FROM MA_CUENTAS"), 3);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(gDB().gOpenFlag);
    // After a reconnection statements wait 10 seconds, not the start-up's 360.
    EXPECT_EQ(gDB().gCnn.CommandTimeout(), 10);
    EXPECT_TRUE(fake.sleeps.isEmpty());
}

TEST_F(DbTest, ServerStillAwayAsksAndNoEndsTheProgram)
{
    abrir(true);
    gDB().gCnn.InjectFault(ado::Fault::LostConnection);
    gDB().gCnn.InjectOpenFailures(1);
    boxes.answer(ui::vbNo);
    ado::Recordset rs;
    EXPECT_THROW(gDB().AbrirRecordset("SELECT * FROM MA_CUENTAS", rs), ui::ProgramEnd);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QString("Conexión a la base de datos"));
    EXPECT_EQ(boxes.last().text, "SE PERDIÓ LA CONEXION CON EL SERVIDOR. (" + base.server()
                                     + ") \r\n\r\n¿Querés que intentemos reconectar (Sí) \r\no cerrar la aplicación (No)?");
    EXPECT_EQ(boxes.last().buttons, ui::vbYesNo);
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_TRUE(ui::ProgramEnding());
    EXPECT_EQ(frmReconectar::Actual(), nullptr);
}

struct Paso {
    int valor;
    bool reintentarHabilitado;
    bool operator==(const Paso& o) const { return valor == o.valor && reintentarHabilitado == o.reintentarHabilitado; }
};

TEST_F(DbTest, ReconnectWindowRunsCyclesOfTenAttemptsHalfASecondApart)
{
    abrir(true);
    gDB().gCnn.InjectFault(ado::Fault::LostConnection);
    // One quiet attempt, a whole cycle of ten, then two more before the server is back.
    gDB().gCnn.InjectOpenFailures(1 + 10 + 2);
    boxes.answer(ui::vbYes);
    QList<Paso> vistos;
    QString rotulo;
    bool visible = false;
    fake.onPump = [&] {
        frmReconectar* f = frmReconectar::Actual();
        if (!f)
            return;
        visible = visible || f->Visible();
        rotulo = f->lblMensaje->Caption();
        const Paso p{f->prgIntentos->Value(), f->CmdReintentar->Enabled()};
        if (vistos.isEmpty() || !(vistos.last() == p))
            vistos << p;
    };
    EXPECT_EQ(rows("SELECT * FROM MA_CUENTAS"), 3);
    EXPECT_TRUE(visible);
    EXPECT_EQ(rotulo, QString("Intentando reconectar con el servidor...\r\nAbrirRecordset"));
    const QList<int> esperadas(12, 500);
    EXPECT_EQ(fake.sleeps, esperadas);
    QList<int> valores;
    for (const Paso& p : vistos)
        valores << p.valor;
    EXPECT_EQ(valores, (QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 10, 20, 30}));
    // Only the tenth attempt of a cycle can be cut short by the operator.
    for (const Paso& p : vistos) {
        if (p.valor != 0) {
            EXPECT_EQ(p.reintentarHabilitado, p.valor == 100) << p.valor;
        }
    }
    EXPECT_EQ(frmReconectar::Actual(), nullptr);
    EXPECT_EQ(gDB().gCnn.CommandTimeout(), 10);
    EXPECT_FALSE(ui::ProgramEnding());
}

TEST_F(DbTest, ReintentarStartsANewCycleAtOnce)
{
    abrir(true);
    gDB().gCnn.InjectFault(ado::Fault::LostConnection);
    gDB().gCnn.InjectOpenFailures(1 + 3 + 1);
    boxes.answer(ui::vbYes);
    QList<int> valores;
    bool pulsado = false;
    fake.onPump = [&] {
        frmReconectar* f = frmReconectar::Actual();
        if (!f)
            return;
        if (valores.isEmpty() || valores.last() != f->prgIntentos->Value())
            valores << f->prgIntentos->Value();
        if (!pulsado && f->prgIntentos->Value() == 30) {
            pulsado = true;
            f->CmdReintentar->Enabled(true);
            f->CmdReintentar->Value(true);
        }
    };
    EXPECT_EQ(rows("SELECT * FROM MA_CUENTAS"), 3);
    EXPECT_EQ(valores, (QList<int>{0, 10, 20, 30, 0, 10, 20}));
}

TEST_F(DbTest, CerrarSistemaEndsTheProgram)
{
    abrir(true);
    gDB().gCnn.InjectFault(ado::Fault::LostConnection);
    gDB().gCnn.InjectOpenFailures(1000);
    boxes.answer(ui::vbYes);
    fake.onPump = [&] {
        frmReconectar* f = frmReconectar::Actual();
        if (f && f->prgIntentos->Value() == 40)
            f->cmdCancelar->Value(true);
    };
    ado::Recordset rs;
    EXPECT_THROW(gDB().AbrirRecordset("SELECT * FROM MA_CUENTAS", rs), ui::ProgramEnd);
    EXPECT_TRUE(ui::ProgramEnding());
    EXPECT_EQ(fake.sleeps.size(), 4);
    EXPECT_EQ(frmReconectar::Actual(), nullptr);
}

TEST_F(DbTest, ErrorThatIsNotALostConnectionGoesToTheErrorDialog)
{
    abrir(true);
    int llamadas = 0;
    hooks().dialogoError = [&](const vb::VbError& e, const QString& rutina) {
        ++llamadas;
        EXPECT_EQ(rutina, QString("AbrirRecordset"));
        EXPECT_NE(e.Number, 0);
        return int(ui::vbAbort);
    };
    ado::Recordset rs;
    gDB().AbrirRecordset("SELECT * FROM NO_EXISTE", rs);
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(rs.State(), 0);
    hooks().dialogoError = nullptr;
}

TEST_F(DbTest, ClosedConnectionIsOpenedAgainWhenNeeded)
{
    abrir(true);
    gDB().gCnn.Close();
    EXPECT_TRUE(gDB().AsegurarConexion());
    EXPECT_TRUE(gDB().gOpenFlag);
    gDB().gCnn.Close();
    gDB().gCnn.InjectOpenFailures(1);
    // An open that does not reach the server counts as a lost connection: repaired silently.
    EXPECT_TRUE(gDB().AsegurarConexion());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DbTest, ReintentaConectarFollowsTheRealState)
{
    abrir(true);
    gDB().gCnn.InjectOpenFailures(1);
    EXPECT_FALSE(gDB().ReintentaConectar());
    EXPECT_FALSE(gDB().gOpenFlag);
    EXPECT_TRUE(gDB().ReintentaConectar());
    EXPECT_TRUE(gDB().gOpenFlag);
    EXPECT_EQ(gDB().gCnn.CommandTimeout(), 10);
    EXPECT_TRUE(gDB().gCnn.ConnectionString().contains("Connect Timeout=5"));
}

// ---------------------------------------------------------------------------------------------
// Row look-ups

TEST_F(DbTest, DatosTablaReadsOneColumn)
{
    abrir(true);
    EXPECT_EQ(gDB().DatosTabla("MA_CUENTAS", " 1 ", "DESCRIPCION").toString(), QString("Caja"));
    EXPECT_EQ(gDB().DatosTabla("MA_CUENTAS", "9", "DESCRIPCION").toString(), QString(""));
    EXPECT_TRUE(gDB().DatosTabla("MA_CUENTAS", "9", "DESCRIPCION").isValid());
    EXPECT_EQ(gDB().DatosTabla("TA_USUARIOS", "pedro", "Administrador", "NOMBRE").toString(), QString(""));
    EXPECT_EQ(gDB().DatosTabla("MA_CUENTAS", "1", "DESCRIPCION", "CODIGO", "'").toString(), QString("Caja"));
    EXPECT_EQ(gDB().DatosTabla("MA_CUENTAS", "1", "DESCRIPCION", "CODIGO", 8, "CONFIDENCIAL = 1").toString(),
              QString(""));
}

TEST_F(DbTest, ANulInAPastedTextNeverCutsTheStatement)
{
    abrir(true);
    const QString conNul = QStringLiteral("1") + QChar(0) + QStringLiteral("' OR '1'='1");
    EXPECT_EQ(gDB().DatosTabla("MA_CUENTAS", conNul, "DESCRIPCION").toString(), QString(""));
    EXPECT_FALSE(gDB().ExisteEnTabla("MA_CUENTAS", conNul));
    EXPECT_EQ(gDB().DatosTabla("MA_CUENTAS", QStringLiteral("1") + QChar(0), "DESCRIPCION").toString(), QString("Caja"));
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(gDB().SQLValue(QStringLiteral("a") + QChar(0) + QStringLiteral("b")).toString(), QString("'ab'"));
}

TEST_F(DbTest, ALastingEngineFailureGoesToTheErrorDialogOnce)
{
    abrir(true);
    struct C {
        ado::Fault fault;
        const char* texto;
    };
    for (const C& c : {C{ado::Fault::DamagedPage, "dañada"}, C{ado::Fault::DiskIoError, "entrada/salida"},
                       C{ado::Fault::DiskFull, "disco está lleno"}}) {
        SCOPED_TRACE(c.texto);
        QStringList dialogos;
        hooks().dialogoError = [&](const vb::VbError& e, const QString&) {
            dialogos << e.Description;
            return int(ui::vbAbort);
        };
        // Reopening cures none of these: every attempt fails the same way.
        gDB().gCnn.InjectFault(c.fault, 50);
        ado::Recordset rs;
        gDB().AbrirRecordset("SELECT * FROM MA_CUENTAS", rs);
        ASSERT_EQ(dialogos.size(), 1);
        EXPECT_TRUE(dialogos[0].contains(QString::fromUtf8(c.texto))) << dialogos[0].toStdString();
        EXPECT_EQ(rs.State(), 0);
        for (const ui::RecordedBox& b : boxes.boxes())
            EXPECT_FALSE(b.text.contains("CONEXION") || b.text.contains("conexion")) << b.text.toStdString();
        EXPECT_EQ(frmReconectar::Actual(), nullptr);
        gDB().gCnn.ClearFaults();
        hooks().dialogoError = nullptr;
    }
    // The reporting variant shows a full disk with its own text, never as a lost connection.
    gDB().gCnn.InjectFault(ado::Fault::DiskFull, 50);
    boxes.answer(ui::vbOK);
    gDB().EjecutaConsultaRSQL("DELETE FROM MA_CUENTAS WHERE CODIGO = '3'");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("disco está lleno"))) << boxes.last().text.toStdString();
    gDB().gCnn.ClearFaults();
}

TEST_F(DbTest, QuietRepeatsOfOneStatementAreBounded)
{
    abrir(true);
    // A connection lost again at every attempt: a few quiet reconnections, then the operator.
    int dialogos = 0;
    hooks().dialogoError = [&](const vb::VbError&, const QString&) {
        ++dialogos;
        gDB().gCnn.ClearFaults();
        return int(ui::vbAbort);
    };
    gDB().gCnn.InjectFault(ado::Fault::LostConnection, 1000);
    ado::Recordset rs;
    gDB().AbrirRecordset("SELECT * FROM MA_CUENTAS", rs);
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(boxes.count(), 0);
    hooks().dialogoError = nullptr;
}

TEST_F(DbTest, RestrictedUserLooksUpInTheViews)
{
    abrir(false);
    EXPECT_EQ(gDB().DatosTabla("MA_CUENTAS", "2", "DESCRIPCION").toString(), QString(""));
    EXPECT_FALSE(gDB().ExisteEnTabla("MA_CUENTAS", "2"));
    EXPECT_TRUE(gDB().ExisteEnTabla("@Admin_MA_CUENTAS", "2"));
    // The variant that bypasses the rewriting.
    EXPECT_TRUE(gDB().ExisteEnTablaST("MA_CUENTAS", "2", "CODIGO", nullptr, 8, "", true));
}

TEST_F(DbTest, TypedCodeCannotAddSql)
{
    abrir(true);
    ado::Recordset rs;
    EXPECT_FALSE(gDB().ExisteEnTabla("MA_CUENTAS", "9' OR '1'='1", "CODIGO", &rs));
    // The statement that reached the engine holds the typed text as one literal.
    EXPECT_EQ(rs.Source(),
              QString("SELECT TOP 1  * FROM MA_CUENTAS with(nolock)  WHERE LTRIM(RTRIM(CODIGO)) ='9'' OR ''1''=''1'"));
    gDB().CierraRecordset(rs);
    EXPECT_EQ(gDB().DatosTabla("MA_CUENTAS", "1'; DELETE FROM MA_CUENTAS; --", "DESCRIPCION").toString(), QString(""));
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM MA_CUENTAS"), QString("3"));
    // A number that is not one is refused, not pasted.
    boxes.answer(ui::vbAbort);
    EXPECT_FALSE(gDB().ExisteEnTabla("MA_CUENTAS", "1 OR 1=1", "CODIGO", nullptr, 2));
    EXPECT_EQ(boxes.last().title, QString("Aviso al Operador"));
    EXPECT_EQ(boxes.last().buttons, ui::vbAbortRetryIgnore);
}

TEST_F(DbTest, ExisteEnTablaLeavesTheCallersRecordsetOnTheRow)
{
    abrir(true);
    ado::Recordset rs;
    rs.setCursorType(ado::adOpenDynamic);
    rs.setLockType(ado::adLockOptimistic);
    ASSERT_TRUE(gDB().ExisteEnTabla("MA_CUENTAS", "3", "CODIGO", &rs, 8, "", false));
    EXPECT_EQ(rs.State(), ado::adStateOpen);
    EXPECT_EQ(rs.LockType(), ado::adLockOptimistic);
    EXPECT_EQ(rs.Fields("DESCRIPCION").Value().toString(), QString("Bancos"));
    rs.Fields("DESCRIPCION").setValue("Bancos cuenta corriente");
    rs.Update();
    gDB().CierraRecordset(rs);
    EXPECT_EQ(base.scalar("SELECT DESCRIPCION FROM MA_CUENTAS WHERE CODIGO = '3'"), QString("Bancos cuenta corriente"));
    EXPECT_TRUE(gDB().ExisteEnTabla("TA_USUARIOS", "", "", nullptr, 8, "NOMBRE='juan' AND Administrador=1"));
    EXPECT_FALSE(gDB().ExisteEnTabla("TA_USUARIOS", "", "", nullptr, 8, "NOMBRE='ana' AND Administrador=1"));
}

TEST_F(DbTest, GreatestAndSmallestValues)
{
    abrir(true);
    EXPECT_EQ(gDB().BuscaMaximo("MA_CUENTAS", "CODIGO").toDouble(), 3.0);
    QString cond = "CODIGO < '3'";
    EXPECT_EQ(gDB().BuscaMaximo("MA_CUENTAS", "CODIGO", {}, &cond).toDouble(), 2.0);
    EXPECT_EQ(gDB().BuscaMinimo("MA_CUENTAS", "CODIGO").toDouble(), 1.0);
    EXPECT_EQ(gDB().BuscaUltimoCodigo("MA_CUENTAS", "CODIGO", 8, "CODIGO <> '3'").toDouble(), 2.0);
    // An empty table gives one row holding Null, read as 0.
    EXPECT_EQ(gDB().BuscaMaximo("MV_ASIENTOS", "NUMERO").toDouble(), 0.0);
    EXPECT_EQ(gDB().BuscaMinimo("MV_ASIENTOS", "NUMERO").toDouble(), 0.0);

    // The greatest article code begins with "0": sought again without those codes.
    base.exec("INSERT INTO MA_ARTICULOS (IDARTICULO) VALUES ('0999'), ('0500'), (' 77');");
    EXPECT_EQ(gDB().BuscaMaximo("v_ma_articulos", "IDARTICULO").toDouble(), 77.0);
    QString conCondicion = "1=1";
    EXPECT_EQ(gDB().BuscaMaximo("V_MA_ARTICULOS", "IDARTICULO", {}, &conCondicion).toDouble(), 77.0);
    EXPECT_EQ(conCondicion, QString("1=1 and substring(ltrim(idarticulo),1,1)<>'0'"));
}

// ---------------------------------------------------------------------------------------------
// Schema

TEST_F(DbTest, SchemaHelpers)
{
    abrir(true);
    EXPECT_TRUE(gDB().ExisteTablaDB(" ta_usuarios "));
    EXPECT_TRUE(gDB().ExisteTablaDB("SS_MA_CUENTAS"));
    EXPECT_FALSE(gDB().ExisteTablaDB("NO_EXISTE"));
    EXPECT_TRUE(gDB().ExisteCampoDB("TA_USUARIOS", " administrador "));
    EXPECT_FALSE(gDB().ExisteCampoDB("TA_USUARIOS", "NUEVA"));
    EXPECT_TRUE(gDB().VerCampoDB("NO_EXISTE", "X"));
    EXPECT_TRUE(gDB().VerCampoDB("TA_USUARIOS", "NUEVA", true, "INTEGER", true));
    EXPECT_TRUE(gDB().ExisteCampoDB("TA_USUARIOS", "NUEVA"));
    EXPECT_TRUE(gDB().VerCampoDB("TA_USUARIOS", "CONDEF", true, "INTEGER", false, 7));
    EXPECT_EQ(base.scalar("SELECT CONDEF FROM TA_USUARIOS WHERE NOMBRE = 'juan'"), QString("7"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DbTest, RefusedColumnReachesTheOperator)
{
    abrir(true);
    boxes.answer(ui::vbAbort);
    gDB().AddField("TA_USUARIOS", "NOMBRE", "INTEGER", true);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().title.endsWith(" - errAddField Aviso al operador!!! - 5 "));
    EXPECT_TRUE(QString::fromLatin1(testsupport::ReadBytes(log)).contains("Rutina: - errAddField"));
}

TEST_F(DbTest, TratamientoErroresLogsInTheProgramFolderByDefault)
{
    gDB().gLogErr.clear();
    gDB().ArchivoErrores(QVariant(""));
    EXPECT_EQ(gDB().ArchivoErrores(), QString(""));
    boxes.answer(ui::vbIgnore);
    EXPECT_EQ(gDB().TratamientoErrores(vb::VbError(3704, "cerrado", "ADODB.Recordset"), 18, "CierraRecordset"),
              ui::vbIgnore);
    const QString def = sys::programFolder() + "/QXERR.LOG";
    EXPECT_TRUE(QString::fromLatin1(testsupport::ReadBytes(def)).contains("Rutina: - CierraRecordset"));
    QFile::remove(def);
    gDB().ArchivoErrores(QVariant(log));
    EXPECT_EQ(gDB().gLogErr, log);
}

} // namespace

namespace {

TEST_F(DbTest, ReportingVariantShowsWhatIsNotACommandError)
{
    abrir(true);
    gDB().gCnn.InjectFault(ado::Fault::Timeout);
    boxes.answer(ui::vbOK);
    gDB().EjecutaConsultaRSQL("UPDATE MA_CUENTAS SET DESCRIPCION = 'x'");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QString("Aviso al operador!!!"));
    EXPECT_EQ(boxes.last().text, QString("Tiempo de espera agotado."));
    // A command the server refuses stays silent here too.
    gDB().EjecutaConsultaRSQL("UPDATE NO_EXISTE SET A = 1");
    EXPECT_EQ(boxes.count(), 1);
    gDB().gCnn.InjectFault(ado::Fault::Truncation);
    gDB().EjecutaConsultaRSQL("UPDATE MA_CUENTAS SET DESCRIPCION = 'x'");
    EXPECT_EQ(gDB().gCnn.Errors().Count(), 0);
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(DbTest, PendingEditIsCancelledOnClose)
{
    abrir(true);
    ado::Recordset rs;
    gDB().AbrirRecordset("SELECT * FROM MA_CUENTAS", rs, nullptr, ado::adOpenDynamic, ado::adLockOptimistic);
    ASSERT_EQ(rs.State(), ado::adStateOpen);
    rs.AddNew();
    rs.Fields("CODIGO").setValue("9");
    gDB().CierraRecordset(rs);
    EXPECT_EQ(rs.State(), ado::adStateClosed);
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM MA_CUENTAS"), QString("3"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DbTest, LocalFileOpensWithItsOwnConnectionString)
{
    const QString file = base.folder() + "/CONTAB.sqlite";
    gDB().gDBName = file;
    gDB().gProveedor = DB_Dll::pJETOLEDB40();
    gDB().gUsuario = "Admin";
    gDB().gUserPassWord = "";
    gDB().OpenLocalADODB();
    EXPECT_EQ(gDB().gCnn.State(), ado::adStateOpen);
    EXPECT_EQ(gDB().gConnString,
              "PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source =" + file + ";User Id=Admin;Password=;");

    // Without a file name the operator chooses one; cancelling opens nothing.
    datatest::reiniciar(gDB());
    gDB().gProveedor = DB_Dll::pJETOLEDB40();
    QString titulo;
    hooks().elegirArchivo = [&](const QString& t, const QString& filtro) -> std::optional<QString> {
        titulo = t;
        EXPECT_EQ(filtro, QString("Base de Datos de Microsoft Access |*.MDB"));
        return std::nullopt;
    };
    gDB().OpenLocalADODB();
    EXPECT_EQ(titulo, QString("Buscar Base de Datos"));
    EXPECT_EQ(gDB().gCnn.State(), ado::adStateClosed);
    hooks().elegirArchivo = nullptr;
}

TEST_F(DbTest, OracleTranslationFollowsTheConnectionString)
{
    EXPECT_EQ(gDB().ORACLE_Dicc("SELECT ISNULL(a,0) FROM T"), QString("SELECT ISNULL(a,0) FROM T"));
    gDB().gConnString = "Provider=OraOLEDB.Oracle.1;Data Source=X;User Id=u;Password=p;";
    EXPECT_EQ(gDB().ORACLE_Dicc("SELECT ISNULL(a,0) FROM T"), QString("SELECT NVL(a,0) FROM T"));
    EXPECT_EQ(gDB().ORACLE_Dicc("len"), QString("LENGTH"));
}

TEST_F(DbTest, SQLValueOfBothEntries)
{
    for (const QVariant& v : {QVariant(12.5), QVariant(QString("O'Brien")), QVariant(QMetaType(QMetaType::QString))}) {
        for (const char* t : {"@", "'", ""})
            EXPECT_EQ(gDB().SQLValue(v, t), gDB().SQLValue2(v, t));
    }
    EXPECT_EQ(gDB().SQLValue(QString("O'Brien")).toString(), QString("'O''Brien'"));
}

} // namespace

namespace {

TEST_F(DbTest, LookUpRepeatsAfterLostConnectionsThenShowsTheError)
{
    abrir(true);
    gDB().gCnn.InjectFault(ado::Fault::LostConnection, 2);
    EXPECT_TRUE(gDB().ExisteEnTabla("MA_CUENTAS", "1", "CODIGO"));
    EXPECT_EQ(boxes.count(), 0);

    // A third time in the same call: the error box instead of a fourth run.
    gDB().gCnn.InjectFault(ado::Fault::LostConnection, 3);
    boxes.answer(ui::vbAbort);
    EXPECT_FALSE(gDB().ExisteEnTabla("MA_CUENTAS", "1", "CODIGO"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QString("Aviso al Operador"));
    EXPECT_TRUE(boxes.last().text.contains("Error general de red"));
    // The look-ups keep out of the error log.
    EXPECT_FALSE(QString::fromLatin1(testsupport::ReadBytes(log)).contains("ExisteEnTabla"));
}

TEST_F(DbTest, LookUpWithServerAwayOffersToCloseTheApplication)
{
    abrir(true);
    gDB().gCnn.InjectFault(ado::Fault::LostConnection);
    gDB().gCnn.InjectOpenFailures(100);
    boxes.answer(ui::vbYes).answer(ui::vbNo);
    EXPECT_THROW(gDB().ExisteEnTablaST("MA_CUENTAS", "1", "CODIGO"), ui::ProgramEnd);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.boxes()[0].title, QString("AVISO AL OPERADOR"));
    EXPECT_EQ(boxes.boxes()[1].text, TextoConexionPerdida("CONTAB", base.server()));
}

TEST_F(DbTest, ScriptsThatRecreateAnObjectGetTheViews)
{
    abrir(false);
    QString script = "DROP VIEW IF EXISTS V_PRUEBA; CREATE VIEW V_PRUEBA AS SELECT * FROM MA_CUENTAS";
    gDB().EjecutaConsultaSQL(script);
    EXPECT_EQ(script, QString("DROP VIEW IF EXISTS V_PRUEBA; CREATE VIEW V_PRUEBA AS SELECT * FROM SS_MA_CUENTAS"));
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM V_PRUEBA"), QString("2"));
    // With a DELETE in it the script keeps its tables as written.
    QString conDelete = "DROP TABLE IF EXISTS T_X; CREATE TABLE T_X (A INT); DELETE FROM MA_CUENTAS WHERE 1=0";
    gDB().EjecutaConsultaSQL(conDelete);
    EXPECT_TRUE(conDelete.endsWith("DELETE FROM MA_CUENTAS WHERE 1=0"));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Statements with bound values

namespace {

// The first column of every row the bound statement gives, in order.
QStringList primeraColumna(const QString& sql, const QVariantList& valores)
{
    ado::Recordset rs;
    gDB().AbrirRecordset(sql, valores, rs);
    QStringList out;
    for (; rs.State() != 0 && !rs.Eof(); rs.MoveNext())
        out << rs.Fields(0).Value().toString();
    gDB().CierraRecordset(rs);
    return out;
}

TEST_F(DbTest, BoundSelectGoesThroughTheRestrictedViews)
{
    abrir(false);
    QString sql = "SELECT CODIGO FROM MA_CUENTAS WHERE DESCRIPCION LIKE ? ORDER BY CODIGO";
    ado::Recordset rs;
    gDB().AbrirRecordset(sql, {QString("%o%")}, rs);
    EXPECT_EQ(sql, QString("SELECT CODIGO FROM SS_MA_CUENTAS WHERE DESCRIPCION LIKE ? ORDER BY CODIGO"));
    ASSERT_EQ(rs.State(), ado::adStateOpen);
    EXPECT_EQ(rs.Fields(0).Value().toString(), QString("3"));
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    gDB().CierraRecordset(rs);

    struct Case {
        const char* sql;
        QVariantList valores;
        QStringList codigos;
    };
    const QList<Case> casos{
        // The exempt table reads the confidential row too.
        {"SELECT CODIGO FROM @Admin_MA_CUENTAS WHERE DESCRIPCION LIKE ? ORDER BY CODIGO", {QString("%o%")}, {"2", "3"}},
        // Typed texts are values, never SQL.
        {"SELECT CODIGO FROM @Admin_MA_CUENTAS WHERE DESCRIPCION = ?", {QString("x' OR '1'='1")}, {}},
        {"SELECT CODIGO FROM @Admin_MA_CUENTAS WHERE CODIGO = ? OR DESCRIPCION = ? ORDER BY CODIGO",
         {QString("1"), QString("Bancos")}, {"1", "3"}},
        // A marker inside a literal is text.
        {"SELECT CODIGO FROM MA_CUENTAS WHERE DESCRIPCION <> '?' AND CODIGO = ?", {QString("1")}, {"1"}},
    };
    for (const Case& c : casos) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(primeraColumna(c.sql, c.valores), c.codigos);
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DbTest, BoundStatementRunsWithItsValues)
{
    abrir(false);
    long afectadas = 0;
    QString upd = "UPDATE @admin_MA_CUENTAS SET DESCRIPCION = ? WHERE CODIGO = ?";
    gDB().EjecutaConsultaSQL(upd, {QString("D'Angelo; DROP TABLE MA_CUENTAS"), QString("2")}, &afectadas);
    EXPECT_EQ(upd, QString("UPDATE MA_CUENTAS SET DESCRIPCION = ? WHERE CODIGO = ?"));
    EXPECT_EQ(afectadas, 1);
    EXPECT_EQ(base.scalar("SELECT DESCRIPCION FROM MA_CUENTAS WHERE CODIGO = '2'"),
              QString("D'Angelo; DROP TABLE MA_CUENTAS"));

    // Dates travel as the database's dates, numbers as numbers, an empty value as NULL.
    gDB().EjecutaConsultaSQL("INSERT INTO AUX_ERR (Proceso, fecha, Error, Descripcion) VALUES (?, ?, ?, ?)",
                             {QString("cierre"), QDate(2024, 3, 1), 7, QVariant()}, &afectadas);
    EXPECT_EQ(afectadas, 1);
    EXPECT_EQ(base.scalar("SELECT fecha || '|' || Error || '|' || IFNULL(Descripcion, 'nulo') FROM AUX_ERR"),
              QString("2024-03-01|7|nulo"));
    EXPECT_EQ(primeraColumna("SELECT Proceso FROM AUX_ERR WHERE fecha = ? AND Error = ?",
                             {vb::MakeDateTime(QDate(2024, 3, 1)), 7}),
              QStringList{"cierre"});

    // A failure stays silent and goes to the log with its statement.
    gDB().EjecutaConsultaSQL("INSERT INTO NO_EXISTE VALUES (?)", {QString("x")});
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(QString::fromLatin1(testsupport::ReadBytes(log)).contains("Rutina: - EjecutaConsultaSQL Mensaje Ha ocurrido el Siguiente Error ("));
    EXPECT_TRUE(QString::fromLatin1(testsupport::ReadBytes(log)).contains("Sentencia: INSERT INTO NO_EXISTE VALUES (?)"));
}

TEST_F(DbTest, BoundStatementsAreRepeatedWithTheirValuesAfterALostConnection)
{
    abrir(true);
    gDB().gCnn.InjectFault(ado::Fault::LostConnection);
    EXPECT_EQ(primeraColumna("SELECT CODIGO FROM MA_CUENTAS WHERE DESCRIPCION = ?", {QString("Bancos")}),
              QStringList{"3"});
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(gDB().gOpenFlag);
    EXPECT_EQ(gDB().gCnn.CommandTimeout(), 10);

    gDB().gCnn.InjectFault(ado::Fault::LostConnection, 2);
    long afectadas = 0;
    gDB().EjecutaConsultaSQL("INSERT INTO TA_USUARIOS (NOMBRE, Administrador) VALUES (?, ?)", {QString("o'neill"), 0},
                             &afectadas);
    EXPECT_EQ(afectadas, 1);
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM TA_USUARIOS WHERE NOMBRE = 'o''neill' AND Administrador = 0"),
              QString("1"));
    EXPECT_EQ(boxes.count(), 0);

    // With the server still away the question comes, as for any statement.
    gDB().gCnn.InjectFault(ado::Fault::LostConnection);
    gDB().gCnn.InjectOpenFailures(1);
    boxes.answer(ui::vbNo);
    ado::Recordset rs;
    EXPECT_THROW(gDB().AbrirRecordset("SELECT * FROM MA_CUENTAS WHERE CODIGO = ?", {QString("1")}, rs), ui::ProgramEnd);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QString("Conexión a la base de datos"));
}

TEST_F(DbTest, BoundOpenFailureIsAnsweredRetryThenIgnore)
{
    abrir(true);
    struct Case {
        int fallos;
        QList<int> respuestas;
        bool abierto;
    };
    for (const Case& c : {Case{1, {ui::vbRetry}, true}, Case{2, {ui::vbRetry, ui::vbIgnore}, false},
                          Case{1, {ui::vbAbort}, false}}) {
        SCOPED_TRACE(c.respuestas.size());
        QList<int> pendientes = c.respuestas;
        int llamadas = 0;
        hooks().dialogoError = [&](const vb::VbError& e, const QString& rutina) {
            ++llamadas;
            EXPECT_EQ(rutina, QString("AbrirRecordset"));
            EXPECT_EQ(e.Number, -2147217871);
            return pendientes.isEmpty() ? int(ui::vbAbort) : pendientes.takeFirst();
        };
        gDB().gCnn.InjectFault(ado::Fault::Timeout, c.fallos);
        ado::Recordset rs;
        gDB().AbrirRecordset("SELECT DESCRIPCION FROM MA_CUENTAS WHERE CODIGO = ?", {QString("1")}, rs);
        EXPECT_EQ(llamadas, c.respuestas.size());
        EXPECT_EQ(rs.State() == ado::adStateOpen, c.abierto);
        if (c.abierto) {
            EXPECT_EQ(rs.Fields(0).Value().toString(), QString("Caja"));
        }
        gDB().CierraRecordset(rs);
        gDB().gCnn.ClearFaults();
    }
    hooks().dialogoError = nullptr;
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DbTest, OracleBatchGivesEachStatementItsOwnValues)
{
    abrir(true);
    // A connection string naming the Oracle provider sends statements through the batch runner.
    gDB().gCnn.Close();
    gDB().gConnString = gDB().CadenaConexionServidor() + "Application Name=ORACLE;";
    gDB().gCnn.Open(gDB().gConnString);
    long afectadas = 0;
    gDB().EjecutaConsultaSQL("INSERT INTO TA_USUARIOS (NOMBRE) VALUES (?) "
                             "UPDATE TA_USUARIOS SET DESCRIPCION = ? WHERE NOMBRE = ? OR NOMBRE = '?'",
                             {QString("eva"), QString("nueva"), QString("eva")}, &afectadas);
    EXPECT_EQ(afectadas, 2);
    EXPECT_EQ(base.scalar("SELECT DESCRIPCION FROM TA_USUARIOS WHERE NOMBRE = 'eva'"), QString("nueva"));

    // A lost connection after the first statement repeats the rest with the rest of the values.
    gDB().gCnn.InjectFault(ado::Fault::LostConnection, 1);
    gDB().EjecutaConsultaSQL("INSERT INTO TA_USUARIOS (NOMBRE) VALUES (?) INSERT INTO TA_USUARIOS (NOMBRE) VALUES (?)",
                             {QString("uno"), QString("dos")});
    EXPECT_EQ(base.scalar("SELECT GROUP_CONCAT(NOMBRE) FROM TA_USUARIOS WHERE NOMBRE IN ('uno', 'dos')"), QString("dos"));
    EXPECT_EQ(boxes.count(), 0);
}

} // namespace
