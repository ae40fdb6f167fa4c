#include "platform/ui/App.h"

#include "platform/sys/Folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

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
    versionSet_ = true;
    parts_[0] = major;
    parts_[1] = minor;
    parts_[2] = revision;
}

int AppObject::version(int part) const
{
    if (versionSet_)
        return parts_[part];
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    if (part < parts.size()) {
        bool ok = false;
        const int n = parts.at(part).toInt(&ok);
        if (ok)
            return n;
    }
    return parts_[part];
}

} // namespace ui
