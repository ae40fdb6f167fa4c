#include "platform/maker/CampoBinario.h"

#include "platform/sys/FileLookup.h"
#include "platform/vb/VbError.h"

#include <QFile>
#include <QFileInfo>

namespace maker {

QByteArray CampoBinario::LeerArchivo(const QString& ruta)
{
    const QString path = sys::resolvePath(ruta);
    const QFileInfo info(path);
    if (ruta.trimmed().isEmpty() || !info.isFile())
        vb::Raise(vb::err::FileNotFound, QStringLiteral("CargarArchivo"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        vb::Raise(vb::err::PathFileAccess, QStringLiteral("CargarArchivo"));
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        vb::Raise(vb::err::PathFileAccess, QStringLiteral("CargarArchivo"));
    return bytes;
}

CampoBinario& gCampoBinario()
{
    static CampoBinario instance;
    return instance;
}

} // namespace maker
