#include "controls/BarEnvironment.h"

#include "platform/sys/Folders.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace controls::env {

namespace {

struct State {
    std::optional<QString> commandLine;
    std::optional<QString> programFolder;
    std::optional<QString> moduleFolder;
    ProfileReader profileReader;
    LibraryIniReader libraryIni;
    LibraryUserName libraryUser;
};

State& state()
{
    static State s;
    return s;
}

QString withoutTrailingSeparator(QString folder)
{
    while (folder.size() > 1 && (folder.endsWith('/') || folder.endsWith('\\')))
        folder.chop(1);
    return folder;
}

} // namespace

QString commandLine()
{
    if (state().commandLine)
        return *state().commandLine;
    if (!QCoreApplication::instance())
        return {};
    return QCoreApplication::arguments().mid(1).join(' ');
}

void setCommandLine(const QString& text)
{
    state().commandLine = text;
}

QString programFolder()
{
    if (state().programFolder)
        return *state().programFolder;
    return sys::programFolder();
}

void setProgramFolder(const QString& folder)
{
    state().programFolder = withoutTrailingSeparator(folder);
}

QString moduleFolder()
{
    if (state().moduleFolder)
        return *state().moduleFolder;
    if (!QCoreApplication::instance())
        return {};
    return QCoreApplication::applicationDirPath();
}

void setModuleFolder(const QString& folder)
{
    state().moduleFolder = withoutTrailingSeparator(folder);
}

QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& def)
{
    if (state().profileReader)
        return state().profileReader(path, section, key, def);
    return def;
}

void setProfileReader(ProfileReader reader)
{
    state().profileReader = std::move(reader);
}

void setLibrary(LibraryIniReader iniReader, LibraryUserName userName)
{
    state().libraryIni = std::move(iniReader);
    state().libraryUser = std::move(userName);
}

bool hasLibrary()
{
    return state().libraryIni && state().libraryUser;
}

QString libraryReadValue(const QString& file, const QString& section, const QString& key,
                         const QString& def)
{
    return state().libraryIni ? state().libraryIni(file, section, key, def) : QString();
}

QString libraryWindowsUser()
{
    return state().libraryUser ? state().libraryUser() : QString();
}

void reset()
{
    state() = State{};
}

} // namespace controls::env
