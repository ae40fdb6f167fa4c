#include "platform/ui/App.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ui {

QString AppObject::Path() const
{
    const QString home = qEnvironmentVariable("REPORTES_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QCoreApplication::applicationDirPath();
}

QString AppObject::EXEName() const
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString AppObject::Title() const
{
    if (!title_.isEmpty())
        return title_;
    return QCoreApplication::applicationName();
}

void AppObject::Title(const QString& title) { title_ = title; }

void AppObject::setVersion(int major, int minor, int revision)
{
    major_ = major;
    minor_ = minor;
    revision_ = revision;
}

} // namespace ui
