#include "platform/maker/ArchivoIni.h"

#include "platform/sys/FileLookup.h"
#include "platform/sys/Folders.h"
#include "platform/vb/IniFile.h"

#include <QDir>

namespace maker {

QString ArchivoIni::RutaArchivo(const QString& archivo)
{
    const QString nombre = sys::toInternalSeparators(archivo.trimmed());
    if (QDir::isAbsolutePath(nombre))
        return sys::resolvePath(nombre);
    // A name without folder, or below the program folder: the program's file, or the user's own
    // copy when the program has had to write it to the user's data folder.
    return sys::readPath(nombre);
}

QString ArchivoIni::LeerValor(const QString& archivo, const QString& seccion,
                              const QString& clave, const QString& predeterminado) const
{
    if (archivo.trimmed().isEmpty())
        return predeterminado;
    return vb::IniFile(RutaArchivo(archivo)).ReadOrDefault(seccion, clave, predeterminado);
}

ArchivoIni& gIni()
{
    static ArchivoIni instance;
    return instance;
}

} // namespace maker
