#include "app/SentenciasSQL.h"

#include "app/Acceso.h"

#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "data/SqlLiterals.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/maker/VentanaProgreso.h"
#include "platform/sys/Services.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"

namespace app {

namespace {

// The caller may have opened the shared progress window.
void CerrarProgreso()
{
    try {
        maker::gProgreso().Cerrar();
    } catch (const vb::VbError&) {
    }
}

} // namespace

void AgregarCampoValor(const QString& campo, const QString& valor, const QString& tipo, bool nuevaLista)
{
    if (nuevaLista)
        gCamposValores.clear();
    CampoValor par;
    par.Campo = campo;
    if (vb::UCase(valor) == QLatin1String("NULL"))
        par.Valor = QStringLiteral("Null");
    else
        par.Valor = vb::CStr(data::SQLValue(valor, tipo));
    gCamposValores.push_back(par);
}

void ArmarSentenciaSQL(std::vector<CampoValor>& campos, QStringList& sentencias, const QString& tabla,
                       bool actualizar, QString& condicion)
{
    QString sentencia;
    if (actualizar) {
        QStringList asignaciones;
        for (const CampoValor& p : campos)
            asignaciones << p.Campo + QStringLiteral(" = ") + p.Valor;
        if (!condicion.contains(QLatin1String("WHERE"), Qt::CaseInsensitive))
            condicion = QStringLiteral(" WHERE ") + condicion;
        sentencia = QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + asignaciones.join(QLatin1Char(','))
            + QLatin1Char(' ') + condicion;
    } else {
        sentencia = QStringLiteral("INSERT INTO ") + tabla + QLatin1Char(' ');
        ArmarCamposValores(sentencia, campos, false);
    }
    if (sentencias.isEmpty())
        sentencias << QString();
    sentencias.last() = sentencia;
    sentencias << QString();
    campos.assign(1, CampoValor{});
}

void ArmarCamposValores(QString& texto, std::vector<CampoValor>& campos, bool vaciar)
{
    QStringList columnas, valores;
    for (const CampoValor& p : campos) {
        columnas << p.Campo;
        valores << p.Valor;
    }
    texto += QLatin1Char('(') + columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + valores.join(QLatin1Char(','))
        + QLatin1Char(')');
    if (vaciar)
        campos.clear();
}

QString FormatoFechaHora()
{
    return QStringLiteral("dd/mm/yy hh:mm");
}

void RegistrarErrorSQL(const QString& lote, const QString& programa, long errorNativo, const QString& mensaje)
{
    Q_UNUSED(programa);
    data::DB_Dll& db = data::gDB();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("select  top 1 * from AUX_ERR"), rs, nullptr, 2, 3, -1, true);
    rs.AddNew();
    rs.Fields(QStringLiteral("Proceso")).setValue(data::NombrePrograma());
    rs.Fields(QStringLiteral("fecha")).setValue(MomentoAcceso(sys::services().now()));
    rs.Fields(QStringLiteral("Error")).setValue(qint32(errorNativo));
    rs.Fields(QStringLiteral("Descripcion")).setValue(maker::gFunciones().AlinearIzquierda(data::OcultarClaves(mensaje), 250));
    rs.Fields(QStringLiteral("Sql")).setValue(data::OcultarClaves(lote));
    rs.Fields(QStringLiteral("PC")).setValue(maker::gSistema().NombreEquipo());
    rs.Fields(QStringLiteral("Usuario")).setValue(db.gUsuario);
    rs.Update();
    db.CierraRecordset(rs);
}

long EjecutarTransaccion(const QStringList& sentencias, bool& fallo, long& errorNativo, bool ignorarDuplicado,
                         const QString&, const QString&, bool)
{
    data::DB_Dll& db = data::gDB();
    const QString CR(QChar(13));
    fallo = false;
    errorNativo = 0;

    QString unidas;
    const vb::RunOutcome union_ = vb::RunSteps(
        [](const vb::VbError& e, int, const QString&) {
            CerrarProgreso();
            return data::DialogoError(e, QStringLiteral("EjecutarTransaccion"));
        },
        {[&] {
            for (const QString& s : sentencias)
                if (!vb::Trim(s).isEmpty())
                    unidas += CR + s;
        }});
    if (union_ == vb::RunOutcome::Left) {
        CerrarProgreso();
        // Nothing ran: that is no success.
        fallo = true;
        return errorNativo;
    }

    QString lote = QStringLiteral("BEGIN TRANSACTION ") + CR + CR + unidas + CR;
    const QString copia = lote;
    bool cayo = false;
    QString mensajeCaida;
    try {
        db.gCnn.Errors().Clear();
    } catch (const vb::VbError&) {
    }
    try {
        db.EjecutaConsultaSQL(lote);
    } catch (const vb::VbError& e) {
        cayo = true;
        mensajeCaida = QString::number(e.Number) + QStringLiteral(" : ") + data::OcultarClaves(e.Description) + QStringLiteral("\r\n");
    }

    // The provider's errors of the last statement: the first native number and the message lines
    // (the last error of several is the server's summary and is left out).
    auto leerErrores = [&](QString& mensaje) {
        const ado::Errors& errores = db.gCnn.Errors();
        const long n = errores.Count();
        if (n == 0)
            return false;
        errorNativo = errores.Item(0).NativeError;
        const long hasta = n == 1 ? 1 : n - 1;
        for (long i = 0; i < hasta; ++i)
            mensaje += QString::number(errores.Item(i).NativeError) + QStringLiteral(" : ")
                + data::OcultarClaves(errores.Item(i).Description) + QStringLiteral("\r\n");
        if (ignorarDuplicado && errorNativo == 2627)
            mensaje.clear();
        db.gCnn.Errors().Clear();
        return true;
    };
    auto deshacer = [&](const QString& mensaje) {
        CerrarProgreso();
        fallo = true;
        try {
            db.EjecutaConsultaSQL(QStringLiteral("ROLLBACK TRANSACTION"));
        } catch (const vb::VbError&) {
        }
        try {
            db.gCnn.Errors().Clear();
        } catch (const vb::VbError&) {
        }
        RegistrarErrorSQL(copia, data::NombrePrograma(), errorNativo, mensaje);
        if (!vb::Trim(mensaje).isEmpty())
            ui::MsgBox(mensaje, ui::vbCritical, QStringLiteral("Aviso al Operador!"));
    };

    QString mensaje;
    if (leerErrores(mensaje)) {
        deshacer(mensaje);
    } else if (cayo || db.gCnn.State() == 0) {
        // A failure that left no provider error (no connection) is a failure all the same.
        deshacer(mensajeCaida.isEmpty() ? QStringLiteral("No hay conexión con la base de datos.\r\n") : mensajeCaida);
    } else {
        db.EjecutaConsultaSQL(QStringLiteral("COMMIT TRANSACTION"));
        // A commit the server refused leaves nothing stored: the batch failed.
        QString mensajeCommit;
        if (leerErrores(mensajeCommit))
            deshacer(mensajeCommit);
    }
    CerrarProgreso();
    return errorNativo;
}

} // namespace app
