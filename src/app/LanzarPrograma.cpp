#include "app/LanzarPrograma.h"

#include "app/Globals.h"

#include "data/DB_Dll.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Services.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbStrings.h"

#include <QFileInfo>

namespace app {

QString LineaParaPrograma(const QString& parametroAdicional)
{
    const data::DB_Dll& db = data::gDB();
    return QStringLiteral(" ; @server=") + db.gServidor + QStringLiteral("; @dbname=") + db.gDBName
        + QStringLiteral("; @usuario=") + db.gUsuario + QStringLiteral("; @Password=") + db.gUserPassWord
        + QStringLiteral("; @ParametroAdicional=") + parametroAdicional + QStringLiteral("; ") + QStringLiteral("kbzu@")
        + QStringLiteral(" ;");
}

QString ProgramaDeOpcion(const QString& opcion)
{
    const QString nombre = vb::Trim(opcion.mid(6));
    // Only a program of the program folder itself.
    if (nombre.isEmpty() || nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\'))
        || nombre == QLatin1String(".") || nombre == QLatin1String(".."))
        return {};
    QString carpeta = CarpetaPrograma();
    carpeta.chop(1);
    for (const QString& candidato : {nombre, nombre + QStringLiteral(".exe")}) {
        const QString ruta = sys::findInFolder(carpeta, candidato);
        if (!ruta.isEmpty()) {
            const QFileInfo info(ruta);
            if (info.isFile() && info.isExecutable())
                return ruta;
        }
    }
    return {};
}

void LanzarPrograma(const QString& opcion, const QString& parametroAdicional, qint64& pid)
{
    pid = 0;
    const QString programa = ProgramaDeOpcion(opcion);
    if (!programa.isEmpty()) {
        QString carpeta = CarpetaPrograma();
        const qint64 iniciado = sys::services().startProcess(programa, {LineaParaPrograma(parametroAdicional)},
                                                             carpeta, true);
        if (iniciado > 0)
            pid = iniciado;
    }
    if (pid == 0)
        ui::MsgBox(QStringLiteral("Opcion no Implementada!") + QChar(13) + QStringLiteral("Comuniquese con su proveedor de sistemas"),
                   ui::vbCritical + ui::vbOKOnly, QStringLiteral("Atención"));
}

void LanzarPrograma(const QString& opcion, const QString& parametroAdicional)
{
    qint64 pid = 0;
    LanzarPrograma(opcion, parametroAdicional, pid);
}

} // namespace app
