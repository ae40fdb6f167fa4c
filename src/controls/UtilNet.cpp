#include "controls/UtilNet.h"

#include "controls/BarConvert.h"
#include "controls/BarEnvironment.h"
#include "controls/ModUtilNetBar.h"
#include "platform/vb/VbStrings.h"

namespace controls {

using conv::ToSingle;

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
    prepareItemElements(itemUBound_);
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
    loadReportSet(itemUBound_, true);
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
    storeAddedItem(i, BTag, BCaption, BToolTip, isNew);
    SetItemCheckable(items_[static_cast<size_t>(i)].Key, bCheckable);
    return true;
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
    setIconPixels(zValue <= 0 ? 42 : zValue);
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
    resetLayoutSettings(520, 0);
    topOffset_ = 10;
    resetFlags(true);
    ApplyColorStyle(ClampStyle(ReadStyleFromSettings()));
    LoadDefaultItems();
}

void UtilNet::ReadProperties(const PropertyBag& bag)
{
    readStoredValues([&] {
        readSwitches(bag);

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
        readGroupBreak(bag);

        readIconSizes(bag);
        setIconPixels(iconPx_ < 1 ? 42 : iconPx_);

        chooseStyle();

        const QString program = env::programFolder();
        QString base = ModUtilNetBar::ReadIniValue(QString::fromLatin1(ModUtilNetBar::kSettingsFile),
                                                   QStringLiteral("BrexGestion"),
                                                   QStringLiteral("PathSistema"), program);
        if (vb::Trim(base).isEmpty())
            base = program;
        imageFolder_ = ModUtilNetBar::NormalizeFolder(base) + "img_menu/";

        readContextAndStates(bag, true, false);
    });
}

void UtilNet::WriteProperties(PropertyBag& bag) const
{
    writeSwitches(bag);
    bag.WriteProperty(QStringLiteral("ItemHeight"), itemHeight_, 520.0f);
    bag.WriteProperty(QStringLiteral("ItemGap"), itemGap_, 0.0f);
    bag.WriteProperty(QStringLiteral("ButtonGap"), itemGap_, 0.0f);
    bag.WriteProperty(QStringLiteral("SeparacionBotones"), itemGap_, 0.0f);
    bag.WriteProperty(QStringLiteral("TopOffset"), topOffset_, 10.0f);
    bag.WriteProperty(QStringLiteral("TopBotones"), topOffset_, 10.0f);
    // "Consulta" is not stored: its item is stored once, under "consultar".
    writeLookAndStates(bag, false);
}

} // namespace controls
