#include "platform/ui/Picture.h"

#include "platform/ui/UiErrors.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace ui {

namespace {
// HIMETRIC per logical pixel: 2540 to the inch at 96 pixels to the inch.
constexpr double kHimetricPerPixel = 2540.0 / 96.0;
} // namespace

double Picture::Width() const { return image_.width() * kHimetricPerPixel; }
double Picture::Height() const { return image_.height() * kHimetricPerPixel; }

Picture LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        raiseError(err::FileNotFound);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        raiseError(err::InvalidPicture);
    return Picture(std::move(image));
}

void SavePicture(const Picture& picture, const QString& path)
{
    if (picture.isNull())
        raiseError(err::InvalidPropertyValue);
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format == "jpeg")
        format = "jpg";
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "bmp";
    QImageWriter writer(path, format);
    if (!writer.write(picture.image()))
        raiseError(err::PathNotFound);
}

} // namespace ui
