#include "platform/skin/SkinFramework.h"

#include "platform/sys/Folders.h"
#include "platform/ui/UiTesting.h"
#include "support/ui/SampleForm.h"

#include <QDir>
#include <QFile>
#include <QPixmap>

namespace {

const QStringList kShipped = {"iTunes", "Office2007", "Vista", "WinXP.Luna", "WinXP.Royale"};

// The program folder of the test run gets the styles we ship.
class Skins : public ::testing::Test {
protected:
    void SetUp() override
    {
        styles_ = sys::programFolder() + "/Styles";
        QDir().mkpath(styles_);
        for (const QString& name : kShipped) {
            const QString from = QStringLiteral(REPORTES_SOURCE_DIR) + "/resources/styles/" + name + ".qss";
            QFile::remove(styles_ + "/" + name + ".qss");
            ASSERT_TRUE(QFile::copy(from, styles_ + "/" + name + ".qss")) << from.toStdString();
        }
    }
    void TearDown() override { qApp->setStyleSheet(QString()); }
    QString styles_;
};

struct Captured {
    QStringList warnings;
};
Captured* captured = nullptr;

void capture(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (captured && type != QtDebugMsg && !message.contains("This plugin does not support"))
        captured->warnings << message;
}

} // namespace

TEST_F(Skins, TheSuitesSkinNamesFindTheStyleSheets)
{
    EXPECT_EQ(skin::AvailableStyles(), kShipped);
    // A ".cjstyles" name, either separator, any letter case, or no extension at all.
    for (const char* name : {"Styles\\Vista.cjstyles", "styles/VISTA.CJSTYLES", "Vista", "Styles\\vista.qss"})
        EXPECT_EQ(QFileInfo(skin::StyleFile(name)).fileName(), "Vista.qss") << name;
    // The suite's names of styles 3 and 4: one with the skin extension, one without any.
    EXPECT_EQ(QFileInfo(skin::StyleFile("Styles\\WinXP.Royale.cjstyles")).fileName(), "WinXP.Royale.qss");
    EXPECT_EQ(QFileInfo(skin::StyleFile("Styles\\iTunes")).fileName(), "iTunes.qss");
    EXPECT_EQ(skin::StyleFile("Styles\\WinXP.Metallic.cjstyles"), "");
    EXPECT_EQ(skin::StyleFile(""), "");
    EXPECT_TRUE(skin::LoadStyleSheet("Styles\\Office2007.cjstyles").contains("QPushButton"));
}

TEST_F(Skins, TheComponentSkinsItsWindowAndAMissingStyleIsNoError)
{
    SampleForm f;
    auto* SkinFramework1 = f.add<skin::SkinFramework>("SkinFramework1");
    EXPECT_EQ(f.Controls("SkinFramework1")->TypeName(), "SkinFramework");
    ASSERT_TRUE(SkinFramework1->LoadSkin("Styles\\Vista.cjstyles", ""));
    SkinFramework1->ApplyWindow(f);
    EXPECT_EQ(f.skinStyleSheet(), SkinFramework1->styleSheet());
    EXPECT_TRUE(f.styleSheet().contains("QGroupBox"));

    // A skin that is not there leaves the window as it was.
    EXPECT_FALSE(SkinFramework1->LoadSkin("Styles\\WinXP.Metallic.cjstyles", ""));
    EXPECT_FALSE(SkinFramework1->LoadSkin("Styles\\Zune", "Normalzune.ini"));
    SkinFramework1->ApplyWindow(f);
    EXPECT_TRUE(QFileInfo(SkinFramework1->loadedFile()).fileName() == "Vista.qss");

    // The window's own colour stays over the skin.
    f.BackColor(ui::RGB(255, 192, 128));
    EXPECT_TRUE(f.styleSheet().contains("#ffc080"));
    SkinFramework1->ApplyWindow(f);
    EXPECT_TRUE(f.styleSheet().contains("#ffc080"));

    // With option bit 1 the program's other windows (message boxes) get it too.
    SkinFramework1->ApplyOptions(SkinFramework1->ApplyOptions() | skin::kApplyToApplication);
    EXPECT_EQ(qApp->styleSheet(), SkinFramework1->styleSheet());
}

TEST_F(Skins, EveryShippedStyleParsesAndCanBeLookedAt)
{
    const QString folder = QStringLiteral(REPORTES_BINARY_DIR) + "/screenshots";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& name : kShipped) {
        Captured c;
        captured = &c;
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        {
            SampleForm f;
            ASSERT_TRUE(skin::ApplyStyle(name, &f));
            uitest::showActive(f);
            f.txtfields[0]->SetFocus();
            QCoreApplication::processEvents();
            const QPixmap shot = f.grab();
            EXPECT_TRUE(shot.save(folder + "/skin-" + name + ".png"));
            f.Unload();
        }
        qInstallMessageHandler(previous);
        captured = nullptr;
        EXPECT_TRUE(c.warnings.isEmpty()) << name.toStdString() << ": " << c.warnings.join("; ").toStdString();
    }
    EXPECT_FALSE(skin::ApplyStyle("NoExiste"));
}
