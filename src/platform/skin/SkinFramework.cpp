#include "platform/skin/SkinFramework.h"

#include "platform/sys/Folders.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace skin {

namespace {
const QString kFolder = QStringLiteral("Styles");
}

QString StyleFile(const QString& requested)
{
    QString name = requested.trimmed();
    if (name.isEmpty())
        return {};
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QFileInfo info(name);
    QString base = info.fileName();
    if (base.endsWith(QLatin1String(".cjstyles"), Qt::CaseInsensitive))
        base.chop(9);
    else if (base.endsWith(QLatin1String(".qss"), Qt::CaseInsensitive))
        base.chop(4);
    const QString file = base + QStringLiteral(".qss");
    // "Styles\Vista.cjstyles" and "Vista" both mean the program folder's Styles/Vista.qss; a
    // full path keeps its own folder.
    QString path;
    if (info.isAbsolute())
        path = QDir(info.path()).filePath(file);
    else if (info.path() == QLatin1String("."))
        path = sys::programPath(kFolder + QLatin1Char('/') + file);
    else
        path = sys::programPath(info.path() + QLatin1Char('/') + file);
    return QFileInfo(path).isFile() ? path : QString();
}

QString LoadStyleSheet(const QString& requested)
{
    const QString path = StyleFile(requested);
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList AvailableStyles()
{
    QStringList names;
    const QDir dir(sys::programPath(kFolder));
    const auto files = dir.entryInfoList(QDir::Files);
    for (const QFileInfo& f : files)
        if (f.suffix().compare(QLatin1String("qss"), Qt::CaseInsensitive) == 0)
            names << f.completeBaseName();
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool ApplyStyle(const QString& requested, QWidget* window)
{
    const QString sheet = LoadStyleSheet(requested);
    if (sheet.isEmpty())
        return false;
    if (!window) {
        qApp->setStyleSheet(sheet);
    } else if (auto* form = qobject_cast<ui::Form*>(window)) {
        form->setSkinStyleSheet(sheet);
    } else {
        window->setStyleSheet(sheet);
    }
    return true;
}

SkinFramework::SkinFramework(const ui::ControlSite& site) : ui::Control(site) {}

bool SkinFramework::LoadSkin(const QString& path, const QString& settingsFile)
{
    const QString file = StyleFile(path);
    if (file.isEmpty())
        return false;
    const QString sheet = LoadStyleSheet(file);
    if (sheet.isEmpty())
        return false;
    file_ = file;
    styleSheet_ = sheet;
    settings_ = settingsFile;
    return true;
}

void SkinFramework::ApplyWindow(ui::Form& window) { ApplyWindow(static_cast<QWidget*>(&window)); }

void SkinFramework::ApplyWindow(QWidget* window)
{
    if (styleSheet_.isEmpty() || !window)
        return;
    if (auto* form = qobject_cast<ui::Form*>(window))
        form->setSkinStyleSheet(styleSheet_);
    else
        window->setStyleSheet(styleSheet_);
    if (options_ & kApplyToApplication)
        qApp->setStyleSheet(styleSheet_);
}

void SkinFramework::ApplyOptions(int options)
{
    options_ = options;
    if ((options_ & kApplyToApplication) && !styleSheet_.isEmpty())
        qApp->setStyleSheet(styleSheet_);
}

} // namespace skin
