#include "platform/ui/App.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Globals.h"
#include "platform/ui/Program.h"
#include "platform/ui/UiTesting.h"
#include "support/Printers.h"

#include <QDir>

using namespace ui;

namespace {
struct Boxes3 : Form {
    Boxes3() : Form("Boxes3")
    {
        ClientSize(3000, 2000);
        for (int i = 0; i < 3; ++i) {
            box[i] = add<TextBox>(QStringLiteral("box%1").arg(i));
            box[i]->Move(120, 120 + 400 * i, 2000, 285);
        }
    }
    TextBox* box[3];
};
} // namespace

TEST(SendKeys, TabAndShiftTabMoveTheFocusOnceTheLoopRuns)
{
    Boxes3 f;
    uitest::showActive(f);
    f.box[0]->SetFocus();
    SendKeys("{TAB}");
    // Queued, as VB's SendKeys without Wait.
    EXPECT_EQ(QApplication::focusWidget(), f.box[0]->focusTarget());
    DoEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.box[1]->focusTarget());
    SendKeys("+{TAB}", true);
    EXPECT_EQ(QApplication::focusWidget(), f.box[0]->focusTarget());
    SendVirtualKey(9);
    DoEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.box[1]->focusTarget());
}

TEST(SendKeys, TextAndNamedKeysGoThroughTheKeyEvents)
{
    Boxes3 f;
    QList<int> codes;
    f.box[0]->KeyDown = [&](int& KeyCode, int) { codes << KeyCode; };
    uitest::showActive(f);
    f.box[0]->SetFocus();
    SendKeys("ab{BS}c{LEFT 2}{DEL}+x", true);
    EXPECT_EQ(f.box[0]->Text(), "Xc");
    EXPECT_EQ(codes, (QList<int>{65, 66, 8, 67, 37, 37, 46, 88}));
    try {
        SendKeys("{NADA}", true);
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 5);
    }
}

TEST(Screen, TwipsPointerAndActiveForm)
{
    EXPECT_EQ(Screen.TwipsPerPixelX(), 15);
    EXPECT_EQ(Screen.TwipsPerPixelY(), 15);
    EXPECT_GT(Screen.Width(), 0);
    Screen.MousePointer(vbHourglass);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen.MousePointer(vbHourglass);
    Screen.MousePointer(vbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Boxes3 f;
    uitest::showActive(f);
    f.box[2]->SetFocus();
    EXPECT_EQ(Screen.ActiveForm(), &f);
    EXPECT_EQ(Screen.ActiveControl(), f.box[2]);
}

TEST(Clipboard, TextAndPicture)
{
    Clipboard.Clear();
    Clipboard.SetText("Hola mundo");
    EXPECT_EQ(Clipboard.GetText(), "Hola mundo");
    EXPECT_TRUE(Clipboard.GetFormat(vbCFText));
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    Clipboard.SetData(Picture(img));
    const Picture back = Clipboard.GetData();
    EXPECT_NE(back.Handle(), 0);
    EXPECT_EQ(back.image().size(), QSize(4, 3));
    // StdPicture sizes are HIMETRIC: 4 pixels at 96 dpi are 105.8 hundredths of a millimetre.
    EXPECT_NEAR(back.Width(), 4 * 2540.0 / 96, 1e-9);
}

TEST(App, PathIsTheProgramFolderAndVersionIsTheProgramsOwn)
{
    EXPECT_EQ(QDir(App.Path()).canonicalPath(), QDir(qEnvironmentVariable("REPORTES_HOME")).canonicalPath());
    EXPECT_FALSE(App.EXEName().isEmpty());
    App.setVersion(2, 1, 5);
    EXPECT_EQ(QStringLiteral("V.%1.%2.%3").arg(App.Major()).arg(App.Minor()).arg(App.Revision()), "V.2.1.5");
    App.setVersion(1, 0, 0);
}

TEST(Pictures, LoadPictureErrorsAndRoundTrip)
{
    try {
        LoadPicture(QDir::temp().filePath("no-existe.png"));
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 53);
    }
    const QString notPicture = QDir::temp().filePath("no-imagen.png");
    {
        QFile file(notPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("esto no es una imagen");
    }
    try {
        LoadPicture(notPicture);
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 481);
    }
    EXPECT_EQ(LoadPicture().Handle(), 0);
    QImage img(10, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString path = QDir::temp().filePath("logo.png");
    SavePicture(Picture(img), path);
    EXPECT_EQ(LoadPicture(path).image().size(), QSize(10, 20));
}
