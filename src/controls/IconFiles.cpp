#include "controls/IconFiles.h"

#include "platform/sys/FileLookup.h"
#include "platform/vb/VbStrings.h"

#include <QFileInfo>
#include <QImageReader>

namespace controls::icons {

namespace {

// The existing folder that `relative` names under `base`, with its real letter case and a
// trailing separator; empty when there is none.
QString existingSubFolder(const QString& base, const QString& relative)
{
    if (base.isEmpty())
        return {};
    const QString path = sys::resolvePath(relative, base);
    if (!QFileInfo(path).isDir())
        return {};
    return WithTrailingSeparator(path);
}

QString findFile(const QString& folder, const QString& name)
{
    const QString found = sys::findInFolder(folder, name);
    if (found.isEmpty() || !QFileInfo(found).isFile())
        return {};
    return found;
}

} // namespace

QString WithTrailingSeparator(const QString& path)
{
    const QString p = vb::Trim(path);
    if (p.isEmpty())
        return {};
    if (p.endsWith('/') || p.endsWith('\\'))
        return p;
    return p + '/';
}

bool FolderExists(const QString& path)
{
    const QString p = WithTrailingSeparator(path);
    if (p.isEmpty())
        return false;
    return QFileInfo(sys::resolvePath(sys::toInternalSeparators(p))).isDir();
}

QString IconPngPath(const QString& folder, const QString& key)
{
    if (folder.isEmpty() || key.isEmpty())
        return {};
    return findFile(folder, key + ".png");
}

QString StatePngPath(const QString& folder, const QString& key, const QString& state)
{
    if (folder.isEmpty() || key.isEmpty() || state.isEmpty())
        return {};
    return findFile(folder, key + '_' + vb::LCase(state) + ".png");
}

QString ResolveImageFolder(const QString& imageFolder, const QString& moduleFolder,
                           const QString& programFolder)
{
    static const char* const kSubFolders[] = {"img_menu", "imagenes/img_menu", "images/img_menu"};

    const QString f = WithTrailingSeparator(imageFolder);
    if (FolderExists(f))
        return f;

    // A module folder that is not known is skipped, rather than looking relative to whatever the
    // current folder happens to be.
    const QString m = WithTrailingSeparator(moduleFolder);
    if (!m.isEmpty()) {
        for (const char* sub : kSubFolders) {
            const QString found = existingSubFolder(m, QString::fromLatin1(sub));
            if (!found.isEmpty())
                return found;
        }
        if (FolderExists(m))
            return m;
    }

    const QString a = WithTrailingSeparator(programFolder);
    for (const char* sub : kSubFolders) {
        const QString found = existingSubFolder(a, QString::fromLatin1(sub));
        if (!found.isEmpty())
            return found;
    }
    if (FolderExists(a))
        return a;
    return a + "img_menu/";
}

QImage LoadPictureFile(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (!image.isNull())
        return image;
    return LoadPngPicture(path);
}

QImage LoadPngPicture(const QString& path)
{
    if (!vb::LCase(vb::Trim(path)).endsWith(QLatin1String(".png")))
        return {};
    QImageReader reader(vb::Trim(path), "png");
    return reader.read();
}

} // namespace controls::icons
