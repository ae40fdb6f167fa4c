#include "platform/ui/PictureControls.h"

#include "platform/ui/Twips.h"
#include "platform/ui/UiErrors.h"

#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QWidget>

namespace ui {

double ScaleConvert(double value, int from, int to, bool vertical)
{
    auto twipsPer = [vertical](int mode) -> double {
        switch (mode) {
        case vbTwips: return 1;
        case vbPoints: return 20;
        case vbPixels: return kTwipsPerPixel;
        case vbCharacters: return vertical ? 240 : 120;
        case vbInches: return 1440;
        case vbMillimeters: return 1440 / 25.4;
        case vbCentimeters: return 1440 / 2.54;
        case vbHimetric: return 1440 / 2540.0;
        default: raiseError(err::InvalidProcedureCall);
        }
    };
    return value * twipsPer(from) / twipsPer(to);
}

// The surface of a picture box: background colour, the picture at the top left, and a layer
// that keeps what the program draws.
class PictureCanvas : public QWidget {
public:
    explicit PictureCanvas(QWidget* parent) : QWidget(parent) {}
    QImage picture;
    QImage drawing;
    QColor background = Qt::white;
    bool border = true;

    void ensureLayer()
    {
        if (drawing.size() != size()) {
            QImage layer(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
            layer.fill(Qt::transparent);
            if (!drawing.isNull()) {
                QPainter p(&layer);
                p.drawImage(0, 0, drawing);
            }
            drawing = layer;
        }
    }
    void compose(QPainter& p)
    {
        p.fillRect(rect(), background);
        if (!picture.isNull())
            p.drawImage(0, 0, picture);
        if (!drawing.isNull())
            p.drawImage(0, 0, drawing);
        if (border) {
            p.setPen(palette().color(QPalette::Dark));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        compose(p);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        ensureLayer();
    }
};

PictureBox::PictureBox(const ControlSite& site) : Control(site)
{
    canvas_ = new PictureCanvas(parentWidget());
    foreColor_ = vbWindowText;
    backColor_ = vbButtonFace;
    canvas_->background = ColorFromVb(backColor_);
    attach(canvas_, Qt::StrongFocus);
    BorderStyle(vbFixedSingle);
}

ui::Picture PictureBox::Picture() const { return ui::Picture(canvas_->picture); }

void PictureBox::Picture(const ui::Picture& picture)
{
    canvas_->picture = picture.image();
    if (autoSize_ && !picture.isNull())
        Move(kKeep, kKeep, TwipsFromPixels(picture.image().width()), TwipsFromPixels(picture.image().height()));
    canvas_->update();
}

void PictureBox::AutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        Picture(ui::Picture(canvas_->picture));
}

void PictureBox::BorderStyle(int style)
{
    if (style != vbBSNone && style != vbFixedSingle)
        raiseError(err::InvalidPropertyValue);
    borderStyle_ = style;
    canvas_->border = style == vbFixedSingle;
    canvas_->update();
}

void PictureBox::colorsChanged()
{
    // As in VB, a new background colour clears what was drawn.
    Cls();
}

void PictureBox::ScaleMode(int mode)
{
    if (mode < vbUser || mode > vbHimetric)
        raiseError(err::InvalidPropertyValue);
    scaleMode_ = mode;
    if (mode != vbUser) {
        scaleLeft_ = scaleTop_ = 0;
    } else {
        userWidth_ = ScaleConvert(Width(), vbTwips, vbTwips);
        userHeight_ = Height();
    }
}

double PictureBox::ScaleWidth() const
{
    if (scaleMode_ == vbUser)
        return userWidth_;
    return ScaleConvert(TwipsFromPixels(canvas_->width()), vbTwips, scaleMode_);
}

double PictureBox::ScaleHeight() const
{
    if (scaleMode_ == vbUser)
        return userHeight_;
    return ScaleConvert(TwipsFromPixels(canvas_->height()), vbTwips, scaleMode_, true);
}

void PictureBox::ScaleWidth(double width)
{
    if (width == 0)
        raiseError(err::InvalidPropertyValue);
    if (scaleMode_ != vbUser)
        userHeight_ = ScaleHeight();
    scaleMode_ = vbUser;
    userWidth_ = width;
}

void PictureBox::ScaleHeight(double height)
{
    if (height == 0)
        raiseError(err::InvalidPropertyValue);
    if (scaleMode_ != vbUser)
        userWidth_ = ScaleWidth();
    scaleMode_ = vbUser;
    userHeight_ = height;
}

double PictureBox::ScaleX(double value, int fromMode, int toMode) const
{
    auto toTwips = [&](double v, int mode) {
        if (mode == vbUser)
            return userWidth_ == 0 ? v : v * TwipsFromPixels(canvas_->width()) / userWidth_;
        return ScaleConvert(v, mode, vbTwips);
    };
    const double twips = toTwips(value, fromMode);
    if (toMode == vbUser)
        return canvas_->width() == 0 ? twips : twips * userWidth_ / TwipsFromPixels(canvas_->width());
    return ScaleConvert(twips, vbTwips, toMode);
}

double PictureBox::ScaleY(double value, int fromMode, int toMode) const
{
    auto toTwips = [&](double v, int mode) {
        if (mode == vbUser)
            return userHeight_ == 0 ? v : v * TwipsFromPixels(canvas_->height()) / userHeight_;
        return ScaleConvert(v, mode, vbTwips, true);
    };
    const double twips = toTwips(value, fromMode);
    if (toMode == vbUser)
        return canvas_->height() == 0 ? twips : twips * userHeight_ / TwipsFromPixels(canvas_->height());
    return ScaleConvert(twips, vbTwips, toMode, true);
}

double PictureBox::toPixelsX(double length) const { return ScaleX(length, scaleMode_, vbPixels); }
double PictureBox::toPixelsY(double length) const { return ScaleY(length, scaleMode_, vbPixels); }

QPointF PictureBox::toPixels(double x, double y) const
{
    return {toPixelsX(x - scaleLeft_), toPixelsY(y - scaleTop_)};
}

QPointF PictureBox::scaleFromPixels(const QPointF& p) const
{
    return {ScaleX(p.x(), vbPixels, scaleMode_) + scaleLeft_, ScaleY(p.y(), vbPixels, scaleMode_) + scaleTop_};
}

void PictureBox::DrawWidth(int width)
{
    if (width < 1)
        raiseError(err::InvalidPropertyValue);
    drawWidth_ = width;
}

void PictureBox::Cls()
{
    canvas_->ensureLayer();
    canvas_->drawing.fill(Qt::transparent);
    canvas_->background = ColorFromVb(backColor_);
    currentX_ = scaleLeft_;
    currentY_ = scaleTop_;
    canvas_->update();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, long color, int box)
{
    canvas_->ensureLayer();
    QPainter p(&canvas_->drawing);
    const QColor c = ColorFromVb(color < 0 ? foreColor_ : color);
    p.setPen(QPen(c, drawWidth_));
    const QPointF a = toPixels(x1, y1);
    const QPointF b = toPixels(x2, y2);
    if (box == kLine)
        p.drawLine(a, b);
    else if (box == kBox)
        p.drawRect(QRectF(a, b).normalized());
    else
        p.fillRect(QRectF(a, b).normalized(), c);
    currentX_ = x2;
    currentY_ = y2;
    canvas_->update();
}

void PictureBox::PSet(double x, double y, long color)
{
    canvas_->ensureLayer();
    QPainter p(&canvas_->drawing);
    p.setPen(QPen(ColorFromVb(color < 0 ? foreColor_ : color), drawWidth_));
    p.drawPoint(toPixels(x, y));
    currentX_ = x;
    currentY_ = y;
    canvas_->update();
}

void PictureBox::Circle(double x, double y, double radius, long color)
{
    canvas_->ensureLayer();
    QPainter p(&canvas_->drawing);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ColorFromVb(color < 0 ? foreColor_ : color), drawWidth_));
    const double rx = toPixelsX(radius);
    p.drawEllipse(toPixels(x, y), rx, rx);
    currentX_ = x;
    currentY_ = y;
    canvas_->update();
}

void PictureBox::Print(const QString& text)
{
    canvas_->ensureLayer();
    QPainter p(&canvas_->drawing);
    p.setFont(canvas_->font());
    p.setPen(ColorFromVb(foreColor_));
    const QPointF at = toPixels(currentX_, currentY_);
    const QFontMetricsF m(canvas_->font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    double y = at.y();
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        p.drawText(QPointF(at.x(), y + m.ascent()), line);
        y += m.height();
    }
    currentX_ = scaleLeft_;
    currentY_ += TextHeight(text);
    canvas_->update();
}

double PictureBox::TextWidth(const QString& text) const
{
    return ScaleX(TextWidthTwips(canvas_->font(), text), vbTwips, scaleMode_);
}

double PictureBox::TextHeight(const QString& text) const
{
    return ScaleY(TextHeightTwips(canvas_->font(), text), vbTwips, scaleMode_);
}

void PictureBox::PaintPicture(const ui::Picture& picture, double x, double y, double width, double height)
{
    if (picture.isNull())
        raiseError(err::InvalidPicture);
    canvas_->ensureLayer();
    QPainter p(&canvas_->drawing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF at = toPixels(x, y);
    const double w = width < 0 ? picture.image().width() : toPixelsX(width);
    const double h = height < 0 ? picture.image().height() : toPixelsY(height);
    p.drawImage(QRectF(at, QSizeF(w, h)), picture.image());
    canvas_->update();
}

QWidget* PictureBox::clientArea(int) const { return canvas_; }

QImage PictureBox::image() const
{
    QImage out(canvas_->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    canvas_->compose(p);
    return out;
}

// --- Image ------------------------------------------------------------------------------------

Image::Image(const ControlSite& site) : Control(site)
{
    label_ = new QLabel(parentWidget());
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    attach(label_, Qt::NoFocus);
}

void Image::show()
{
    if (picture_.isNull()) {
        label_->clear();
        return;
    }
    label_->setScaledContents(stretch_);
    label_->setPixmap(QPixmap::fromImage(picture_.image()));
    if (!stretch_)
        Move(kKeep, kKeep, TwipsFromPixels(picture_.image().width()), TwipsFromPixels(picture_.image().height()));
}

void Image::Picture(const ui::Picture& picture)
{
    picture_ = picture;
    show();
}

void Image::Stretch(bool on)
{
    stretch_ = on;
    show();
}

void Image::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    if (auto* o = dynamic_cast<const Image*>(&other)) {
        stretch_ = o->stretch_;
        Picture(o->picture_);
    }
}

} // namespace ui
