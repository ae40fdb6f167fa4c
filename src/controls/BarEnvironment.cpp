#include "controls/BarEnvironment.h"

#include "platform/sys/Folders.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace controls::env {

namespace {

struct State {
    std::optional<QString> commandLine;
    std::optional<QString> moduleFolder;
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
    return sys::programFolder();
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

void reset()
{
    state() = State{};
}

} // namespace controls::env
