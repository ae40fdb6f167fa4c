#include "controls/BarLayout.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// Report toolbar: the item band, margins and the caption allowance of a column.
constexpr double kReportRowBand = 820;
constexpr double kColumnBand = 1020;
constexpr double kRowLeft = 120;
constexpr double kReportRowTop = -150;
constexpr double kRowGap = 120;
constexpr double kColumnLeft = 120;
constexpr double kColumnTop = 80;
constexpr double kReportCaptionAllowance = 225;
constexpr double kLargestColumnGap = 20;
constexpr double kColumnFreeBottom = 60;

// Extended bar: a deeper band and a taller caption allowance.
constexpr double kExtendedRowBand = 975;
constexpr double kExtendedCaptionAllowance = 400;

} // namespace

LayoutResult LayOutBar(const LayoutInput& in)
{
    LayoutResult out;
    const bool report = in.kind == BarKind::Report;
    const double sw = in.scaleWidth;
    const double sh = in.scaleHeight;

    double w = in.firstFaceWidth > 0 ? in.firstFaceWidth : 540;
    double h;
    if (report)
        h = in.firstFaceHeight > 0 ? in.firstFaceHeight : 480;
    else
        h = in.itemHeight > 0 ? in.itemHeight : (in.firstFaceHeight > 0 ? in.firstFaceHeight : 480);
    out.itemWidth = w;
    out.itemHeight = h;

    out.horizontal = in.autoOrientation ? (sw >= sh) : in.horizontal;

    const double rowBand = report ? kReportRowBand : kExtendedRowBand;
    if (out.horizontal && sh > rowBand)
        out.bandFill = QRectF(QPointF(0, rowBand), QPointF(sw, sh));
    else if (!out.horizontal && sw > kColumnBand)
        out.bandFill = QRectF(QPointF(kColumnBand, 0), QPointF(sw, sh));

    int n = 0;
    for (const auto& s : in.cells)
        if (s.shown)
            ++n;

    double x = kRowLeft;
    double y = report ? kColumnTop : in.topOffset + kColumnTop;
    double step = 0;
    double gap = kLargestColumnGap;
    if (!out.horizontal) {
        if (report) {
            if (n > 1) {
                const double g = (sh - kColumnFreeBottom - kColumnTop - n * h
                                  - n * kReportCaptionAllowance) / (n - 1);
                if (g < kLargestColumnGap)
                    gap = g;
            }
            if (gap < 0)
                gap = 0;
            step = kReportCaptionAllowance + gap;
        } else if (in.showCaptions) {
            if (n > 1) {
                const double g = (sh - kColumnFreeBottom - (kColumnTop + in.topOffset) - n * h
                                  - n * kExtendedCaptionAllowance) / (n - 1);
                if (g < gap)
                    gap = g;
            }
            if (gap < 0)
                gap = 0;
            step = kExtendedCaptionAllowance + gap + in.itemGap;
        } else {
            gap = 0;
            step = in.itemGap;
        }
    }
    out.columnGap = gap;

    const double rowTop = report ? kReportRowTop : in.topOffset - 60;
    const double rowAdvance = report ? w + kRowGap : w + kRowGap + in.itemGap;
    const QString breakKey = KeyForLookup(in.groupBreakKey);

    out.faces.resize(in.cells.size());
    for (size_t i = 0; i < in.cells.size(); ++i) {
        const LayoutSlot& s = in.cells[i];
        if (!s.shown)
            continue;
        if (out.horizontal) {
            out.faces[i] = QRectF(x, rowTop, w, h);
            x += rowAdvance;
        } else {
            out.faces[i] = QRectF(kColumnLeft, y, w, h);
            y += h + step;
        }
        if (in.groupGap > 0 && !breakKey.isEmpty() && KeyForLookup(s.key) == breakKey) {
            if (out.horizontal)
                x += in.groupGap;
            else
                y += in.groupGap;
        }
    }
    return out;
}

PartRects PlaceParts(BarKind kind, const QRectF& face, double agTextHeight, qint32 badge,
                     bool attention)
{
    const double L = face.left();
    const double T = face.top();
    const double W = face.width();
    const double H = face.height();
    PartRects r;
    if (kind == BarKind::Report) {
        const double capH = std::max(agTextHeight + 45, 225.0);
        r.caption = QRectF(L, T + H - 12, W, capH);
        r.badge = QRectF(L + W - 315, T + 75, 240, 225);
    } else {
        const double capH = std::max(agTextHeight + 45, 400.0);
        r.caption = QRectF(L, T + H + 50, W, capH);
        if (badge > 0 || !attention)
            r.badge = QRectF(L + W - 315, T + 75, 240, 225);
        else
            r.badge = QRectF(L + W - 210, T + 60, 180, 180);
    }
    r.strip = QRectF(L - 80, T, 60, r.caption.top() + r.caption.height() - T);
    r.icon = face;
    return r;
}

QRect PngDrawRect(int boxW, int boxH, int wantW, int wantH, int imageW, int imageH, int offsetX,
                  int offsetY)
{
    if (boxW <= 0 || boxH <= 0 || imageW <= 0 || imageH <= 0)
        return {};
    const int tw = wantW < 1 ? boxW : wantW;
    const int th = wantH < 1 ? boxH : wantH;
    int dw = imageW;
    int dh = imageH;
    if (tw < imageW || th < imageH) {
        double r = static_cast<double>(tw) / imageW;
        if (imageH * r > th)
            r = static_cast<double>(th) / imageH;
        dw = static_cast<int>(std::nearbyint(imageW * r));
        dh = static_cast<int>(std::nearbyint(imageH * r));
        dw = std::max(dw, 1);
        dh = std::max(dh, 1);
    }
    int x = (boxW - dw) / 2 + offsetX;
    int y = (boxH - dh) / 2 + offsetY;
    return QRect(std::max(x, 0), std::max(y, 0), dw, dh);
}

QRectF PictureDrawRect(double boxInnerW, double boxInnerH, double maxW, double maxH,
                       double pictureW, double pictureH, double offsetX, double offsetY)
{
    if (pictureW <= 0 || pictureH <= 0)
        return {};
    const double bw = maxW > 0 ? maxW : boxInnerW;
    const double bh = maxH > 0 ? maxH : boxInnerH;
    double dw = pictureW;
    double dh = pictureH;
    if (pictureW > bw || pictureH > bh) {
        double r = bw / pictureW;
        if (static_cast<float>(pictureH * r) > bh)
            r = bh / pictureH;
        dw = pictureW * r;
        dh = pictureH * r;
    }
    const double x = std::max((boxInnerW - dw) / 2 + offsetX, 0.0);
    const double y = std::max((boxInnerH - dh) / 2 + offsetY, 0.0);
    return QRectF(x, y, dw, dh);
}

} // namespace controls
