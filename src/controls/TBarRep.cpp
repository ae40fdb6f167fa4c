#include "controls/TBarRep.h"

#include "controls/BarConvert.h"
#include "controls/BarEnvironment.h"
#include "controls/ModUtilNetBar.h"
#include "platform/vb/VbStrings.h"

namespace controls {

using conv::ToBoolean;
using conv::ToInteger;
using conv::ToSingle;
using conv::ToText;

TBarRep::TBarRep(QWidget* parent) : ButtonBar(BarKind::Report, parent)
{
    setObjectName(QStringLiteral("TBarRep"));
    registerProperty(QStringLiteral("MensajesVisible"), [this] { return MensajesVisible(); },
                     [this](const QVariant& v) { setMensajesVisible(v); });
    registerProperty(QStringLiteral("MensajeEnabled"), [this] { return MensajeEnabled(); },
                     [this](const QVariant& v) { setMensajeEnabled(v); });
    userControlInitialize();
}

void TBarRep::userControlInitialize()
{
    ensureItemElements(18);
    CaptureBasePictures();
    applyCaptionFont();
    LayoutItems();
}

void TBarRep::ensureItems()
{
    if (itemCount_ < 1)
        LoadDefaultItemsReportes();
}

void TBarRep::LoadDefaultItemsReportes()
{
    const auto rows = ReportItemSet(BarKind::Report);
    CaptureBasePictures();
    for (int i = 0; i <= 18; ++i)
        ResetItem(i);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        BarItem& it = items_[static_cast<size_t>(i)];
        it.Key = QString::fromLatin1(rows[static_cast<size_t>(i)].key);
        it.Caption = QString::fromUtf8(rows[static_cast<size_t>(i)].caption);
        it.ToolTip = QString::fromUtf8(rows[static_cast<size_t>(i)].toolTip);
        it.Visible = true;
        it.Enabled = true;
        it.Badge = 0;
        el_[static_cast<size_t>(i)].facePicture = basePictures_[static_cast<size_t>(rows[static_cast<size_t>(i)].picture)];
    }
    itemCount_ = static_cast<short>(rows.size());
    activeIndex_ = -1;
    hoverIndex_ = -1;
    LayoutItems();
}

void TBarRep::LoadDefaultItems()
{
    LoadDefaultItemsReportes();
}

bool TBarRep::AddItem(const QString& BTag, const QString& BCaption, const QString& BToolTip)
{
    if (vb::Trim(BTag).isEmpty())
        return false;
    short i = FindItem(BTag);
    bool isNew = false;
    if (i < 0) {
        if (itemCount_ >= 19)
            return false;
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
    return true;
}

void TBarRep::LoadVSCodeSample()
{
    ClearItems();
    AddItem(QStringLiteral("FILES"), QStringLiteral("Files"), QStringLiteral("Explorador"));
    AddItem(QStringLiteral("SEARCH"), QStringLiteral("Search"), QStringLiteral("Busqueda"));
    AddItem(QStringLiteral("GIT"), QStringLiteral("Source"), QStringLiteral("Control de codigo"));
    AddItem(QStringLiteral("RUN"), QStringLiteral("Run"), QStringLiteral("Run y debug"));
    AddItem(QStringLiteral("EXT"), QStringLiteral("Ext"), QStringLiteral("Extensiones"));
    AddItem(QStringLiteral("AI"), QStringLiteral("AI"), QStringLiteral("Asistente"));
}

void TBarRep::setItemGap(float /*zValue*/)
{
    itemGap_ = 120;
    LayoutItems();
    notify(QStringLiteral("ItemGap"));
}

void TBarRep::setIconSize(float /*zValue*/)
{
    iconPx_ = 42;
    iconSize_ = PxToTwips(42, ScreenTwipsPerPixelX());
    LayoutItems();
    notify(QStringLiteral("IconSize"));
}

void TBarRep::setIconPx(short /*zValue*/)
{
    iconPx_ = 42;
    iconSize_ = PxToTwips(42, ScreenTwipsPerPixelX());
    LayoutItems();
    notify(QStringLiteral("IconPx"));
}

void TBarRep::setTamanoIcono(short /*zValue*/)
{
    setIconPx(42);
    notify(QStringLiteral("TamanoIcono"));
}

void TBarRep::setMensajesVisible(const QVariant& zValue)
{
    mensajesVisible_ = ToBoolean(zValue);
    notify(QStringLiteral("MensajesVisible"));
}

void TBarRep::setMensajeEnabled(const QVariant& zValue)
{
    mensajeEnabled_ = ToBoolean(zValue);
    notify(QStringLiteral("MensajeEnabled"));
}

void TBarRep::InitProperties()
{
    itemHeight_ = 840;
    itemGap_ = 120;
    groupGap_ = 0;
    groupBreakAfterTag_.clear();
    iconPx_ = 42;
    iconSize_ = PxToTwips(42, ScreenTwipsPerPixelX());
    showCaptions_ = true;
    horizontal_ = false;
    autoOrientacion_ = true;
    activeIndex_ = -1;
    hoverIndex_ = -1;

    ApplyColorStyle(ClampStyle(ModUtilNetBar::EstiloDeContexto(contextUserName_, contextDbName_)));

    imageFolder_.clear();
    debugMode_ = false;
    estiloVSCode_ = false;
    enabled_ = true;
    impresoraCheckable_ = false;
    impresoraChecked_ = false;
    compartirCheckable_ = false;
    compartirChecked_ = false;

    LoadDefaultItemsReportes();
}

void TBarRep::ReadProperties(const PropertyBag& bag)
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

        itemHeight_ = ToSingle(bag.ReadProperty(QStringLiteral("ItemHeight"), 840.0f));
        itemGap_ = ToSingle(bag.ReadProperty(QStringLiteral("ItemGap"), 30.0f));
        groupGap_ = ToSingle(bag.ReadProperty(QStringLiteral("GroupGap"), 0.0f));

        QString breakKey = ToText(bag.ReadProperty(QStringLiteral("GroupBreakTag"), QString()));
        breakKey = ToText(bag.ReadProperty(QStringLiteral("GroupBreakAfterTag"), breakKey));
        groupBreakAfterTag_ = vb::UCase(vb::Trim(breakKey));

        iconSize_ = ToSingle(bag.ReadProperty(QStringLiteral("IconSize"), 480.0f));
        iconPx_ = ToInteger(bag.ReadProperty(QStringLiteral("IconPx"),
                                             TwipsToPx(iconSize_, ScreenTwipsPerPixelX())));
        iconPx_ = ToInteger(bag.ReadProperty(QStringLiteral("TamanoIcono"), iconPx_));
        iconPx_ = 42;
        iconSize_ = PxToTwips(42, ScreenTwipsPerPixelX());

        // The style and the image folder come from the settings, not from the stored values;
        // the context names are not read yet at this point.
        chooseStyle();

        const QString settingsFile = QString::fromLatin1(ModUtilNetBar::kSettingsFile);
        const QString base = vb::Trim(ModUtilNetBar::LeerIniBarra(settingsFile, QStringLiteral("BrexGestion"),
                                                                  QStringLiteral("PathSistema"), QString()));
        imageFolder_ = (base.isEmpty() ? ModUtilNetBar::CarpetaConBarra(env::programFolder())
                                       : ModUtilNetBar::CarpetaConBarra(base))
                       + "img_menu/";

        contextUserName_ = ToText(bag.ReadProperty(QStringLiteral("ContextUserName"), QString()));
        contextDbName_ = ToText(bag.ReadProperty(QStringLiteral("ContextDbName"), QString()));

        debugMode_ = ToBoolean(bag.ReadProperty(QStringLiteral("DebugMode"), false));
        estiloVSCode_ = ToBoolean(bag.ReadProperty(QStringLiteral("EstiloVSCode"), false));

        impresoraCheckable_ = false;
        impresoraChecked_ = ToBoolean(bag.ReadProperty(QStringLiteral("ImpresoraChecked"), false));
        compartirCheckable_ = ToBoolean(bag.ReadProperty(QStringLiteral("CompartirCheckable"), false));
        compartirChecked_ = ToBoolean(bag.ReadProperty(QStringLiteral("CompartirChecked"), false));

        if (estiloVSCode_)
            AplicarEstiloVSCode(showCaptions_, iconPx_);

        readItemStates(bag);

        LayoutItems();
    } catch (...) {
        // A load that fails part-way still leaves a bar that can lay itself out.
        resumeLayout();
        throw;
    }
    resumeLayout();
    RefreshIcons();
}

void TBarRep::readItemStates(const PropertyBag& bag)
{
    ensureItems();
    for (const ButtonStem& stem : ButtonStems()) {
        const QString key = QString::fromLatin1(stem.key);
        const QString prefix = QString::fromLatin1(stem.prefix);
        SetItemEnabled(key, ToBoolean(bag.ReadProperty(prefix + "Enabled", ItemEnabled(key))));
        SetItemVisible(key, ToBoolean(bag.ReadProperty(prefix + "Visible", ItemVisible(key))));
    }
}

void TBarRep::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("Enabled"), enabled_, true);
    bag.WriteProperty(QStringLiteral("ShowCaptions"), showCaptions_, true);
    bag.WriteProperty(QStringLiteral("MostrarTitulo"), showCaptions_, true);
    bag.WriteProperty(QStringLiteral("ConTitulo"), showCaptions_, true);
    bag.WriteProperty(QStringLiteral("Horizontal"), horizontal_, false);
    bag.WriteProperty(QStringLiteral("ModoHorizontal"), horizontal_, false);
    bag.WriteProperty(QStringLiteral("AutoOrientacion"), autoOrientacion_, true);
    bag.WriteProperty(QStringLiteral("ItemHeight"), itemHeight_, 840.0f);
    bag.WriteProperty(QStringLiteral("ItemGap"), itemGap_, 30.0f);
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
    writeItemStates(bag);
}

void TBarRep::writeItemStates(PropertyBag& bag) const
{
    for (const ButtonStem& stem : ButtonStems()) {
        const QString key = QString::fromLatin1(stem.key);
        const QString prefix = QString::fromLatin1(stem.prefix);
        bag.WriteProperty(prefix + "Enabled", ItemEnabled(key));
        bag.WriteProperty(prefix + "Visible", ItemVisible(key));
    }
}

MapPropertyBag TBarRep::ReportDialogBag()
{
    MapPropertyBag bag;
    bag.Set(QStringLiteral("ItemGap"), 120.0f);
    bag.Set(QStringLiteral("IconSize"), 630.0f);
    bag.Set(QStringLiteral("IconPx"), static_cast<short>(42));
    bag.Set(QStringLiteral("TamanoIcono"), static_cast<short>(42));
    bag.Set(QStringLiteral("NormalBackColor"), RGB(42, 42, 42));
    bag.Set(QStringLiteral("ActiveBackColor"), RGB(59, 59, 59));
    bag.Set(QStringLiteral("ActiveBarColor"), RGB(204, 204, 204));
    bag.Set(QStringLiteral("ImpresoraCheckable"), false);
    for (const ButtonStem& stem : ButtonStems()) {
        const QString key = QString::fromLatin1(stem.key);
        const bool shown = key == QLatin1String("CONSULTAR") || key == QLatin1String("CERRAR")
                           || key == QLatin1String("PANTALLA") || key == QLatin1String("IMPRESORA")
                           || key == QLatin1String("COMPARTIR");
        const QString prefix = QString::fromLatin1(stem.prefix);
        bag.Set(prefix + "Enabled", shown);
        bag.Set(prefix + "Visible", shown);
    }
    return bag;
}

} // namespace controls
