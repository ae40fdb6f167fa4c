#include "data/DB_Dll.h"

#include "data/DataHooks.h"
#include "data/ErrorLog.h"
#include "data/LookupStatements.h"
#include "data/SqlLiterals.h"
#include "data/frmAcceso.h"
#include "data/frmReconectar.h"
#include "platform/ado/Command.h"
#include "platform/maker/Funciones.h"
#include "platform/sys/Services.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Program.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"

#include <cmath>
#include <functional>

namespace data {

namespace {

constexpr Qt::CaseSensitivity CI = Qt::CaseInsensitive;
const QString CRLF = QStringLiteral("\r\n");

constexpr long kAdoCerrado = 3704;          // operation not allowed on a closed object
constexpr long kAdoSinConexion = 3709;      // the connection cannot be used
constexpr long kAdoYaAbierto = 3705;        // the object is already open
constexpr long kAdoNoPermitido = 3219;      // operation not allowed in this context
constexpr long kFalloNoEspecificado = -2147467259;  // &H80004005
constexpr long kSinConexionPropio = -2147221503;    // vbObjectError + 1
constexpr long kIntegridad = -2147217873;           // &H80040E2F
constexpr long kTablaNoExiste = -2147217865;        // &H80040E37
constexpr long kErrorComando = -2147217900;         // &H80040E14

bool abierta(const ado::Connection& c)
{
    return c.State() == ado::adStateOpen;
}

// A connection that is gone, which reopening may cure. The number of an unspecified failure is
// also that of a damaged file or a refused write: only the connection's own error (the server's
// native 11, a connection state 08) or a connection that is no longer open tell a lost one.
bool esConexionPerdida(long numero, const ado::Connection& cnn)
{
    if (numero == kAdoCerrado || numero == kAdoSinConexion)
        return true;
    if (numero != kFalloNoEspecificado)
        return false;
    if (cnn.State() != ado::adStateOpen)
        return true;
    const ado::Errors& errs = cnn.Errors();
    if (errs.Count() == 0)
        return false;
    const ado::Error& primero = errs.Item(0);
    return primero.NativeError == 11 || primero.SQLState.startsWith(QLatin1String("08"));
}

// Quiet reconnections that one statement may have before the operator is asked.
constexpr int kRepeticionesSilenciosas = 3;

// Keeps the flag of the question on screen true only while the question is asked, whatever ends it.
struct Bandera {
    bool& b;
    explicit Bandera(bool& flag) : b(flag) { b = true; }
    ~Bandera() { b = false; }
};

} // namespace

QString TextoConexionPerdida(const QString& dbName, const QString& servidor)
{
    return CRLF + CRLF + CRLF + QStringLiteral("Se perdio la conexion con la base de datos ") + dbName + CRLF
        + QStringLiteral(" Servidor ") + servidor + CRLF + CRLF + QStringLiteral("Elija SI para reintentar conectarse")
        + CRLF + QStringLiteral("Elija NO para cerrar la aplicacion") + CRLF + CRLF + CRLF;
}

QString TextoPreguntaReconectar(const QString& servidor)
{
    return QStringLiteral("SE PERDIÓ LA CONEXION CON EL SERVIDOR. (") + servidor + QStringLiteral(") ") + CRLF + CRLF
        + QStringLiteral("¿Querés que intentemos reconectar (Sí) ") + CRLF
        + QStringLiteral("o cerrar la aplicación (No)?");
}

QString ValorCadenaConexion(const QString& valor)
{
    const bool simple = !valor.contains(u';') && valor.trimmed() == valor
        && !(valor.startsWith(u'"') || valor.startsWith(u'\'') || valor.startsWith(u'{'));
    if (simple)
        return valor;
    QString v = valor;
    v.replace(u'"', QStringLiteral("\"\""));
    return u'"' + v + u'"';
}

DB_Dll& gDB()
{
    // Lives until the process ends, past the application object.
    static DB_Dll* instance = new DB_Dll;
    return *instance;
}

DB_Dll::DB_Dll() = default;
DB_Dll::~DB_Dll() = default;

// ---------------------------------------------------------------------------------------------
// Connection

QString DB_Dll::CadenaConexionServidor() const
{
    if (gServidor.contains(u'#')) {
        return QStringLiteral("Provider=OraOLEDB.Oracle.1;Data Source=") + ValorCadenaConexion(gDBName)
            + QStringLiteral(";User Id=") + ValorCadenaConexion(gUsuario) + QStringLiteral(";Password=")
            + ValorCadenaConexion(gUserPassWord) + u';';
    }
    QString s = QStringLiteral("PROVIDER=") + pSQLOLEDB() + u';' + QStringLiteral("Server=") + ValorCadenaConexion(gServidor)
        + u';' + QStringLiteral("Database =") + ValorCadenaConexion(gDBName) + u';' + QStringLiteral("UId=")
        + ValorCadenaConexion(gUsuario) + u';' + QStringLiteral("Pwd=") + ValorCadenaConexion(gUserPassWord) + u';';
    if (!s.contains(QStringLiteral("Connect Timeout="), CI))
        s += QStringLiteral("Connect Timeout=5;");
    return s + gExtended;
}

bool DB_Dll::PedirParametros()
{
    const RespuestaConexion r = PedirConexion(gDBName, gServidor, gUsuarioLogeado, gPasswordLogeado);
    if (r.aceptar) {
        gOpenFlag = true;
        gDBName = r.dbName;
        gServidor = r.servidor;
        // The database login is named like the database, with the database name as password.
        gUsuario = r.dbName;
        gUserPassWord = r.dbName;
        if (r.plataforma > 0) {
            gProveedor = QStringLiteral("OraOLEDB.Oracle.1");
            if (!gServidor.contains(u'#'))
                gServidor = u'#' + gServidor;
        } else {
            gProveedor = pSQLOLEDB();
        }
    } else {
        gOpenFlag = false;
    }
    return gOpenFlag;
}

void DB_Dll::SeguirDialecto()
{
    if (!abierta(gCnn))
        return;
    using D = maker::Funciones::DialectoSQL;
    if (!gCnn.EmbeddedPath().isEmpty())
        maker::Funciones::EstablecerDialectoSQL(D::SQLite);
    else if (gCnn.ConnectionString().contains(QStringLiteral("ORACLE"), CI))
        maker::Funciones::EstablecerDialectoSQL(D::Oracle);
    else
        maker::Funciones::EstablecerDialectoSQL(D::SqlServer);
}

void DB_Dll::OpenServerADODB(bool PideParametrosSQL, long lCursor, const QString& ConnString, bool ValidaAdmin,
                             bool MuestraError)
{
    gOpenFlag = true;
    bool reparado = false;
    bool cancelado = false;
    if (gProveedor.isEmpty())
        gProveedor = QStringLiteral("SQLOLEDB");

    gConnString = ConnString.trimmed().isEmpty() ? CadenaConexionServidor() : ConnString;
    vb::StepRunner pasos([&](const vb::VbError& e, int, const QString&) {
        auto reparar = [&]() -> bool {
            if (e.Number == kAdoYaAbierto && !reparado) {
                reparado = true;
                try {
                    gCnn.Close();
                } catch (const vb::VbError&) {
                }
                return true;
            }
            return false;
        };
        if (!MuestraError) {
            if (reparar())
                return vb::RetryStep;
            gOpenFlag = false;
            return vb::LeaveRoutine;
        }
        const ado::Errors& errs = gCnn.Errors();
        if (errs.Count() >= 1) {
            const ado::Error& pe = errs.Item(0);
            const QString CR = QStringLiteral("\r");
            const QString texto = QStringLiteral(" Estado de Sql: ") + pe.SQLState + CR
                + QStringLiteral("Numero de Error: ") + QString::number(pe.Number) + CR
                + QStringLiteral("Descripcion: ") + OcultarClaves(pe.Description) + CR
                + QStringLiteral("Codigo Nativo: ") + QString::number(pe.NativeError) + CR + CRLF
                + QStringLiteral("Nombre de Proceso: ") + NombrePrograma() + CR + CRLF + CRLF
                + QStringLiteral("1. Verifique el Usuario, contraseña y base de datos") + CRLF
                + QStringLiteral("2. Verifique el nombre del servidor, quizas necesite agregarle el nombre de la "
                                 "instancia, por ejemplo : ")
                + gServidor + QStringLiteral("\\TOBREK") + CRLF
                + QStringLiteral("3. Verifique si el inicio de sesion para el usuario ") + gUsuario
                + QStringLiteral(" existe") + CRLF + CRLF + CRLF + QStringLiteral(" - Desea Intentarlo Nuevamente??? ");
            const int r = ui::MsgBox(texto, ui::vbYesNo + ui::vbCritical,
                                     QStringLiteral(" Error de Conexion a Base de Datos"));
            if (r == ui::vbYes) {
                gCnn.Errors().Clear();
                if (frmAcceso* shown = FrmAccesoCargado(); shown && shown->Visible())
                    shown->Hide();
                if (!PedirParametros()) {
                    cancelado = true;
                    return vb::LeaveRoutine;
                }
                gConnString = CadenaConexionServidor();
                return vb::RetryStep;
            }
            gOpenFlag = false;
            return vb::LeaveRoutine;
        }
        if (reparar())
            return vb::RetryStep;
        ui::MsgBox(OcultarClaves(e.Description), ui::vbOKOnly, QString());
        return vb::LeaveRoutine;
    });
    pasos
        .Step([&] {
            if (!PideParametrosSQL)
                return vb::StepResult::Next;
            if (!PedirParametros()) {
                cancelado = true;
                return vb::StepResult::Exit;
            }
            gConnString = CadenaConexionServidor();
            return vb::StepResult::Next;
        })
        .Step([&] {
            gCnn.setConnectionTimeout(3);
            gCnn.setCursorLocation(int(lCursor));
            gCnn.Open(gConnString);
            SeguirDialecto();
        })
        .Step([&] {
            if (!ValidaAdmin) {
                gEsAdmin = true;
            } else if (!gDBName.trimmed().isEmpty()) {
                gCnn.setDefaultDatabase(gDBName);
                // The users table is sought where the check will read it.
                if (ExisteTablaDB(QStringLiteral("TA_USUARIOS"))) {
                    if (!MuestraError) {
                        gEsAdmin = true;
                    } else {
                        // The application user goes into the statement as a quoted literal.
                        const QVariant v = DatosTabla(QStringLiteral("ta_usuarios"), gUsuarioLogeado,
                                                      QStringLiteral("Administrador"), QStringLiteral("nombre"),
                                                      QVariant(8), QString(), true, false);
                        gEsAdmin = ValNumero(v.toString()) == 1.0;
                    }
                }
            }
        })
        .Run();

    // The flag tells whether the connection can be used, not merely that no one said no.
    if (cancelado)
        gOpenFlag = false;
    else
        gOpenFlag = gOpenFlag && abierta(gCnn);
}

void DB_Dll::OpenLocalADODB(const QString& ConnString, const QString& CadenaID, const QString& CadenaPWD)
{
    QString clausulaClave;
    bool claveGuardadaProbada = false;
    auto elegirArchivo = [&]() -> bool {
        const QString titulo = QStringLiteral("Buscar Base de Datos");
        const QString filtro = QStringLiteral("Base de Datos de Microsoft Access |*.MDB");
        if (hooks().elegirArchivo) {
            const std::optional<QString> elegido = ElegirArchivo(titulo, filtro);
            gDBName = elegido.value_or(QString());
            return elegido.has_value();
        }
        CmdDlg.Titulo(titulo);
        CmdDlg.Filtro(filtro);
        CmdDlg.MostrarAbrir();
        gDBName = CmdDlg.NombreArchivo();
        return !CmdDlg.Cancelado();
    };
    // A file that is not there or not a database, and a password that is wanted, are asked for
    // again and the opening retried; any other error is shown and the routine leaves.
    vb::StepRunner apertura([&](const vb::VbError& e, int, const QString&) {
        const ado::Errors& errs = gCnn.Errors();
        const QString estado = errs.Count() > 0 ? errs.Item(0).SQLState : QString();
        if (estado == u"3024" || estado == u"3051" || estado == u"3044")
            return elegirArchivo() ? vb::RetryStep : vb::LeaveRoutine;
        if (estado == u"3031") {
            // The stored password is tried once; refused again, the operator is asked.
            if (gIgnoraPassWord.toBool() && !claveGuardadaProbada) {
                claveGuardadaProbada = true;
                clausulaClave = QStringLiteral("Jet OLEDB:Database Password=") + ValorCadenaConexion(gUserPassWord) + u';';
            } else {
                const ui::InputBoxAnswer a =
                    ui::InputBoxAnswerOf(QStringLiteral("ingrese el password:"), QStringLiteral("Password Access"));
                if (a.cancelled)
                    return vb::LeaveRoutine;
                clausulaClave = QStringLiteral(" Jet OLEDB:Database Password=") + ValorCadenaConexion(a.text) + u';';
            }
            return vb::RetryStep;
        }
        ui::MsgBox(QString::number(e.Number) + QStringLiteral("  ") + OcultarClaves(e.Description), ui::vbCritical);
        return vb::LeaveRoutine;
    });
    apertura.Statement([&] {
        if (gDBName.trimmed().isEmpty() && !elegirArchivo())
            return vb::StepResult::Exit;
        QString cadena = ConnString;
        if (cadena.isEmpty()) {
            cadena = QStringLiteral("PROVIDER=") + gProveedor + u';' + QStringLiteral("Data Source =")
                + ValorCadenaConexion(gDBName) + u';' + CadenaID + u'=' + ValorCadenaConexion(gUsuario) + u';' + CadenaPWD
                + u'=' + ValorCadenaConexion(gUserPassWord) + u';' + gExtended + clausulaClave;
        }
        gCnn.Open(cadena);
        gConnString = cadena;
        SeguirDialecto();
        return vb::StepResult::Next;
    });
}

// ---------------------------------------------------------------------------------------------
// Rewriting

QString DB_Dll::SS_TSinonimos(const QString& Sql) const
{
    return data::SS_TSinonimos(Sql, RestrictedContext{gEsAdmin, gConfidencialidad, NombrePrograma()});
}

QString DB_Dll::ORACLE_Dicc(const QString& Valor) const
{
    OracleContext ctx;
    ctx.connString = gConnString;
    ctx.contarPalabras = [](const QString& t) { return maker::gFunciones().ContarPalabras(t); };
    return data::ORACLE_Dicc(Valor, ctx);
}

bool DB_Dll::EsConexionOracle(bool desdeSegundoCaracter) const
{
    const qsizetype p = gCnn.ConnectionString().indexOf(QStringLiteral("ORACLE"), 0, CI);
    return desdeSegundoCaracter ? p >= 1 : p >= 0;
}

namespace {

// Each statement of the batch takes the next values, as many as it has markers; they are taken
// with the statement, before it runs, as the runner consumes the statement.
class ObjetivoGuion : public OracleBatchTarget {
public:
    ObjetivoGuion(ado::Connection& c, const QVariantList& v, qsizetype& u) : cnn(c), valores(v), usados(u) {}
    void beginTrans() override { cnn.BeginTrans(); }
    void commitTrans() override { cnn.CommitTrans(); }
    void rollbackTrans() override { cnn.RollbackTrans(); }
    long execute(const QString& s) override
    {
        const int cuantos = valores.isEmpty() ? 0 : ContarMarcadores(s);
        const QVariantList propios = valores.mid(usados, cuantos);
        usados += cuantos;
        long n = 0;
        cnn.Execute(s, propios, &n, -1);
        return n;
    }
    int errorCount() override { return int(cnn.Errors().Count()); }
    long firstErrorNumber() override { return cnn.Errors().Count() > 0 ? long(cnn.Errors().Item(0).Number) : 0; }
    void clearErrors() override { cnn.Errors().Clear(); }

private:
    ado::Connection& cnn;
    const QVariantList& valores;
    qsizetype& usados;
};

// The values as they are bound to the markers.
ado::Parameters parametrosDe(const QVariantList& valores)
{
    ado::Parameters out;
    for (const QVariant& v : valores) {
        long tipo = ado::adEmpty;
        long largo = 0;
        switch (v.typeId()) {
        case QMetaType::QString:
            tipo = ado::adVarWChar;
            largo = long(v.toString().size());
            break;
        case QMetaType::QDateTime:
        case QMetaType::QDate:
            tipo = ado::adDBTimeStamp;
            break;
        default:
            break;
        }
        out.Append(ado::Parameter({}, tipo, ado::adParamInput, largo, v));
    }
    return out;
}

void abrirConValores(ado::Recordset& rs, const QString& sentencia, const QVariantList& valores, ado::Connection& cnn,
                     long cursorType, long lockType)
{
    ado::Command cmd;
    cmd.setActiveConnection(cnn);
    cmd.setCommandText(sentencia);
    cmd.setCommandType(ado::adCmdText);
    // The connection's time-out, as a statement opened without values waits.
    cmd.setCommandTimeout(cnn.CommandTimeout());
    cmd.Parameters() = parametrosDe(valores);
    rs.Open(cmd, cursorType, lockType);
}

} // namespace

void DB_Dll::EjecutarGuionOracle(QString& Sql, long& RecordsAffected, const QVariantList& Valores, qsizetype& Usados)
{
    ObjetivoGuion target(gCnn, Valores, Usados);
    data::EjecutarGuionOracle(Sql, RecordsAffected, target, [this](const QString& s) { return ORACLE_Dicc(s); });
}

// ---------------------------------------------------------------------------------------------
// Statements and recordsets

void DB_Dll::AbrirRecordset(const QString& SentenciaSQL, ado::Recordset& Lrcs, ado::Connection* Conexionactiva,
                            long CursorType, long LockType, long Options, bool ConvOracle)
{
    QString copia = SentenciaSQL;
    AbrirRecordset(copia, QVariantList(), Lrcs, Conexionactiva, CursorType, LockType, Options, ConvOracle);
}

void DB_Dll::AbrirRecordset(QString& SentenciaSQL, ado::Recordset& Lrcs, ado::Connection* Conexionactiva,
                            long CursorType, long LockType, long Options, bool ConvOracle)
{
    AbrirRecordset(SentenciaSQL, QVariantList(), Lrcs, Conexionactiva, CursorType, LockType, Options, ConvOracle);
}

void DB_Dll::AbrirRecordset(const QString& SentenciaSQL, const QVariantList& Valores, ado::Recordset& Lrcs,
                            ado::Connection* Conexionactiva, long CursorType, long LockType, long Options,
                            bool ConvOracle)
{
    QString copia = SentenciaSQL;
    AbrirRecordset(copia, Valores, Lrcs, Conexionactiva, CursorType, LockType, Options, ConvOracle);
}

void DB_Dll::AbrirRecordset(QString& SentenciaSQL, const QVariantList& Valores, ado::Recordset& Lrcs,
                            ado::Connection* Conexionactiva, long CursorType, long LockType, long Options,
                            bool ConvOracle)
{
    // Closing reports its own errors, and the rewriting cannot fail: neither is a step.
    CierraRecordset(Lrcs);
    SentenciaSQL = SS_TSinonimos(SentenciaSQL);
    ado::Connection& cnn = Conexionactiva ? *Conexionactiva : gCnn;
    QString sentencia;
    vb::StepRunner pasos([&, repeticiones = 0](const vb::VbError& e, int, const QString&) mutable -> vb::StepAnswer {
        // A statement whose transaction went with the connection is not run again outside
        // it: the connection is reopened and the routine that owns the transaction starts
        // it again.
        if (cnn.FailureEndedTransaction() && esConexionPerdida(e.Number, cnn)) {
            ReintentaConectar();
            return vb::LeaveRoutine;
        }
        long accion = AccionErrorConexion(e.Number, contadorAbrir_, QStringLiteral("AbrirRecordset"), cnn);
        if (accion == 1 && ++repeticiones > kRepeticionesSilenciosas)
            accion = 0;
        if (accion == 1)
            return vb::RetryStep;
        if (accion == 2)
            ui::EndProgram();
        return DialogoError(e, QStringLiteral("AbrirRecordset"));
    });
    pasos
        .Step([&] {
            if (!AsegurarConexion())
                throw vb::VbError(kSinConexionPropio, QStringLiteral("No hay conexión con la base de datos."),
                                  QStringLiteral("DB_Dll"));
        })
        .Step([&] { sentencia = (EsConexionOracle(true) && ConvOracle) ? ORACLE_Dicc(SentenciaSQL) : SentenciaSQL; })
        .Step([&] {
            if (Valores.isEmpty())
                Lrcs.Open(sentencia, cnn, int(CursorType), int(LockType), int(Options));
            else
                abrirConValores(Lrcs, sentencia, Valores, cnn, CursorType, LockType);
        });
    if (pasos.Run() != vb::RunOutcome::Completed)
        return;
    sys::services().processEvents();
    ui::checkProgramEnding();
}

void DB_Dll::CierraRecordset(ado::Recordset& LrcsTemp)
{
    vb::StepRunner cierre([&](const vb::VbError& e, int, const QString&) -> vb::StepAnswer {
        if (e.Number == kAdoNoPermitido) {
            try {
                LrcsTemp.CancelUpdate();
                if (LrcsTemp.State() != 0)
                    LrcsTemp.Close();
            } catch (const vb::VbError&) {
            }
            return vb::LeaveRoutine;
        }
        return TratamientoErrores(e, 18, QStringLiteral("CierraRecordset"));
    });
    cierre.Statement([&] {
        if (LrcsTemp.State() != 0)
            LrcsTemp.Close();
    });
}

namespace {

QString prepararSentencia(const QString& s, const std::function<QString(const QString&)>& sinonimos)
{
    const bool create = s.contains(QStringLiteral("CREATE"), CI);
    const bool drop = s.contains(QStringLiteral("DROP"), CI);
    if (!(create && drop))
        return QuitarPrefijoAdmin(s);
    if (!s.contains(QStringLiteral("DELETE"), CI))
        return ContienePrefijoAdmin(s) ? QuitarPrefijoAdmin(s) : sinonimos(s);
    return ContienePrefijoAdmin(s) ? QuitarPrefijoAdmin(s) : s;
}

} // namespace

void DB_Dll::RegistrarAbandono(const vb::VbError& error, const QString& rutina, const QString& sentencia)
{
    QString nativo;
    if (gCnn.Errors().Count() > 0)
        nativo = QStringLiteral(" (nativo ") + QString::number(gCnn.Errors().Item(0).NativeError) + u')';
    QString corta = sentencia.simplified();
    if (corta.size() > 300)
        corta = corta.left(300) + QStringLiteral("...");
    const QString mensaje = QStringLiteral("Ha ocurrido el Siguiente Error (") + QString::number(error.Number)
        + QStringLiteral(") ") + OcultarClaves(error.Description).trimmed() + nativo + QStringLiteral(" Sentencia: ")
        + OcultarClaves(corta);
    QDateTime cuando = sys::services().now();
    AgregarAlLog(RutaLogErrores(gLogErr), LineaLogErrores(cuando, QStringLiteral("- ") + rutina, mensaje, 0));
}

bool DB_Dll::ErrorNativo11() const
{
    const ado::Errors& errs = gCnn.Errors();
    return errs.Count() >= 1 && errs.Item(0).NativeError == 11;
}

void DB_Dll::CuadroConexionPerdida()
{
    const int r = ui::MsgBox(TextoConexionPerdida(gDBName, gServidor), ui::vbYesNo + ui::vbCritical,
                             QStringLiteral("AVISO AL OPERADOR"));
    if (r != ui::vbYes)
        ui::EndProgram();
}

void DB_Dll::ReconectarSinRendirse(int& contador)
{
    for (;;) {
        ReintentaConectar();
        if (gOpenFlag)
            return;
        if (++contador >= 3)
            CuadroConexionPerdida();
    }
}

void DB_Dll::EjecutaConsultaSQL(const QString& SentenciaSQL, long* RecordsAffected, ado::Recordset* Lrcs)
{
    QString copia = SentenciaSQL;
    EjecutaConsulta(copia, QVariantList(), RecordsAffected, Lrcs, Modo::Silencioso);
}

void DB_Dll::EjecutaConsultaSQL(QString& SentenciaSQL, long* RecordsAffected, ado::Recordset* Lrcs)
{
    EjecutaConsulta(SentenciaSQL, QVariantList(), RecordsAffected, Lrcs, Modo::Silencioso);
}

void DB_Dll::EjecutaConsultaSQL(const QString& SentenciaSQL, const QVariantList& Valores, long* RecordsAffected,
                                ado::Recordset* Lrcs)
{
    QString copia = SentenciaSQL;
    EjecutaConsulta(copia, Valores, RecordsAffected, Lrcs, Modo::Silencioso);
}

void DB_Dll::EjecutaConsultaSQL(QString& SentenciaSQL, const QVariantList& Valores, long* RecordsAffected,
                                ado::Recordset* Lrcs)
{
    EjecutaConsulta(SentenciaSQL, Valores, RecordsAffected, Lrcs, Modo::Silencioso);
}

void DB_Dll::EjecutaConsultaRSQL(const QString& SentenciaSQL, long* RecordsAffected, ado::Recordset* Lrcs)
{
    QString copia = SentenciaSQL;
    EjecutaConsulta(copia, QVariantList(), RecordsAffected, Lrcs, Modo::Reportar);
}

void DB_Dll::EjecutaConsultaRSQL(QString& SentenciaSQL, long* RecordsAffected, ado::Recordset* Lrcs)
{
    EjecutaConsulta(SentenciaSQL, QVariantList(), RecordsAffected, Lrcs, Modo::Reportar);
}

void DB_Dll::EjecutaConsulta(QString& SentenciaSQL, const QVariantList& Valores, long* RecordsAffected,
                             ado::Recordset* Lrcs, Modo modo)
{
    long local = 0;
    long& afectadas = RecordsAffected ? *RecordsAffected : local;
    int contador = 0;
    bool oracle = false;
    const QVariantList ligados = parametrosDe(Valores).boundValues();
    qsizetype usados = 0;
    const QString rutina = modo == Modo::Reportar ? QStringLiteral("EjecutaConsultaRSQL") : QStringLiteral("EjecutaConsultaSQL");
    auto conTrans = [&] { return SentenciaSQL.contains(QStringLiteral("TRANS"), CI); };

    SentenciaSQL = prepararSentencia(SentenciaSQL, [this](const QString& s) { return SS_TSinonimos(s); });
    vb::StepRunner pasos([&](const vb::VbError& e, int, const QString&) -> vb::StepAnswer {
        const ado::Errors& errs = gCnn.Errors();
        if (modo == Modo::Reportar) {
            if (errs.Count() > 0 && !conTrans() && errs.Item(0).NativeError == 8152) {
                RegistrarAbandono(e, rutina, SentenciaSQL);
                gCnn.Errors().Clear();
                return vb::LeaveRoutine;
            }
            RegistrarAbandono(e, rutina, SentenciaSQL);
            if (!(e.Number == kFalloNoEspecificado || e.Number == kIntegridad || e.Number == kTablaNoExiste
                  || e.Number == kErrorComando || conTrans()))
                ui::MsgBox(OcultarClaves(e.Description), ui::vbCritical, QStringLiteral("Aviso al operador!!!"));
            return vb::LeaveRoutine;
        }
        auto abandonar = [&] {
            RegistrarAbandono(e, rutina, SentenciaSQL);
            if (modo == Modo::Propagar)
                throw e;
            return vb::LeaveRoutine;
        };
        if (errs.Count() == 0 || conTrans())
            return abandonar();
        if (errs.Item(0).NativeError == 11) {
            // Run again now, it would run outside the transaction it belongs to.
            if (gCnn.FailureEndedTransaction())
                return abandonar();
            ReintentaConectar();
            if (gOpenFlag) {
                if (++contador < 3)
                    return vb::RetryStep;
                return abandonar();
            }
            ReconectarSinRendirse(contador);
            return vb::RetryStep;
        }
        RegistrarAbandono(e, rutina, SentenciaSQL);
        if (errs.Item(0).NativeError == 8152) {
            gCnn.Errors().Clear();
            return vb::LeaveRoutine;
        }
        if (modo == Modo::Propagar)
            throw e;
        return vb::LeaveRoutine;
    });
    pasos
        .Step([&] {
            oracle = EsConexionOracle(false);
            if (oracle)
                EjecutarGuionOracle(SentenciaSQL, afectadas, ligados, usados);
        })
        .Step([&] {
            if (oracle)
                return vb::StepResult::Next;
            if (modo == Modo::Reportar && !AsegurarConexion()) {
                ui::MsgBox(QStringLiteral("No hay conexión con el servidor. Intentá de nuevo en unos segundos."),
                           ui::vbExclamation, QString());
                return vb::StepResult::Exit;
            }
            if (Lrcs)
                *Lrcs = gCnn.Execute(SentenciaSQL, ligados, &afectadas, -1);
            else
                gCnn.Execute(SentenciaSQL, ligados, &afectadas, -1);
            return vb::StepResult::Next;
        });
    if (pasos.Run() != vb::RunOutcome::Completed)
        return;
    // A truncation the server reported without failing the statement is not left to the caller.
    const ado::Errors& errs = gCnn.Errors();
    if ((errs.Count() == 1 || errs.Count() == 2) && !conTrans() && errs.Item(0).NativeError == 8152)
        gCnn.Errors().Clear();
}

// ---------------------------------------------------------------------------------------------
// Errors and reconnection

int DB_Dll::TratamientoErrores(const vb::VbError& CodErr, int Botones, const QString& Rutina)
{
    return TratamientoErroresEn(RutaLogErrores(gLogErr), CodErr, Botones, Rutina);
}

bool DB_Dll::AsegurarConexion()
{
    bool resultado = false;
    vb::StepRunner conexion([&, repeticiones = 0](const vb::VbError& e, int, const QString&) mutable {
        long accion = AccionErrorConexion(e.Number, contadorAsegurar_, QStringLiteral("AsegurarConexion"), gCnn);
        if (accion == 1 && ++repeticiones > kRepeticionesSilenciosas)
            accion = 0;
        if (accion == 1)
            return vb::RetryStep;
        if (accion == 2) {
            gOpenFlag = false;
            ui::EndProgram();
        }
        if (DialogoError(e, QStringLiteral("AsegurarConexion")) == ui::vbRetry)
            return vb::RetryStep;
        gOpenFlag = abierta(gCnn);
        resultado = false;
        return vb::LeaveRoutine;
    });
    conexion.Statement([&] {
        // The check belongs to the step: a repeat after a reconnection finds the connection open.
        if (!abierta(gCnn)) {
            // A reopened connection no longer waits the start-up's long time-out.
            gCnn.setCommandTimeout(10);
            gCnn.Open(gConnString);
        }
        SeguirDialecto();
        gOpenFlag = abierta(gCnn);
        resultado = gOpenFlag;
    });
    return resultado;
}

bool DB_Dll::ReintentaConectar()
{
    gOpenFlag = false;
    QString texto = gConnString;
    try {
        if (gCnn.State() != 0)
            gCnn.Close();
    } catch (const vb::VbError&) {
    }
    try {
        if (texto.isEmpty())
            texto = gCnn.ConnectionString();
        if (texto.isEmpty())
            return false;
        if (!texto.contains(QStringLiteral("Connect Timeout="), CI))
            texto += QStringLiteral(";Connect Timeout=5");
        gCnn.setConnectionTimeout(5);
        gCnn.setCommandTimeout(10);
        gCnn.Open(texto);
        SeguirDialecto();
        gOpenFlag = abierta(gCnn);
    } catch (const vb::VbError&) {
        gOpenFlag = false;
    }
    return gOpenFlag;
}

long DB_Dll::AccionErrorConexion(long NumeroError, int& Contador, const QString& Rutina, const ado::Connection& cnn)
{
    if (!esConexionPerdida(NumeroError, cnn))
        return 0;
    if (Contador < 2) {
        ++Contador;
        if (ReintentaConectar()) {
            Contador = 0;
            return 1;
        }
    }
    if (preguntaEnPantalla_)
        return 0;
    int r;
    {
        Bandera enPantalla(preguntaEnPantalla_);
        r = ui::MsgBox(TextoPreguntaReconectar(gServidor), ui::vbYesNo + ui::vbCritical,
                       QStringLiteral("Conexión a la base de datos"));
    }
    if (r == ui::vbYes && ReconectarConDialogo(10, Rutina)) {
        Contador = 0;
        return 1;
    }
    return 2;
}

bool DB_Dll::ReconectarConDialogo(int Intentos, const QString& Rutina)
{
    bool resultado = false;
    auto ignorar = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const vb::VbError&) {
        }
    };
    auto bombear = [] {
        sys::services().processEvents();
        ui::checkProgramEnding();
    };
    // Loaded here and unloaded here, whatever ends the loop.
    struct Ventana {
        frmReconectar* f = new frmReconectar;
        ~Ventana()
        {
            try {
                f->Unload();
            } catch (...) {
                // The program is ending: the layer closes every window itself.
            }
            f->deleteLater();
        }
    } ventana;
    frmReconectar* frm = ventana.f;
    ui::Load(frm);
    for (;;) {
        ignorar([&] {
            frm->Cancelar = false;
            frm->Reintentar = false;
            frm->lblMensaje->Caption(QStringLiteral("Intentando reconectar con el servidor...") + CRLF + Rutina);
            frm->prgIntentos->Value(0);
            frm->Refresh();
            frm->Show(ui::vbModeless);
            frm->Refresh();
        });
        bombear();
        for (int intento = 1; intento <= Intentos; ++intento) {
            if (frm->Cancelar || frm->Reintentar)
                break;
            ignorar([&] {
                frm->prgIntentos->Value(int(std::lround(double(intento) * 100.0 / Intentos)));
                frm->CmdReintentar->Enabled(intento == Intentos);
            });
            bombear();
            bool ok = false;
            ignorar([&] { ok = ReintentaConectar(); });
            if (ok) {
                resultado = true;
                break;
            }
            sys::services().sleep(500);
            bombear();
        }
        if (frm->Cancelar || gOpenFlag)
            return resultado;
        Intentos = 10;
        ignorar([&] { frm->prgIntentos->Value(0); });
    }
}

// ---------------------------------------------------------------------------------------------
// Row look-ups

namespace {

LiteralesFecha literalesProveedor()
{
    LiteralesFecha f;
    f.fechaSQL = [](const QDateTime& d) { return maker::gFunciones().FechaSQL(QVariant(d)); };
    return f;
}

QString textoDe(const QVariant& v)
{
    return vb::CStr(v);
}

// The number with which a value begins: a number as it is, a text read from its start.
double numeroDe(const QVariant& v)
{
    return EsValorNumerico(v) ? v.toDouble() : ValNumero(textoDe(v));
}

// A recordset left open by a look-up that failed is closed; a failing close changes nothing.
void cerrarSiAbierto(ado::Recordset& rs)
{
    if (rs.State() != 0) {
        try {
            rs.Close();
        } catch (const vb::VbError&) {
        }
    }
}

// The field of the first row of a statement (Null as Empty); nothing when there is no row.
std::optional<QVariant> valorDeLaPrimeraFila(const QString& sentencia, const QString& campo, ado::Connection& cnn)
{
    ado::Recordset rs;
    rs.Open(sentencia, cnn, 0, 1, -1);
    if (rs.Bof() && rs.Eof()) {
        rs.Close();
        return std::nullopt;
    }
    const QVariant valor = maker::gFunciones().ValorNoNulo(rs.Fields(campo).Value());
    rs.Close();
    return valor;
}

} // namespace

vb::ErrorAnswer DB_Dll::RecuperarBusqueda(const vb::VbError& error, int& contador, bool estiloExiste)
{
    if (ErrorNativo11()) {
        // The look-up belonged to a transaction that went with the connection: it is not run
        // again outside it.
        if (gCnn.FailureEndedTransaction()) {
            ReintentaConectar();
            return vb::LeaveRoutine;
        }
        ReintentaConectar();
        if (gOpenFlag) {
            if (++contador < 3)
                return vb::RetryStep;
        } else if (!estiloExiste) {
            ReconectarSinRendirse(contador);
            return vb::RetryStep;
        } else {
            for (;;) {
                ReintentaConectar();
                if (gOpenFlag) {
                    if (++contador < 3)
                        return vb::RetryStep;
                    break;
                }
                CuadroConexionPerdida();
            }
        }
    }
    const int r = ui::MsgBox(OcultarClaves(error.Description), ui::vbAbortRetryIgnore + ui::vbCritical,
                             QStringLiteral("Aviso al Operador"));
    if (r == ui::vbRetry)
        return vb::RetryStep;
    if (r == ui::vbIgnore)
        return vb::NextStep;
    return vb::LeaveRoutine;
}

QVariant DB_Dll::DatosTabla(const QString& Tabla, const QString& ValorBuscado, const QString& CampoDevuelto,
                            const QString& Campo, const QVariant& Tipodato, const QString& Condicion, bool UsaTrim,
                            bool IgnoraError)
{
    QVariant resultado;
    long tipo = 8;
    QString sentencia;
    ado::Recordset rs;
    int contador = 0;
    vb::StepRunner pasos([&](const vb::VbError& e, int, const QString&) {
        if (IgnoraError) {
            resultado = QString();
            return vb::LeaveRoutine;
        }
        return RecuperarBusqueda(e, contador, false);
    });
    pasos.Step([&] { tipo = CodigoTipoDato(Tipodato, true); })
        .Step([&] {
            sentencia = SentenciaDatosTabla(Tabla, ValorBuscado, Campo, tipo, Condicion, UsaTrim, literalesProveedor());
        })
        .Step([&] { AbrirRecordset(sentencia, rs, &gCnn, 0, 1, -1, true); })
        .Step([&] {
            if (gOpenFlag)
                return vb::StepResult::Next;
            resultado = QVariant();
            return vb::StepResult::Exit;
        })
        .Step([&] {
            if (rs.State() == 0 || rs.Bof() || rs.Eof())
                resultado = QString();
            else
                resultado = textoDe(maker::gFunciones().ValorNoNulo(rs.Fields(CampoDevuelto).Value()));
        })
        .Step([&] {
            if (rs.State() != 0)
                rs.Close();
        })
        .Run();
    cerrarSiAbierto(rs);
    return resultado;
}

bool DB_Dll::ExisteEnTabla(const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                           ado::Recordset* Lrcs, const QVariant& Tipodato, const QString& Condicion, bool SoloLectura)
{
    return ExisteFila(
        [&] {
            return SentenciaExisteEnTabla(Tabla, ValorBuscado, Campo,
                                          Condicion.isEmpty() ? CodigoTipoDato(Tipodato, false) : 8, Condicion,
                                          literalesProveedor());
        },
        true, Lrcs, SoloLectura);
}

bool DB_Dll::ExisteEnTablaST(const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                             ado::Recordset* Lrcs, const QVariant& Tipodato, const QString& Condicion,
                             bool SoloLectura)
{
    return ExisteFila(
        [&] {
            return SentenciaExisteEnTablaST(Tabla, ValorBuscado, Campo,
                                            Condicion.isEmpty() ? CodigoTipoDato(Tipodato, false) : 8, Condicion,
                                            literalesProveedor());
        },
        false, Lrcs, SoloLectura);
}

bool DB_Dll::ExisteFila(const std::function<QString()>& sentenciaDe, bool reescribir, ado::Recordset* Lrcs,
                        bool SoloLectura)
{
    bool resultado = false;
    QString sentencia;
    ado::Recordset propio;
    int contador = 0;
    vb::StepRunner pasos([&](const vb::VbError& e, int, const QString&) { return RecuperarBusqueda(e, contador, true); });
    pasos.Step([&] {
            sentencia = sentenciaDe();
            if (reescribir)
                sentencia = SS_TSinonimos(sentencia);
        })
        .Step([&] {
            if (!Lrcs) {
                // Only a recordset of its own gets the Oracle translation.
                propio.Open(reescribir ? ORACLE_Dicc(sentencia) : sentencia, gCnn, 0, 1, -1);
            } else {
                if (Lrcs->State() != 0)
                    Lrcs->Close();
                if (SoloLectura)
                    Lrcs->Open(sentencia, gCnn, 0, 1, -1);
                else
                    Lrcs->Open(sentencia, gCnn, Lrcs->CursorType(), Lrcs->LockType(), -1);
            }
        })
        .Step([&] {
            if (!Lrcs) {
                resultado = !propio.Bof();
                propio.Close();
            } else {
                resultado = !Lrcs->Bof();
            }
        })
        .Run();
    cerrarSiAbierto(propio);
    return resultado;
}

QVariant DB_Dll::BuscaMaximo(const QString& QueTabla, const QString& QueCampo, const QVariant& Tipo,
                             QString* Condicion)
{
    QString propia;
    for (;;) {
        const std::optional<QVariant> leido = valorDeLaPrimeraFila(
            SentenciaBuscaMaximo(QueTabla, QueCampo, Condicion ? *Condicion : QString()), QStringLiteral("MAYOR"), gCnn);
        if (!leido)
            return QVariant();
        const QVariant& mayor = *leido;
        if (QueTabla.compare(u"V_MA_ARTICULOS", CI) == 0 && textoDe(mayor).trimmed().startsWith(u'0')) {
            QString nueva = CondicionSinArticulosCero(Condicion ? *Condicion : QString());
            if (!Condicion)
                Condicion = &propia; // without a caller's variable the condition lives in the call
            *Condicion = nueva;
            continue;
        }
        if (CodigoTipoDato(Tipo, false) == 7)
            return mayor;
        return numeroDe(mayor);
    }
}

QVariant DB_Dll::BuscaMinimo(const QString& QueTabla, const QString& QueCampo, const QVariant&,
                             const QString* Condicion)
{
    const std::optional<QVariant> menor = valorDeLaPrimeraFila(
        SentenciaBuscaMinimo(QueTabla, QueCampo, Condicion ? *Condicion : QString()), QStringLiteral("MENOR"), gCnn);
    return menor ? QVariant(numeroDe(*menor)) : QVariant();
}

QVariant DB_Dll::BuscaUltimoCodigo(const QString& QueTabla, const QString& QueCampo, const QVariant&,
                                   const QString& Condicion)
{
    const std::optional<QVariant> mayor =
        valorDeLaPrimeraFila(SentenciaBuscaUltimoCodigo(QueTabla, QueCampo, Condicion), QStringLiteral("MAYOR"), gCnn);
    return mayor ? QVariant(numeroDe(*mayor)) : QVariant();
}

// ---------------------------------------------------------------------------------------------
// Literals

QVariant DB_Dll::SQLValue(const QVariant& Valor, const QString& Tipo) const
{
    return data::SQLValue(Valor, Tipo);
}

QVariant DB_Dll::SQLValue2(const QVariant& Valor, const QString& Tipo) const
{
    return data::SQLValue(Valor, Tipo);
}

// ---------------------------------------------------------------------------------------------
// Schema

bool DB_Dll::ExisteTablaDB(const QString& Tabla)
{
    bool resultado = false;
    ado::Recordset rs;
    const QString buscada = Tabla.trimmed();
    vb::StepRunner comparacion([this](const vb::VbError& e, int, const QString&) {
        return TratamientoErrores(e, 18, QStringLiteral("VerificaCampos"));
    });
    vb::StepRunner pasos([&](const vb::VbError& e, int, const QString&) { return respuestaVerificaCampos(e, resultado); });
    pasos.Step([&] { rs = gCnn.OpenSchema(20); })
        .Step([&] {
            if (!(rs.Bof() && rs.Eof()))
                return vb::StepResult::Next;
            resultado = false;
            return vb::StepResult::Exit;
        })
        .Step([&] {
            while (!rs.Eof()) {
                bool igual = false;
                if (comparacion.Statement([&] {
                        igual = textoDe(rs.Fields(QStringLiteral("TABLE_NAME")).Value()).trimmed().compare(buscada, CI)
                            == 0;
                    })
                    == vb::RunOutcome::Left)
                    return vb::StepResult::Exit;
                // Passed over, the comparison counts as a match.
                if (!comparacion.SkippedSteps().empty())
                    igual = true;
                if (igual) {
                    resultado = true;
                    return vb::StepResult::Exit;
                }
                rs.MoveNext();
            }
            resultado = false;
            return vb::StepResult::Next;
        })
        .Run();
    return resultado;
}

bool DB_Dll::ExisteCampoDB(const QString& Tabla, const QString& Campo)
{
    if (gProveedor.contains(QStringLiteral("ORACLE"), CI))
        return true;
    bool resultado = false;
    ado::Recordset rs;
    const QString buscado = Campo.trimmed();
    vb::StepRunner pasos([&](const vb::VbError& e, int, const QString&) { return respuestaVerificaCampos(e, resultado); });
    pasos.Step([&] { rs = gCnn.OpenSchema(4, QVariantList{gDBName, QVariant(), Tabla, QVariant()}); })
        .Step([&] {
            while (!rs.Eof()) {
                if (textoDe(rs.Fields(QStringLiteral("COLUMN_NAME")).Value()).trimmed().compare(buscado, CI) == 0) {
                    resultado = true;
                    return vb::StepResult::Exit;
                }
                rs.MoveNext();
            }
            resultado = false;
            return vb::StepResult::Next;
        })
        .Run();
    return resultado;
}

// The schema checks leave an error to the operator; leaving the check means "not there".
int DB_Dll::respuestaVerificaCampos(const vb::VbError& e, bool& resultado)
{
    const int respuesta = TratamientoErrores(e, 18, QStringLiteral("VerificaCampos"));
    if (respuesta != vb::RetryStep && respuesta != vb::NextStep)
        resultado = false;
    return respuesta;
}

void DB_Dll::AddField(const QString& Tabla, const QString& Campo, const QString& Tipo, bool PermiteNulos,
                      const QVariant& ValorDefault)
{
    QString sentencia;
    vb::StepRunner pasos([this](const vb::VbError& e, int, const QString&) {
        return TratamientoErrores(e, 18, QStringLiteral("errAddField"));
    });
    pasos
        .Step([&] {
            sentencia = QStringLiteral("ALTER TABLE dbo.") + Tabla + QStringLiteral(" ADD ") + Campo + u' ' + Tipo
                + (PermiteNulos ? QStringLiteral(" Null ") : QStringLiteral(" Not Null "));
            if (ValorDefault.isValid())
                sentencia += QStringLiteral(" CONSTRAINT DF_") + Tabla.trimmed() + u'_' + Campo.trimmed()
                    + QStringLiteral(" DEFAULT (") + textoDe(ValorDefault) + u')';
        })
        // The server's refusal comes back here, to the operator.
        .Step([&] { EjecutaConsulta(sentencia, QVariantList(), nullptr, nullptr, Modo::Propagar); })
        .Run();
}

bool DB_Dll::VerCampoDB(const QString& Tabla, const QString& Campo, bool Agregar, const QString& Tipo,
                        bool PermiteNulos, const QVariant& ValorDefault)
{
    if (ExisteTablaDB(Tabla)) {
        if (!ExisteCampoDB(Tabla, Campo) && Agregar)
            AddField(Tabla, Campo, Tipo, PermiteNulos, ValorDefault);
    }
    return true;
}

void DB_Dll::QConsulta(const QString&, double&, const QString&, const QString&, const QString&, const QVariant&) {}

void DB_Dll::QGridConsulta(const QString&, const QString&, const QString&, const QVariant&, const QVariant&) {}

} // namespace data
