#include "app/Configuracion.h"

#include "app/Globals.h"
#include "app/ManejarError.h"

#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "data/SqlLiterals.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"

#include <memory>

namespace app {

namespace {

QString Texto(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QString)
        return v.toString();
    return vb::CStr(v);
}

QString TablaConfiguracion()
{
    if (vb::Trim(gTablaConfiguracion).isEmpty())
        gTablaConfiguracion = QStringLiteral("TA_CONFIGURACION");
    return gTablaConfiguracion;
}

bool EsClaveDeFecha(const QString& clave)
{
    const QString c = vb::Trim(clave);
    return c.compare(QLatin1String("[FECHA DESDE]"), Qt::CaseInsensitive) == 0
        || c.compare(QLatin1String("[FECHA HASTA]"), Qt::CaseInsensitive) == 0;
}

// The readers go on only on "ignore"; every other answer gives up with the empty text.
int SoloIgnorar(int respuesta)
{
    return respuesta == vb::NextStep ? int(vb::NextStep) : int(vb::LeaveRoutine);
}

QString Leer(data::DB_Dll& db, const QString& clave, QString& aux, bool sinBloqueos, bool* fallo = nullptr)
{
    if (fallo)
        *fallo = false;
    QString sql;
    ado::Recordset rs;
    QString resultado;
    QString auxiliar;
    const QString rutina = sinBloqueos ? QStringLiteral("CfgQX") : QStringLiteral("Cfg");
    const vb::StepErrorHandler handler = [&](const vb::VbError& e, int, const QString&) {
        if (sinBloqueos)
            return SoloIgnorar(ManejarError(e, 18, rutina));
        return SoloIgnorar(data::DialogoError(e, rutina));
    };
    bool noAbierto = false;
    const vb::RunOutcome fin = vb::RunSteps(
        handler,
        {
            [&] {
                sql = QStringLiteral("SELECT VALOR, valoraux FROM ") + TablaConfiguracion()
                    + (sinBloqueos ? QStringLiteral(" with(nolock)  WHERE CLAVE = ") : QStringLiteral(" WHERE CLAVE = "))
                    + data::ComillasSQL(vb::Trim(clave));
                if (EsClaveDeFecha(clave))
                    sql = vb::UCase(sql);
            },
            [&] {
                db.AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true);
                // The data layer showed the error and the operator left: no second box.
                if (rs.State() == 0) {
                    noAbierto = true;
                    return vb::StepResult::Exit;
                }
                return vb::StepResult::Next;
            },
            [&] {
                if (rs.Eof()) {
                    resultado = QStringLiteral(" ");
                    auxiliar.clear();
                } else {
                    const maker::Funciones& f = maker::gFunciones();
                    resultado = Texto(f.ValorNoNulo(rs.Fields(QStringLiteral("VALOR")).Value()));
                    auxiliar = Texto(f.ValorNoNulo(rs.Fields(QStringLiteral("ValorAux")).Value()));
                }
            },
            [&] { db.CierraRecordset(rs); },
        });
    if (fin == vb::RunOutcome::Left || noAbierto) {
        if (sinBloqueos) {
            try {
                db.CierraRecordset(rs);
            } catch (const vb::VbError&) {
            }
        }
        aux.clear();
        if (fallo)
            *fallo = true;
        return QString();
    }
    aux = auxiliar;
    return resultado;
}

} // namespace

data::DB_Dll& BaseCfgQX()
{
    static std::unique_ptr<data::DB_Dll> db;
    if (!db)
        db = std::make_unique<data::DB_Dll>();
    // It reads through the program's own connection, with the same settings.
    data::DB_Dll& g = data::gDB();
    db->gCnn = g.gCnn;
    db->gOpenFlag = g.gOpenFlag;
    db->gProveedor = g.gProveedor;
    db->gServidor = g.gServidor;
    db->gDBName = g.gDBName;
    db->gUsuario = g.gUsuario;
    db->gEsAdmin = g.gEsAdmin;
    db->gUserPassWord = g.gUserPassWord;
    db->gConnString = g.gConnString;
    db->gLogErr = g.gLogErr;
    return *db;
}

QString Cfg(const QString& clave, QString& aux)
{
    return Leer(data::gDB(), clave, aux, false);
}

QString Cfg(const QString& clave)
{
    QString aux;
    return Cfg(clave, aux);
}

std::optional<QString> CfgLeida(const QString& clave)
{
    QString aux;
    bool fallo = false;
    const QString valor = Leer(data::gDB(), clave, aux, false, &fallo);
    if (fallo)
        return std::nullopt;
    return valor;
}

QString CfgRequerida(const QString& clave)
{
    const std::optional<QString> valor = CfgLeida(clave);
    if (!valor)
        throw vb::VbError(kConfiguracionNoLeida,
                          QStringLiteral("No se pudo leer la configuración %1: el proceso no puede seguir sin ella.")
                              .arg(vb::Trim(clave)),
                          QStringLiteral("Cfg"));
    return *valor;
}

QString CfgQX(const QString& clave, QString& aux)
{
    QString r = Leer(BaseCfgQX(), clave, aux, true);
    if (clave.compare(QLatin1String("THEME"), Qt::CaseInsensitive) == 0 && vb::Trim(r).isEmpty())
        r = QStringLiteral("1");
    return r;
}

QString CfgQX(const QString& clave)
{
    QString aux;
    return CfgQX(clave, aux);
}

void GrabaDfg(const QString& clave, const QVariant& valor, const QString& aux, bool politicaNegocio,
              const QString& grupo)
{
    data::DB_Dll& db = data::gDB();
    QString sql;
    ado::Recordset rs;
    vb::RunSteps(
        [](const vb::VbError& e, int, const QString&) { return data::DialogoError(e, QStringLiteral("GrabaDfg")); },
        {
            // The row is looked up by the key as it is stored (trimmed), so that a key passed
            // with blanks updates its row instead of adding it a second time.
            [&] {
                sql = QStringLiteral("SELECT * FROM ") + TablaConfiguracion() + QStringLiteral(" WHERE CLAVE = ")
                    + data::ComillasSQL(vb::Trim(clave));
            },
            [&] { db.AbrirRecordset(sql, rs, &db.gCnn, 2, 3, -1, true); },
            [&] {
                if (rs.Eof())
                    rs.AddNew();
            },
            [&] { rs.Fields(QStringLiteral("Grupo")).setValue(grupo); },
            [&] { rs.Fields(QStringLiteral("CLAVE")).setValue(vb::UCase(vb::Trim(clave))); },
            [&] {
                const QString texto = vb::IsNull(valor) || vb::IsEmpty(valor) ? QString() : Texto(valor);
                rs.Fields(QStringLiteral("VALOR")).setValue(vb::Trim(texto));
            },
            [&] { rs.Fields(QStringLiteral("PoliticaNegocio")).setValue(politicaNegocio); },
            [&] {
                if (!aux.isEmpty())
                    rs.Fields(QStringLiteral("valoraux")).setValue(vb::Trim(aux));
            },
            [&] { rs.Update(); },
            [&] { db.CierraRecordset(rs); },
        });
}

void IniContable()
{
    vb::RunSteps(
        [](const vb::VbError& e, int, const QString&) { return data::DialogoError(e, QStringLiteral("IniContable")); },
        {
            [] { gPeriodo = Cfg(QStringLiteral("PERIODO")); },
            [] {
                gConfidencialidad = Cfg(QStringLiteral("SS_CONFIDENCIALIDAD")).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
            },
        });
}

bool EsVerdadero(const QString& texto)
{
    const QString t = vb::UCase(texto);
    return !(t == QLatin1String("FALSE") || t == QLatin1String("FALSO") || t == QLatin1String("0"));
}

QDateTime FechaServidor()
{
    data::DB_Dll& db = data::gDB();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("select getDate() as fecha"), rs, nullptr, 0, 1, -1, true);
    QDateTime r;
    if (!rs.Eof()) {
        const QDateTime v = vb::CDate(rs.Fields(QStringLiteral("fecha")).Value());
        r = vb::MakeDateTime(v.date(), QTime(v.time().hour(), v.time().minute(), v.time().second()));
    } else {
        r = vb::Date();
    }
    db.CierraRecordset(rs);
    return r;
}

} // namespace app
