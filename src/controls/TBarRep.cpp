#include "controls/TBarRep.h"

#include "controls/BarConvert.h"
#include "controls/BarEnvironment.h"
#include "controls/ModUtilNetBar.h"
#include "platform/vb/VbStrings.h"

namespace controls {

using conv::ToBoolean;
using conv::ToSingle;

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
    prepareItemElements(18);
}

void TBarRep::ensureItems()
{
    if (itemCount_ < 1)
        LoadDefaultItemsReportes();
}

void TBarRep::LoadDefaultItemsReportes()
{
    loadReportSet(18, false);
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
    storeAddedItem(i, BTag, BCaption, BToolTip, isNew);
    return true;
}

void TBarRep::setItemGap(float /*zValue*/)
{
    itemGap_ = 120;
    LayoutItems();
    notify(QStringLiteral("ItemGap"));
}

void TBarRep::setIconSize(float /*zValue*/)
{
    setIconPixels(42);
    LayoutItems();
    notify(QStringLiteral("IconSize"));
}

void TBarRep::setIconPx(short /*zValue*/)
{
    setIconPixels(42);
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
    resetLayoutSettings(840, 120);
    ApplyColorStyle(ClampStyle(ModUtilNetBar::EstiloDeContexto(contextUserName_, contextDbName_)));
    resetFlags(false);
    LoadDefaultItemsReportes();
}

void TBarRep::ReadProperties(const PropertyBag& bag)
{
    readStoredValues([&] {
        readSwitches(bag);

        itemHeight_ = ToSingle(bag.ReadProperty(QStringLiteral("ItemHeight"), 840.0f));
        itemGap_ = ToSingle(bag.ReadProperty(QStringLiteral("ItemGap"), 30.0f));
        groupGap_ = ToSingle(bag.ReadProperty(QStringLiteral("GroupGap"), 0.0f));
        readGroupBreak(bag);

        // The stored sizes are read and then set aside: the icons are always 42 pixels.
        readIconSizes(bag);
        setIconPixels(42);

        // The style and the image folder come from the settings, not from the stored values;
        // the context names are not read yet at this point.
        chooseStyle();

        const QString settingsFile = QString::fromLatin1(ModUtilNetBar::kSettingsFile);
        const QString base = vb::Trim(ModUtilNetBar::LeerIniBarra(settingsFile, QStringLiteral("BrexGestion"),
                                                                  QStringLiteral("PathSistema"), QString()));
        imageFolder_ = (base.isEmpty() ? ModUtilNetBar::CarpetaConBarra(env::programFolder())
                                       : ModUtilNetBar::CarpetaConBarra(base))
                       + "img_menu/";

        // A stored ImpresoraCheckable is not taken back: the printer item starts as no check.
        readContextAndStates(bag, false, true);
    });
}

void TBarRep::WriteProperties(PropertyBag& bag) const
{
    writeSwitches(bag);
    bag.WriteProperty(QStringLiteral("ItemHeight"), itemHeight_, 840.0f);
    bag.WriteProperty(QStringLiteral("ItemGap"), itemGap_, 30.0f);
    writeLookAndStates(bag, true);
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
