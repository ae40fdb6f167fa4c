#pragma once

#include "data/StatementRewriting.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/DialogoComun.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbError.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

namespace data {

// The one data-access class: every statement the program sends to the database goes through an
// instance of it. Public fields keep their declaration order.
class DB_Dll {
public:
    DB_Dll();
    ~DB_Dll();
    DB_Dll(const DB_Dll&) = delete;
    DB_Dll& operator=(const DB_Dll&) = delete;

    // --- public fields, in declaration order ---
    maker::DialogoComun CmdDlg;
    bool gOpenFlag = false;
    QVariant gIgnoraPassWord;
    ado::Connection gCnn;
    ado::Recordset glrcs;
    QVariant gCursorLocation;
    QString gProveedor;
    QString gDsn;
    QString gServidor;
    QString gDBName;
    QString gUsuario;
    bool gEsAdmin = false;
    QString gUserPassWord;
    QString gConnString;
    QString gExtended;
    QString gLogErr;
    bool ParametrosSQL = false;
    int gQXTimeOut = 0;

    // --- provider names ---
    static QString pJETOLEDB40() { return QStringLiteral("Microsoft.Jet.OLEDB.4.0"); }
    static QString pJETOLEDB35() { return QStringLiteral("Microsoft.Jet.OLEDB.3.51"); }
    static QString pSQLOLEDB() { return QStringLiteral("SQLOLEDB"); }

    // --- connection ---
    void OpenServerADODB(bool PideParametrosSQL = false, long lCursor = 3, const QString& ConnString = {},
                         bool ValidaAdmin = true, bool MuestraError = true);
    void OpenLocalADODB(const QString& ConnString = {}, const QString& CadenaID = QStringLiteral("User Id"),
                        const QString& CadenaPWD = QStringLiteral("Password"));
    // The connection string OpenServerADODB builds from the fields.
    QString CadenaConexionServidor() const;

    // --- statements and recordsets ---
    void AbrirRecordset(QString& SentenciaSQL, ado::Recordset& Lrcs, ado::Connection* Conexionactiva = nullptr,
                        long CursorType = 0, long LockType = 1, long Options = -1, bool ConvOracle = true);
    void AbrirRecordset(const QString& SentenciaSQL, ado::Recordset& Lrcs, ado::Connection* Conexionactiva = nullptr,
                        long CursorType = 0, long LockType = 1, long Options = -1, bool ConvOracle = true);
    // The same with `Valores` bound to the "?" markers of the statement, in order: texts as texts,
    // dates as the database's dates, numbers as numbers, an empty or null value as NULL. The
    // statement goes the same way (rewriting, connection check, Oracle translation, recovery).
    void AbrirRecordset(QString& SentenciaSQL, const QVariantList& Valores, ado::Recordset& Lrcs,
                        ado::Connection* Conexionactiva = nullptr, long CursorType = 0, long LockType = 1,
                        long Options = -1, bool ConvOracle = true);
    void AbrirRecordset(const QString& SentenciaSQL, const QVariantList& Valores, ado::Recordset& Lrcs,
                        ado::Connection* Conexionactiva = nullptr, long CursorType = 0, long LockType = 1,
                        long Options = -1, bool ConvOracle = true);
    void CierraRecordset(ado::Recordset& LrcsTemp);
    void EjecutaConsultaSQL(QString& SentenciaSQL, long* RecordsAffected = nullptr, ado::Recordset* Lrcs = nullptr);
    void EjecutaConsultaSQL(const QString& SentenciaSQL, long* RecordsAffected = nullptr, ado::Recordset* Lrcs = nullptr);
    // With `Valores` bound to the markers, as AbrirRecordset's. On an Oracle connection each
    // statement of the batch takes as many values as it has markers.
    void EjecutaConsultaSQL(QString& SentenciaSQL, const QVariantList& Valores, long* RecordsAffected = nullptr,
                            ado::Recordset* Lrcs = nullptr);
    void EjecutaConsultaSQL(const QString& SentenciaSQL, const QVariantList& Valores, long* RecordsAffected = nullptr,
                            ado::Recordset* Lrcs = nullptr);
    void EjecutaConsultaRSQL(QString& SentenciaSQL, long* RecordsAffected = nullptr, ado::Recordset* Lrcs = nullptr);
    void EjecutaConsultaRSQL(const QString& SentenciaSQL, long* RecordsAffected = nullptr, ado::Recordset* Lrcs = nullptr);

    // --- rewriting ---
    QString SS_TSinonimos(const QString& Sql) const;
    QString ORACLE_Dicc(const QString& Valor) const;

    // --- errors and reconnection ---
    int TratamientoErrores(const vb::VbError& CodErr, int Botones = 18, const QString& Rutina = {});
    QString ArchivoErrores() const { return gLogErr; }
    void ArchivoErrores(const QVariant& valor) { gLogErr = valor.toString(); }
    bool AsegurarConexion();
    bool ReintentaConectar();

    // --- row look-ups ---
    // `Tipodato` may be the marker "'", read as 8.
    QVariant DatosTabla(const QString& Tabla, const QString& ValorBuscado, const QString& CampoDevuelto,
                        const QString& Campo = QStringLiteral("Codigo"), const QVariant& Tipodato = 8,
                        const QString& Condicion = {}, bool UsaTrim = true, bool IgnoraError = false);
    bool ExisteEnTabla(const QString& Tabla, const QString& ValorBuscado, const QString& Campo = QStringLiteral("Codigo"),
                       ado::Recordset* Lrcs = nullptr, const QVariant& Tipodato = 8, const QString& Condicion = {},
                       bool SoloLectura = true);
    bool ExisteEnTablaST(const QString& Tabla, const QString& ValorBuscado, const QString& Campo = QStringLiteral("Codigo"),
                         ado::Recordset* Lrcs = nullptr, const QVariant& Tipodato = 8, const QString& Condicion = {},
                         bool SoloLectura = false);
    // `Condicion` is rewritten when the article search has to skip codes that begin with "0".
    QVariant BuscaMaximo(const QString& QueTabla, const QString& QueCampo, const QVariant& Tipo = {},
                         QString* Condicion = nullptr);
    QVariant BuscaMinimo(const QString& QueTabla, const QString& QueCampo, const QVariant& Tipo = {},
                         const QString* Condicion = nullptr);
    QVariant BuscaUltimoCodigo(const QString& QueTabla, const QString& QueCampo, const QVariant& Tipo = 8,
                               const QString& Condicion = {});

    // --- literals ---
    QVariant SQLValue(const QVariant& Valor, const QString& Tipo = QStringLiteral("'")) const;
    QVariant SQLValue2(const QVariant& Valor, const QString& Tipo = QStringLiteral("'")) const;

    // --- schema ---
    void AddField(const QString& Tabla, const QString& Campo, const QString& Tipo, bool PermiteNulos,
                  const QVariant& ValorDefault = {});
    bool ExisteTablaDB(const QString& Tabla);
    bool ExisteCampoDB(const QString& Tabla, const QString& Campo);
    bool VerCampoDB(const QString& Tabla, const QString& Campo, bool Agregar = true, const QString& Tipo = {},
                    bool PermiteNulos = false, const QVariant& ValorDefault = {});
    // Members of the look-up interface that do nothing.
    void QConsulta(const QString& TB, double& Rsp, const QString& Cl1, const QString& Cl2,
                   const QString& CmpDisplay = QStringLiteral("Codigo"), const QVariant& SQLWHERE = {});
    void QGridConsulta(const QString& Sentencia, const QString& CampoDevuelto1, const QString& gCnnString,
                       const QVariant& CampoDevuelto2 = {}, const QVariant& CampoDevuelto3 = {});

private:
    friend class DB_DllTestAccess;

    // Silencioso: EjecutaConsultaSQL; Reportar: EjecutaConsultaRSQL; Propagar: the caller wants
    // the error it would otherwise give up on.
    enum class Modo { Silencioso, Reportar, Propagar };
    void EjecutaConsulta(QString& SentenciaSQL, const QVariantList& Valores, long* RecordsAffected,
                         ado::Recordset* Lrcs, Modo modo);
    // `Usados` counts the values the statements already run have taken; it lives across repeats.
    void EjecutarGuionOracle(QString& Sql, long& RecordsAffected, const QVariantList& Valores, qsizetype& Usados);
    // 0: not a lost connection (or the operator was asked already); 1: reconnected, run the
    // statement again; 2: the operator chose to end the program.
    long AccionErrorConexion(long NumeroError, int& Contador, const QString& Rutina, const ado::Connection& cnn);
    bool ReconectarConDialogo(int Intentos, const QString& Rutina);
    bool PedirParametros();
    bool EsConexionOracle(bool desdeSegundoCaracter) const;
    void SeguirDialecto();
    void RegistrarAbandono(const vb::VbError& error, const QString& rutina, const QString& sentencia);
    // Answer of a row look-up to an error: a lost server connection (native error 11) is
    // reconnected, anything else goes to the operator.
    vb::ErrorAnswer RecuperarBusqueda(const vb::VbError& error, int& contador, bool estiloExiste);
    bool ErrorNativo11() const;
    int respuestaVerificaCampos(const vb::VbError& e, bool& resultado);
    // ExisteEnTabla (rewritten, translated on its own recordset) and ExisteEnTablaST (as
    // written) differ in nothing else.
    bool ExisteFila(const std::function<QString()>& sentencia, bool reescribir, ado::Recordset* Lrcs,
                    bool SoloLectura);
    void CuadroConexionPerdida();
    // Reconnects until it succeeds; from the third failure on, each failure first asks the
    // operator, whose No ends the program.
    void ReconectarSinRendirse(int& contador);

    int contadorAbrir_ = 0;
    int contadorAsegurar_ = 0;
    bool preguntaEnPantalla_ = false;
};

// The shared instance, created on first use and kept until the process ends.
DB_Dll& gDB();

// A value as a connection string carries it: unchanged when it reads back as itself, else
// between double quotes (a ";" in a password cannot end it or add a key).
QString ValorCadenaConexion(const QString& valor);

// The connection-lost message of the row look-ups and of EjecutaConsultaSQL.
QString TextoConexionPerdida(const QString& dbName, const QString& servidor);
// The question asked when a connection is lost.
QString TextoPreguntaReconectar(const QString& servidor);

} // namespace data
