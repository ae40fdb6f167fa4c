#include "controls/UtilNet.h"

#include "controls/BarConvert.h"
#include "controls/BarEnvironment.h"
#include "controls/ModUtilNetBar.h"
#include "platform/vb/VbStrings.h"

namespace controls {

using conv::ToBoolean;
using conv::ToInteger;
using conv::ToSingle;
using conv::ToText;

namespace {

// The stored per-button entries: every stem but "Consulta", whose item "consultar" stores.
bool storedStem(const ButtonStem& stem)
{
    return QLatin1String(stem.prefix) != QLatin1String("Consulta");
}

} // namespace

UtilNet::UtilNet(QWidget* parent) : ButtonBar(BarKind::Extended, parent)
{
    setObjectName(QStringLiteral("UtilNet"));
    registerProperty(QStringLiteral("TopOffset"), [this] { return QVariant(topOffset_); },
                     [this](const QVariant& v) { setTopOffset(ToSingle(v)); });
    registerProperty(QStringLiteral("TopBotones"), [this] { return QVariant(topOffset_); },
                     [this](const QVariant& v) { setTopBotones(ToSingle(v)); });
    registerProperty(QStringLiteral("ButtonGap"), [this] { return QVariant(itemGap_); },
                     [this](const QVariant& v) { setButtonGap(ToSingle(v)); });
    registerProperty(QStringLiteral("SeparacionBotones"), [this] { return QVariant(itemGap_); },
                     [this](const QVariant& v) { setSeparacionBotones(ToSingle(v)); });
    userControlInitialize();
}

void UtilNet::userControlInitialize()
{
    ensureCapacity(18);
    ensureItemElements(itemUBound_);
    CaptureBasePictures();
    applyCaptionFont();
    LayoutItems();
}

void UtilNet::ensureItems()
{
    if (itemCount_ < 1)
        LoadDefaultItems();
}

void UtilNet::AddDefaultItem(const QString& BTag, const QString& BCaption, const QString& BToolTip)
{
    ensureCapacity(itemCount_);
    const short i = itemCount_++;
    SlotElements& e = el_[static_cast<size_t>(i)];
    const QString remembered = vb::Trim(e.faceTag);
    BarItem& it = items_[static_cast<size_t>(i)];
    it.Key = BTag;
    it.Caption = remembered.isEmpty() ? BCaption : remembered;
    it.ToolTip = BToolTip;
    it.Visible = IsDefaultVisibleKey(BTag);
    it.Enabled = true;
    it.Badge = 0;
    e.faceTag = BCaption;
}

void UtilNet::LoadDefaultItems()
{
    ClearItems();
    for (const StandardKey& s : StandardKeys())
        AddDefaultItem(QString::fromLatin1(s.key), QString::fromUtf8(s.caption), QString::fromUtf8(s.toolTip));
    activeIndex_ = -1;
    LayoutItems();
}

void UtilNet::LoadDefaultItemsReportes()
{
    const auto rows = ReportItemSet(BarKind::Extended);
    CaptureBasePictures();
    for (int i = 0; i <= itemUBound_; ++i)
        ResetItem(i);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ReportSetRow& row = rows[static_cast<size_t>(i)];
        BarItem& it = items_[static_cast<size_t>(i)];
        it.Key = QString::fromLatin1(row.key);
        it.Caption = QString::fromUtf8(row.caption);
        it.ToolTip = QString::fromUtf8(row.toolTip);
        it.Visible = true;
        it.Enabled = true;
        it.Badge = 0;
        el_[static_cast<size_t>(i)].facePicture = basePictures_[static_cast<size_t>(row.picture)];
        el_[static_cast<size_t>(i)].faceTag = it.Caption;
    }
    itemCount_ = static_cast<short>(rows.size());
    activeIndex_ = -1;
    hoverIndex_ = -1;
    LayoutItems();
}

bool UtilNet::AddItem(const QString& BTag, const QString& BCaption, const QString& BToolTip,
                      bool bCheckable)
{
    if (vb::Trim(BTag).isEmpty())
        return false;
    short i = FindItem(BTag);
    bool isNew = false;
    if (i == -1) {
        ensureCapacity(itemCount_);
        i = itemCount_++;
        isNew = true;
    }
    BarItem& it = items_[static_cast<size_t>(i)];
    it.Key = vb::Trim(BTag);
    ApplyBasePicture(i, it.Key);
    it.Caption = BCaption;
    it.ToolTip = vb::Trim(BToolTip).isEmpty() ? BCaption : BToolTip;
    it.Visible = true;
    if (isNew)
        it.Enabled = true;
    const QString folder = ResolveImageFolder();
    fillIconFiles(i, folder);
    if (!folder.isEmpty()) {
        LoadItemIcon(i);
    } else {
        it.HasIcon = false;
        useBaseIcon(i);
    }
    LayoutItems();
    SetItemCheckable(items_[static_cast<size_t>(i)].Key, bCheckable);
    return true;
}

void UtilNet::LoadVSCodeSample()
{
    ClearItems();
    AddItem(QStringLiteral("FILES"), QStringLiteral("Files"), QStringLiteral("Explorador"), false);
    AddItem(QStringLiteral("SEARCH"), QStringLiteral("Search"), QStringLiteral("Busqueda"), false);
    AddItem(QStringLiteral("GIT"), QStringLiteral("Source"), QStringLiteral("Control de codigo"), false);
    AddItem(QStringLiteral("RUN"), QStringLiteral("Run"), QStringLiteral("Run y debug"), false);
    AddItem(QStringLiteral("EXT"), QStringLiteral("Ext"), QStringLiteral("Extensiones"), false);
    AddItem(QStringLiteral("AI"), QStringLiteral("AI"), QStringLiteral("Asistente"), false);
}

void UtilNet::SetItemAttention(const QString& BTag, bool bAttention, OleColor nColor)
{
    const short i = FindItem(BTag);
    if (i < 0)
        return;
    BarItem& it = items_[static_cast<size_t>(i)];
    it.Attention = bAttention;
    if (nColor != -1)
        it.AttentionColor = nColor;
    // The badge's look follows the dot at once; an item that is not shown stays unshown.
    refreshItem(i);
}

bool UtilNet::ItemAttention(const QString& BTag) const
{
    const short i = FindItem(BTag);
    return i >= 0 && items_[static_cast<size_t>(i)].Attention;
}

void UtilNet::SetItemAviso(const QString& BTag, bool bAviso, OleColor nColor)
{
    SetItemAttention(BTag, bAviso, nColor);
}

bool UtilNet::ItemAviso(const QString& BTag) const
{
    return ItemAttention(BTag);
}

void UtilNet::SetItemCheckable(const QString& BTag, bool bCheckable)
{
    const short i = FindItem(BTag);
    if (i < 0)
        return;
    const QString k = KeyForLookup(BTag);
    if (k == QLatin1String("IMPRESORA")) {
        impresoraCheckable_ = bCheckable;
        if (!bCheckable)
            impresoraChecked_ = false;
    } else if (k == QLatin1String("COMPARTIR")) {
        compartirCheckable_ = bCheckable;
        if (!bCheckable)
            compartirChecked_ = false;
    } else {
        BarItem& it = items_[static_cast<size_t>(i)];
        it.Checkable = bCheckable;
        if (!bCheckable)
            it.Checked = false;
    }
    refreshItem(i);
}

bool UtilNet::ItemCheckable(const QString& BTag) const
{
    return CheckableAt(FindItem(BTag));
}

void UtilNet::SetItemChecked(const QString& BTag, bool bChecked)
{
    const short i = FindItem(BTag);
    if (!CheckableAt(i))
        return;
    SetCheckedAt(i, bChecked);
    refreshItem(i);
}

bool UtilNet::ItemChecked(const QString& BTag) const
{
    return CheckedAt(FindItem(BTag));
}

bool UtilNet::ItemHasAnyIcon(int index) const
{
    if (index < 0 || index >= itemCount_)
        return false;
    const BarItem& it = items_[static_cast<size_t>(index)];
    return it.HasIcon || BasePictureSlot(it.Key) >= 0;
}

// --- Appearance --------------------------------------------------------------------------------

void UtilNet::setItemGap(float zValue)
{
    itemGap_ = zValue < -300 ? -300 : zValue;
    LayoutItems();
    notify(QStringLiteral("ItemGap"));
}

void UtilNet::setButtonGap(float zValue)
{
    itemGap_ = zValue < -300 ? -300 : zValue;
    LayoutItems();
    notify(QStringLiteral("ButtonGap"));
}

void UtilNet::setSeparacionBotones(float zValue)
{
    setButtonGap(zValue);
    notify(QStringLiteral("SeparacionBotones"));
}

void UtilNet::setTopOffset(float zValue)
{
    topOffset_ = zValue;
    LayoutItems();
    notify(QStringLiteral("TopOffset"));
}

void UtilNet::setTopBotones(float zValue)
{
    setTopOffset(zValue);
    notify(QStringLiteral("TopBotones"));
}

void UtilNet::setIconSize(float zValue)
{
    if (zValue <= 0)
        return;
    const short px = TwipsToPx(zValue, ScreenTwipsPerPixelX());
    iconSize_ = zValue;
    iconPx_ = px < 1 ? 42 : px;
    LayoutItems();
    notify(QStringLiteral("IconSize"));
}

void UtilNet::setIconPx(short zValue)
{
    iconPx_ = zValue <= 0 ? 42 : zValue;
    iconSize_ = PxToTwips(iconPx_, ScreenTwipsPerPixelX());
    LayoutItems();
    notify(QStringLiteral("IconPx"));
}

void UtilNet::setTamanoIcono(short zValue)
{
    setIconPx(zValue);
    notify(QStringLiteral("TamanoIcono"));
}

// --- Life cycle --------------------------------------------------------------------------------

void UtilNet::InitProperties()
{
    ensureCapacity(18);
    itemHeight_ = 520;
    topOffset_ = 10;
    itemGap_ = 0;
    groupGap_ = 0;
    groupBreakAfterTag_.clear();
    iconPx_ = 42;
    iconSize_ = PxToTwips(42, ScreenTwipsPerPixelX());
    showCaptions_ = true;
    horizontal_ = false;
    autoOrientacion_ = true;
    activeIndex_ = -1;
    hoverIndex_ = -1;
    imageFolder_.clear();
    debugMode_ = false;
    estiloVSCode_ = false;
    enabled_ = true;
    impresoraCheckable_ = true;
    impresoraChecked_ = false;
    compartirCheckable_ = false;
    compartirChecked_ = false;
    ApplyColorStyle(ClampStyle(ReadStyleFromSettings()));
    LoadDefaultItems();
}

void UtilNet::ReadProperties(const PropertyBag& bag)
{
    suspendLayout();
    try {
        enabled_ = ToBoolean(bag.ReadProperty(QStringLiteral("Enabled"), true));

        showCaptions_ = ToBoolean(bag.ReadProperty(QStringLiteral("ShowCaptions"), true));
        showCaptions_ = ToBoolean(bag.ReadProperty(QStringLiteral("MostrarTitulo"), showCaptions_));
        showCaptions_ = ToBoolean(bag.ReadProperty(QStringLiteral("ConTitulo"), showCaptions_));

        horizontal_ = ToBoolean(bag.ReadProperty(QStringLiteral("Horizontal"), false));
        horizontal_ = ToBoolean(bag.ReadProperty(QStringLiteral("ModoHorizontal"), horizontal_));

        autoOrientacion_ = ToBoolean(bag.ReadProperty(QStringLiteral("AutoOrientacion"), true));

        itemHeight_ = ToSingle(bag.ReadProperty(QStringLiteral("ItemHeight"), 600.0f));

        // The gap has three names; the first stored one of ButtonGap and SeparacionBotones wins,
        // and an ItemGap left at the old default of 30 means no gap.
        const float g = ToSingle(bag.ReadProperty(QStringLiteral("ItemGap"), 30.0f));
        const float b = ToSingle(bag.ReadProperty(QStringLiteral("ButtonGap"), 32767.0f));
        float gap;
        if (b != 32767.0f) {
            gap = b;
        } else {
            const float s = ToSingle(bag.ReadProperty(QStringLiteral("SeparacionBotones"), 32767.0f));
            if (s != 32767.0f)
                gap = s;
            else
                gap = g == 30.0f ? 0.0f : g;
        }
        itemGap_ = gap < -300 ? -300 : gap;

        const float t = ToSingle(bag.ReadProperty(QStringLiteral("TopBotones"), 10.0f));
        topOffset_ = ToSingle(bag.ReadProperty(QStringLiteral("TopOffset"), t));

        groupGap_ = ToSingle(bag.ReadProperty(QStringLiteral("GroupGap"), 0.0f));

        const QString r = ToText(bag.ReadProperty(QStringLiteral("GroupBreakTag"), QString()));
        groupBreakAfterTag_ = vb::UCase(vb::Trim(ToText(bag.ReadProperty(QStringLiteral("GroupBreakAfterTag"), r))));

        iconSize_ = ToSingle(bag.ReadProperty(QStringLiteral("IconSize"), 480.0f));
        iconPx_ = ToInteger(bag.ReadProperty(QStringLiteral("IconPx"),
                                             TwipsToPx(iconSize_, ScreenTwipsPerPixelX())));
        iconPx_ = ToInteger(bag.ReadProperty(QStringLiteral("TamanoIcono"), iconPx_));
        if (iconPx_ < 1)
            iconPx_ = 42;
        iconSize_ = PxToTwips(iconPx_, ScreenTwipsPerPixelX());

        chooseStyle();

        const QString program = env::programFolder();
        QString base = ModUtilNetBar::ReadIniValue(QString::fromLatin1(ModUtilNetBar::kSettingsFile),
                                                   QStringLiteral("BrexGestion"),
                                                   QStringLiteral("PathSistema"), program);
        if (vb::Trim(base).isEmpty())
            base = program;
        imageFolder_ = ModUtilNetBar::NormalizeFolder(base) + "img_menu/";

        contextUserName_ = ToText(bag.ReadProperty(QStringLiteral("ContextUserName"), QString()));
        contextDbName_ = ToText(bag.ReadProperty(QStringLiteral("ContextDbName"), QString()));

        debugMode_ = ToBoolean(bag.ReadProperty(QStringLiteral("DebugMode"), false));
        estiloVSCode_ = ToBoolean(bag.ReadProperty(QStringLiteral("EstiloVSCode"), false));

        impresoraCheckable_ = ToBoolean(bag.ReadProperty(QStringLiteral("ImpresoraCheckable"), true));
        impresoraChecked_ = ToBoolean(bag.ReadProperty(QStringLiteral("ImpresoraChecked"), false));
        compartirCheckable_ = ToBoolean(bag.ReadProperty(QStringLiteral("CompartirCheckable"), false));
        compartirChecked_ = ToBoolean(bag.ReadProperty(QStringLiteral("CompartirChecked"), false));

        if (estiloVSCode_)
            AplicarEstiloVSCode(showCaptions_, iconPx_);

        readButtonStates(bag);

        LayoutItems();
    } catch (...) {
        // A load that fails part-way still leaves a bar that can lay itself out.
        resumeLayout();
        throw;
    }
    resumeLayout();
    RefreshIcons();
}

void UtilNet::readButtonStates(const PropertyBag& bag)
{
    ensureItems();
    for (const ButtonStem& stem : ButtonStems()) {
        if (!storedStem(stem))
            continue;
        const QString key = QString::fromLatin1(stem.key);
        const QString prefix = QString::fromLatin1(stem.prefix);
        SetItemEnabled(key, ToBoolean(bag.ReadProperty(prefix + "Enabled", ItemEnabled(key))));
        SetItemVisible(key, ToBoolean(bag.ReadProperty(prefix + "Visible", ItemVisible(key))));
    }
}

void UtilNet::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("Enabled"), enabled_, true);
    bag.WriteProperty(QStringLiteral("ShowCaptions"), showCaptions_, true);
    bag.WriteProperty(QStringLiteral("MostrarTitulo"), showCaptions_, true);
    bag.WriteProperty(QStringLiteral("ConTitulo"), showCaptions_, true);
    bag.WriteProperty(QStringLiteral("Horizontal"), horizontal_, false);
    bag.WriteProperty(QStringLiteral("ModoHorizontal"), horizontal_, false);
    bag.WriteProperty(QStringLiteral("AutoOrientacion"), autoOrientacion_, true);
    bag.WriteProperty(QStringLiteral("ItemHeight"), itemHeight_, 520.0f);
    bag.WriteProperty(QStringLiteral("ItemGap"), itemGap_, 0.0f);
    bag.WriteProperty(QStringLiteral("ButtonGap"), itemGap_, 0.0f);
    bag.WriteProperty(QStringLiteral("SeparacionBotones"), itemGap_, 0.0f);
    bag.WriteProperty(QStringLiteral("TopOffset"), topOffset_, 10.0f);
    bag.WriteProperty(QStringLiteral("TopBotones"), topOffset_, 10.0f);
    bag.WriteProperty(QStringLiteral("GroupGap"), groupGap_, 0.0f);
    bag.WriteProperty(QStringLiteral("GroupBreakAfterTag"), groupBreakAfterTag_, QString());
    bag.WriteProperty(QStringLiteral("GroupBreakTag"), groupBreakAfterTag_, QString());
    bag.WriteProperty(QStringLiteral("IconSize"), iconSize_, 480.0f);
    bag.WriteProperty(QStringLiteral("IconPx"), iconPx_, static_cast<short>(32));
    bag.WriteProperty(QStringLiteral("TamanoIcono"), iconPx_, static_cast<short>(32));
    bag.WriteProperty(QStringLiteral("Estilo"), estilo_, static_cast<short>(2));
    bag.WriteProperty(QStringLiteral("Theme"), estilo_, static_cast<short>(2));
    bag.WriteProperty(QStringLiteral("NormalBackColor"), normalBackColor_, RGB(52, 52, 52));
    bag.WriteProperty(QStringLiteral("ActiveBackColor"), activeBackColor_, RGB(64, 64, 64));
    bag.WriteProperty(QStringLiteral("ActiveBarColor"), activeBarColor_, RGB(255, 255, 255));
    bag.WriteProperty(QStringLiteral("ImageFolder"), imageFolder_, QString());
    bag.WriteProperty(QStringLiteral("ContextUserName"), contextUserName_, QString());
    bag.WriteProperty(QStringLiteral("ContextDbName"), contextDbName_, QString());
    bag.WriteProperty(QStringLiteral("DebugMode"), debugMode_, false);
    bag.WriteProperty(QStringLiteral("EstiloVSCode"), estiloVSCode_, false);
    bag.WriteProperty(QStringLiteral("ImpresoraCheckable"), impresoraCheckable_, true);
    bag.WriteProperty(QStringLiteral("ImpresoraChecked"), impresoraChecked_, false);
    bag.WriteProperty(QStringLiteral("CompartirCheckable"), compartirCheckable_, false);
    bag.WriteProperty(QStringLiteral("CompartirChecked"), compartirChecked_, false);
    writeButtonStates(bag);
}

void UtilNet::writeButtonStates(PropertyBag& bag) const
{
    for (const ButtonStem& stem : ButtonStems()) {
        if (!storedStem(stem))
            continue;
        const QString key = QString::fromLatin1(stem.key);
        const QString prefix = QString::fromLatin1(stem.prefix);
        bag.WriteProperty(prefix + "Enabled", ItemEnabled(key));
        bag.WriteProperty(prefix + "Visible", ItemVisible(key));
    }
}

} // namespace controls
