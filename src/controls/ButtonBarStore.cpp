#include "controls/ButtonBar.h"

#include "controls/BarConvert.h"
#include "platform/vb/VbStrings.h"

namespace controls {

using conv::ToBoolean;
using conv::ToInteger;
using conv::ToSingle;
using conv::ToText;

// --- Items ---------------------------------------------------------------------------------------

void ButtonBar::setIconPixels(short px)
{
    iconPx_ = px;
    iconSize_ = PxToTwips(px, ScreenTwipsPerPixelX());
}

void ButtonBar::prepareItemElements(short highestSlot)
{
    ensureItemElements(highestSlot);
    CaptureBasePictures();
    applyCaptionFont();
    LayoutItems();
}

void ButtonBar::loadReportSet(int lastSlot, bool rememberCaptions)
{
    const auto rows = ReportItemSet(kind_);
    CaptureBasePictures();
    for (int i = 0; i <= lastSlot; ++i)
        ResetItem(i);
    for (size_t i = 0; i < rows.size(); ++i) {
        const ReportSetRow& row = rows[i];
        BarItem& it = items_[i];
        it.Key = QString::fromLatin1(row.key);
        it.Caption = QString::fromUtf8(row.caption);
        it.ToolTip = QString::fromUtf8(row.toolTip);
        it.Visible = true;
        it.Enabled = true;
        it.Badge = 0;
        el_[i].facePicture = basePictures_[static_cast<size_t>(row.picture)];
        if (rememberCaptions)
            el_[i].faceTag = it.Caption;
    }
    itemCount_ = static_cast<short>(rows.size());
    activeIndex_ = -1;
    hoverIndex_ = -1;
    LayoutItems();
}

void ButtonBar::storeAddedItem(short i, const QString& BTag, const QString& BCaption,
                               const QString& BToolTip, bool isNew)
{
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
}

void ButtonBar::LoadVSCodeSample()
{
    ClearItems();
    addItem(QStringLiteral("FILES"), QStringLiteral("Files"), QStringLiteral("Explorador"));
    addItem(QStringLiteral("SEARCH"), QStringLiteral("Search"), QStringLiteral("Busqueda"));
    addItem(QStringLiteral("GIT"), QStringLiteral("Source"), QStringLiteral("Control de codigo"));
    addItem(QStringLiteral("RUN"), QStringLiteral("Run"), QStringLiteral("Run y debug"));
    addItem(QStringLiteral("EXT"), QStringLiteral("Ext"), QStringLiteral("Extensiones"));
    addItem(QStringLiteral("AI"), QStringLiteral("AI"), QStringLiteral("Asistente"));
}

// --- A new bar -----------------------------------------------------------------------------------

void ButtonBar::resetLayoutSettings(float itemHeight, float itemGap)
{
    itemHeight_ = itemHeight;
    itemGap_ = itemGap;
    groupGap_ = 0;
    groupBreakAfterTag_.clear();
    setIconPixels(42);
    showCaptions_ = true;
    horizontal_ = false;
    autoOrientacion_ = true;
    activeIndex_ = -1;
    hoverIndex_ = -1;
}

void ButtonBar::resetFlags(bool impresoraCheckable)
{
    imageFolder_.clear();
    debugMode_ = false;
    estiloVSCode_ = false;
    enabled_ = true;
    impresoraCheckable_ = impresoraCheckable;
    impresoraChecked_ = false;
    compartirCheckable_ = false;
    compartirChecked_ = false;
}

// --- Stored values -------------------------------------------------------------------------------

void ButtonBar::readStoredValues(const std::function<void()>& read)
{
    suspendLayout();
    try {
        read();
    } catch (...) {
        // A load that fails part-way still leaves a bar that can lay itself out.
        resumeLayout();
        throw;
    }
    resumeLayout();
    RefreshIcons();
}

void ButtonBar::readSwitches(const PropertyBag& bag)
{
    enabled_ = ToBoolean(bag.ReadProperty(QStringLiteral("Enabled"), true));

    showCaptions_ = ToBoolean(bag.ReadProperty(QStringLiteral("ShowCaptions"), true));
    showCaptions_ = ToBoolean(bag.ReadProperty(QStringLiteral("MostrarTitulo"), showCaptions_));
    showCaptions_ = ToBoolean(bag.ReadProperty(QStringLiteral("ConTitulo"), showCaptions_));

    horizontal_ = ToBoolean(bag.ReadProperty(QStringLiteral("Horizontal"), false));
    horizontal_ = ToBoolean(bag.ReadProperty(QStringLiteral("ModoHorizontal"), horizontal_));

    autoOrientacion_ = ToBoolean(bag.ReadProperty(QStringLiteral("AutoOrientacion"), true));
}

void ButtonBar::readGroupBreak(const PropertyBag& bag)
{
    const QString breakKey = ToText(bag.ReadProperty(QStringLiteral("GroupBreakTag"), QString()));
    groupBreakAfterTag_ =
        vb::UCase(vb::Trim(ToText(bag.ReadProperty(QStringLiteral("GroupBreakAfterTag"), breakKey))));
}

void ButtonBar::readIconSizes(const PropertyBag& bag)
{
    iconSize_ = ToSingle(bag.ReadProperty(QStringLiteral("IconSize"), 480.0f));
    iconPx_ = ToInteger(bag.ReadProperty(QStringLiteral("IconPx"), TwipsToPx(iconSize_, ScreenTwipsPerPixelX())));
    iconPx_ = ToInteger(bag.ReadProperty(QStringLiteral("TamanoIcono"), iconPx_));
}

void ButtonBar::readContextAndStates(const PropertyBag& bag, bool readsImpresoraCheckable,
                                     bool storesConsulta)
{
    contextUserName_ = ToText(bag.ReadProperty(QStringLiteral("ContextUserName"), QString()));
    contextDbName_ = ToText(bag.ReadProperty(QStringLiteral("ContextDbName"), QString()));

    debugMode_ = ToBoolean(bag.ReadProperty(QStringLiteral("DebugMode"), false));
    estiloVSCode_ = ToBoolean(bag.ReadProperty(QStringLiteral("EstiloVSCode"), false));

    impresoraCheckable_ =
        readsImpresoraCheckable && ToBoolean(bag.ReadProperty(QStringLiteral("ImpresoraCheckable"), true));
    impresoraChecked_ = ToBoolean(bag.ReadProperty(QStringLiteral("ImpresoraChecked"), false));
    compartirCheckable_ = ToBoolean(bag.ReadProperty(QStringLiteral("CompartirCheckable"), false));
    compartirChecked_ = ToBoolean(bag.ReadProperty(QStringLiteral("CompartirChecked"), false));

    if (estiloVSCode_)
        AplicarEstiloVSCode(showCaptions_, iconPx_);

    readButtonStates(bag, storesConsulta);

    LayoutItems();
}

void ButtonBar::readButtonStates(const PropertyBag& bag, bool storesConsulta)
{
    ensureItems();
    for (const ButtonStem& stem : ButtonStems()) {
        const QString prefix = QString::fromLatin1(stem.prefix);
        if (!storesConsulta && prefix == QLatin1String("Consulta"))
            continue;
        const QString key = QString::fromLatin1(stem.key);
        SetItemEnabled(key, ToBoolean(bag.ReadProperty(prefix + "Enabled", ItemEnabled(key))));
        SetItemVisible(key, ToBoolean(bag.ReadProperty(prefix + "Visible", ItemVisible(key))));
    }
}

void ButtonBar::writeSwitches(PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("Enabled"), enabled_, true);
    bag.WriteProperty(QStringLiteral("ShowCaptions"), showCaptions_, true);
    bag.WriteProperty(QStringLiteral("MostrarTitulo"), showCaptions_, true);
    bag.WriteProperty(QStringLiteral("ConTitulo"), showCaptions_, true);
    bag.WriteProperty(QStringLiteral("Horizontal"), horizontal_, false);
    bag.WriteProperty(QStringLiteral("ModoHorizontal"), horizontal_, false);
    bag.WriteProperty(QStringLiteral("AutoOrientacion"), autoOrientacion_, true);
}

void ButtonBar::writeLookAndStates(PropertyBag& bag, bool storesConsulta) const
{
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
    writeButtonStates(bag, storesConsulta);
}

void ButtonBar::writeButtonStates(PropertyBag& bag, bool storesConsulta) const
{
    for (const ButtonStem& stem : ButtonStems()) {
        const QString prefix = QString::fromLatin1(stem.prefix);
        if (!storesConsulta && prefix == QLatin1String("Consulta"))
            continue;
        const QString key = QString::fromLatin1(stem.key);
        bag.WriteProperty(prefix + "Enabled", ItemEnabled(key));
        bag.WriteProperty(prefix + "Visible", ItemVisible(key));
    }
}

} // namespace controls
