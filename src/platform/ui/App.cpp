#include "platform/ui/App.h"

#include "platform/sys/Folders.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ui {

QString AppObject::Path() const { return sys::programFolder(); }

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
