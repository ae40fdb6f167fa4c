// How items look in their states: colours, captions, badges, check boxes, attention dots and
// icons; and offscreen grabs of the bars in those states, kept as PNG files to look at.

#include "BarTestSupport.h"

#include <QImage>
#include <QPixmap>

using namespace controls;
using namespace controls::testing;

namespace {

void writePng(const QString& path, int w, int h, QColor colour = Qt::white)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

} // namespace

class Painting : public BarTest {};

TEST_F(Painting, BadgeTexts)
{
    auto bar = placed<TBarRep>(400, 60);
    struct Case {
        qint32 count;
        const char* text;
        bool shown;
    };
    const Case cases[] = {{0, "", false}, {1, "1", true}, {99, "99", true}, {100, "99+", true},
                          {5000, "99+", true}, {-3, "", false}};
    for (const Case& c : cases) {
        bar->SetItemBadge("IMPRESORA", c.count);
        bar->LayoutItems();
        EXPECT_EQ(bar->Elements(1).badgeText, QString::fromLatin1(c.text)) << c.count;
        EXPECT_EQ(bar->Elements(1).badgeVisible, c.shown) << c.count;
        EXPECT_EQ(bar->Elements(1).badgeBack, RGB(0, 120, 215));
    }
}

TEST_F(Painting, ColoursOfTheStates)
{
    auto bar = placed<TBarRep>(400, 60);
    bar->ApplyColorStyle(2);
    bar->SetItemEnabled("CONSULTAR", false);
    const SlotElements& off = bar->Elements(2);
    EXPECT_EQ(off.faceBack, RGB(36, 36, 36));
    EXPECT_EQ(off.captionFore, RGB(138, 138, 138));
    EXPECT_EQ(off.badgeFore, RGB(120, 120, 120));
    EXPECT_FALSE(off.faceEnabled);
    EXPECT_EQ(bar->Elements(0).faceBack, RGB(42, 42, 42));
    EXPECT_EQ(bar->Elements(0).captionFore, RGB(255, 255, 255));
    EXPECT_EQ(bar->Elements(0).toolTip, "Enviar a pantalla");

    // Only style 5 darkens the active item; the others change its caption colour alone.
    for (short style = 1; style <= 5; ++style) {
        bar->ApplyColorStyle(style);
        bar->SetActive("PANTALLA");
        const OleColor normal = StylePalette(style).normalBack;
        EXPECT_EQ(bar->Elements(0).faceBack, style == 5 ? AdjustColor(normal, -20) : normal) << style;
        EXPECT_EQ(bar->Elements(0).captionFore, RGB(250, 250, 250));
        EXPECT_EQ(bar->Elements(0).stripVisible, false);
    }

    // Hover changes no colour.
    bar->ApplyColorStyle(5);
    bar->SetHoverIndex(1);
    EXPECT_EQ(bar->Elements(1).faceBack, RGB(122, 122, 122));
    EXPECT_EQ(bar->Elements(1).captionFore, RGB(255, 255, 255));

    // A disabled bar paints every item as not usable.
    bar->setBarEnabled(false);
    EXPECT_EQ(bar->Elements(4).faceBack, AdjustColor(RGB(122, 122, 122), -6));
}

TEST_F(Painting, CaptionsAreFittedOnOneLine)
{
    auto bar = placed<TBarRep>(400, 60);
    bar->AddItem("UNIDADNEGOCIO", "Unidad de Negocio");
    EXPECT_TRUE(bar->Elements(5).captionText.endsWith("..."));   // 820 twips cannot hold it
    bar->AddItem("IR", "Ir a");
    EXPECT_EQ(bar->Elements(6).captionText, QString("Ir") + QChar(0xA0) + "a");

    EXPECT_EQ(bar->FitCaption(0, "  Pantalla  ", 5000), "Pantalla");
    const QString cut = bar->FitCaption(0, "Enviar a pantalla", 700);
    EXPECT_TRUE(cut.endsWith("..."));
    EXPECT_TRUE(QString("Enviar a pantalla").startsWith(cut.chopped(3)));
    EXPECT_GT(cut.size(), 3);
    EXPECT_EQ(bar->FitCaption(0, "Enviar a pantalla", 10), "...");
    EXPECT_EQ(bar->FitCaption(0, "   ", 5000), "");
    EXPECT_EQ(bar->FitCaption(0, "Dos\r\nlineas", 5000), "Dos  lineas");

    // The report toolbar trims before it replaces line breaks, the extended bar after.
    EXPECT_EQ(bar->FitCaption(0, "Hola\n", 5000), "Hola ");
    auto ext = placed<UtilNet>(400, 60);
    EXPECT_EQ(ext->FitCaption(0, "Hola\n", 5000), "Hola");
}

TEST_F(Painting, CheckBoxesOfTheReportToolbar)
{
    auto bar = placed<TBarRep>(400, 60);
    // Not checkable: only the corner is cleared.
    EXPECT_TRUE(bar->Elements(3).check.drawn);
    EXPECT_FALSE(bar->Elements(3).check.framed);
    EXPECT_FALSE(bar->Elements(0).check.drawn);   // other keys carry no box

    bar->setCompartirCheckable(true);
    EXPECT_TRUE(bar->Elements(3).check.framed);
    EXPECT_FALSE(bar->Elements(3).check.checked);
    EXPECT_EQ(bar->Elements(3).check.x0, 840 - 244);
    bar->setCompartirChecked(true);
    EXPECT_TRUE(bar->Elements(3).check.checked);

    // A check button never shows the active look, even right after it was pressed.
    bar->ApplyColorStyle(5);
    bar->RaiseItemClick(3);
    EXPECT_EQ(bar->ActiveIndex(), 3);
    EXPECT_EQ(bar->Elements(3).faceBack, RGB(122, 122, 122));
    EXPECT_EQ(bar->Elements(3).captionFore, RGB(255, 255, 255));
}

TEST_F(Painting, MarksOfTheExtendedBar)
{
    auto bar = placed<UtilNet>(1200, 60);
    EXPECT_FALSE(bar->Elements(16).check.drawn);   // IMPRESORA is hidden in the full set
    bar->ClearItems();
    bar->AddItem("Email", "Email", "Email", true);
    bar->AddItem("ENVIAR", "Enviar");
    EXPECT_TRUE(bar->Elements(0).check.drawn && bar->Elements(0).check.framed);
    EXPECT_FALSE(bar->Elements(1).check.drawn);

    bar->SetItemAttention("ENVIAR", true);
    const SlotElements& dot = bar->Elements(1);
    EXPECT_TRUE(dot.dot.drawn);
    EXPECT_EQ(dot.dot.cx, 840 - 98);
    EXPECT_EQ(dot.dot.cy, 98);
    EXPECT_EQ(dot.dot.colour, RGB(220, 64, 64));
    EXPECT_EQ(dot.dot.shadow, AdjustColor(bar->Elements(1).faceBack, -45));
    EXPECT_FALSE(dot.badgeVisible);
    EXPECT_EQ(dot.badge.size(), QSizeF(180, 180));

    bar->SetItemBadge("ENVIAR", 3);
    EXPECT_FALSE(bar->Elements(1).dot.drawn);
    EXPECT_TRUE(bar->Elements(1).badgeVisible);
    EXPECT_EQ(bar->Elements(1).badgeBack, RGB(220, 64, 64));
    EXPECT_EQ(bar->Elements(1).badgeText, "3");
}

TEST_F(Painting, ExtendedCaptionsWithoutAnyIconAreLarger)
{
    auto bar = placed<UtilNet>(1200, 60);
    bar->ClearItems();
    bar->AddItem("ENVIAR", "Enviar");
    bar->AddItem("CERRAR", "Cerrar");
    EXPECT_DOUBLE_EQ(bar->Elements(0).fontSize, bar->Elements(1).fontSize + 2);
}

TEST_F(Painting, IconsAreDrawnFromTheFileOfTheState)
{
    QDir(programFolder()).mkpath("iconos");
    const QString folder = programFolder() + "/iconos/";
    writePng(folder + "PANTALLA.png", 256, 256);
    writePng(folder + "PANTALLA_over.png", 256, 256, Qt::yellow);
    writePng(folder + "IMPRESORA.png", 16, 16);
    writePng(folder + "CONSULTAR_dis.png", 64, 32);

    auto bar = placed<TBarRep>(400, 60);
    bar->setImageFolder(folder);
    EXPECT_TRUE(bar->Item(0).HasIcon);
    EXPECT_TRUE(bar->Elements(0).iconVisible);
    EXPECT_EQ(bar->Elements(0).iconImageRect, QRect(7, 3, 42, 42));
    EXPECT_EQ(bar->Item(0).PaintedFile, folder + "PANTALLA.png");
    EXPECT_EQ(bar->Elements(1).iconImageRect, QRect(20, 16, 16, 16));   // never enlarged
    // Only a disabled file: no icon at all, even while disabled.
    EXPECT_FALSE(bar->Item(2).HasIcon);
    bar->SetItemEnabled("CONSULTAR", false);
    EXPECT_FALSE(bar->Elements(2).iconVisible);

    bar->SetHoverIndex(0);
    EXPECT_EQ(bar->Item(0).PaintedFile, folder + "PANTALLA_over.png");
    EXPECT_EQ(bar->Elements(0).iconImage.pixelColor(5, 5), QColor(Qt::yellow));
    bar->SetHoverIndex(1);   // no hover file: the plain one
    EXPECT_EQ(bar->Item(1).PaintedFile, folder + "IMPRESORA.png");
    EXPECT_EQ(bar->Item(0).PaintedFile, folder + "PANTALLA.png");
}

// --- Grabs -------------------------------------------------------------------------------------

class BarGrabs : public BarTest {
protected:
    void SetUp() override
    {
        BarTest::SetUp();
        QDir().mkpath(shots());
    }
    static QString shots() { return QStringLiteral(REPORTES_BINARY_DIR "/screenshots"); }

    QImage save(QWidget& bar, const QString& name)
    {
        const QImage image = bar.grab().toImage();
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(shots() + "/" + name + ".png", "PNG")) << name.toStdString();
        return image;
    }

    // The pixels of one item (its item box, in the bar's pixels), to compare two grabs.
    static QImage itemPixels(const QImage& grab, const ButtonBar& bar, int index)
    {
        const QRectF f = bar.Elements(index).face;
        const double t = ScreenTwipsPerPixelX();
        QRect r(qRound(f.left() / t), qRound(f.top() / t), qRound(f.width() / t), qRound(f.height() / t));
        return grab.copy(r.intersected(grab.rect()));
    }
};

TEST_F(BarGrabs, ReportToolbarInItsStates)
{
    auto bar = placed<TBarRep>(330, 62);
    bar->setImageFolder(QStringLiteral(BAR_ICON_FOLDER));
    ASSERT_TRUE(bar->Item(0).HasIcon) << "icons were not rendered into " BAR_ICON_FOLDER;
    ASSERT_TRUE(bar->Item(3).HasIcon);

    const QImage normal = save(*bar, "tbarrep_normal");

    bar->SetHoverIndex(0);
    const QImage hover = save(*bar, "tbarrep_hover");
    EXPECT_NE(itemPixels(hover, *bar, 0), itemPixels(normal, *bar, 0));
    EXPECT_EQ(itemPixels(hover, *bar, 4), itemPixels(normal, *bar, 4));
    bar->SetHoverIndex(-1);

    bar->SetItemEnabled("CONSULTAR", false);
    const QImage disabled = save(*bar, "tbarrep_disabled");
    EXPECT_NE(itemPixels(disabled, *bar, 2), itemPixels(normal, *bar, 2));
    bar->SetItemEnabled("CONSULTAR", true);

    bar->ApplyColorStyle(5);
    const QImage style5 = save(*bar, "tbarrep_style5");
    bar->SetActive("IMPRESORA");
    const QImage active = save(*bar, "tbarrep_active");
    EXPECT_NE(itemPixels(active, *bar, 1), itemPixels(style5, *bar, 1));
    bar->ApplyColorStyle(2);

    bar->SetItemBadge("IMPRESORA", 150);
    const QImage badge = save(*bar, "tbarrep_badge");
    EXPECT_EQ(bar->Elements(1).badgeText, "99+");
    EXPECT_NE(itemPixels(badge, *bar, 1), itemPixels(normal, *bar, 1));
    bar->SetItemBadge("IMPRESORA", 0);

    bar->setCompartirCheckable(true);
    const QImage unchecked = save(*bar, "tbarrep_checkable");
    bar->setCompartirChecked(true);
    const QImage checked = save(*bar, "tbarrep_checked");
    EXPECT_NE(itemPixels(checked, *bar, 3), itemPixels(unchecked, *bar, 3));

    bar->setBarEnabled(false);
    save(*bar, "tbarrep_bar_disabled");
}

TEST_F(BarGrabs, ReportToolbarAsAColumnAndEveryStyle)
{
    auto bar = placed<TBarRep>(68, 420);
    bar->setImageFolder(QStringLiteral(BAR_ICON_FOLDER));
    save(*bar, "tbarrep_column");
    for (short style = 1; style <= 5; ++style) {
        auto row = placed<TBarRep>(330, 62);
        row->setImageFolder(QStringLiteral(BAR_ICON_FOLDER));
        row->ApplyColorStyle(style);
        save(*row, QStringLiteral("tbarrep_style%1_row").arg(style));
    }
}

TEST_F(BarGrabs, ExtendedBarOfTheSendDialogAndTheFullSet)
{
    auto bar = placed<UtilNet>(620, 70);
    bar->ClearItems();
    bar->LoadIconsFromFolder(QStringLiteral(BAR_ICON_FOLDER));
    bar->AddItem("ENVIAR", "Enviar", "Enviar");
    bar->AddItem("CONSULTAR_50", "Consultar", "Consultar");
    bar->AddItem("SALIR_50", "Cerrar", "Cerrar");
    bar->AddItem("Email", "Email", "Email", true);
    bar->AddItem("Whatsapp", "Whatsapp", "Whatsapp", true);
    bar->SetItemChecked("Email", true);
    bar->setTopOffset(90);
    bar->SetItemAttention("Whatsapp", true);
    save(*bar, "utilnet_send");

    auto full = placed<UtilNet>(1400, 70);
    full->setImageFolder(QStringLiteral(BAR_ICON_FOLDER));
    for (const StandardKey& k : StandardKeys())
        full->SetItemVisible(k.key, true);
    full->SetItemBadge("PEDIDO", 7);
    full->SetItemEnabled("REMITO", false);
    save(*full, "utilnet_full_set");
}
