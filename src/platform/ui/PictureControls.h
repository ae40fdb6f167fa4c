#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Picture.h"

#include <QImage>

class QLabel;

namespace ui {

// ScaleMode.
constexpr int vbUser = 0;
constexpr int vbTwips = 1;
constexpr int vbPoints = 2;
constexpr int vbPixels = 3;
constexpr int vbCharacters = 4;
constexpr int vbInches = 5;
constexpr int vbMillimeters = 6;
constexpr int vbCentimeters = 7;
constexpr int vbHimetric = 8;

// Line's box flags (VB's B and BF).
constexpr int kLine = 0;
constexpr int kBox = 1;
constexpr int kFilledBox = 2;

// A value in one scale mode converted to another (VB's ScaleX / ScaleY for the fixed modes).
double ScaleConvert(double value, int fromMode, int toMode, bool vertical = false);

class PictureCanvas;

// A picture box: a container that shows a picture and keeps what is drawn on it (drawing
// persists, as with AutoRedraw). Drawing coordinates are in its ScaleMode, twips by default.
class PictureBox : public Control {
public:
    explicit PictureBox(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("PictureBox"); }
    ui::Picture Picture() const;
    void Picture(const ui::Picture& picture);
    bool AutoRedraw() const { return true; }
    void AutoRedraw(bool) {}
    bool AutoSize() const { return autoSize_; }
    void AutoSize(bool on);
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int style);
    int ScaleMode() const { return scaleMode_; }
    void ScaleMode(int mode);
    double ScaleWidth() const;
    double ScaleHeight() const;
    void ScaleWidth(double width);
    void ScaleHeight(double height);
    double ScaleLeft() const { return scaleLeft_; }
    void ScaleLeft(double left) { scaleLeft_ = left; }
    double ScaleTop() const { return scaleTop_; }
    void ScaleTop(double top) { scaleTop_ = top; }
    double ScaleX(double value, int fromMode, int toMode) const;
    double ScaleY(double value, int fromMode, int toMode) const;
    double CurrentX() const { return currentX_; }
    void CurrentX(double x) { currentX_ = x; }
    double CurrentY() const { return currentY_; }
    void CurrentY(double y) { currentY_ = y; }
    int DrawWidth() const { return drawWidth_; }
    void DrawWidth(int width);
    long FillColor() const { return fillColor_; }
    void FillColor(long color) { fillColor_ = color; }

    // Clears the drawing (the picture stays) and puts CurrentX and CurrentY at the top left.
    void Cls();
    // A line, or a box (kBox) or filled box (kFilledBox); color -1 is ForeColor.
    void Line(double x1, double y1, double x2, double y2, long color = -1, int box = kLine);
    void PSet(double x, double y, long color = -1);
    void Circle(double x, double y, double radius, long color = -1);
    // Prints a line of text at CurrentX, CurrentY and moves to the start of the next line.
    void Print(const QString& text);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // Paints a picture; width and height -1 keep its own size.
    void PaintPicture(const ui::Picture& picture, double x, double y, double width = -1, double height = -1);
    QWidget* clientArea(int tab = 0) const override;
    // The box as shown: background, picture and drawing.
    QImage image() const;
    QPointF scaleFromPixels(const QPointF& pixels) const override;

protected:
    void colorsChanged() override;

private:
    QPointF toPixels(double x, double y) const;
    double toPixelsX(double length) const;
    double toPixelsY(double length) const;
    PictureCanvas* canvas_;
    int scaleMode_ = vbTwips;
    double scaleLeft_ = 0;
    double scaleTop_ = 0;
    double userWidth_ = 0;
    double userHeight_ = 0;
    double currentX_ = 0;
    double currentY_ = 0;
    int drawWidth_ = 1;
    long fillColor_ = vbBlack;
    bool autoSize_ = false;
    int borderStyle_ = vbFixedSingle;
};

// An image control: shows a picture, stretched to its size when Stretch is on.
class Image : public Control {
public:
    explicit Image(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("Image"); }
    ui::Picture Picture() const { return picture_; }
    void Picture(const ui::Picture& picture);
    bool Stretch() const { return stretch_; }
    void Stretch(bool on);
    bool hasTabIndex() const override { return false; }
    void copyFrom(const Control& other) override;

private:
    void show();
    QLabel* label_;
    ui::Picture picture_;
    bool stretch_ = false;
};

} // namespace ui
