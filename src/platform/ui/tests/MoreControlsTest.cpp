#include "platform/ui/BasicControls.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MiscControls.h"
#include "platform/ui/PictureControls.h"
#include "platform/ui/Program.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/UiTesting.h"
#include "support/Printers.h"
#include "support/VbErrorNumber.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTextEdit>

using testsupport::vbErrorNumber;

using namespace ui;

TEST(ProgressBar, ValueWithinMinAndMax)
{
    Form f("Progreso");
    auto* pb = f.add<ProgressBar>("pb");
    pb->Max(2048);
    pb->Min(0);
    pb->Value(1024);
    EXPECT_EQ(pb->Value(), 1024);
    EXPECT_EQ(vbErrorNumber([&] { pb->Value(2049); }), 380);
    EXPECT_EQ(vbErrorNumber([&] { pb->Min(5000); }), 380);
    pb->Max(512); // the value follows a lower maximum
    EXPECT_EQ(pb->Value(), 512);
}

TEST(StatusBar, PanelsByKeyAndIndexDockedAtTheBottom)
{
    Form f("Diario");
    f.ClientSize(6000, 3000);
    auto* sb = f.add<StatusBar>("StatusBar1");
    for (const char* key : {"MENSAJE", "SERVER", "USUARIO", "BASEDEDATOS", "CAJA", "VERSION"})
        sb->Panels().Add(-1, key);
    sb->Panels("MENSAJE")->AutoSize(sbrSpring);
    sb->Panels("SERVER")->Text("Srv: (local)");
    sb->Panels(6)->Text("V.2.1.5");
    EXPECT_EQ(sb->Panels(2)->Text(), "Srv: (local)");
    EXPECT_EQ(sb->Panels("version")->Index(), 6);
    EXPECT_EQ(vbErrorNumber([&] { (void)sb->Panels("NADA"); }), 35601);
    EXPECT_EQ(vbErrorNumber([&] { sb->Panels().Add(-1, "caja"); }), 35602);
    EXPECT_EQ(vbErrorNumber([&] { (void)sb->Panels(7); }), 35600);
    f.Show();
    EXPECT_EQ(sb->widget()->geometry().bottom(), f.height() - 1);
    EXPECT_EQ(sb->widget()->width(), f.width());
    f.ClientSize(7500, 3000);
    EXPECT_EQ(sb->widget()->width(), f.width());
    f.Unload();
}

TEST(SSTab, TabsCaptionsPagesAndClick)
{
    Form f("Balances");
    f.ClientSize(6810, 3500);
    auto* tab = f.add<SSTab>("SSTab1");
    tab->Move(0, 0, 6810, 2790);
    tab->Tabs(2);
    tab->TabCaption(0, "General");
    tab->TabCaption(1, "Filtro Cptes");
    tab->TabOrientation(ssTabOrientationRight);
    auto* onSecond = f.add<ListBox>("LstCpte", tab, 1);
    EXPECT_EQ(onSecond->Container(), tab);
    QList<int> previous;
    tab->Click = [&](int PreviousTab) { previous << PreviousTab; };
    f.Show();
    EXPECT_EQ(tab->Tab(), 0);
    EXPECT_FALSE(onSecond->widget()->isVisible());
    tab->Tab(1);
    EXPECT_TRUE(onSecond->widget()->isVisible());
    tab->Tab(0);
    EXPECT_EQ(previous, (QList<int>{0, 1}));
    EXPECT_EQ(tab->TabCaption(1), "Filtro Cptes");
    EXPECT_EQ(vbErrorNumber([&] { tab->Tab(2); }), 380);
    f.Unload();
}

TEST(Timer, TicksWhileEnabled)
{
    Form f("Reloj");
    auto* t = f.add<Timer>("Timer1");
    int ticks = 0;
    t->Tick = [&] {
        if (++ticks == 3)
            t->Enabled(false);
    };
    t->Interval(5);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000 && t->Enabled())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(t->Visible());
    EXPECT_EQ(vbErrorNumber([&] { t->Interval(70000); }), 380);
}

TEST(ScrollBars, ReversedRangeAndChange)
{
    Form f("Acerca");
    auto* v = f.add<VScrollBar>("VScroll1");
    v->Min(-20000);
    v->Max(1500);
    int changes = 0;
    v->Change = [&] { ++changes; };
    v->Value(1500);
    v->Value(v->Value() - 20);
    EXPECT_EQ(v->Value(), 1480);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(vbErrorNumber([&] { v->Value(1600); }), 380);
    auto* h = f.add<HScrollBar>("HScroll1");
    h->Min(100);
    h->Max(0); // Min above Max: allowed, as VB
    h->Value(30);
    EXPECT_EQ(h->Value(), 30);
    EXPECT_EQ(vbErrorNumber([&] { h->Max(40000); }), 380);
}

TEST(FlexGrid, TextMatrixColWidthAndRows)
{
    Form f("Grilla");
    auto* g = f.add<MSFlexGrid>("Grid1");
    g->Cols(3);
    g->Rows(3);
    g->TextMatrix(0, 1, "Artículo");
    g->TextMatrix(2, 2, "10,50");
    EXPECT_EQ(g->TextMatrix(2, 2), "10,50");
    g->ColWidth(1, 1500);
    EXPECT_EQ(g->ColWidth(1), 1500);
    g->AddItem("x\tMartillo\t3");
    EXPECT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(3, 1), "Martillo");
    EXPECT_EQ(vbErrorNumber([&] { (void)g->TextMatrix(4, 0); }), 30009);
    EXPECT_EQ(vbErrorNumber([&] { g->TextMatrix(0, 3, "x"); }), 30010);
    g->Row(2);
    g->Col(2);
    EXPECT_EQ(g->Text(), "10,50");
    g->Clear();
    EXPECT_EQ(g->TextMatrix(0, 1), "");
    EXPECT_EQ(g->Rows(), 4);
}

TEST(PictureBox, DrawingInTwipsAndScaleConversions)
{
    Form f("Imagen");
    auto* pic = f.add<PictureBox>("PicLogo");
    pic->Move(0, 0, 1500, 1500); // 100 x 100 pixels
    pic->BackColor(vbWhite);
    pic->Line(0, 0, 1500, 1500, vbRed);
    pic->Line(150, 750, 600, 1200, vbBlue, kFilledBox);
    EXPECT_EQ(pic->CurrentX(), 600);
    QImage shown = pic->image();
    EXPECT_EQ(shown.pixelColor(50, 50), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(20, 70), QColor(0, 0, 255));
    pic->CurrentX(0);
    pic->CurrentY(0);
    pic->Print("Hola");
    EXPECT_EQ(pic->CurrentY(), pic->TextHeight("Hola"));
    EXPECT_GT(pic->TextWidth("Hola"), 0);
    pic->Cls();
    EXPECT_EQ(pic->image().pixelColor(50, 50), QColor(255, 255, 255));
    // HIMETRIC to twips, as the picture viewer fits pictures.
    EXPECT_DOUBLE_EQ(pic->ScaleX(2540, vbHimetric, vbTwips), 1440);
    EXPECT_DOUBLE_EQ(ScaleConvert(1440, vbTwips, vbPixels), 96);
    pic->ScaleMode(vbPixels);
    EXPECT_DOUBLE_EQ(pic->ScaleWidth(), 100);
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::green);
    pic->PaintPicture(Picture(logo), 45, 45, 10, 10);
    EXPECT_EQ(pic->image().pixelColor(50, 50), QColor(0, 255, 0));
}

TEST(RichTextBox, TextSelectionFormatAndFiles)
{
    Form f("Vista");
    auto* rt = f.add<RichTextBox>("RTBox");
    rt->Text("Linea uno\r\nLinea dos");
    EXPECT_EQ(rt->Text(), "Linea uno\nLinea dos");
    rt->SelStart(6);
    rt->SelLength(3);
    EXPECT_EQ(rt->SelText(), "uno");
    rt->SelBold(true);
    rt->SelColor(vbRed);
    EXPECT_TRUE(rt->SelBold());
    EXPECT_EQ(rt->SelColor(), vbRed);
    const QString dir = QDir::tempPath();
    const QString rtf = dir + "/doc.rtf";
    QFile file(rtf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
               "\\f0 Se\\'f1or {\\b Garc\\'eda}\\par Saldo:\\tab 10\\par}");
    file.close();
    rt->LoadFile(rtf);
    EXPECT_EQ(rt->Text(), "Señor García\nSaldo:\t10");
    const QString txt = dir + "/doc.txt";
    rt->SaveFile(txt, rtfText);
    rt->Text("");
    rt->LoadFile(txt, rtfText);
    EXPECT_EQ(rt->Text(), "Señor García\nSaldo:\t10");
    EXPECT_EQ(vbErrorNumber([&] { rt->LoadFile(dir + "/no-esta.rtf"); }), 53);
}

namespace {
// The shared popup window: menu arrays whose items the host fills before opening it.
struct Emergente : Form {
    Emergente() : Form("FrmEmergente")
    {
        MNU_EmergenteII = add<Menu>("MNU_EmergenteII");
        MNU_CargarResumen = add<Menu>("MNU_CargarResumen", MNU_EmergenteII);
        MNU_CargarResumen->Caption("Cargar Resumen");
        MNU_CargarResumenes.Add(0, MNU_CargarResumen)->Caption("...");
        MNU_Separador = add<Menu>("MNU_Separador", MNU_EmergenteII);
        MNU_Separador->Caption("-");
        MNU_Cancelar = add<Menu>("MNU_Cancelar", MNU_EmergenteII);
        MNU_Cancelar->Caption("Cancelar");
        MNU_CargarResumenes.Click = [this](int Index) {
            PRespuesta = "Cargar - " + MNU_CargarResumenes[Index]->Tag().trimmed();
        };
        MNU_Cancelar->Click = [this] { PRespuesta = ""; };
    }
    Menu* MNU_EmergenteII;
    Menu* MNU_CargarResumen;
    Menu* MNU_Separador;
    Menu* MNU_Cancelar;
    ControlArray<Menu> MNU_CargarResumenes{this, "MNU_CargarResumenes"};
    QString PRespuesta;
};
} // namespace

TEST(Menus, ArraysLoadedAtRunTimeAndAPopupAnsweredByTheHook)
{
    Emergente e;
    e.MNU_CargarResumenes[0]->Caption("Activo");
    e.MNU_CargarResumenes[0]->Tag(" ACT ");
    Menu* second = e.MNU_CargarResumenes.Load(1);
    second->Caption("Pasivo");
    second->Tag("  PAS  ");
    EXPECT_TRUE(second->Visible());
    QStringList captions;
    for (QAction* a : e.MNU_CargarResumen->menu()->actions())
        captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Activo", "Pasivo"}));
    EXPECT_TRUE(e.MNU_Separador->action()->isSeparator());

    auto previous = setPopupMenuHook([](Menu& top) {
        EXPECT_EQ(top.Name(), "MNU_EmergenteII");
        for (Control* c : top.Parent()->Controls())
            if (c->Name() == "MNU_CargarResumenes" && c->Index() == 1)
                c->press();
    });
    Form host("Rp_Balances");
    host.PopupMenu(e.MNU_EmergenteII);
    EXPECT_EQ(e.PRespuesta, "Cargar - PAS");
    // Closed without a choice: the previous answer stays.
    setPopupMenuHook([](Menu&) {});
    host.PopupMenu(e.MNU_EmergenteII);
    EXPECT_EQ(e.PRespuesta, "Cargar - PAS");
    setPopupMenuHook(previous);
    e.MNU_CargarResumenes.Unload(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(e.MNU_CargarResumen->menu()->actions().size(), 1);
}
