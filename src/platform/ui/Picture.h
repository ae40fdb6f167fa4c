#pragma once

#include <QImage>
#include <QString>

namespace ui {

constexpr int vbPicTypeNone = 0;
constexpr int vbPicTypeBitmap = 1;

// VB's StdPicture: an image with its size in HIMETRIC units (hundredths of a millimetre), as
// VB gives it; Handle is 0 for an empty picture.
class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image) : image_(std::move(image)) {}
    long Handle() const { return image_.isNull() ? 0 : 1; }
    int Type() const { return image_.isNull() ? vbPicTypeNone : vbPicTypeBitmap; }
    double Width() const;
    double Height() const;
    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

// VB's LoadPicture: an empty name gives an empty picture; a missing file is error 53, a file
// that is no picture error 481.
Picture LoadPicture(const QString& path = {});
// VB's SavePicture: in the format the extension names (BMP when it names none Qt knows).
void SavePicture(const Picture& picture, const QString& path);

} // namespace ui
