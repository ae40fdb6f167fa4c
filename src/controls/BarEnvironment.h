#pragma once

#include <QString>

#include <functional>

// What the button bars need to know of the program around them. Start-up fills in what it
// knows better (the suite's command line, the library's settings reader); until then each value
// has a sound default, and tests set their own.
namespace controls::env {

// The program's command line as the suite gave it, without the program's own name. Default:
// the process arguments joined by blanks.
QString commandLine();
void setCommandLine(const QString& text);

// The program folder, without a trailing separator. Default: sys::programFolder().
QString programFolder();
void setProgramFolder(const QString& folder);

// The folder of the program file that owns the bars' windows, without a trailing separator.
// Default: the executable's folder.
QString moduleFolder();
void setModuleFolder(const QString& folder);

// One value of an INI file with the private-profile rules: the stored value, or `def` when the
// file, the section or the key is missing.
using ProfileReader = std::function<QString(const QString& path, const QString& section,
                                            const QString& key, const QString& def)>;
QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& def);
void setProfileReader(ProfileReader reader);

// The maker's library as the style lookup uses it: `ArchivoIni.LeerValor` (a file name without
// folder; the library decides where it lives) and `ServiciosSistema.UsuarioWindows`. Until they
// are installed the lookup's library step gives nothing.
using LibraryIniReader = std::function<QString(const QString& file, const QString& section,
                                               const QString& key, const QString& def)>;
using LibraryUserName = std::function<QString()>;
void setLibrary(LibraryIniReader iniReader, LibraryUserName userName);
bool hasLibrary();
QString libraryReadValue(const QString& file, const QString& section, const QString& key,
                         const QString& def);
QString libraryWindowsUser();

// Puts every value back to its default.
void reset();

} // namespace controls::env
