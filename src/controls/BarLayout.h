#pragma once

#include "controls/BarTypes.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

// The geometry of the button bars as pure functions: where each item box goes, where the parts
// of an item sit around its box, and how an icon is fitted into its box. Lengths are twips
// unless a name says pixels.
namespace controls {

struct LayoutSlot {
    QString key;
    bool shown = false;   // Visible and below the item count
};

struct LayoutInput {
    BarKind kind = BarKind::Report;
    double scaleWidth = 0;          // the control's inner size
    double scaleHeight = 0;
    double firstFaceWidth = kFaceWidth;   // the size item box 0 has now
    double firstFaceHeight = kFaceHeight;
    float itemHeight = 0;           // extended bar only: the cell height when above 0
    float itemGap = 0;              // extended bar only
    float topOffset = 0;            // extended bar only
    float groupGap = 0;
    QString groupBreakKey;
    bool autoOrientation = true;
    bool horizontal = false;
    bool showCaptions = true;
    std::vector<LayoutSlot> cells;  // every prepared slot, in index order
};

struct LayoutResult {
    bool horizontal = false;
    std::optional<QRectF> bandFill;              // filled with the lighter colour
    std::vector<std::optional<QRectF>> faces;    // the item box of each shown slot
    double itemWidth = 0;
    double itemHeight = 0;
    double columnGap = 0;                        // the gap the column used
};

LayoutResult LayOutBar(const LayoutInput& in);

struct PartRects {
    QRectF caption;
    QRectF strip;
    QRectF badge;
    QRectF icon;
};

// The caption label, marker strip, badge label and icon box of an item around its box;
// `agTextHeight` is the height of the text "Ag" in the caption font.
PartRects PlaceParts(BarKind kind, const QRectF& face, double agTextHeight, qint32 badge,
                     bool attention);

// Where a PNG of imageW × imageH pixels is drawn in an icon box of boxW × boxH pixels when it
// may take at most wantW × wantH pixels: shrunk to fit keeping its proportions (never
// enlarged), centred, shifted by the offsets; an empty rectangle when nothing can be drawn.
QRect PngDrawRect(int boxW, int boxH, int wantW, int wantH, int imageW, int imageH, int offsetX,
                  int offsetY);

// The same for a picture that is not drawn from a PNG: sizes in twips, single precision.
QRectF PictureDrawRect(double boxInnerW, double boxInnerH, double maxW, double maxH,
                       double pictureW, double pictureH, double offsetX, double offsetY);

} // namespace controls
