#include "lookup/AccesoConsultas.h"

#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "data/ErrorLog.h"
#include "data/StatementRewriting.h"
#include "platform/ado/Command.h"
#include "platform/sys/Services.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Program.h"

#include <QDateTime>

namespace lookup {

namespace {

AccesoConsultas* gInstalado = nullptr;

bool esOracle(const data::DB_Dll& db)
{
    return db.gCnn.ConnectionString().indexOf(QStringLiteral("ORACLE"), 0, Qt::CaseInsensitive) >= 1;
}

void agregarValores(ado::Command& cmd, const QVariantList& valores)
{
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
        cmd.Parameters().Append(cmd.CreateParameter({}, tipo, ado::adParamInput, largo, v));
    }
}

} // namespace

void AccesoDB_Dll::AbrirRecordset(const QString& sql, const QVariantList& valores, ado::Recordset& rs)
{
    if (valores.isEmpty()) {
        db_.AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true);
        return;
    }
    for (;;) {
        try {
            db_.CierraRecordset(rs);
            QString sentencia = db_.SS_TSinonimos(sql);
            if (!db_.AsegurarConexion())
                throw vb::VbError(-2147221503, QStringLiteral("No hay conexión con la base de datos."),
                                  QStringLiteral("DB_Dll"));
            if (esOracle(db_))
                sentencia = db_.ORACLE_Dicc(sentencia);
            ado::Command cmd;
            cmd.setActiveConnection(db_.gCnn);
            cmd.setCommandText(sentencia);
            cmd.setCommandType(ado::adCmdText);
            agregarValores(cmd, valores);
            rs.Open(cmd, ado::adOpenForwardOnly, ado::adLockReadOnly);
            sys::services().processEvents();
            ui::checkProgramEnding();
            return;
        } catch (const vb::VbError& e) {
            if (data::DialogoError(e, QStringLiteral("AbrirRecordset")) != ui::vbRetry)
                return;
        }
    }
}

void AccesoDB_Dll::CierraRecordset(ado::Recordset& rs) { db_.CierraRecordset(rs); }

void AccesoDB_Dll::EjecutaConsultaSQL(const QString& sql, const QVariantList& valores)
{
    if (valores.isEmpty()) {
        db_.EjecutaConsultaSQL(sql);
        return;
    }
    const QString sentencia = data::QuitarPrefijoAdmin(sql);
    try {
        ado::Command cmd;
        cmd.setActiveConnection(db_.gCnn);
        cmd.setCommandText(sentencia);
        cmd.setCommandType(ado::adCmdText);
        agregarValores(cmd, valores);
        long afectadas = 0;
        cmd.Execute(&afectadas);
    } catch (const vb::VbError& e) {
        const QString mensaje = QStringLiteral("Ha ocurrido el Siguiente Error (") + QString::number(e.Number)
                                + QStringLiteral(") ") + data::OcultarClaves(e.Description).trimmed()
                                + QStringLiteral(" Sentencia: ") + sentencia.simplified();
        data::AgregarAlLog(data::RutaLogErrores(db_.gLogErr),
                           data::LineaLogErrores(sys::services().now(), QStringLiteral("- EjecutaConsultaSQL"), mensaje, 0));
    }
}

AccesoConsultas& accesoConsultas()
{
    if (gInstalado)
        return *gInstalado;
    static AccesoDB_Dll compartido(data::gDB());
    return compartido;
}

AccesoConsultas& accesoConsultasPropio()
{
    static data::DB_Dll propio;
    static AccesoDB_Dll acceso(propio);
    return acceso;
}

AccesoConsultas* setAccesoConsultas(AccesoConsultas* acceso)
{
    AccesoConsultas* anterior = gInstalado;
    gInstalado = acceso;
    return anterior;
}

} // namespace lookup
