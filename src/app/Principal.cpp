#include "app/Principal.h"

#include "app/AbrirReporte.h"
#include "app/CommandLine.h"
#include "app/Configuracion.h"
#include "app/FrmRpMenu.h"
#include "app/Globals.h"
#include "app/ManejarError.h"
#include "app/Skins.h"

#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "data/ErrorLog.h"
#include "platform/maker/ArchivoIni.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/report/DLL_Print.h"
#include "platform/report/SavedReport.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportEngine.h"
#include "platform/ado/Connection.h"
#include "platform/ado/OdbcSupport.h"
#include "platform/sys/Services.h"
#include "platform/ui/App.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Program.h"
#include "platform/vb/VbStrings.h"

#include <QFileInfo>

namespace app {

// The ODBC drivers that reach a real SQL Server or Oracle server are the machine's choice, so
// they come from the program's settings file, beside the registration program of the suite.
void ConfigurarControladoresServidor()
{
    ado::ServerDrivers d = ado::serverDrivers();
    auto leer = [](const char* clave, const QString& predeterminado) {
        const QString v = maker::gIni()
                              .LeerValor(QStringLiteral("HV700p.INI"), QStringLiteral("ODBC"),
                                         QString::fromLatin1(clave), predeterminado)
                              .trimmed();
        return v.isEmpty() ? predeterminado : v;
    };
    d.sqlServer = leer("ControladorSQLServer", d.sqlServer);
    d.oracle = leer("ControladorOracle", d.oracle);
    d.sqlServerAttributes = leer("AtributosSQLServer", d.sqlServerAttributes);
    ado::setServerDrivers(d);
}

void InstalarServicios()
{
    ConfigurarControladoresServidor();
    data::DataHooks& h = data::hooks();
    h.dialogoError = [](const vb::VbError& e, const QString& rutina) { return maker::gFunciones().DialogoError(e, rutina); };
    h.manejarError = [](const vb::VbError& e, int botones, const QString& rutina) {
        return ManejarError(e, botones, rutina);
    };
    h.aplicarSkin = [](QWidget* w) { AplicarSkinAVentana(w); };
    // An error that no routine trapped goes through the central dialog, so that it is logged.
    ui::setUnhandledErrorReporter([](const vb::VbError& e) { ManejarError(e, ui::vbOKOnly + ui::vbCritical); });
    // A report names its data by a data source like the database. Where the machine has no such
    // data source and the program's own connection goes to a server, the report reads through that
    // connection; otherwise the runtime opens the data source (or the embedded database) itself.
    report::setDataSourceFactory([](const report::ConnectInfo& c) -> std::unique_ptr<report::ReportDataSource> {
        data::DB_Dll& db = data::gDB();
        const bool nuestra = c.driver.trimmed().isEmpty() && !c.dsn.trimmed().isEmpty()
            && c.dsn.trimmed().compare(vb::Trim(db.gDBName), Qt::CaseInsensitive) == 0;
        if (!nuestra)
            return report::openDefaultDataSource(c);
        // A report reads the company's tables under the same rule as the program's own statements:
        // a user who is not an administrator sees neither confidential accounts nor their lines.
        // Without it the embedded database, which has no rights of its own, would print them.
        const bool compartida = db.gOpenFlag && db.gCnn.State() == ado::adStateOpen && db.gCnn.EmbeddedPath().isEmpty()
            && !ado::odbcDataSourceExists(c.dsn.trimmed());
        return report::rewritingDataSource(compartida ? report::adoDataSource(db.gCnn) : report::openDefaultDataSource(c),
                                           [](const QString& sql) { return data::gDB().SS_TSinonimos(sql); });
    });
    report::setReportLog([](const QString& linea) {
        data::AgregarAlLog(CarpetaLogErrores() + QStringLiteral("REPORTES.LOG"),
                           sys::services().now().toString(QStringLiteral("MM-dd-yyyy HH:mm:ss")) + QLatin1Char(' ')
                               + data::OcultarClaves(linea));
    });
}

void Main()
{
    Main(LineaComandosProceso());
}

void Main(const QString& lineaComandos)
{
    InstalarServicios();
    // Print spools of earlier runs that were killed; those of programs still running stay.
    report::RemoveStaleSpools();

    // Program folder.
    const QString carpeta = CarpetaPrograma();
    // Help file.
    ui::App.HelpFile(maker::gIni().LeerValor(QStringLiteral("HV700p.INI"), QStringLiteral("Inicio"),
                                              QStringLiteral("HelpFile"), carpeta + QStringLiteral("Manual.chm")));
    // Station key.
    gClaveEstacion = maker::gSistema().NombreEquipo() + QLatin1Char('|') + maker::gSistema().UsuarioWindows();
    gUsuarioAux = gClaveEstacion;
    // Launch marker.
    if (!TieneMarcaAcceso(lineaComandos)) {
        ui::MsgBox(QStringLiteral("Modo de acceso al sistema incorrecto"), ui::vbOKOnly + ui::vbCritical,
                   QStringLiteral("Aviso al operador"));
        ui::EndProgram();
    }
    // Command-line keys.
    const LineaComandos linea = LeerLineaComandos(lineaComandos);
    gCmdMenu = linea.menu;
    gCmdServer = linea.server;
    gCmdDbName = linea.dbName;
    gCmdUsuario = linea.usuario;
    gCmdPassword = linea.password;
    gUsuarioLogeado = linea.usuarioLogeado;

    // Connection; the data-access class tells the operator why it failed.
    data::DB_Dll& db = data::gDB();
    db.gDBName = gCmdDbName;
    db.gServidor = gCmdServer;
    db.gUsuario = gCmdUsuario;
    db.gUserPassWord = gCmdPassword;
    db.OpenServerADODB(false, 3, QString(), true, true);
    if (!db.gOpenFlag)
        ui::EndProgram();

    // The balance fills run long statements on a large ledger.
    db.gCnn.setCommandTimeout(360);
    db.gCnn.setDefaultDatabase(db.gDBName);
    // The reports read through a data source named like the database; an embedded database
    // is found in the folder of the one the program opened.
    gConexionReportes = QStringLiteral("DSN=") + db.gDBName + QStringLiteral("; UID=") + db.gUsuario
        + QStringLiteral("; PWD=") + db.gUserPassWord;
    const QString embebida = db.gCnn.EmbeddedPath();
    if (!embebida.isEmpty())
        report::setEmbeddedDatabaseFolder(QFileInfo(embebida).absolutePath());
    // Look-up facility.
    gConsultaSettings.gConnString = db.gConnString;
    gConsultaSettings.gUsarMascarasConsultas = true;
    gConsultaSettings.gRutaMascaraConsultas = carpeta + QStringLiteral("consultas.qxm");
    // Read committed.
    db.gCnn.setIsolationLevel(4096);
    // Report runner.
    report::DLL_Print& impresion = report::gDllPrint();
    impresion.pPathSistema = carpeta;
    impresion.OpcionA = true;
    impresion.OpcionB = true;
    impresion.OpcionC = true;
    // The fiscal year and the confidentiality switch before any dialog reads them.
    IniContable();
    if (vb::Trim(gCmdMenu).isEmpty())
        MenuReportes()->Show(ui::vbModeless);
    else
        AbrirReporte(gCmdMenu);
}

} // namespace app
