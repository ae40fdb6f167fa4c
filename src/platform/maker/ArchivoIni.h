#pragma once

#include <QString>

namespace maker {

// The settings-file services of the maker's library.
class ArchivoIni {
public:
    // The value of the key in the section of the INI file, or the default when the file, the
    // section or the key is missing or the value is empty (Windows' private-profile rules). A
    // bare file name is a file of the program folder (or the user's own copy of it when the
    // program folder is not writable), found whatever its letter case.
    QString LeerValor(const QString& archivo, const QString& seccion, const QString& clave,
                      const QString& predeterminado) const;

    // The file that LeerValor reads for the given name.
    static QString RutaArchivo(const QString& archivo);
};

// The shared instance, created on first use.
ArchivoIni& gIni();

} // namespace maker
