#include "app/Acceso.h"

#include "app/Globals.h"

#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "data/SqlLiterals.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/sys/Services.h"
#include "platform/ui/App.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Program.h"
#include "platform/vb/Regional.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbStrings.h"

#include <QRegularExpression>

namespace app {

namespace {

QString Texto(const QVariant& v)
{
    return v.metaType().id() == QMetaType::QString ? v.toString() : vb::CStr(v);
}

} // namespace

QString FormatoFecha()
{
    return QStringLiteral("dd/mm/yy");
}

QString FormatoHora()
{
    return QStringLiteral("hh:mm");
}

QDateTime MomentoAcceso(const QDateTime& cuando)
{
    // The log keeps what "dd/mm/yy hh:mm" says: the seconds are dropped.
    return vb::MakeDateTime(cuando.date(), QTime(cuando.time().hour(), cuando.time().minute()));
}

void ValidarAcceso(const QString& titulo, bool negarSinTarea)
{
    data::DB_Dll& db = data::gDB();
    const QString programa = data::NombrePrograma();
    ado::Recordset rs;
    ado::Recordset acceso;
    QString tarea;
    QString sql;

    vb::RunIgnoringErrors({
        [&] {
            if (gUsuarioLogeado.isEmpty())
                gUsuarioLogeado = db.gUsuario;
        },
        [&] {
            sql = QStringLiteral("SELECT TA_TAREAS.USUARIO, TA_MENU.Proceso, TA_MENU.Clave , TA_MENU.Nombre ")
                + QStringLiteral(" FROM TA_TAREAS INNER JOIN TA_MENU ON TA_TAREAS.TAREA = TA_MENU.Clave ")
                + QStringLiteral(" WHERE (TA_TAREAS.USUARIO = ") + data::ComillasSQL(gUsuarioLogeado + QLatin1Char(' '))
                + QStringLiteral(") AND (TA_MENU.Proceso LIKE ")
                + data::ComillasSQL(QLatin1Char('%') + programa + QLatin1Char('%')) + QStringLiteral(")");
            db.AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true);
        },
        [&] {
            if (!rs.Eof()) {
                tarea = Texto(maker::gFunciones().ValorNoNulo(rs.Fields(QStringLiteral("Nombre")).Value()));
            } else if (programa.compare(QLatin1String("HV700PR"), Qt::CaseInsensitive) == 0) {
                tarea = QStringLiteral("Menu Principal");
            } else if (negarSinTarea) {
                ui::MsgBox(QStringLiteral("NO TIENE ACCESO A ESTE PROCESO, UTILICE EL MENU CORRESPONDIENTE!!!"),
                           ui::vbOKOnly + ui::vbCritical, QStringLiteral("ATENCION!"));
                ui::EndProgram();
            } else {
                tarea.clear();
            }
        },
        [&] { db.CierraRecordset(rs); },
        [&] { db.AbrirRecordset(QStringLiteral("Select top 1 * from Control_Acceso"), acceso, nullptr, 2, 3, -1, true); },
        [&] { acceso.AddNew(); },
        [&] { acceso.Fields(QStringLiteral("Maquina")).setValue(vb::UCase(vb::Trim(maker::gSistema().NombreEquipo()))); },
        [&] { acceso.Fields(QStringLiteral("Usuario")).setValue(vb::UCase(vb::Trim(maker::gSistema().UsuarioWindows()))); },
        [&] {
            const QString formulario = titulo.isEmpty() ? programa : titulo;
            acceso.Fields(QStringLiteral("Formulario")).setValue(vb::UCase(vb::Trim(formulario)));
        },
        [&] { acceso.Fields(QStringLiteral("Tarea")).setValue(vb::UCase(vb::Trim(tarea))); },
        [&] { acceso.Fields(QStringLiteral("Ingreso")).setValue(MomentoAcceso(sys::services().now())); },
        [&] { acceso.Fields(QStringLiteral("NombreUsuario")).setValue(gUsuarioLogeado); },
        [&] {
            acceso.Update();
            gIdControlAcceso = Texto(acceso.Fields(QStringLiteral("id")).Value());
        },
        [&] { db.CierraRecordset(acceso); },
    });
}

void RegistrarEgreso()
{
    // Without an entry row of this run there is nothing to stamp.
    static const QRegularExpression numero(QStringLiteral("^\\d+$"));
    const QString id = vb::Trim(gIdControlAcceso);
    if (!numero.match(id).hasMatch())
        return;
    try {
        const QString sql = QStringLiteral("UPDATE CONTROL_ACCESO ") + QStringLiteral(" SET EGRESO = ")
            + maker::gFunciones().FechaSQL(MomentoAcceso(sys::services().now()))
            + QStringLiteral(" WHERE EGRESO IS NULL AND ") + QStringLiteral(" ID = ") + id;
        data::gDB().EjecutaConsultaSQL(sql);
    } catch (const vb::VbError& e) {
        ui::MsgBox(e.Description, ui::vbOKOnly, ui::App.Title());
    }
}

bool EsAdminCentral(const QString& usuario)
{
    const QVariant v = data::gDB().DatosTabla(QStringLiteral("TA_USUARIOS"), usuario, QStringLiteral("ADMINCENTRAL"),
                                              QStringLiteral("NOMBRE"), 8, QString(), true, false);
    const QString t = vb::Trim(Texto(maker::gFunciones().ValorNoNulo(v)));
    if (t.isEmpty())
        return false;
    if (vb::IsNumeric(QVariant(t)))
        return vb::CDbl(QVariant(t)) != 0;
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
        || t.compare(vb::Regional().trueName, Qt::CaseInsensitive) == 0)
        return true;
    // "False" and any other word.
    return false;
}

} // namespace app
