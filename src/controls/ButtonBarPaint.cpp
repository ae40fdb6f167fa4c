// Layout and painting of the button bars: the geometry comes from BarLayout, the look of each
// item from its state, and the widget draws the elements from their records.

#include "controls/ButtonBar.h"

#include "controls/BarConvert.h"
#include "controls/IconFiles.h"
#include "platform/ui/Twips.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

double tpp()
{
    return ScreenTwipsPerPixelX();
}

QRectF toPixels(const QRectF& twips)
{
    const double t = tpp();
    // Whole pixels, as the original's child windows were placed.
    const double x1 = std::round(twips.left() / t);
    const double y1 = std::round(twips.top() / t);
    const double x2 = std::round(twips.right() / t);
    const double y2 = std::round(twips.bottom() / t);
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

// The family a font name is drawn with: the named one when this machine has it, else the
// nearest of the sans families that stand in for the Windows fonts the settings name.
QString displayFamily(const QString& family)
{
    static QHash<QString, QString> chosen;
    const auto it = chosen.constFind(family);
    if (it != chosen.constEnd())
        return *it;
    QString use = family;
    if (!QFontDatabase::hasFamily(family)) {
        for (const char* alternative :
             {"Segoe UI", "Selawik", "Noto Sans", "Open Sans", "Lato", "Liberation Sans", "Arial"}) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(alternative))) {
                use = QString::fromLatin1(alternative);
                break;
            }
        }
    }
    chosen.insert(family, use);
    return use;
}

QString badgeText(qint32 badge)
{
    if (badge > 99)
        return QStringLiteral("99+");
    if (badge >= 1)
        return QString::number(badge);
    return {};
}

} // namespace

// --- Layout suspension ---------------------------------------------------------------------------

void ButtonBar::suspendLayout()
{
    if (layoutHold_ == 32767)
        vb::Raise(vb::err::Overflow);
    ++layoutHold_;
}

void ButtonBar::resumeLayout()
{
    if (layoutHold_ > 0)
        --layoutHold_;
    if (layoutHold_ == 0 && layoutPending_) {
        layoutPending_ = false;
        LayoutItems();
    }
}

// --- Elements -------------------------------------------------------------------------------------

void ButtonBar::ensureItemElements(short highestSlot)
{
    short n = highestSlot < 0 ? 18 : highestSlot;
    if (n < loadedUBound_)
        return;
    // New elements are copies of element 0 as designed (size, fonts), loaded hidden.
    while (static_cast<short>(el_.size()) <= n) {
        SlotElements e;
        e.face.setSize(el_[0].face.size());
        e.fontName = el_[0].fontName;
        e.fontSize = el_[0].fontSize;
        el_.push_back(e);
        frontOrder_.push_back(static_cast<int>(el_.size()) - 1);
    }
    for (int j = 0; j <= n; ++j) {
        SlotElements& e = el_[static_cast<size_t>(j)];
        e.faceVisible = false;
        e.stripVisible = false;
        e.captionVisible = false;
        e.badgeVisible = false;
        e.badgeOpaque = true;
        e.iconVisible = false;
    }
    if (!(captionFontSize_ > 0))
        captionFontSize_ = el_[0].fontSize;
    captionAlignmentTaken_ = true;
    loadedUBound_ = n;
    update();
}

QFont ButtonBar::captionFont(int index) const
{
    const SlotElements& e = el_[static_cast<size_t>(index)];
    QFont f(displayFamily(e.fontName));
    f.setPointSizeF(e.fontSize > 0 ? e.fontSize : 9);
    f.setBold(e.fontBold);
    f.setItalic(e.fontItalic);
    return f;
}

// --- Layout ---------------------------------------------------------------------------------------

void ButtonBar::LayoutItems()
{
    if (layoutHold_ > 0) {
        layoutPending_ = true;
        return;
    }
    onLayoutPass();
    try {
        surfaceColor_ = normalBackColor_;
        bandFillColor_ = AdjustColor(normalBackColor_, 28);

        LayoutInput in;
        in.kind = kind_;
        in.scaleWidth = width() * tpp();
        in.scaleHeight = height() * tpp();
        in.firstFaceWidth = el_[0].face.width();
        in.firstFaceHeight = el_[0].face.height();
        in.itemHeight = itemHeight_;
        in.itemGap = itemGap_;
        in.topOffset = topOffset_;
        in.groupGap = groupGap_;
        in.groupBreakKey = groupBreakAfterTag_;
        in.autoOrientation = autoOrientacion_;
        in.horizontal = horizontal_;
        in.showCaptions = showCaptions_;
        in.cells.resize(static_cast<size_t>(loadedUBound_) + 1);
        for (int i = 0; i <= loadedUBound_; ++i) {
            if (i >= static_cast<int>(items_.size()))
                continue;
            const BarItem& it = items_[static_cast<size_t>(i)];
            in.cells[static_cast<size_t>(i)] = {it.Key, it.Visible && i < itemCount_};
        }
        const LayoutResult r = LayOutBar(in);
        laidOutHorizontal_ = r.horizontal;
        bandFill_ = r.bandFill;

        for (int i = 0; i <= loadedUBound_ && i < static_cast<int>(el_.size()); ++i) {
            SlotElements& e = el_[static_cast<size_t>(i)];
            try {
                const auto& face = r.faces[static_cast<size_t>(i)];
                if (face) {
                    e.face = *face;
                    if (kind_ == BarKind::Extended)
                        e.strip = QRectF(face->left(), face->top(), 60, face->height());
                    applyItemState(i);
                    placeItemParts(i);
                } else {
                    e.faceVisible = false;
                    e.stripVisible = false;
                    e.captionVisible = false;
                    e.badgeVisible = false;
                    e.iconVisible = false;
                }
            } catch (const std::exception&) {
                // One slot that cannot be placed does not stop the others.
            }
        }
    } catch (const std::exception&) {
    }
    update();
}

// --- Item state and placement ---------------------------------------------------------------------

void ButtonBar::refreshItem(int index)
{
    if (index < 0 || index >= itemCount_)
        return;
    if (!items_[static_cast<size_t>(index)].Visible)
        return;
    applyItemState(index);
    placeItemParts(index);
    onItemRefreshed(index);
    update();
}

void ButtonBar::applyItemState(int index)
{
    const BarItem& it = items_[static_cast<size_t>(index)];
    SlotElements& e = el_[static_cast<size_t>(index)];
    bool active = index == activeIndex_;
    const bool usable = it.Enabled && enabled_;
    // A check button shows its state in its check box, never as the active item.
    if (CheckableAt(index))
        active = false;

    OleColor c = normalBackColor_;
    if (estilo_ == 5 && active)
        c = AdjustColor(normalBackColor_, -20);
    if (!usable)
        c = AdjustColor(normalBackColor_, -6);

    // A new back colour wipes what was drawn on the item box and on the icon box.
    e.faceBack = c;
    e.check = {};
    e.dot = {};
    e.stripBack = activeBarColor_;
    e.stripVisible = false;
    e.toolTip = it.ToolTip;

    e.captionBack = c;
    if (!usable)
        e.captionFore = RGB(138, 138, 138);
    else if (active)
        e.captionFore = RGB(250, 250, 250);
    else
        e.captionFore = RGB(255, 255, 255);
    e.fontBold = false;
    e.fontItalic = false;
    if (kind_ == BarKind::Report) {
        e.fontSize = 9;
    } else {
        if (!(captionFontSize_ > 0))
            captionFontSize_ = el_[0].fontSize;
        e.fontSize = captionFontSize_;
        e.captionCentred = true;
        const bool anyIcon = it.HasIcon || BasePictureSlot(it.Key) >= 0;
        if (!anyIcon)
            e.fontSize = captionFontSize_ + 2;
    }

    e.badgeText = badgeText(it.Badge);
    if (kind_ == BarKind::Extended) {
        if (it.Attention && it.Badge > 0) {
            e.badgeOpaque = true;
            e.badgeBack = it.AttentionColor;
        } else if (it.Attention) {
            e.badgeOpaque = false;
            e.badgeText = QString(QChar(0x2022));
            e.badgeFontName = QStringLiteral("Arial");
            e.badgeFontBold = true;
            e.badgeFontSize = 16;
        } else {
            e.badgeOpaque = true;
            e.badgeBack = RGB(0, 120, 215);
            e.badgeFontName = QStringLiteral("MS Sans Serif");
            e.badgeFontSize = 8.25;
            e.badgeFontBold = false;
        }
    }

    e.faceVisible = it.Visible;
    e.faceEnabled = usable;
    e.badgeEnabled = usable;
    e.badgeFore = usable ? RGB(255, 255, 255) : RGB(120, 120, 120);

    e.iconBack = c;
    e.iconImage = QImage();
    e.iconEnabled = usable;
    e.iconVisible = it.HasIcon && it.Visible;
}

void ButtonBar::placeItemParts(int index)
{
    const BarItem& it = items_[static_cast<size_t>(index)];
    SlotElements& e = el_[static_cast<size_t>(index)];

    const QFont font = captionFont(index);
    const double ag = ui::TextHeightTwips(font, QStringLiteral("Ag"));
    const PartRects r = PlaceParts(kind_, e.face, ag, it.Badge,
                                   kind_ == BarKind::Extended && it.Attention);

    e.caption = r.caption;
    QString text = FitCaption(index, it.Caption, e.caption.width() - 20);
    // No-break spaces keep the caption on one line.
    text.replace(QChar(' '), QChar(0xA0));
    e.captionText = text;
    e.captionVisible = showCaptions_;

    e.strip = r.strip;
    e.badge = r.badge;
    e.badgeVisible = it.Badge > 0;
    e.icon = r.icon;

    if (it.HasIcon)
        PaintItemIcon(index);
    drawCheckMark(index, e.faceBack);
    if (kind_ == BarKind::Extended)
        drawAttentionDot(index, e.faceBack);

    auto pos = std::find(frontOrder_.begin(), frontOrder_.end(), index);
    if (pos != frontOrder_.end())
        frontOrder_.erase(pos);
    frontOrder_.push_back(index);
    update();
}

QString ButtonBar::FitCaption(int index, const QString& text, double width)
{
    QString t;
    if (kind_ == BarKind::Report) {
        t = vb::Trim(text);
        t.replace(QChar('\r'), QChar(' '));
        t.replace(QChar('\n'), QChar(' '));
    } else {
        t = text;
        t.replace(QChar('\r'), QChar(' '));
        t.replace(QChar('\n'), QChar(' '));
        t = vb::Trim(t);
    }
    if (t.isEmpty())
        return {};
    const QFont font = (index >= 0 && index < static_cast<int>(el_.size())) ? captionFont(index)
                                                                           : QFont();
    if (ui::TextWidthTwips(font, t) <= width)
        return t;
    for (qsizetype n = t.size(); n >= 1; --n) {
        const QString c = t.left(n) + "...";
        if (ui::TextWidthTwips(font, c) <= width)
            return c;
    }
    return QStringLiteral("...");
}

// --- Icons --------------------------------------------------------------------------------------

void ButtonBar::PaintItemIcon(int index)
{
    if (index < 0 || index >= itemCount_)
        return;
    BarItem& it = items_[static_cast<size_t>(index)];
    if (!it.HasIcon)
        return;
    SlotElements& e = el_[static_cast<size_t>(index)];
    const double scale = 1.0;   // no key has an icon scale or offset of its own
    const int ox = 0;
    const int oy = 0;
    const double p = iconPx_ * scale;
    const OleColor stateColour = (it.Enabled && enabled_) ? RGB(255, 255, 255) : RGB(105, 105, 105);

    QString path = CurrentIconFile(index);
    if (path.isEmpty())
        path = it.IconFile;
    if (path.isEmpty())
        return;

    const float edge = PxToTwips(conv::RoundToInteger(p), tpp());
    if (vb::LCase(vb::Trim(path)).endsWith(QLatin1String(".png")) && DrawPngIcon(index, path, edge, edge)) {
        it.PaintedFile = path;
        it.PaintedColor = stateColour;
        return;
    }

    QImage picture = icons::LoadPictureFile(path);
    if (picture.isNull())
        picture = it.IconPicture;
    if (picture.isNull())
        return;
    const double pw = picture.width() * tpp();
    const double ph = picture.height() * tpp();
    const QRectF drawn = PictureDrawRect(e.icon.width(), e.icon.height(), edge, edge, pw, ph,
                                         ox * tpp(), oy * tpp());
    if (drawn.isEmpty())
        return;
    const QRect px = toPixels(drawn).toRect();
    e.iconImage = picture.scaled(px.size() * devicePixelRatioF(), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    e.iconImage.setDevicePixelRatio(devicePixelRatioF());
    e.iconImageRect = px;
    it.PaintedFile = path;
    it.PaintedColor = stateColour;
    update();
}

bool ButtonBar::DrawPngIcon(int index, const QString& path, float width, float height)
{
    try {
        if (index < 0 || index > itemUBound_ || index >= static_cast<int>(el_.size()))
            return false;
        if (!QFileInfo(path).isFile())
            return false;
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull() || image.width() <= 0 || image.height() <= 0)
            return false;
        SlotElements& e = el_[static_cast<size_t>(index)];
        const int bw = TwipsToPx(static_cast<float>(e.icon.width()), tpp());
        const int bh = TwipsToPx(static_cast<float>(e.icon.height()), tpp());
        const int tw = TwipsToPx(width, tpp());
        const int th = TwipsToPx(height, tpp());
        const QRect r = PngDrawRect(bw, bh, tw, th, image.width(), image.height(), 0, 0);
        if (r.isEmpty())
            return false;
        const qreal dpr = devicePixelRatioF();
        e.iconImage = image.scaled(r.size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        e.iconImage.setDevicePixelRatio(dpr);
        e.iconImageRect = r;
        update();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// --- Marks ----------------------------------------------------------------------------------------

void ButtonBar::drawCheckMark(int index, OleColor back)
{
    const BarItem& it = items_[static_cast<size_t>(index)];
    SlotElements& e = el_[static_cast<size_t>(index)];
    bool checkable = false;
    bool checked = false;
    if (kind_ == BarKind::Report) {
        // Only the two check buttons carry a box; the corner is cleared even when they are not
        // checkable.
        const QString k = vb::UCase(it.Key);
        if (k == QLatin1String("IMPRESORA")) {
            checkable = impresoraCheckable_;
            checked = impresoraChecked_;
        } else if (k == QLatin1String("COMPARTIR")) {
            checkable = compartirCheckable_;
            checked = compartirChecked_;
        } else {
            return;
        }
    } else {
        if (index < 0 || index >= itemCount_ || !CheckableAt(index))
            return;
        checkable = true;
        checked = CheckedAt(index);
    }
    const bool onIcon = it.HasIcon;
    const double innerW = onIcon ? e.icon.width() : e.face.width();
    e.check.drawn = true;
    e.check.onIcon = onIcon;
    e.check.x0 = std::max(0.0, innerW - 230 - 14);
    e.check.y0 = 14;
    e.check.back = back;
    e.check.framed = checkable;
    e.check.checked = checked;
}

void ButtonBar::drawAttentionDot(int index, OleColor back)
{
    if (index < 0 || index >= itemCount_)
        return;
    const BarItem& it = items_[static_cast<size_t>(index)];
    if (!it.Attention || it.Badge >= 1)
        return;
    SlotElements& e = el_[static_cast<size_t>(index)];
    const bool onIcon = it.HasIcon;
    const double innerW = onIcon ? e.icon.width() : e.face.width();
    e.dot.drawn = true;
    e.dot.onIcon = onIcon;
    e.dot.cx = std::max(70.0, innerW - 70 - 28);
    e.dot.cy = 98;
    e.dot.shadow = AdjustColor(back, -45);
    e.dot.colour = it.AttentionColor;
}

// --- Drawing ------------------------------------------------------------------------------------

namespace {

void drawCheck(QPainter& p, const QPointF& origin, const SlotElements::CheckMark& m)
{
    const double t = tpp();
    auto pt = [&](double x, double y) { return origin + QPointF(x / t, y / t); };
    // VB's filled box includes both corners.
    p.fillRect(QRectF(pt(m.x0 - 4, 10), pt(m.x0 + 234, 248) + QPointF(1, 1)), ToQColor(m.back));
    if (!m.framed)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(ToQColor(RGB(238, 238, 238)), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(pt(m.x0, m.y0), pt(m.x0 + 230, m.y0 + 230)));
    p.setRenderHint(QPainter::Antialiasing, true);
    auto tick = [&](OleColor colour, double dx, double dy) {
        p.setPen(QPen(ToQColor(colour), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(pt(m.x0 + 45 + dx, m.y0 + 127 + dy), pt(m.x0 + 85 + dx, m.y0 + 167 + dy));
        p.drawLine(pt(m.x0 + 85 + dx, m.y0 + 167 + dy), pt(m.x0 + 179 + dx, m.y0 + 61 + dy));
    };
    if (m.checked) {
        tick(AdjustColor(m.back, -55), 0, 0);
        tick(RGB(255, 255, 255), -1, -1);
        tick(RGB(255, 255, 255), 1, 1);
    } else {
        tick(AdjustColor(m.back, 34), -1, -1);
    }
    p.restore();
}

void drawDot(QPainter& p, const QPointF& origin, const SlotElements::Dot& d)
{
    const double t = tpp();
    const double r = 70 / t;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(d.shadow));
    p.drawEllipse(origin + QPointF((d.cx + 10) / t, (d.cy + 10) / t), r, r);
    p.setBrush(ToQColor(d.colour));
    p.drawEllipse(origin + QPointF(d.cx / t, d.cy / t), r, r);
    p.restore();
}

} // namespace

void ButtonBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(surfaceColor_));
    if (bandFill_)
        p.fillRect(toPixels(*bandFill_), ToQColor(bandFillColor_));

    const int last = std::min<int>(loadedUBound_, static_cast<int>(el_.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const SlotElements& e = el_[static_cast<size_t>(i)];
        if (!e.faceVisible)
            continue;
        const QRectF fr = toPixels(e.face);
        p.save();
        p.setClipRect(fr);
        p.fillRect(fr, ToQColor(e.faceBack));
        if (!e.facePicture.isNull()) {
            const QSizeF s = e.facePicture.deviceIndependentSize();
            p.drawImage(QPointF(fr.left() + (fr.width() - s.width()) / 2,
                                fr.top() + (fr.height() - s.height()) / 2),
                        e.facePicture);
        }
        if (e.check.drawn && !e.check.onIcon)
            drawCheck(p, fr.topLeft(), e.check);
        if (e.dot.drawn && !e.dot.onIcon)
            drawDot(p, fr.topLeft(), e.dot);
        p.restore();
    }

    for (int i : frontOrder_) {
        if (i > last)
            continue;
        const SlotElements& e = el_[static_cast<size_t>(i)];
        if (e.iconVisible) {
            const QRectF ir = toPixels(e.icon);
            p.save();
            p.setClipRect(ir);
            p.fillRect(ir, ToQColor(e.iconBack));
            if (!e.iconImage.isNull())
                p.drawImage(QPointF(ir.left() + e.iconImageRect.left(), ir.top() + e.iconImageRect.top()),
                            e.iconImage);
            if (e.check.drawn && e.check.onIcon)
                drawCheck(p, ir.topLeft(), e.check);
            if (e.dot.drawn && e.dot.onIcon)
                drawDot(p, ir.topLeft(), e.dot);
            p.restore();
        }
        if (e.captionVisible) {
            const QRectF cr = toPixels(e.caption);
            p.save();
            p.setClipRect(cr);
            p.fillRect(cr, ToQColor(e.captionBack));
            p.setPen(ToQColor(e.captionFore));
            p.setFont(captionFont(i));
            p.drawText(cr, (e.captionCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop,
                       e.captionText);
            p.restore();
        }
        if (e.badgeVisible) {
            const QRectF br = toPixels(e.badge);
            p.save();
            p.setClipRect(br);
            if (e.badgeOpaque)
                p.fillRect(br, ToQColor(e.badgeBack));
            QFont f(displayFamily(e.badgeFontName));
            f.setPointSizeF(e.badgeFontSize);
            f.setBold(e.badgeFontBold);
            p.setFont(f);
            p.setPen(ToQColor(e.badgeFore));
            p.drawText(br, Qt::AlignCenter, e.badgeText);
            p.restore();
        }
        if (e.stripVisible)
            p.fillRect(toPixels(e.strip), ToQColor(e.stripBack));
    }
}

} // namespace controls
