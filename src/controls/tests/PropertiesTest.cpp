// The per-button properties, the check-button pairs, the appearance properties and what the
// bars store in and restore from their host's property bag.

#include "BarTestSupport.h"

#include "controls/BarConvert.h"
#include "platform/vb/VbError.h"

using namespace controls;
using namespace controls::testing;

namespace {

struct Stem {
    const char* prefix;
    const char* key;
};

// The 24 stems, in interface order.
const Stem kStems[] = {
    {"Nuevo", "NUEVO"},       {"Borrar", "BORRAR"},   {"Reporte", "REPORTE"},
    {"Consulta", "CONSULTAR"}, {"consultar", "CONSULTAR"}, {"Planilla", "PLANILLA"},
    {"Cancelar", "CANCELAR"}, {"Grabar", "GRABAR"},   {"Cerrar", "CERRAR"},
    {"Cliente", "CLIENTE"},   {"Pedido", "PEDIDO"},   {"Remito", "REMITO"},
    {"Cajero", "CAJERO"},     {"Caja", "CAJA"},       {"UnidadNegocio", "UNIDADNEGOCIO"},
    {"Importar", "IMPORTAR"}, {"ProcesarIA", "PROCESARIA"}, {"Pantalla", "PANTALLA"},
    {"Impresora", "IMPRESORA"}, {"Compartir", "COMPARTIR"}, {"Ajustes", "AJUSTES"},
    {"Cambiar", "CAMBIAR"},   {"Change", "CHANGE"},   {"Caus", "CAUS"},
};

const QStringList kReportKeys{"PANTALLA", "IMPRESORA", "CONSULTAR", "COMPARTIR", "CERRAR"};

struct Notices {
    explicit Notices(ButtonBar* bar)
    {
        QObject::connect(bar, &ButtonBar::PropertyChanged, bar, [this](const QString& n) { names << n; });
    }
    QStringList names;
};

QStringList stateNames(bool withConsulta)
{
    QStringList names;
    for (const Stem& s : kStems) {
        if (!withConsulta && QLatin1String(s.prefix) == QLatin1String("Consulta"))
            continue;
        names << QString(s.prefix) + "Enabled" << QString(s.prefix) + "Visible";
    }
    return names;
}

} // namespace

class ButtonProperties : public BarTest {};

TEST_F(ButtonProperties, All48ByNameOnTheReportToolbar)
{
    auto bar = placed<TBarRep>(400, 60);
    Notices notices(bar.get());
    for (const Stem& s : kStems) {
        const bool held = kReportKeys.contains(QLatin1String(s.key));
        for (const char* kind : {"Enabled", "Visible"}) {
            const QString name = QString(s.prefix) + kind;
            ASSERT_TRUE(bar->HasProperty(name)) << name.toStdString();
            EXPECT_EQ(bar->GetProperty(name), QVariant(held)) << name.toStdString();
            notices.names.clear();
            bar->LetProperty(name, false);
            EXPECT_EQ(notices.names, QStringList{name});   // also for a key the bar does not hold
            const bool now = QLatin1String(kind) == QLatin1String("Enabled") ? bar->ItemEnabled(s.key)
                                                                           : bar->ItemVisible(s.key);
            EXPECT_FALSE(now) << name.toStdString();
            bar->LetProperty(name, true);
            EXPECT_EQ(bar->GetProperty(name), QVariant(held)) << name.toStdString();
        }
    }
    EXPECT_EQ(bar->ItemCount(), 5);   // no property adds an item
}

TEST_F(ButtonProperties, TwoNamesForTheLookUpButton)
{
    auto bar = placed<TBarRep>(400, 60);
    bar->setConsultaEnabled(false);
    EXPECT_EQ(bar->consultarEnabled(), QVariant(false));
    bar->setconsultarEnabled(true);
    EXPECT_EQ(bar->ConsultaEnabled(), QVariant(true));
    bar->LetProperty("consultaVisible", 0);   // late-bound names ignore case
    EXPECT_FALSE(bar->ItemVisible("CONSULTAR"));
}

TEST_F(ButtonProperties, AnEmptyBarLoadsItsOwnSetFirst)
{
    auto report = placed<TBarRep>(400, 60);
    report->ClearItems();
    EXPECT_EQ(report->ConsultaVisible(), QVariant(true));
    EXPECT_EQ(report->ItemCount(), 5);

    auto extended = placed<UtilNet>(400, 60);
    extended->ClearItems();
    EXPECT_EQ(extended->CausEnabled(), QVariant(false));
    EXPECT_EQ(extended->ItemCount(), 19);
    extended->setCajaVisible(true);   // CAJERO is captioned "Caja" but is another key
    EXPECT_FALSE(extended->ItemVisible("CAJERO"));
}

TEST_F(ButtonProperties, ValuesConvertToBoolean)
{
    auto bar = placed<TBarRep>(400, 60);
    Notices notices(bar.get());
    try {
        bar->setCerrarEnabled(QString("tal vez"));
        ADD_FAILURE() << "no type mismatch";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 13);
    }
    EXPECT_TRUE(bar->ItemEnabled("CERRAR"));
    EXPECT_TRUE(notices.names.isEmpty());
    bar->setCerrarEnabled(0);
    EXPECT_FALSE(bar->ItemEnabled("CERRAR"));
    bar->setCerrarEnabled(5);
    EXPECT_TRUE(bar->ItemEnabled("CERRAR"));
    bar->setCerrarVisible(QString("False"));
    EXPECT_FALSE(bar->ItemVisible("CERRAR"));
    EXPECT_THROW(bar->GetProperty("NoExiste"), vb::VbError);
    EXPECT_THROW(bar->LetProperty("NoExiste", 1), vb::VbError);
}

TEST_F(ButtonProperties, DisablingOrHidingTheActiveItemByProperty)
{
    auto bar = placed<UtilNet>(400, 60);
    bar->SetActive("GRABAR");
    bar->setGrabarEnabled(false);
    EXPECT_EQ(bar->ActiveIndex(), -1);
    bar->setGrabarEnabled(true);
    bar->SetActive("GRABAR");
    bar->setGrabarVisible(false);
    EXPECT_EQ(bar->ActiveIndex(), -1);
}

TEST_F(ButtonProperties, CheckButtonPairs)
{
    for (int kind = 0; kind < 2; ++kind) {
        std::unique_ptr<ButtonBar> bar;
        if (kind == 0)
            bar = placed<TBarRep>(400, 60);
        else
            bar = placed<UtilNet>(400, 60);
        Notices notices(bar.get());
        bar->setImpresoraCheckable(false);
        notices.names.clear();
        bar->setImpresoraChecked(true);   // ignored altogether
        EXPECT_FALSE(bar->ImpresoraChecked());
        EXPECT_TRUE(notices.names.isEmpty());
        bar->setImpresoraCheckable(true);
        bar->setImpresoraChecked(true);
        EXPECT_TRUE(bar->ImpresoraChecked());
        bar->setImpresoraCheckable(false);
        EXPECT_FALSE(bar->ImpresoraChecked());
        EXPECT_EQ(notices.names, (QStringList{"ImpresoraCheckable", "ImpresoraChecked", "ImpresoraCheckable"}));

        bar->LetProperty("CompartirCheckable", true);
        bar->LetProperty("CompartirChecked", true);
        bar->ClearItems();
        EXPECT_TRUE(bar->CompartirChecked());   // the flags outlive the items
    }
    auto extended = placed<UtilNet>(400, 60);
    extended->setCompartirCheckable(true);
    extended->setCompartirChecked(true);
    extended->ClearItems();
    extended->AddItem("Compartir", "Compartir");   // a plain add clears the pair
    EXPECT_FALSE(extended->CompartirCheckable());
    extended->setCompartirCheckable(true);
    extended->setCompartirChecked(true);
    EXPECT_TRUE(extended->ItemChecked("COMPARTIR"));
}

TEST_F(ButtonProperties, FlagsOnlyTheReportToolbarHolds)
{
    auto bar = placed<TBarRep>(400, 60);
    bar->setMensajeEnabled(true);
    bar->LetProperty("MensajesVisible", 1);
    EXPECT_EQ(bar->MensajeEnabled(), QVariant(true));
    EXPECT_EQ(bar->GetProperty("MensajesVisible"), QVariant(true));
    EXPECT_THROW(bar->setMensajeEnabled(QString("x")), vb::VbError);
    MapPropertyBag bag;
    bar->WriteProperties(bag);
    EXPECT_FALSE(bag.Contains("MensajeEnabled") || bag.Contains("MensajesVisible"));
    auto extended = placed<UtilNet>(400, 60);
    EXPECT_FALSE(extended->HasProperty("MensajeEnabled"));
    EXPECT_TRUE(extended->HasProperty("TopBotones"));
    EXPECT_FALSE(bar->HasProperty("TopBotones"));
}

class Appearance : public BarTest {};

TEST_F(Appearance, ReportToolbarSetters)
{
    auto bar = placed<TBarRep>(400, 60);
    Notices notices(bar.get());
    struct Case {
        const char* name;
        QVariant value;
        const char* readName;
        QVariant expected;
    };
    const Case cases[] = {
        {"ItemHeight", 300.0f, "ItemHeight", 480.0f},
        {"ItemHeight", 900.0f, "ItemHeight", 900.0f},
        {"ItemGap", 0.0f, "ItemGap", 120.0f},
        {"GroupGap", -50.0f, "GroupGap", 0.0f},
        {"GroupGap", 200.0f, "GroupGap", 200.0f},
        {"IconPx", 24, "IconPx", 42},
        {"IconSize", 300.0f, "IconSize", 630.0f},
        {"TamanoIcono", 64, "TamanoIcono", 42},
        {"GroupBreakTag", " total ", "GroupBreakAfterTag", "TOTAL"},
        {"ImageFolder", "/tmp/img", "ImageFolder", "/tmp/img/"},
        {"ImageFolder", "   ", "ImageFolder", ""},
        {"ConTitulo", 0, "ShowCaptions", false},
        {"MostrarTitulo", true, "ConTitulo", true},
        {"DebugMode", true, "DebugMode", true},
        {"ActiveBackColor", RGB(1, 2, 3), "ActiveBackColor", RGB(1, 2, 3)},
    };
    for (const Case& c : cases) {
        notices.names.clear();
        bar->LetProperty(c.name, c.value);
        EXPECT_TRUE(conv::SameValue(bar->GetProperty(c.readName), c.expected))
            << c.name << " -> " << bar->GetProperty(c.readName).toString().toStdString();
        const QStringList expectedNotices = QLatin1String(c.name) == QLatin1String("TamanoIcono")
                                                ? QStringList{"IconPx", "TamanoIcono"}
                                                : QStringList{c.name};
        EXPECT_EQ(notices.names, expectedNotices) << c.name;
    }
    EXPECT_THROW(bar->setConTitulo(QString("quizas")), vb::VbError);

    bar->setHorizontal(true);
    EXPECT_FALSE(bar->AutoOrientacion());
    bar->setAutoOrientacion(true);
    EXPECT_TRUE(bar->Horizontal());
    bar->setModoHorizontal(false);
    EXPECT_FALSE(bar->AutoOrientacion());

    bar->SetHoverIndex(2);
    bar->setBarEnabled(false);
    EXPECT_EQ(bar->HoverIndex(), -1);
    EXPECT_EQ(bar->BarEnabled(), QVariant(false));

    bar->setEstiloVSCode(true);
    EXPECT_EQ(bar->NormalBackColor(), RGB(52, 52, 52));
    bar->setEstiloVSCode(false);   // restores nothing
    EXPECT_EQ(bar->NormalBackColor(), RGB(52, 52, 52));
}

TEST_F(Appearance, ExtendedBarSetters)
{
    auto bar = placed<UtilNet>(400, 60);
    Notices notices(bar.get());
    bar->setItemHeight(100);
    EXPECT_EQ(bar->ItemHeight(), 480);
    bar->setItemGap(-1000);
    EXPECT_EQ(bar->ItemGap(), -300);
    bar->setGroupGap(-5);
    EXPECT_EQ(bar->GroupGap(), 0);
    bar->setTopOffset(-5000);
    EXPECT_EQ(bar->TopOffset(), -5000);

    notices.names.clear();
    bar->setIconSize(0);
    EXPECT_TRUE(notices.names.isEmpty());
    EXPECT_EQ(bar->IconPx(), 42);
    bar->setIconSize(450);
    EXPECT_EQ(bar->IconPx(), 30);
    bar->setIconPx(-3);
    EXPECT_EQ(bar->IconPx(), 42);
    EXPECT_EQ(bar->IconSize(), 630);

    notices.names.clear();
    bar->LetProperty("TopBotones", 30);
    bar->LetProperty("TamanoIcono", 24);
    bar->LetProperty("SeparacionBotones", 15);
    EXPECT_EQ(notices.names, (QStringList{"TopOffset", "TopBotones", "IconPx", "TamanoIcono", "ButtonGap",
                                          "SeparacionBotones"}));
    EXPECT_EQ(bar->TopOffset(), 30);
    EXPECT_EQ(bar->IconPx(), 24);
    EXPECT_EQ(bar->ItemGap(), 15);
    EXPECT_EQ(bar->ButtonGap(), 15);
}

class Persistence : public BarTest {};

TEST_F(Persistence, AFreshReportToolbarStoresOnlyWhatDiffers)
{
    writeProgramFile("hv700pr.ini", "[OPERADORStyles]\nStyles=1\n");   // skin 1: style 2
    auto bar = placed<TBarRep>(400, 60);
    MapPropertyBag bag;
    bar->WriteProperties(bag);
    QStringList expected{"ItemGap", "IconSize", "IconPx", "TamanoIcono", "NormalBackColor",
                         "ActiveBackColor", "ActiveBarColor", "ImpresoraCheckable"};
    expected << stateNames(true);
    EXPECT_EQ(bag.Names(), expected);
    EXPECT_EQ(bag.Value("ItemGap"), QVariant(120.0f));
    EXPECT_EQ(bag.Value("IconSize"), QVariant(630.0f));
    EXPECT_EQ(bag.Value("IconPx"), QVariant::fromValue<short>(42));
    EXPECT_EQ(bag.Value("NormalBackColor"), QVariant(RGB(42, 42, 42)));
    EXPECT_EQ(bag.Value("ActiveBackColor"), QVariant(RGB(59, 59, 59)));
    EXPECT_EQ(bag.Value("ActiveBarColor"), QVariant(RGB(204, 204, 204)));
    EXPECT_EQ(bag.Value("ImpresoraCheckable"), QVariant(false));
    EXPECT_EQ(bag.Value("consultarVisible"), QVariant(true));
    EXPECT_EQ(bag.Value("NuevoEnabled"), QVariant(false));
    EXPECT_EQ(bag.Value("CausVisible"), QVariant(false));
}

TEST_F(Persistence, LoadingAnEmptyBag)
{
    writeProgramFile("hv700pr.ini", "[OPERADORStyles]\nStyles=3\n[BrexGestion]\nPathSistema=/opt/brex\n");
    auto bar = std::make_unique<ObservedReport>();
    bar->resize(400, 60);
    Notices notices(bar.get());
    bar->passes = 0;
    bar->ReadProperties(MapPropertyBag());
    EXPECT_EQ(bar->passes, 2);   // one at the end of the load, one for the icons
    EXPECT_TRUE(notices.names.isEmpty());
    EXPECT_EQ(bar->LayoutHold(), 0);
    EXPECT_EQ(bar->BarEnabled(), QVariant(true));
    EXPECT_TRUE(bar->ShowCaptions());
    EXPECT_FALSE(bar->Horizontal());
    EXPECT_TRUE(bar->AutoOrientacion());
    EXPECT_EQ(bar->ItemHeight(), 840);
    EXPECT_EQ(bar->ItemGap(), 30);   // not the 120 of a new instance
    EXPECT_EQ(bar->GroupGap(), 0);
    EXPECT_EQ(bar->GroupBreakAfterTag(), "");
    EXPECT_EQ(bar->IconPx(), 42);
    EXPECT_EQ(bar->Estilo(), 4);
    EXPECT_EQ(bar->ImageFolder(), "/opt/brex/img_menu/");
    EXPECT_EQ(bar->ContextUserName(), "");
    EXPECT_FALSE(bar->DebugMode() || bar->EstiloVSCode());
    EXPECT_FALSE(bar->ImpresoraCheckable() || bar->ImpresoraChecked() || bar->CompartirCheckable()
                 || bar->CompartirChecked());
    EXPECT_EQ(bar->ItemCount(), 5);

    writeProgramFile("hv700pr.ini", "");
    auto plain = std::make_unique<TBarRep>();
    plain->ReadProperties(MapPropertyBag());
    EXPECT_EQ(plain->ImageFolder(), programFolder() + "/img_menu/");
}

TEST_F(Persistence, ReportToolbarLoadRules)
{
    struct Case {
        const char* what;
        QList<std::pair<const char*, QVariant>> stored;
        std::function<void(const TBarRep&)> check;
    };
    const Case cases[] = {
        {"ConTitulo wins over ShowCaptions",
         {{"ShowCaptions", false}, {"ConTitulo", true}},
         [](const TBarRep& b) { EXPECT_TRUE(b.ShowCaptions()); }},
        {"MostrarTitulo alone",
         {{"MostrarTitulo", false}},
         [](const TBarRep& b) { EXPECT_FALSE(b.ShowCaptions()); }},
        {"Horizontal keeps automatic orientation",
         {{"Horizontal", true}},
         [](const TBarRep& b) { EXPECT_TRUE(b.Horizontal() && b.AutoOrientacion()); }},
        {"icons are 42 pixels",
         {{"IconPx", QVariant::fromValue<short>(24)}, {"IconSize", 200.0f}},
         [](const TBarRep& b) { EXPECT_TRUE(b.IconPx() == 42 && b.IconSize() == 630); }},
        {"ImpresoraCheckable is not read",
         {{"ImpresoraCheckable", true}, {"ImpresoraChecked", true}},
         [](const TBarRep& b) { EXPECT_TRUE(!b.ImpresoraCheckable() && b.ImpresoraChecked()); }},
        {"GroupBreakTag alone",
         {{"GroupBreakTag", " total "}},
         [](const TBarRep& b) { EXPECT_EQ(b.GroupBreakAfterTag(), "TOTAL"); }},
        {"GroupBreakAfterTag wins",
         {{"GroupBreakTag", "uno"}, {"GroupBreakAfterTag", "dos"}},
         [](const TBarRep& b) { EXPECT_EQ(b.GroupBreakAfterTag(), "DOS"); }},
        {"colours come from the style",
         {{"NormalBackColor", RGB(255, 0, 0)}, {"Estilo", QVariant::fromValue<short>(5)}},
         [](const TBarRep& b) { EXPECT_EQ(b.NormalBackColor(), RGB(96, 138, 204)); }},
        {"the later name of CONSULTAR wins",
         {{"consultarEnabled", false}, {"ConsultaEnabled", true}},
         [](const TBarRep& b) { EXPECT_FALSE(b.ItemEnabled("CONSULTAR")); }},
        {"item states",
         {{"CerrarVisible", false}, {"NuevoVisible", true}},
         [](const TBarRep& b) { EXPECT_TRUE(!b.ItemVisible("CERRAR") && b.ItemCount() == 5); }},
        {"the dark look",
         {{"EstiloVSCode", true}, {"ShowCaptions", false}},
         [](const TBarRep& b) { EXPECT_TRUE(b.ItemHeight() == 600 && b.NormalBackColor() == RGB(52, 52, 52)); }},
    };
    for (const Case& c : cases) {
        MapPropertyBag bag;
        for (const auto& [name, value] : c.stored)
            bag.Set(name, value);
        TBarRep bar;
        bar.ReadProperties(bag);
        SCOPED_TRACE(c.what);
        c.check(bar);
    }
}

TEST_F(Persistence, TheReportDialogsStoredToolbar)
{
    writeProgramFile("hv700pr.ini", "[OPERADORStyles]\nStyles=4\n");
    TBarRep bar;
    bar.ReadProperties(TBarRep::ReportDialogBag());
    EXPECT_EQ(bar.ItemCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(bar.Item(i).Visible && bar.Item(i).Enabled) << i;
    EXPECT_EQ(bar.ItemGap(), 120);
    EXPECT_EQ(bar.IconPx(), 42);
    EXPECT_EQ(bar.Estilo(), 5);
    EXPECT_EQ(bar.NormalBackColor(), RGB(122, 122, 122));
    EXPECT_FALSE(bar.ImpresoraCheckable());
}

TEST_F(Persistence, ReportToolbarWriteThenRead)
{
    auto a = placed<TBarRep>(400, 60);
    a->setBarEnabled(false);
    a->setShowCaptions(false);
    a->setHorizontal(true);
    a->setItemHeight(1000);
    a->setGroupGap(150);
    a->setGroupBreakAfterTag("consultar");
    a->setContextUserName("otro");
    a->setContextDbName("base2");
    a->setDebugMode(true);
    a->setCompartirCheckable(true);
    a->setCompartirChecked(true);
    a->SetItemEnabled("IMPRESORA", false);
    a->SetItemVisible("CERRAR", false);
    MapPropertyBag bag;
    a->WriteProperties(bag);

    TBarRep b;
    b.ReadProperties(bag);
    EXPECT_EQ(b.BarEnabled(), QVariant(false));
    EXPECT_FALSE(b.ShowCaptions());
    EXPECT_TRUE(b.Horizontal());
    EXPECT_FALSE(b.AutoOrientacion());
    EXPECT_EQ(b.ItemHeight(), 1000);
    EXPECT_EQ(b.ItemGap(), 120);
    EXPECT_EQ(b.GroupGap(), 150);
    EXPECT_EQ(b.GroupBreakAfterTag(), "CONSULTAR");
    EXPECT_EQ(b.ContextUserName(), "otro");
    EXPECT_EQ(b.ContextDbName(), "base2");
    EXPECT_TRUE(b.DebugMode());
    EXPECT_TRUE(b.CompartirCheckable() && b.CompartirChecked());
    EXPECT_FALSE(b.ItemEnabled("IMPRESORA"));
    EXPECT_FALSE(b.ItemVisible("CERRAR"));
    EXPECT_TRUE(b.ItemVisible("PANTALLA") && b.ItemEnabled("PANTALLA"));

    // Saved again, the bag is the same.
    MapPropertyBag again;
    b.WriteProperties(again);
    for (const QString& name : bag.Names()) {
        if (name == QLatin1String("Estilo") || name == QLatin1String("Theme") || name.endsWith("Color"))
            continue;   // the style comes from the settings each time
        EXPECT_TRUE(conv::SameValue(again.Value(name), bag.Value(name))) << name.toStdString();
    }
}

TEST_F(Persistence, AValueOfTheWrongTypeStopsTheLoad)
{
    MapPropertyBag bag;
    bag.Set("ShowCaptions", false);
    bag.Set("ItemHeight", QString("alto"));
    bag.Set("GroupGap", 200.0f);
    TBarRep bar;
    bar.InitProperties();
    try {
        bar.ReadProperties(bag);
        ADD_FAILURE() << "no type mismatch";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 13);
    }
    EXPECT_FALSE(bar.ShowCaptions());   // read before the failure
    EXPECT_EQ(bar.GroupGap(), 0);       // not reached
    EXPECT_EQ(bar.LayoutHold(), 0);     // the bar can still lay itself out

    UtilNet ext;
    ext.InitProperties();
    EXPECT_THROW(ext.ReadProperties(bag), vb::VbError);
    EXPECT_EQ(ext.LayoutHold(), 0);
}

TEST_F(Persistence, AFreshExtendedBarStoresOnlyWhatDiffers)
{
    writeProgramFile("hv700pr.ini", "[OPERADORStyles]\nStyles=1\n");
    auto bar = placed<UtilNet>(400, 60);
    MapPropertyBag bag;
    bar->WriteProperties(bag);
    QStringList expected{"IconSize", "IconPx", "TamanoIcono", "NormalBackColor", "ActiveBackColor",
                         "ActiveBarColor"};
    expected << stateNames(false);
    EXPECT_EQ(bag.Names(), expected);
    EXPECT_EQ(bag.Value("NuevoVisible"), QVariant(true));
    EXPECT_EQ(bag.Value("CajaEnabled"), QVariant(false));
    EXPECT_EQ(bag.Value("CajaVisible"), QVariant(false));
    EXPECT_FALSE(bag.Contains("ConsultaEnabled"));
    EXPECT_EQ(bag.ReadProperty("ConsultarEnabled"), QVariant(true));
}

TEST_F(Persistence, ExtendedBarLoadRules)
{
    struct Case {
        const char* what;
        QList<std::pair<const char*, QVariant>> stored;
        std::function<void(const UtilNet&)> check;
    };
    const Case cases[] = {
        {"a missing item height", {}, [](const UtilNet& b) { EXPECT_EQ(b.ItemHeight(), 600); }},
        {"ItemGap 30 means none", {{"ItemGap", 30.0f}}, [](const UtilNet& b) { EXPECT_EQ(b.ItemGap(), 0); }},
        {"ItemGap 31", {{"ItemGap", 31.0f}}, [](const UtilNet& b) { EXPECT_EQ(b.ItemGap(), 31); }},
        {"ButtonGap 32767 counts as absent",
         {{"ItemGap", 31.0f}, {"ButtonGap", 32767.0f}},
         [](const UtilNet& b) { EXPECT_EQ(b.ItemGap(), 31); }},
        {"ButtonGap first", {{"ItemGap", 31.0f}, {"ButtonGap", 50.0f}, {"SeparacionBotones", 70.0f}},
         [](const UtilNet& b) { EXPECT_EQ(b.ItemGap(), 50); }},
        {"then SeparacionBotones", {{"SeparacionBotones", -900.0f}},
         [](const UtilNet& b) { EXPECT_EQ(b.ItemGap(), -300); }},
        {"TopBotones alone", {{"TopBotones", 50.0f}}, [](const UtilNet& b) { EXPECT_EQ(b.TopOffset(), 50); }},
        {"TopOffset wins", {{"TopOffset", 20.0f}, {"TopBotones", 50.0f}},
         [](const UtilNet& b) { EXPECT_EQ(b.TopOffset(), 20); }},
        {"TamanoIcono 0", {{"TamanoIcono", QVariant::fromValue<short>(0)}},
         [](const UtilNet& b) { EXPECT_EQ(b.IconPx(), 42); }},
        {"IconPx 24", {{"IconPx", QVariant::fromValue<short>(24)}},
         [](const UtilNet& b) { EXPECT_TRUE(b.IconPx() == 24 && b.IconSize() == 360); }},
        {"IconSize alone gives the pixels", {{"IconSize", 300.0f}},
         [](const UtilNet& b) { EXPECT_EQ(b.IconPx(), 20); }},
        {"the dark look", {{"EstiloVSCode", true}, {"IconPx", QVariant::fromValue<short>(24)}, {"Horizontal", true}},
         [](const UtilNet& b) { EXPECT_TRUE(b.IconPx() == 42 && !b.Horizontal() && b.ItemHeight() == 520); }},
        {"stored colours, style and folder are not read",
         {{"ImageFolder", "/otra/"}, {"Estilo", QVariant::fromValue<short>(1)}, {"ActiveBarColor", RGB(1, 1, 1)}},
         [](const UtilNet& b) {
             EXPECT_EQ(b.ActiveBarColor(), RGB(204, 204, 204));
             EXPECT_NE(b.ImageFolder(), "/otra/");
         }},
        {"check flags as stored", {{"ImpresoraCheckable", false}, {"ImpresoraChecked", true}},
         [](const UtilNet& b) { EXPECT_TRUE(!b.ImpresoraCheckable() && b.ImpresoraChecked()); }},
        {"states by the stored names", {{"ConsultarEnabled", false}, {"PlanillaVisible", true}},
         [](const UtilNet& b) { EXPECT_TRUE(!b.ItemEnabled("CONSULTAR") && b.ItemVisible("PLANILLA")); }},
    };
    writeProgramFile("hv700pr.ini", "[OPERADORStyles]\nStyles=1\n");
    for (const Case& c : cases) {
        MapPropertyBag bag;
        for (const auto& [name, value] : c.stored)
            bag.Set(name, value);
        UtilNet bar;
        Notices notices(&bar);
        bar.ReadProperties(bag);
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(notices.names.isEmpty());
        c.check(bar);
    }
}

TEST_F(Persistence, ExtendedBarWriteThenRead)
{
    auto a = placed<UtilNet>(600, 70);
    a->setItemHeight(520);
    a->setButtonGap(45);
    a->setTopBotones(90);
    a->setIconPx(32);
    a->setGroupBreakTag("grabar");
    a->setGroupGap(300);
    a->setShowCaptions(false);
    a->setImpresoraCheckable(false);
    a->setCompartirCheckable(true);
    a->setNuevoVisible(false);
    a->setCerrarEnabled(false);
    MapPropertyBag bag;
    a->WriteProperties(bag);
    EXPECT_FALSE(bag.Contains("ItemHeight"));   // 520 is the default written

    UtilNet b;
    b.ReadProperties(bag);
    EXPECT_EQ(b.ItemHeight(), 600);             // and 600 the default read
    EXPECT_EQ(b.ItemGap(), 45);
    EXPECT_EQ(b.TopOffset(), 90);
    EXPECT_EQ(b.IconPx(), 32);
    EXPECT_EQ(b.GroupBreakAfterTag(), "GRABAR");
    EXPECT_EQ(b.GroupGap(), 300);
    EXPECT_FALSE(b.ShowCaptions());
    EXPECT_FALSE(b.ImpresoraCheckable());
    EXPECT_TRUE(b.CompartirCheckable());
    EXPECT_FALSE(b.ItemVisible("NUEVO"));
    EXPECT_FALSE(b.ItemEnabled("CERRAR"));
    EXPECT_TRUE(b.ItemVisible("GRABAR"));

    MapPropertyBag again;
    b.WriteProperties(again);
    EXPECT_EQ(again.Value("ItemHeight"), QVariant(600.0f));
}
