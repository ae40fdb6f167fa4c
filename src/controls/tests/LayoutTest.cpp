// The bars' geometry in twips: item slots, gaps, group breaks, orientation, band fill, the parts
// around an item box, icon fitting and the pixel conversions.

#include "BarTestSupport.h"

#include "controls/BarLayout.h"
#include "platform/vb/VbError.h"

using namespace controls;
using namespace controls::testing;

namespace {

const QStringList kReportKeys{"PANTALLA", "IMPRESORA", "CONSULTAR", "COMPARTIR", "CERRAR"};

LayoutInput input(BarKind kind, double w, double h, const QStringList& keys,
                  const QList<bool>& shown = {})
{
    LayoutInput in;
    in.kind = kind;
    in.scaleWidth = w;
    in.scaleHeight = h;
    for (int i = 0; i < keys.size(); ++i)
        in.cells.push_back({keys[i], shown.isEmpty() ? true : shown[i]});
    if (kind == BarKind::Extended) {
        in.itemHeight = 520;
        in.topOffset = 10;
    }
    return in;
}

QList<double> lefts(const LayoutResult& r)
{
    QList<double> v;
    for (const auto& f : r.faces)
        if (f)
            v << f->left();
    return v;
}

QList<double> tops(const LayoutResult& r)
{
    QList<double> v;
    for (const auto& f : r.faces)
        if (f)
            v << f->top();
    return v;
}

} // namespace

TEST(ReportLayout, ARowOfItems)
{
    struct Case {
        const char* what;
        QList<bool> shown;
        float groupGap;
        const char* breakKey;
        QList<double> lefts;
    };
    const Case cases[] = {
        {"five items", {}, 0, "", {120, 1080, 2040, 3000, 3960}},
        {"a hidden item leaves no hole", {true, false, true, true, true}, 0, "", {120, 1080, 2040, 3000}},
        {"break after CONSULTAR", {}, 200, "consultar ", {120, 1080, 2040, 3200, 4160}},
        {"no gap, no break", {}, 0, "CONSULTAR", {120, 1080, 2040, 3000, 3960}},
        {"no key, no break", {}, 200, "  ", {120, 1080, 2040, 3000, 3960}},
        {"break after the last", {}, 500, "CERRAR", {120, 1080, 2040, 3000, 3960}},
    };
    for (const Case& c : cases) {
        LayoutInput in = input(BarKind::Report, 6000, 900, kReportKeys, c.shown);
        in.groupGap = c.groupGap;
        in.groupBreakKey = c.breakKey;
        const LayoutResult r = LayOutBar(in);
        EXPECT_TRUE(r.horizontal) << c.what;
        EXPECT_EQ(lefts(r), c.lefts) << c.what;
        for (const auto& f : r.faces) {
            if (f) {
                EXPECT_EQ(f->top(), -150) << c.what;
                EXPECT_EQ(f->size(), QSizeF(840, 720)) << c.what;
            }
        }
    }
}

TEST(ReportLayout, AColumnSharesOutItsHeight)
{
    struct Case {
        double height;
        int visible;
        QList<double> tops;
        double gap;
    };
    const Case cases[] = {
        {6000, 5, {80, 1045, 2010, 2975, 3940}, 20},
        {4830, 5, {80, 1025, 1970, 2915, 3860}, 0},   // the computed gap is negative
        {4885, 5, {80, 1030, 1980, 2930, 3880}, 5},   // (4885 - 140 - 3600 - 1125) / 4
        {2000, 1, {80}, 20},                          // one item: no computation
    };
    for (const Case& c : cases) {
        QList<bool> shown;
        for (int i = 0; i < 5; ++i)
            shown << (i < c.visible);
        LayoutInput in = input(BarKind::Report, 1200, c.height, kReportKeys, shown);
        const LayoutResult r = LayOutBar(in);
        EXPECT_FALSE(r.horizontal) << c.height;
        EXPECT_EQ(tops(r), c.tops) << c.height;
        EXPECT_DOUBLE_EQ(r.columnGap, c.gap) << c.height;
        for (const auto& f : r.faces) {
            if (f) {
                EXPECT_EQ(f->left(), 120);
            }
        }
    }
}

TEST(ReportLayout, OrientationAndBandFill)
{
    struct Case {
        const char* what;
        double w, h;
        bool autoOrientation, horizontal;
        bool expectRow;
        std::optional<QRectF> band;
    };
    const Case cases[] = {
        {"square is a row", 1000, 1000, true, false, true, QRectF(QPointF(0, 820), QPointF(1000, 1000))},
        {"tall is a column", 1000, 1001, true, true, false, std::nullopt},
        {"row 820 high: no fill", 6000, 820, true, false, true, std::nullopt},
        {"wide column", 1500, 6000, true, false, false, QRectF(QPointF(1020, 0), QPointF(1500, 6000))},
        {"forced row", 900, 6000, false, true, true, QRectF(QPointF(0, 820), QPointF(900, 6000))},
        {"forced column", 6000, 900, false, false, false, QRectF(QPointF(1020, 0), QPointF(6000, 900))},
    };
    for (const Case& c : cases) {
        LayoutInput in = input(BarKind::Report, c.w, c.h, kReportKeys);
        in.autoOrientation = c.autoOrientation;
        in.horizontal = c.horizontal;
        const LayoutResult r = LayOutBar(in);
        EXPECT_EQ(r.horizontal, c.expectRow) << c.what;
        EXPECT_EQ(r.bandFill, c.band) << c.what;
    }
}

TEST(ReportLayout, AnEmptyFirstItemBoxTakesTheFallbackSize)
{
    LayoutInput in = input(BarKind::Report, 6000, 900, kReportKeys);
    in.firstFaceWidth = 0;
    in.firstFaceHeight = -5;
    const LayoutResult r = LayOutBar(in);
    EXPECT_EQ(lefts(r), (QList<double>{120, 780, 1440, 2100, 2760}));
    EXPECT_EQ(r.faces[0]->size(), QSizeF(540, 480));
}

TEST(ExtendedLayout, RowsAndColumns)
{
    // A square control is a row; the faces start TopOffset - 60 from the top.
    LayoutInput in = input(BarKind::Extended, 2000, 2000, kReportKeys);
    in.itemGap = 30;
    LayoutResult r = LayOutBar(in);
    EXPECT_TRUE(r.horizontal);
    EXPECT_EQ(lefts(r), (QList<double>{120, 1110, 2100, 3090, 4080}));
    EXPECT_EQ(r.faces[0]->top(), -50);
    EXPECT_EQ(r.faces[0]->height(), 520);
    EXPECT_EQ(r.bandFill, QRectF(QPointF(0, 975), QPointF(2000, 2000)));

    // A column with captions: four items of 600 in 3000 twips leave no room, so the gap is 0.
    in = input(BarKind::Extended, 1000, 3000, {"A", "B", "C", "D"});
    in.itemHeight = 600;
    r = LayOutBar(in);
    EXPECT_FALSE(r.horizontal);
    EXPECT_EQ(r.columnGap, 0);
    EXPECT_EQ(tops(r), (QList<double>{90, 1090, 2090, 3090}));

    // ... and the item gap adds to the step.
    in.itemGap = 50;
    EXPECT_EQ(tops(LayOutBar(in)), (QList<double>{90, 1140, 2190, 3240}));

    // One item keeps the gap of 20.
    in = input(BarKind::Extended, 1000, 3000, {"A"});
    in.itemHeight = 600;
    r = LayOutBar(in);
    EXPECT_EQ(r.columnGap, 20);

    // Without captions the step is the item gap alone.
    in = input(BarKind::Extended, 1000, 5000, {"A", "B", "C"});
    in.showCaptions = false;
    in.itemGap = 100;
    EXPECT_EQ(tops(LayOutBar(in)), (QList<double>{90, 710, 1330}));
}

TEST(ExtendedLayout, SizesAndGroupBreak)
{
    LayoutInput in = input(BarKind::Extended, 6000, 700, {"NUEVO", "GRABAR", "CERRAR"});
    in.itemHeight = 0;
    in.firstFaceHeight = 0;
    in.firstFaceWidth = 0;
    LayoutResult r = LayOutBar(in);
    EXPECT_EQ(r.faces[0]->size(), QSizeF(540, 480));

    in = input(BarKind::Extended, 6000, 700, {"NUEVO", "GRABAR", "CERRAR"});
    in.groupBreakKey = "grabar";
    in.groupGap = 300;
    EXPECT_EQ(lefts(LayOutBar(in)), (QList<double>{120, 1080, 2340}));
    in.groupGap = 0;
    EXPECT_EQ(lefts(LayOutBar(in)), (QList<double>{120, 1080, 2040}));
}

TEST(ItemParts, AroundTheItemBox)
{
    // Report toolbar: the caption just under the box, at least 225 high.
    PartRects p = PlaceParts(BarKind::Report, QRectF(120, -150, 840, 720), 240, 0, false);
    EXPECT_EQ(p.caption, QRectF(120, 558, 840, 285));
    EXPECT_EQ(p.strip, QRectF(40, -150, 60, 993));
    EXPECT_EQ(p.badge, QRectF(645, -75, 240, 225));
    EXPECT_EQ(p.icon, QRectF(120, -150, 840, 720));
    EXPECT_EQ(PlaceParts(BarKind::Report, QRectF(0, 0, 840, 720), 150, 0, false).caption.height(), 225);

    // Extended bar: 50 twips below the box, at least 400 high; the badge moves for a lone dot.
    p = PlaceParts(BarKind::Extended, QRectF(120, -50, 840, 520), 240, 0, false);
    EXPECT_EQ(p.caption, QRectF(120, 520, 840, 400));
    EXPECT_EQ(p.strip, QRectF(40, -50, 60, 970));
    EXPECT_EQ(p.badge, QRectF(645, 25, 240, 225));
    EXPECT_EQ(PlaceParts(BarKind::Extended, QRectF(120, -50, 840, 520), 240, 0, true).badge,
              QRectF(750, 10, 180, 180));
    EXPECT_EQ(PlaceParts(BarKind::Extended, QRectF(120, -50, 840, 520), 240, 3, true).badge,
              QRectF(645, 25, 240, 225));
    EXPECT_EQ(PlaceParts(BarKind::Extended, QRectF(0, 0, 840, 520), 420, 0, false).caption.height(), 465);
}

TEST(ItemParts, IconsAreShrunkToFitAndCentred)
{
    struct Case {
        int imageW, imageH;
        QRect expected;
    };
    // Icon box 56 × 48 pixels (840 × 720 twips), at most 42 × 42.
    const Case cases[] = {
        {256, 256, QRect(7, 3, 42, 42)},
        {16, 16, QRect(20, 16, 16, 16)},   // never enlarged
        {64, 32, QRect(7, 13, 42, 21)},
        {32, 64, QRect(17, 3, 21, 42)},
        {85, 42, QRect(7, 13, 42, 21)},    // 20.75 rounds to 21
        {84, 41, QRect(7, 14, 42, 20)},    // 20.5 rounds to the even 20
        {84, 43, QRect(7, 13, 42, 22)},    // 21.5 rounds to the even 22
    };
    for (const Case& c : cases)
        EXPECT_EQ(PngDrawRect(56, 48, 42, 42, c.imageW, c.imageH, 0, 0), c.expected)
            << c.imageW << "x" << c.imageH;
    EXPECT_EQ(PngDrawRect(56, 48, 0, 0, 100, 100, 0, 0), QRect(4, 0, 48, 48));   // no limit: the box
    EXPECT_EQ(PngDrawRect(56, 48, 42, 42, 16, 16, 30, -40), QRect(50, 0, 16, 16));
    EXPECT_TRUE(PngDrawRect(0, 48, 42, 42, 16, 16, 0, 0).isEmpty());

    // A picture that is not a PNG: 100 × 50 pixels into a 42-pixel box, in twips.
    EXPECT_EQ(PictureDrawRect(840, 720, 630, 630, 1500, 750, 0, 0), QRectF(105, 202.5, 630, 315));
    EXPECT_EQ(PictureDrawRect(840, 720, 630, 630, 240, 240, 0, 0), QRectF(300, 240, 240, 240));
    EXPECT_TRUE(PictureDrawRect(840, 720, 630, 630, 0, 240, 0, 0).isEmpty());
}

TEST(Units, PixelsTwipsAndColours)
{
    EXPECT_EQ(PxToTwips(42, 15), 630.0f);
    struct Case {
        float twips;
        double perPixel;
        short px;
    };
    const Case cases[] = {{630, 15, 42}, {22.5f, 15, 2}, {37.5f, 15, 2}, {52.5f, 15, 4},
                          {7, 15, 0},    {630, 0, 0},    {630, -15, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TwipsToPx(c.twips, c.perPixel), c.px) << c.twips << "/" << c.perPixel;
    EXPECT_THROW(TwipsToPx(1e7f, 15), vb::VbError);

    EXPECT_EQ(AdjustColor(RGB(240, 10, 128), 28), RGB(255, 38, 156));
    EXPECT_EQ(AdjustColor(RGB(10, 5, 0), -20), RGB(0, 0, 0));
    EXPECT_EQ(AdjustColor(RGB(42, 42, 42), -6), RGB(36, 36, 36));
    for (short n : {0, 6, -1, 32767})
        EXPECT_EQ(ClampStyle(n), 2) << n;
    for (short n : {1, 3, 5})
        EXPECT_EQ(ClampStyle(n), n);
    EXPECT_EQ(ClampByte(-3), 0);
    EXPECT_EQ(ClampByte(300), 255);
}

class BarLayoutPass : public BarTest {};

TEST_F(BarLayoutPass, TheWidgetPlacesItsItemsFromTheGeometry)
{
    auto bar = placed<TBarRep>(400, 60);   // 6000 × 900 twips: a row
    EXPECT_TRUE(bar->LaidOutHorizontally());
    const QList<double> expected{120, 1080, 2040, 3000, 3960};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bar->Elements(i).face, QRectF(expected[i], -150, 840, 720)) << i;
        EXPECT_TRUE(bar->Elements(i).faceVisible);
        EXPECT_EQ(bar->Elements(i).caption.top(), 558);
        EXPECT_EQ(bar->Elements(i).badge, QRectF(expected[i] + 525, -75, 240, 225));
    }
    for (int i = 5; i <= 18; ++i)
        EXPECT_FALSE(bar->Elements(i).faceVisible || bar->Elements(i).captionVisible);
    EXPECT_EQ(bar->BandFill(), QRectF(QPointF(0, 820), QPointF(6000, 900)));

    bar->show();
    bar->resize(70, 500);                  // now a column
    EXPECT_FALSE(bar->LaidOutHorizontally());
    EXPECT_EQ(bar->Elements(1).face, QRectF(120, 1045, 840, 720));
    EXPECT_EQ(bar->BandFill(), QRectF(QPointF(1020, 0), QPointF(1050, 7500)));

    bar->SetItemVisible("PANTALLA", false);
    EXPECT_FALSE(bar->Elements(0).faceVisible);
    EXPECT_EQ(bar->Elements(1).face.top(), 80);
}

TEST_F(BarLayoutPass, CaptionsCanBeHiddenWithoutMovingTheItems)
{
    auto bar = placed<TBarRep>(400, 60);
    const QRectF before = bar->Elements(2).face;
    bar->setShowCaptions(false);
    EXPECT_FALSE(bar->Elements(2).captionVisible);
    EXPECT_EQ(bar->Elements(2).face, before);
}

TEST_F(BarLayoutPass, ASuspensionRunsOnePassWhenItCloses)
{
    auto bar = std::make_unique<ObservedReport>();
    bar->resize(400, 60);
    bar->InitProperties();
    bar->passes = 0;
    bar->SuspendLayout();
    bar->SuspendLayout();
    bar->SetItemVisible("CERRAR", false);
    bar->setGroupGap(100);
    bar->ApplyColorStyle(3);
    bar->AddItem("NUEVO", "Nuevo");
    EXPECT_EQ(bar->passes, 0);
    EXPECT_TRUE(bar->LayoutPending());
    bar->ResumeLayout();
    EXPECT_EQ(bar->passes, 0);   // one suspension is still open
    bar->ResumeLayout();
    EXPECT_EQ(bar->passes, 1);
    EXPECT_FALSE(bar->LayoutPending());
    bar->ResumeLayout();         // nothing open: nothing runs
    EXPECT_EQ(bar->passes, 1);
    EXPECT_EQ(bar->LayoutHold(), 0);

    for (int i = 0; i < 32767; ++i)
        bar->SuspendLayout();
    EXPECT_THROW(bar->SuspendLayout(), vb::VbError);
}

TEST_F(BarLayoutPass, TheExtendedBarHoldsItsLayoutTheSameWay)
{
    auto bar = std::make_unique<ObservedExtended>();
    bar->resize(600, 70);
    bar->InitProperties();
    bar->passes = 0;
    bar->BeginUpdate();
    bar->ClearItems();
    bar->AddItem("ENVIAR", "Enviar");
    bar->setTopOffset(90);
    EXPECT_EQ(bar->passes, 0);
    bar->EndUpdate();
    EXPECT_EQ(bar->passes, 1);
    EXPECT_EQ(bar->Elements(0).face, QRectF(120, 30, 840, 520));
    EXPECT_EQ(bar->Elements(0).caption.top(), 600);
}
