// Where the bars look for their icon files, and which file applies in which state.

#include "BarTestSupport.h"

#include "controls/IconFiles.h"

#include <QImage>

using namespace controls;
using namespace controls::testing;

namespace {

void touchPng(const QString& path)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

} // namespace

class IconFolders : public BarTest {
protected:
    QString mkdir(const QString& base, const QString& relative)
    {
        EXPECT_TRUE(QDir(base).mkpath(relative));
        return base + "/" + relative + "/";
    }
};

TEST_F(IconFolders, SearchOrder)
{
    const QString m = moduleFolder();
    const QString a = programFolder();
    const QString own = mkdir(a, "propias");

    // Nothing anywhere: the module folder itself.
    EXPECT_EQ(icons::ResolveImageFolder({}, m, a), m + "/");
    // The image folder wins whenever it exists, even with no icon in it.
    mkdir(m, "img_menu");
    EXPECT_EQ(icons::ResolveImageFolder(own, m, a), own);
    EXPECT_EQ(icons::ResolveImageFolder(a + "/propias", m, a), own);
    // A missing image folder falls back to the search.
    EXPECT_EQ(icons::ResolveImageFolder(a + "/no_existe", m, a), m + "/img_menu/");
}

TEST_F(IconFolders, SubFoldersOfTheModuleInTurn)
{
    const QString m = moduleFolder();
    const QString a = programFolder();
    mkdir(m, "images/img_menu");
    EXPECT_EQ(icons::ResolveImageFolder({}, m, a), m + "/images/img_menu/");
    mkdir(m, "Imagenes/IMG_MENU");   // names are found whatever their letter case
    EXPECT_EQ(icons::ResolveImageFolder({}, m, a), m + "/Imagenes/IMG_MENU/");
    mkdir(m, "img_menu");
    EXPECT_EQ(icons::ResolveImageFolder({}, m, a), m + "/img_menu/");
}

TEST_F(IconFolders, ProgramFolderWhenTheModuleIsUnknown)
{
    const QString a = programFolder();
    EXPECT_EQ(icons::ResolveImageFolder({}, {}, a), a + "/");
    mkdir(a, "imagenes/img_menu");
    EXPECT_EQ(icons::ResolveImageFolder({}, {}, a), a + "/imagenes/img_menu/");
    // No folder at all: the program folder's img_menu, whether it exists or not.
    EXPECT_EQ(icons::ResolveImageFolder({}, {}, a + "/falta"), a + "/falta/img_menu/");
    EXPECT_EQ(icons::ResolveImageFolder({}, moduleFolder() + "/nope", a + "/falta"), a + "/falta/img_menu/");
}

TEST_F(IconFolders, FolderTexts)
{
    EXPECT_EQ(icons::WithTrailingSeparator("  /opt/iconos "), "/opt/iconos/");
    EXPECT_EQ(icons::WithTrailingSeparator("/opt/iconos/"), "/opt/iconos/");
    EXPECT_EQ(icons::WithTrailingSeparator("C:\\img\\"), "C:\\img\\");
    EXPECT_EQ(icons::WithTrailingSeparator("   "), "");
    EXPECT_TRUE(icons::FolderExists(programFolder()));
    EXPECT_FALSE(icons::FolderExists(programFolder() + "/nada"));
    EXPECT_FALSE(icons::FolderExists(""));
}

TEST_F(IconFolders, FilesByKeyAndState)
{
    const QString f = mkdir(programFolder(), "img_menu");
    touchPng(f + "PANTALLA.png");
    touchPng(f + "pantalla_OVER.PNG");
    touchPng(f + "CONSULTAR_dis.png");
    EXPECT_EQ(icons::IconPngPath(f, "PANTALLA"), f + "PANTALLA.png");
    EXPECT_EQ(icons::StatePngPath(f, "PANTALLA", "OVER"), f + "pantalla_OVER.PNG");
    EXPECT_EQ(icons::StatePngPath(f, "PANTALLA", "dis"), "");
    EXPECT_EQ(icons::IconPngPath(f, "CONSULTAR"), "");
    EXPECT_EQ(icons::IconPngPath("", "CONSULTAR"), "");
    EXPECT_EQ(icons::StatePngPath(f, "CONSULTAR", ""), "");

    auto bar = placed<TBarRep>(400, 60);
    bar->LoadIconsFromFolder(f);
    bar->AddItem("pantalla", "Pantalla");   // a key in small letters finds PANTALLA.png
    EXPECT_EQ(bar->Item(0).IconFile, f + "PANTALLA.png");
    EXPECT_EQ(bar->Item(0).IconOverFile, f + "pantalla_OVER.PNG");
    EXPECT_TRUE(bar->Item(0).HasIcon);
    EXPECT_TRUE(bar->Item(2).IconFile.isEmpty());
    EXPECT_EQ(bar->Item(2).IconDisFile, f + "CONSULTAR_dis.png");
    EXPECT_FALSE(bar->Item(2).HasIcon);

    // Files that appear later count from the next refresh.
    touchPng(f + "CERRAR.png");
    EXPECT_FALSE(bar->Item(4).HasIcon);
    bar->RefreshIcons();
    EXPECT_TRUE(bar->Item(4).HasIcon);
}

TEST_F(IconFolders, TheFileThatAppliesNow)
{
    const QString f = mkdir(programFolder(), "img_menu");
    for (const char* name : {"PANTALLA.png", "PANTALLA_over.png", "PANTALLA_dis.png", "IMPRESORA.png",
                             "CONSULTAR.png", "CONSULTAR_dis.png"})
        touchPng(f + name);
    auto bar = placed<TBarRep>(400, 60);
    bar->setImageFolder(f);
    EXPECT_EQ(bar->CurrentIconFile(0), f + "PANTALLA.png");
    bar->SetHoverIndex(0);
    EXPECT_EQ(bar->CurrentIconFile(0), f + "PANTALLA_over.png");
    bar->SetHoverIndex(1);   // no hover file: the plain one
    EXPECT_EQ(bar->CurrentIconFile(1), f + "IMPRESORA.png");
    EXPECT_EQ(bar->CurrentIconFile(0), f + "PANTALLA.png");
    bar->SetActive("PANTALLA");
    EXPECT_EQ(bar->CurrentIconFile(0), f + "PANTALLA_over.png");
    bar->SetItemEnabled("PANTALLA", false);
    EXPECT_EQ(bar->CurrentIconFile(0), f + "PANTALLA_dis.png");
    bar->SetItemEnabled("IMPRESORA", false);   // no disabled file: the plain one
    EXPECT_EQ(bar->CurrentIconFile(1), f + "IMPRESORA.png");
    bar->setBarEnabled(false);
    EXPECT_EQ(bar->CurrentIconFile(2), f + "CONSULTAR_dis.png");
    EXPECT_EQ(bar->CurrentIconFile(-1), "");
    EXPECT_EQ(bar->CurrentIconFile(5), "");
}

TEST_F(IconFolders, ImageFolderProperty)
{
    auto bar = placed<UtilNet>(400, 60);
    const QString f = mkdir(programFolder(), "iconos");
    touchPng(f + "NUEVO.png");
    bar->setImageFolder(programFolder() + "/iconos");
    EXPECT_EQ(bar->ImageFolder(), f);
    EXPECT_TRUE(bar->Item(0).HasIcon);
    bar->LoadIconsFromFolder("   ");
    EXPECT_EQ(bar->ImageFolder(), "");
    // The default places: the module folder, where there is no NUEVO.png.
    EXPECT_EQ(bar->ResolveIconFolder(), moduleFolder() + "/");
    EXPECT_FALSE(bar->Item(0).HasIcon);
}
