#pragma once

#include <QImage>
#include <QString>

// Where the bars find their icon files: one PNG per item key ("KEY.png"), with "KEY_over.png"
// for the hover and active state and "KEY_dis.png" for the disabled state, in the icon folder.
// Names are found whatever their letter case, as on the system the files were made for.
namespace controls::icons {

// Trimmed, with a separator appended unless the text already ends in one; blank gives empty.
QString WithTrailingSeparator(const QString& path);

// True when the path names an existing folder; every error gives False.
bool FolderExists(const QString& path);

// folder + key + ".png" when that file exists, else empty.
QString IconPngPath(const QString& folder, const QString& key);

// folder + key + "_" + state in lower case + ".png" when that file exists, else empty.
QString StatePngPath(const QString& folder, const QString& key, const QString& state);

// The icon folder, ending in a separator: the image folder when it exists; else img_menu,
// imagenes/img_menu or images/img_menu of the module folder, or the module folder itself; else
// the same under the program folder; else the program folder's img_menu, existing or not.
QString ResolveImageFolder(const QString& imageFolder, const QString& moduleFolder,
                           const QString& programFolder);

// A picture file through the platform's image readers (null when it cannot be read), and the
// PNG-only loader behind it.
QImage LoadPictureFile(const QString& path);
QImage LoadPngPicture(const QString& path);

} // namespace controls::icons
