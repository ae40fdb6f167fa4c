// Items by key, the standard sets, the growable store and the keyboard shortcuts.

#include "BarTestSupport.h"

#include "platform/vb/VbError.h"

using namespace controls;
using namespace controls::testing;

namespace {

QStringList keysOf(const ButtonBar& bar)
{
    QStringList keys;
    for (int i = 0; i < bar.ItemCount(); ++i)
        keys << bar.Item(i).Key;
    return keys;
}

const QStringList kReportKeys{"PANTALLA", "IMPRESORA", "CONSULTAR", "COMPARTIR", "CERRAR"};

} // namespace

class ReportItems : public BarTest {};

TEST_F(ReportItems, NewToolbarHoldsTheReportSet)
{
    auto bar = placed<TBarRep>(400, 60);
    EXPECT_EQ(bar->ItemCount(), 5);
    EXPECT_EQ(keysOf(*bar), kReportKeys);
    const QStringList captions{"Pantalla", "Impresora", "Consultar", "Mensaje", "Cerrar"};
    const QStringList tips{"Enviar a pantalla", "Imprimir", "Consultar", "Mensaje", "Cerrar formulario"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bar->Item(i).Caption, captions[i]);
        EXPECT_EQ(bar->Item(i).ToolTip, tips[i]);
        EXPECT_TRUE(bar->Item(i).Visible);
        EXPECT_TRUE(bar->Item(i).Enabled);
        EXPECT_TRUE(bar->Item(i).IconFile.isEmpty());
        EXPECT_FALSE(bar->Item(i).HasIcon);
    }
    for (int i = 5; i <= 18; ++i)
        EXPECT_TRUE(bar->Item(i).Key.isEmpty()) << i;
    EXPECT_EQ(bar->ActiveIndex(), -1);
    EXPECT_EQ(bar->HoverIndex(), -1);
    EXPECT_EQ(bar->ItemUBound(), 18);
}

TEST_F(ReportItems, LoadingTheReportSetAgainUndoesEveryChange)
{
    auto bar = placed<TBarRep>(400, 60);
    ASSERT_TRUE(bar->AddItem("NUEVO", "Nuevo"));
    ASSERT_TRUE(bar->AddItem("GRABAR", "Grabar"));
    bar->SetItemBadge("IMPRESORA", 7);
    bar->SetItemEnabled("CONSULTAR", false);
    bar->SetItemVisible("CERRAR", false);
    bar->SetActive("PANTALLA");

    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0)
            bar->LoadDefaultItemsReportes();
        else
            bar->LoadDefaultItems();   // the same on the report toolbar
        EXPECT_EQ(keysOf(*bar), kReportKeys);
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(bar->Item(i).Visible && bar->Item(i).Enabled) << i;
            EXPECT_EQ(bar->Item(i).Badge, 0);
        }
        for (int i = 5; i <= 18; ++i) {
            EXPECT_TRUE(bar->Item(i).Key.isEmpty());
            EXPECT_FALSE(bar->Item(i).Visible);
        }
        EXPECT_EQ(bar->ActiveIndex(), -1);
    }
}

TEST_F(ReportItems, KeysAreTrimmedAndCompareIgnoringCase)
{
    auto bar = placed<TBarRep>(400, 60);
    struct Case {
        const char* key;
        short index;
    };
    const Case cases[] = {{"PANTALLA", 0}, {" pantalla ", 0}, {"Consultar", 2}, {"cerrar  ", 4},
                          {"CONSULTA", -1}, {"NUEVO", -1}, {"", -1}, {"   ", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(bar->FindItem(c.key), c.index) << c.key;
        EXPECT_EQ(bar->ItemVisible(c.key), c.index >= 0) << c.key;
        EXPECT_EQ(bar->ItemEnabled(c.key), c.index >= 0) << c.key;
    }
}

TEST_F(ReportItems, SettersIgnoreKeysTheBarDoesNotHold)
{
    auto bar = std::make_unique<ObservedReport>();
    bar->resize(400, 60);
    bar->InitProperties();
    bar->passes = 0;
    for (const char* key : {"NUEVO", "", "  ", "CAUS"}) {
        bar->SetItemVisible(key, false);
        bar->SetItemEnabled(key, false);
        bar->SetActive(key);
        bar->SetItemBadge(key, 4);
    }
    EXPECT_EQ(bar->passes, 0);
    EXPECT_TRUE(bar->refreshed.isEmpty());
    EXPECT_EQ(bar->ActiveIndex(), -1);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(bar->Item(i).Visible && bar->Item(i).Enabled && bar->Item(i).Badge == 0);
}

TEST_F(ReportItems, AddItemUpdatesAnItemOfTheSameKey)
{
    auto bar = placed<TBarRep>(400, 60);
    bar->SetItemEnabled("PANTALLA", false);
    bar->SetItemBadge("PANTALLA", 3);
    EXPECT_TRUE(bar->AddItem(" pantalla ", "Vista previa", "  "));
    EXPECT_EQ(bar->ItemCount(), 5);
    EXPECT_EQ(bar->Item(0).Key, "pantalla");
    EXPECT_EQ(bar->Item(0).Caption, "Vista previa");
    EXPECT_EQ(bar->Item(0).ToolTip, "Vista previa");
    EXPECT_FALSE(bar->Item(0).Enabled);   // an updated item keeps its state and badge
    EXPECT_EQ(bar->Item(0).Badge, 3);

    EXPECT_FALSE(bar->AddItem("   ", "Nada"));
    EXPECT_EQ(bar->ItemCount(), 5);

    EXPECT_TRUE(bar->AddItem("ENVIAR", " Enviar ", "Enviar el reporte"));
    EXPECT_EQ(bar->Item(5).Caption, " Enviar ");   // captions are not trimmed
    EXPECT_EQ(bar->Item(5).ToolTip, "Enviar el reporte");
    EXPECT_TRUE(bar->Item(5).Enabled && bar->Item(5).Visible);
}

TEST_F(ReportItems, AFullToolbarRefusesNewKeysOnly)
{
    auto bar = placed<TBarRep>(400, 60);
    for (int i = 5; i < 19; ++i)
        ASSERT_TRUE(bar->AddItem(QStringLiteral("K%1").arg(i), "x"));
    EXPECT_EQ(bar->ItemCount(), 19);
    EXPECT_FALSE(bar->AddItem("OTRA", "Otra"));
    EXPECT_EQ(bar->ItemCount(), 19);
    EXPECT_TRUE(bar->AddItem("cerrar", "Salir"));
    EXPECT_EQ(bar->Item(4).Caption, "Salir");
}

TEST_F(ReportItems, HidingOrDisablingTheActiveItemClearsIt)
{
    auto bar = placed<TBarRep>(400, 60);
    bar->SetActive("CERRAR");
    ASSERT_EQ(bar->ActiveIndex(), 4);
    bar->SetItemVisible("PANTALLA", false);   // not the active item
    EXPECT_EQ(bar->ActiveIndex(), 4);
    bar->SetItemVisible("CERRAR", false);
    EXPECT_EQ(bar->ActiveIndex(), -1);

    bar->SetActive("IMPRESORA");
    bar->SetHoverIndex(1);
    bar->SetItemEnabled("IMPRESORA", false);
    EXPECT_EQ(bar->ActiveIndex(), -1);
    EXPECT_EQ(bar->HoverIndex(), -1);
    bar->SetItemEnabled("IMPRESORA", true);   // enabling it again does not bring it back
    EXPECT_EQ(bar->ActiveIndex(), -1);

    // A hidden or disabled item cannot be made active.
    bar->SetActive("CONSULTAR");
    bar->SetItemEnabled("PANTALLA", false);
    bar->SetActive("PANTALLA");
    bar->SetActive("CERRAR");
    EXPECT_EQ(bar->ActiveIndex(), 2);
}

TEST_F(ReportItems, UnchangedStateRepaintsNothing)
{
    auto bar = std::make_unique<ObservedReport>();
    bar->resize(400, 60);
    bar->InitProperties();
    bar->passes = 0;
    bar->refreshed.clear();
    bar->SetItemEnabled("CONSULTAR", true);
    bar->SetItemVisible("CONSULTAR", true);
    EXPECT_EQ(bar->passes, 0);
    EXPECT_TRUE(bar->refreshed.isEmpty());
    bar->SetItemEnabled("CONSULTAR", false);
    EXPECT_EQ(bar->refreshed, QVector<int>{2});
    EXPECT_EQ(bar->passes, 0);   // an enabled change repaints the one item in place
}

TEST_F(ReportItems, BadgesAreNeverNegative)
{
    auto bar = placed<TBarRep>(400, 60);
    bar->SetItemBadge("IMPRESORA", -5);
    EXPECT_EQ(bar->Item(1).Badge, 0);
    EXPECT_FALSE(bar->Elements(1).badgeVisible);
    bar->SetItemBadge("IMPRESORA", 150);
    EXPECT_EQ(bar->Item(1).Badge, 150);
    EXPECT_TRUE(bar->Elements(1).badgeVisible);
    EXPECT_EQ(bar->Elements(1).badgeText, "99+");   // the count shows at once
}

TEST_F(ReportItems, ABadgeOnAHiddenItemStaysHidden)
{
    auto bar = placed<TBarRep>(400, 60);
    bar->SetItemVisible("IMPRESORA", false);
    bar->SetItemBadge("IMPRESORA", 4);
    EXPECT_EQ(bar->Item(1).Badge, 4);
    EXPECT_FALSE(bar->Elements(1).badgeVisible);
    EXPECT_FALSE(bar->Elements(1).captionVisible);
    bar->SetItemVisible("IMPRESORA", true);
    EXPECT_TRUE(bar->Elements(1).badgeVisible);
    EXPECT_EQ(bar->Elements(1).badgeText, "4");
}

TEST_F(ReportItems, SetItemIconTakesNoFile)
{
    auto bar = placed<TBarRep>(400, 60);
    EXPECT_FALSE(bar->SetItemIcon("PANTALLA", "/tmp/x.png"));
    EXPECT_TRUE(bar->Item(0).IconFile.isEmpty());
}

TEST_F(ReportItems, LosingTheFocusClearsActiveAndHover)
{
    auto bar = placed<TBarRep>(400, 60);
    bar->SetActive("CONSULTAR");
    bar->SetHoverIndex(0);
    ASSERT_EQ(bar->HoverIndex(), 0);
    bar->UserControl_LostFocus();
    EXPECT_EQ(bar->ActiveIndex(), -1);
    EXPECT_EQ(bar->HoverIndex(), -1);
}

TEST_F(ReportItems, TheSampleSetReplacesTheItemsAndKeepsTheColours)
{
    auto bar = placed<TBarRep>(400, 60);
    const OleColor before = bar->NormalBackColor();
    bar->LoadVSCodeSample();
    EXPECT_EQ(keysOf(*bar), (QStringList{"FILES", "SEARCH", "GIT", "RUN", "EXT", "AI"}));
    EXPECT_EQ(bar->Item(2).Caption, "Source");
    EXPECT_EQ(bar->Item(2).ToolTip, "Control de codigo");
    EXPECT_EQ(bar->NormalBackColor(), before);
}

TEST(StandardKeys, BuiltInPictureOfAKey)
{
    struct Case {
        const char* key;
        short report;
        short extended;
    };
    const Case cases[] = {
        {"NUEVO", 0, 0},           {" consulta ", 3, -1},       {"consultar", 3, 3},
        {"caja", 11, 11},          {"CAJERO", 11, 11},          {"cambiar", 12, 12},
        {"Change", 12, 12},        {"unidad de negocio", 12, 12}, {"PROCESAR CON I.A.", 14, 14},
        {"procesar ia", 14, 14},   {"AJUSTES", 18, 18},         {"CAUS", -1, -1},
        {"ENVIAR", -1, -1},        {"", -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BasePictureSlot(c.key, BarKind::Report), c.report) << c.key;
        EXPECT_EQ(BasePictureSlot(c.key, BarKind::Extended), c.extended) << c.key;
    }
}

TEST(StandardKeys, KeysShownWhenTheFullSetIsLoaded)
{
    for (const char* key : {"NUEVO", " borrar ", "Reporte", "CONSULTAR", "CANCELAR", "GRABAR", "cerrar"})
        EXPECT_TRUE(IsDefaultVisibleKey(key)) << key;
    for (const char* key : {"PLANILLA", "PANTALLA", "CONSULTA", "CAJA", ""})
        EXPECT_FALSE(IsDefaultVisibleKey(key)) << key;
}

class Shortcuts : public BarTest {};

TEST_F(Shortcuts, KeyCodesOnTheReportSet)
{
    auto bar = placed<TBarRep>(400, 60);
    EventLog log(bar.get());
    bar->setCompartirCheckable(true);
    struct Case {
        int code;
        const char* expected;   // empty: nothing raised
    };
    const Case cases[] = {{27, "CERRAR"}, {116, "CONSULTAR"}, {13, ""}, {112, ""}, {113, ""},
                          {114, ""},      {115, ""},          {117, ""}, {121, ""}};
    for (const Case& c : cases) {
        log.clear();
        bar->KeyAnalisis(c.code);
        EXPECT_EQ(log.events, c.expected[0] ? QStringList{QStringLiteral("click:") + c.expected} : QStringList{})
            << c.code;
    }
    EXPECT_EQ(bar->ActiveIndex(), -1);
}

TEST_F(Shortcuts, OnlyUsableItemsFire)
{
    auto bar = placed<TBarRep>(400, 60);
    EventLog log(bar.get());

    bar->SetItemEnabled("CONSULTAR", false);
    bar->KeyAnalisis(116);
    bar->SetItemVisible("CERRAR", false);
    bar->KeyAnalisis(27);
    EXPECT_TRUE(log.clicks.isEmpty());

    // A usable CANCELAR takes Esc; an unusable one leaves it to CERRAR.
    bar->SetItemVisible("CERRAR", true);
    bar->AddItem("cancelar", "Cancelar");
    bar->KeyAnalisis(27);
    bar->SetItemEnabled("CANCELAR", false);
    bar->KeyAnalisis(27);
    EXPECT_EQ(log.clicks, (QStringList{"CANCELAR", "CERRAR"}));

    // The bar's own Enabled flag is not consulted.
    log.clear();
    bar->setBarEnabled(false);
    bar->SetItemEnabled("CONSULTAR", true);
    bar->KeyAnalisis(116);
    EXPECT_EQ(log.clicks, QStringList{"CONSULTAR"});
}

TEST_F(Shortcuts, ExtendedBarGivesTheKeyInCapitals)
{
    auto bar = placed<UtilNet>(400, 60);
    EventLog log(bar.get());
    bar->KeyAnalisis(27);    // CANCELAR is visible and enabled in the full set
    bar->KeyAnalisis(117);   // PLANILLA is hidden
    bar->KeyAnalisis(121);
    bar->SetItemVisible("CANCELAR", false);
    bar->KeyAnalisis(27);
    bar->SetItemEnabled("CERRAR", false);
    bar->KeyAnalisis(27);
    EXPECT_EQ(log.clicks, (QStringList{"CANCELAR", "BORRAR", "CERRAR"}));
}

class ExtendedItems : public BarTest {};

TEST_F(ExtendedItems, NewBarHoldsTheFullStandardSet)
{
    auto bar = placed<UtilNet>(400, 60);
    EXPECT_EQ(bar->ItemCount(), 19);
    EXPECT_EQ(bar->ItemUBound(), 18);
    QStringList shown;
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(bar->Item(i).Key, QLatin1String(StandardKeys()[static_cast<size_t>(i)].key));
        EXPECT_TRUE(bar->Item(i).Enabled);
        if (bar->Item(i).Visible)
            shown << bar->Item(i).Key;
    }
    EXPECT_EQ(shown, (QStringList{"NUEVO", "BORRAR", "REPORTE", "CONSULTAR", "CANCELAR", "GRABAR", "CERRAR"}));
    EXPECT_EQ(bar->Item(11).Caption, "Caja");
    EXPECT_TRUE(bar->ImpresoraCheckable());
}

TEST_F(ExtendedItems, TheStoreGrowsByDoubling)
{
    auto bar = placed<UtilNet>(400, 60);
    bar->EnsureCapacity(10);
    bar->EnsureCapacity(-1);
    EXPECT_EQ(bar->ItemUBound(), 18);
    bar->EnsureCapacity(19);
    EXPECT_EQ(bar->ItemUBound(), 37);
    EXPECT_GE(bar->LoadedUBound(), 37);
    for (int i = 19; i <= 37; ++i)
        EXPECT_EQ(bar->Item(i).AttentionColor, RGB(220, 64, 64));
    bar->EnsureCapacity(40);
    EXPECT_EQ(bar->ItemUBound(), 75);
    EXPECT_EQ(bar->Item(3).Key, "CONSULTAR");   // contents stay

    try {
        bar->EnsureCapacity(20000);
        ADD_FAILURE() << "no overflow";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 6);
    }
    EXPECT_EQ(bar->ItemUBound(), 75);
}

TEST_F(ExtendedItems, ATwentiethItemGrowsTheStore)
{
    auto bar = placed<UtilNet>(400, 60);
    bar->SetItemBadge("AJUSTES", 2);
    EXPECT_TRUE(bar->AddItem("ENVIAR", "Enviar"));
    EXPECT_EQ(bar->ItemCount(), 20);
    EXPECT_EQ(bar->ItemUBound(), 37);
    EXPECT_EQ(bar->Item(19).Key, "ENVIAR");
    EXPECT_EQ(bar->Item(18).Badge, 2);
    EXPECT_TRUE(bar->Item(20).Key.isEmpty());
}

TEST_F(ExtendedItems, AddItemUpdatesTheKeyAndShowsItAgain)
{
    auto bar = placed<UtilNet>(400, 60);
    bar->SetItemEnabled("NUEVO", false);
    bar->SetItemVisible("NUEVO", false);
    EXPECT_TRUE(bar->AddItem("  nuevo ", "Alta"));
    EXPECT_EQ(bar->ItemCount(), 19);
    EXPECT_EQ(bar->Item(0).Key, "nuevo");
    EXPECT_TRUE(bar->Item(0).Visible);
    EXPECT_FALSE(bar->Item(0).Enabled);
    EXPECT_FALSE(bar->AddItem(" ", "|", "|"));
    EXPECT_EQ(bar->ItemCount(), 19);
}

TEST_F(ExtendedItems, CheckStatesOfTheItems)
{
    auto bar = placed<UtilNet>(400, 60);
    bar->ClearItems();
    bar->AddItem("Email", "Email", "Email", true);
    bar->AddItem("IMPRESORA", "Impresora");
    EXPECT_TRUE(bar->ItemCheckable("EMAIL"));
    bar->SetItemChecked("Email", true);
    EXPECT_TRUE(bar->ItemChecked("email"));

    // Re-adding the key without the flag makes it a plain item again.
    bar->AddItem("Email", "Email");
    EXPECT_FALSE(bar->ItemCheckable("Email"));
    EXPECT_FALSE(bar->ItemChecked("Email"));
    bar->SetItemChecked("Email", true);   // not checkable: nothing changes
    EXPECT_FALSE(bar->ItemChecked("Email"));

    // IMPRESORA keeps its state in the bar-wide flags, whatever the item's own field says.
    bar->setImpresoraCheckable(true);
    const int i = bar->FindItem("IMPRESORA");
    bar->SetCheckedAt(i, true);
    EXPECT_TRUE(bar->ImpresoraChecked());
    EXPECT_FALSE(bar->Item(i).Checked);
    EXPECT_TRUE(bar->CheckedAt(i));
    bar->SetItemCheckable("impresora", false);
    EXPECT_FALSE(bar->ImpresoraCheckable());
    EXPECT_FALSE(bar->ImpresoraChecked());

    EXPECT_FALSE(bar->CheckableAt(-1));
    EXPECT_FALSE(bar->CheckedAt(bar->ItemCount()));
}

TEST_F(ExtendedItems, AttentionDotAndItsAlias)
{
    auto bar = placed<UtilNet>(400, 60);
    bar->SetItemAviso("NUEVO", true);
    EXPECT_TRUE(bar->ItemAttention("NUEVO"));
    EXPECT_TRUE(bar->ItemAviso("nuevo"));
    EXPECT_EQ(bar->Item(0).AttentionColor, RGB(220, 64, 64));
    bar->SetItemAttention("NUEVO", true, RGB(0, 200, 0));
    EXPECT_EQ(bar->Item(0).AttentionColor, RGB(0, 200, 0));
    bar->SetItemAttention("NUEVO", false);
    EXPECT_EQ(bar->Item(0).AttentionColor, RGB(0, 200, 0));
    EXPECT_FALSE(bar->ItemAttention("CAUS"));
}

TEST_F(ExtendedItems, ReportSetOnALargerStore)
{
    auto bar = placed<UtilNet>(400, 60);
    bar->EnsureCapacity(30);
    bar->AddItem("ENVIAR", "Enviar");
    bar->LoadDefaultItemsReportes();
    EXPECT_EQ(bar->ItemUBound(), 37);
    EXPECT_EQ(keysOf(*bar), kReportKeys);
    EXPECT_EQ(bar->Item(3).Caption, "Compartir");
    for (int i = 5; i <= 37; ++i)
        EXPECT_FALSE(bar->Item(i).Visible || !bar->Item(i).Key.isEmpty()) << i;
}

TEST_F(ExtendedItems, ItemBoxesRememberTheirCaptions)
{
    auto bar = placed<UtilNet>(400, 60);
    bar->LoadDefaultItemsReportes();
    bar->LoadDefaultItems();
    const QStringList firstFive{"Pantalla", "Impresora", "Consultar", "Compartir", "Cerrar"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bar->Item(i).Caption, firstFive[i]);
        EXPECT_EQ(bar->Item(i).Key, QLatin1String(StandardKeys()[static_cast<size_t>(i)].key));
    }
    // Loaded once more, the boxes give back the standard captions.
    bar->ClearItems();
    bar->LoadDefaultItems();
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(bar->Item(i).Caption, QString::fromUtf8(StandardKeys()[static_cast<size_t>(i)].caption));
}

TEST_F(ExtendedItems, TheSendDialogsSequence)
{
    auto bar = placed<UtilNet>(600, 70);
    for (const char* name : {"NuevoVisible", "BorrarVisible", "ReporteVisible", "CancelarVisible", "GrabarVisible"})
        bar->LetProperty(name, false);
    bar->ClearItems();
    bar->LoadIconsFromFolder(programFolder() + "/img_menu/");
    bar->AddItem("ENVIAR", "Enviar", "Enviar");
    bar->AddItem("CONSULTAR_50", "Consultar", "Consultar");
    bar->AddItem("SALIR_50", "Cerrar", "Cerrar");
    bar->AddItem(" ", "|", "|");
    bar->AddItem("Email", "Email", "Email", true);
    bar->AddItem("Whatsapp", "Whatsapp", "Whatsapp", true);
    bar->SetItemEnabled("ENVIAR", true);
    bar->SetItemEnabled("CONSULTAR", true);
    bar->SetItemEnabled("CERRAR", true);
    bar->SetItemChecked("Email", true);
    bar->setTopOffset(90);

    EXPECT_EQ(keysOf(*bar), (QStringList{"ENVIAR", "CONSULTAR_50", "SALIR_50", "Email", "Whatsapp"}));
    EXPECT_TRUE(bar->ItemChecked("Email"));
    EXPECT_FALSE(bar->ItemChecked("Whatsapp"));
    EXPECT_EQ(bar->TopOffset(), 90);
    EXPECT_EQ(bar->VisibleItemCount(), 5);
}
