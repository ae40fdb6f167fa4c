#include "controls/ButtonBar.h"

#include "controls/BarConvert.h"
#include "controls/BarEnvironment.h"
#include "controls/IconFiles.h"
#include "controls/ModUtilNetBar.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <QFileInfo>

#include <algorithm>

namespace controls {

namespace {

constexpr long kNoSuchProperty = 438;

} // namespace

ButtonBar::ButtonBar(BarKind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Element 0 of every kind exists from the design; the others are made by ensureItemElements.
    el_.resize(1);
    frontOrder_.push_back(0);
    if (kind_ == BarKind::Report) {
        items_.resize(19);
        itemUBound_ = 18;
    }
    registerSharedProperties();
}

ButtonBar::~ButtonBar() = default;

void ButtonBar::notify(const QString& name)
{
    emit PropertyChanged(name);
}

// --- Item store ---------------------------------------------------------------------------------

void ButtonBar::ResetItem(int index)
{
    if (index < 0 || index >= static_cast<int>(items_.size()))
        return;
    items_[static_cast<size_t>(index)] = BarItem{};
}

void ButtonBar::ensureCapacity(short n)
{
    if (n < 0)
        return;
    if (itemUBound_ <= 0) {
        const short u = std::max<short>(18, n);
        items_.assign(static_cast<size_t>(u) + 1, BarItem{});
        itemUBound_ = u;
        ensureItemElements(u);
        for (int i = 0; i <= u; ++i)
            ResetItem(i);
        return;
    }
    if (itemUBound_ >= n)
        return;
    int u = itemUBound_;
    do {
        u = 2 * u + 1;
        if (u > 32767)
            vb::Raise(vb::err::Overflow);
    } while (u < n);
    const int old = itemUBound_;
    items_.resize(static_cast<size_t>(u) + 1);
    itemUBound_ = static_cast<short>(u);
    ensureItemElements(itemUBound_);
    for (int i = old + 1; i <= u; ++i)
        ResetItem(i);
}

short ButtonBar::FindItem(const QString& BTag) const
{
    const QString k = KeyForLookup(BTag);
    if (k.isEmpty())
        return -1;
    for (short i = 0; i < itemCount_; ++i)
        if (vb::UCase(items_[static_cast<size_t>(i)].Key) == k)
            return i;
    return -1;
}

bool ButtonBar::TieneElemento(const QString& clave) const
{
    return FindItem(clave) >= 0;
}

bool ButtonBar::PulsarElemento(const QString& clave)
{
    const short i = FindItem(clave);
    if (i < 0)
        return false;
    raiseItemClick(i);
    return true;
}

bool ButtonBar::IsItemUsable(const QString& BTag) const
{
    const short i = FindItem(BTag);
    if (i < 0)
        return false;
    const BarItem& it = items_[static_cast<size_t>(i)];
    return it.Visible && it.Enabled;
}

void ButtonBar::CaptureBasePictures()
{
    if (basePicturesTaken_)
        return;
    for (size_t i = 0; i < basePictures_.size(); ++i)
        basePictures_[i] = i < el_.size() ? el_[i].facePicture : QImage();
    basePicturesTaken_ = true;
}

void ButtonBar::ApplyBasePicture(int index, const QString& key)
{
    if (index < 0 || index > itemUBound_)
        return;
    CaptureBasePictures();
    const short n = BasePictureSlot(key);
    if (n >= 0 && index < static_cast<int>(el_.size()))
        el_[static_cast<size_t>(index)].facePicture = basePictures_[static_cast<size_t>(n)];
}

void ButtonBar::useBaseIcon(int index)
{
    if (index < 0 || index > itemUBound_ || index >= static_cast<int>(items_.size()))
        return;
    CaptureBasePictures();
    BarItem& it = items_[static_cast<size_t>(index)];
    short n = BasePictureSlot(it.Key);
    if (n == -1)
        n = static_cast<short>(index);
    it.IconPicture = QImage();
    if (index < static_cast<int>(el_.size())) {
        SlotElements& e = el_[static_cast<size_t>(index)];
        e.iconImage = QImage();
        // A slot beyond the built-in pictures keeps the picture its item box has.
        if (n < static_cast<short>(basePictures_.size()))
            e.facePicture = basePictures_[static_cast<size_t>(n)];
    }
}

short ButtonBar::VisibleItemCount() const
{
    short n = 0;
    for (short i = 0; i < itemCount_; ++i)
        if (items_[static_cast<size_t>(i)].Visible)
            ++n;
    return n;
}

void ButtonBar::ClearItems()
{
    for (int i = 0; i <= itemUBound_ && i < static_cast<int>(items_.size()); ++i)
        ResetItem(i);
    itemCount_ = 0;
    activeIndex_ = -1;
    hoverIndex_ = -1;
    LayoutItems();
}

bool ButtonBar::SetItemIcon(const QString& /*BTag*/, const QString& /*zFile*/)
{
    // Icons come from the files named after the item key; a file per item is not taken.
    return false;
}

void ButtonBar::SetItemBadge(const QString& BTag, qint32 nCount)
{
    const short i = FindItem(BTag);
    if (i < 0)
        return;
    items_[static_cast<size_t>(i)].Badge = nCount < 0 ? 0 : nCount;
    // The count and its label change together, and an item that is not shown stays unshown.
    refreshItem(i);
}

void ButtonBar::SetItemVisible(const QString& BTag, bool bVisible)
{
    const short i = FindItem(BTag);
    if (i < 0)
        return;
    BarItem& it = items_[static_cast<size_t>(i)];
    if (it.Visible == bVisible)
        return;
    it.Visible = bVisible;
    if (!bVisible && activeIndex_ == i)
        activeIndex_ = -1;
    LayoutItems();
}

bool ButtonBar::ItemVisible(const QString& BTag) const
{
    const short i = FindItem(BTag);
    return i >= 0 && items_[static_cast<size_t>(i)].Visible;
}

void ButtonBar::SetItemEnabled(const QString& BTag, bool bEnabled)
{
    const short i = FindItem(BTag);
    if (i < 0)
        return;
    BarItem& it = items_[static_cast<size_t>(i)];
    if (it.Enabled == bEnabled)
        return;
    it.Enabled = bEnabled;
    if (!bEnabled) {
        if (activeIndex_ == i)
            activeIndex_ = -1;
        if (hoverIndex_ == i)
            hoverIndex_ = -1;
    }
    refreshItem(i);
}

bool ButtonBar::ItemEnabled(const QString& BTag) const
{
    const short i = FindItem(BTag);
    return i >= 0 && items_[static_cast<size_t>(i)].Enabled;
}

void ButtonBar::SetActive(const QString& BTag)
{
    const short i = FindItem(BTag);
    if (i < 0)
        return;
    const BarItem& it = items_[static_cast<size_t>(i)];
    if (!it.Visible || !it.Enabled)
        return;
    activeIndex_ = i;
    LayoutItems();
}

void ButtonBar::KeyAnalisis(int KeyCode)
{
    QString key = ShortcutItemKey(KeyCode);
    if (key.isEmpty())
        return;
    if (key == QLatin1String("CANCELAR")) {
        if (!IsItemUsable(key)) {
            if (!IsItemUsable(QStringLiteral("CERRAR")))
                return;
            key = QStringLiteral("CERRAR");
        }
    } else if (!IsItemUsable(key)) {
        return;
    }
    // Raised inside the host's own key handling: what its handler throws goes back to it.
    QString text = vb::UCase(key);
    emit click(text);
}

bool ButtonBar::CheckableAt(int index) const
{
    if (index < 0 || index >= itemCount_)
        return false;
    const BarItem& it = items_[static_cast<size_t>(index)];
    const QString k = vb::UCase(it.Key);
    if (k == QLatin1String("IMPRESORA"))
        return impresoraCheckable_;
    if (k == QLatin1String("COMPARTIR"))
        return compartirCheckable_;
    return it.Checkable;
}

bool ButtonBar::CheckedAt(int index) const
{
    if (index < 0 || index >= itemCount_)
        return false;
    const BarItem& it = items_[static_cast<size_t>(index)];
    const QString k = vb::UCase(it.Key);
    if (k == QLatin1String("IMPRESORA"))
        return impresoraChecked_;
    if (k == QLatin1String("COMPARTIR"))
        return compartirChecked_;
    return it.Checked;
}

void ButtonBar::SetCheckedAt(int index, bool value)
{
    if (index < 0 || index >= itemCount_)
        return;
    BarItem& it = items_[static_cast<size_t>(index)];
    const QString k = vb::UCase(it.Key);
    if (k == QLatin1String("IMPRESORA"))
        impresoraChecked_ = value;
    else if (k == QLatin1String("COMPARTIR"))
        compartirChecked_ = value;
    else
        it.Checked = value;
}

// --- Icon files ---------------------------------------------------------------------------------

QString ButtonBar::HostModuleFolder() const
{
    return ModUtilNetBar::CarpetaConBarra(env::moduleFolder());
}

QString ButtonBar::ResolveImageFolder() const
{
    return icons::ResolveImageFolder(imageFolder_, HostModuleFolder(), env::programFolder());
}

void ButtonBar::fillIconFiles(int index, const QString& folder)
{
    BarItem& it = items_[static_cast<size_t>(index)];
    if (folder.isEmpty()) {
        it.IconFile.clear();
        it.IconOverFile.clear();
        it.IconDisFile.clear();
        return;
    }
    const QString k = vb::UCase(it.Key);
    it.IconFile = icons::IconPngPath(folder, k);
    it.IconOverFile = icons::StatePngPath(folder, k, QStringLiteral("over"));
    it.IconDisFile = icons::StatePngPath(folder, k, QStringLiteral("dis"));
}

void ButtonBar::LoadIconsFromFolder(const QString& zFolder)
{
    imageFolder_ = icons::WithTrailingSeparator(zFolder);
    RefreshIcons();
}

void ButtonBar::RefreshIcons()
{
    const QString folder = ResolveImageFolder();
    for (int i = 0; i < itemCount_; ++i) {
        fillIconFiles(i, folder);
        LoadItemIcon(i);
    }
    LayoutItems();
}

void ButtonBar::LoadItemIcon(int index)
{
    if (index < 0 || index >= itemCount_)
        return;
    BarItem& it = items_[static_cast<size_t>(index)];
    it.PaintedFile.clear();
    it.PaintedColor = -1;
    try {
        const QString f = vb::Trim(it.IconFile);
        if (f.isEmpty() || !QFileInfo(f).isFile()) {
            it.HasIcon = false;
            useBaseIcon(index);
            return;
        }
        it.HasIcon = true;
        it.IconPicture = QImage();
        if (index < static_cast<int>(el_.size())) {
            el_[static_cast<size_t>(index)].facePicture = QImage();
            el_[static_cast<size_t>(index)].iconImage = QImage();
        }
        PaintItemIcon(index);
    } catch (const std::exception&) {
        it.HasIcon = false;
        useBaseIcon(index);
    }
}

QString ButtonBar::CurrentIconFile(int index) const
{
    if (index < 0 || index >= itemCount_)
        return {};
    const BarItem& it = items_[static_cast<size_t>(index)];
    const bool usable = it.Enabled && enabled_;
    if (!it.IconDisFile.isEmpty() && !usable)
        return it.IconDisFile;
    if (!it.IconOverFile.isEmpty() && usable && (index == hoverIndex_ || index == activeIndex_))
        return it.IconOverFile;
    return it.IconFile;
}

// --- Styles and settings ------------------------------------------------------------------------

short ButtonBar::ReadStyleFromSettings() const
{
    return ClampStyle(ModUtilNetBar::EstiloDeContexto(contextUserName_, contextDbName_));
}

void ButtonBar::chooseStyle()
{
    ApplyColorStyle(ReadStyleFromSettings());
}

void ButtonBar::ApplyColorStyle(short nStyle)
{
    const short s = ClampStyle(nStyle);
    estilo_ = s;
    const Palette p = StylePalette(s);
    normalBackColor_ = p.normalBack;
    activeBackColor_ = p.activeBack;
    activeBarColor_ = p.activeBar;
    shadeColorA_ = AdjustColor(normalBackColor_, -16);
    shadeColorB_ = AdjustColor(normalBackColor_, -16);
    // A new back colour wipes what was drawn on the surface.
    surfaceColor_ = normalBackColor_;
    bandFill_.reset();
    LayoutItems();
}

void ButtonBar::AplicarEstiloVSCode(std::optional<bool> MostrarTitulos,
                                    std::optional<short> /*TamIconoPx*/)
{
    estiloVSCode_ = true;
    horizontal_ = false;
    showCaptions_ = MostrarTitulos.value_or(showCaptions_);
    setIconPixels(42);
    if (kind_ == BarKind::Report)
        itemHeight_ = showCaptions_ ? 840 : 600;
    else
        itemHeight_ = showCaptions_ ? 520 : 600;
    itemGap_ = 0;
    normalBackColor_ = kVSCodePalette.normalBack;
    activeBackColor_ = kVSCodePalette.activeBack;
    activeBarColor_ = kVSCodePalette.activeBar;
    LayoutItems();
}

void ButtonBar::applyCaptionFont()
{
    const QString section = vb::UCase(ModUtilNetBar::UsuarioBarra()) + '_'
                            + vb::UCase(ModUtilNetBar::BaseDeDatosBarra()) + "Font";
    QString name = vb::Trim(ModUtilNetBar::LeerIniBarra(QString::fromLatin1(ModUtilNetBar::kSettingsFile),
                                                        section, QStringLiteral("Font"),
                                                        QStringLiteral("Segoe UI")));
    if (name.isEmpty())
        name = QStringLiteral("Segoe UI");
    for (int j = 0; j <= loadedUBound_ && j < static_cast<int>(el_.size()); ++j)
        el_[static_cast<size_t>(j)].fontName = name;
}

void ButtonBar::ActualizarBotones()
{
    userControlInitialize();
}

void ButtonBar::UserControl_Resize()
{
    LayoutItems();
}

void ButtonBar::UserControl_LostFocus()
{
    hoverIndex_ = -1;
    activeIndex_ = -1;
    LayoutItems();
}

// --- Per-button properties ---------------------------------------------------------------------

QVariant ButtonBar::stdItemEnabledGet(const QString& key)
{
    ensureItems();
    return QVariant(ItemEnabled(key));
}

void ButtonBar::stdItemEnabledLet(const QString& key, const QVariant& zValue, const QString& name)
{
    ensureItems();
    const bool value = conv::ToBoolean(zValue);
    SetItemEnabled(key, value);
    notify(name);
}

QVariant ButtonBar::stdItemVisibleGet(const QString& key)
{
    ensureItems();
    return QVariant(ItemVisible(key));
}

void ButtonBar::stdItemVisibleLet(const QString& key, const QVariant& zValue, const QString& name)
{
    ensureItems();
    const bool value = conv::ToBoolean(zValue);
    SetItemVisible(key, value);
    notify(name);
}

void ButtonBar::setImpresoraCheckable(bool zValue)
{
    impresoraCheckable_ = zValue;
    if (!zValue)
        impresoraChecked_ = false;
    LayoutItems();
    notify(QStringLiteral("ImpresoraCheckable"));
}

void ButtonBar::setImpresoraChecked(bool zValue)
{
    if (!impresoraCheckable_)
        return;
    impresoraChecked_ = zValue;
    LayoutItems();
    notify(QStringLiteral("ImpresoraChecked"));
}

void ButtonBar::setCompartirCheckable(bool zValue)
{
    compartirCheckable_ = zValue;
    if (!zValue)
        compartirChecked_ = false;
    LayoutItems();
    notify(QStringLiteral("CompartirCheckable"));
}

void ButtonBar::setCompartirChecked(bool zValue)
{
    if (!compartirCheckable_)
        return;
    compartirChecked_ = zValue;
    LayoutItems();
    notify(QStringLiteral("CompartirChecked"));
}

// --- Appearance properties ---------------------------------------------------------------------

void ButtonBar::setGroupGap(float zValue)
{
    groupGap_ = zValue < 0 ? 0 : zValue;
    LayoutItems();
    notify(QStringLiteral("GroupGap"));
}

void ButtonBar::setGroupBreakAfterTag(const QString& zValue)
{
    groupBreakAfterTag_ = vb::UCase(vb::Trim(zValue));
    LayoutItems();
    notify(QStringLiteral("GroupBreakAfterTag"));
}

void ButtonBar::setGroupBreakTag(const QString& zValue)
{
    groupBreakAfterTag_ = vb::UCase(vb::Trim(zValue));
    LayoutItems();
    notify(QStringLiteral("GroupBreakTag"));
}

void ButtonBar::setShowCaptions(bool zValue)
{
    showCaptions_ = zValue;
    LayoutItems();
    notify(QStringLiteral("ShowCaptions"));
}

void ButtonBar::setMostrarTitulo(bool zValue)
{
    showCaptions_ = zValue;
    LayoutItems();
    notify(QStringLiteral("MostrarTitulo"));
}

void ButtonBar::setConTitulo(const QVariant& zValue)
{
    showCaptions_ = conv::ToBoolean(zValue);
    LayoutItems();
    notify(QStringLiteral("ConTitulo"));
}

void ButtonBar::setHorizontal(bool zValue)
{
    horizontal_ = zValue;
    autoOrientacion_ = false;
    LayoutItems();
    notify(QStringLiteral("Horizontal"));
}

void ButtonBar::setModoHorizontal(bool zValue)
{
    horizontal_ = zValue;
    autoOrientacion_ = false;
    LayoutItems();
    notify(QStringLiteral("ModoHorizontal"));
}

void ButtonBar::setAutoOrientacion(bool zValue)
{
    autoOrientacion_ = zValue;
    LayoutItems();
    notify(QStringLiteral("AutoOrientacion"));
}

void ButtonBar::setBarEnabled(const QVariant& zValue)
{
    enabled_ = conv::ToBoolean(zValue);
    if (!enabled_)
        hoverIndex_ = -1;
    LayoutItems();
    notify(QStringLiteral("Enabled"));
}

void ButtonBar::setItemHeight(float zValue)
{
    itemHeight_ = zValue < 480 ? 480 : zValue;
    LayoutItems();
    notify(QStringLiteral("ItemHeight"));
}

void ButtonBar::setImageFolder(const QString& zValue)
{
    imageFolder_ = icons::WithTrailingSeparator(zValue);
    RefreshIcons();
    notify(QStringLiteral("ImageFolder"));
}

void ButtonBar::setDebugMode(bool zValue)
{
    debugMode_ = zValue;
    notify(QStringLiteral("DebugMode"));
}

void ButtonBar::setContextUserName(const QString& zValue)
{
    contextUserName_ = vb::Trim(zValue);
    chooseStyle();
    notify(QStringLiteral("ContextUserName"));
}

void ButtonBar::setContextDbName(const QString& zValue)
{
    contextDbName_ = vb::Trim(zValue);
    chooseStyle();
    notify(QStringLiteral("ContextDbName"));
}

void ButtonBar::setEstiloVSCode(bool zValue)
{
    estiloVSCode_ = zValue;
    if (zValue)
        AplicarEstiloVSCode(showCaptions_, iconPx_);
    LayoutItems();
    notify(QStringLiteral("EstiloVSCode"));
}

void ButtonBar::setEstilo(short /*zValue*/)
{
    // The style always comes from the settings of the context user and database.
    chooseStyle();
    notify(QStringLiteral("Estilo"));
}

void ButtonBar::setTheme(short /*zValue*/)
{
    chooseStyle();
    notify(QStringLiteral("Theme"));
}

void ButtonBar::setNormalBackColor(OleColor zValue)
{
    normalBackColor_ = zValue;
    surfaceColor_ = zValue;
    bandFill_.reset();
    LayoutItems();
    notify(QStringLiteral("NormalBackColor"));
}

void ButtonBar::setActiveBackColor(OleColor zValue)
{
    activeBackColor_ = zValue;
    LayoutItems();
    notify(QStringLiteral("ActiveBackColor"));
}

void ButtonBar::setActiveBarColor(OleColor zValue)
{
    activeBarColor_ = zValue;
    LayoutItems();
    notify(QStringLiteral("ActiveBarColor"));
}

// --- Late-bound access --------------------------------------------------------------------------

void ButtonBar::registerProperty(const QString& name, Getter get, Letter let)
{
    properties_.insert(name.toUpper(), PropertyEntry{name, std::move(get), std::move(let)});
}

bool ButtonBar::HasProperty(const QString& name) const
{
    return properties_.contains(name.toUpper());
}

QVariant ButtonBar::GetProperty(const QString& name)
{
    const auto it = properties_.constFind(name.toUpper());
    if (it == properties_.constEnd())
        throw vb::VbError(kNoSuchProperty, QStringLiteral("El objeto no acepta esta propiedad o método"),
                          name);
    return it->get();
}

void ButtonBar::LetProperty(const QString& name, const QVariant& value)
{
    const auto it = properties_.constFind(name.toUpper());
    if (it == properties_.constEnd())
        throw vb::VbError(kNoSuchProperty, QStringLiteral("El objeto no acepta esta propiedad o método"),
                          name);
    it->let(value);
}

void ButtonBar::registerSharedProperties()
{
    using conv::ToBoolean;
    using conv::ToInteger;
    using conv::ToLong;
    using conv::ToSingle;
    using conv::ToText;

    for (const ButtonStem& stem : ButtonStems()) {
        const QString key = QString::fromLatin1(stem.key);
        const QString enabledName = QString::fromLatin1(stem.prefix) + "Enabled";
        const QString visibleName = QString::fromLatin1(stem.prefix) + "Visible";
        registerProperty(enabledName, [this, key] { return stdItemEnabledGet(key); },
                         [this, key, enabledName](const QVariant& v) { stdItemEnabledLet(key, v, enabledName); });
        registerProperty(visibleName, [this, key] { return stdItemVisibleGet(key); },
                         [this, key, visibleName](const QVariant& v) { stdItemVisibleLet(key, v, visibleName); });
    }

    registerProperty(QStringLiteral("ImpresoraCheckable"), [this] { return QVariant(impresoraCheckable_); },
                     [this](const QVariant& v) { setImpresoraCheckable(ToBoolean(v)); });
    registerProperty(QStringLiteral("ImpresoraChecked"), [this] { return QVariant(impresoraChecked_); },
                     [this](const QVariant& v) { setImpresoraChecked(ToBoolean(v)); });
    registerProperty(QStringLiteral("CompartirCheckable"), [this] { return QVariant(compartirCheckable_); },
                     [this](const QVariant& v) { setCompartirCheckable(ToBoolean(v)); });
    registerProperty(QStringLiteral("CompartirChecked"), [this] { return QVariant(compartirChecked_); },
                     [this](const QVariant& v) { setCompartirChecked(ToBoolean(v)); });

    registerProperty(QStringLiteral("GroupGap"), [this] { return QVariant(groupGap_); },
                     [this](const QVariant& v) { setGroupGap(ToSingle(v)); });
    registerProperty(QStringLiteral("GroupBreakAfterTag"), [this] { return QVariant(groupBreakAfterTag_); },
                     [this](const QVariant& v) { setGroupBreakAfterTag(ToText(v)); });
    registerProperty(QStringLiteral("GroupBreakTag"), [this] { return QVariant(groupBreakAfterTag_); },
                     [this](const QVariant& v) { setGroupBreakTag(ToText(v)); });
    registerProperty(QStringLiteral("ShowCaptions"), [this] { return QVariant(showCaptions_); },
                     [this](const QVariant& v) { setShowCaptions(ToBoolean(v)); });
    registerProperty(QStringLiteral("MostrarTitulo"), [this] { return QVariant(showCaptions_); },
                     [this](const QVariant& v) { setMostrarTitulo(ToBoolean(v)); });
    registerProperty(QStringLiteral("ConTitulo"), [this] { return ConTitulo(); },
                     [this](const QVariant& v) { setConTitulo(v); });
    registerProperty(QStringLiteral("Horizontal"), [this] { return QVariant(horizontal_); },
                     [this](const QVariant& v) { setHorizontal(ToBoolean(v)); });
    registerProperty(QStringLiteral("ModoHorizontal"), [this] { return QVariant(horizontal_); },
                     [this](const QVariant& v) { setModoHorizontal(ToBoolean(v)); });
    registerProperty(QStringLiteral("AutoOrientacion"), [this] { return QVariant(autoOrientacion_); },
                     [this](const QVariant& v) { setAutoOrientacion(ToBoolean(v)); });
    registerProperty(QStringLiteral("Enabled"), [this] { return BarEnabled(); },
                     [this](const QVariant& v) { setBarEnabled(v); });
    registerProperty(QStringLiteral("ItemHeight"), [this] { return QVariant(itemHeight_); },
                     [this](const QVariant& v) { setItemHeight(ToSingle(v)); });
    registerProperty(QStringLiteral("ItemGap"), [this] { return QVariant(itemGap_); },
                     [this](const QVariant& v) { setItemGap(ToSingle(v)); });
    registerProperty(QStringLiteral("IconSize"), [this] { return QVariant(iconSize_); },
                     [this](const QVariant& v) { setIconSize(ToSingle(v)); });
    registerProperty(QStringLiteral("IconPx"), [this] { return QVariant(iconPx_); },
                     [this](const QVariant& v) { setIconPx(ToInteger(v)); });
    registerProperty(QStringLiteral("TamanoIcono"), [this] { return QVariant(iconPx_); },
                     [this](const QVariant& v) { setTamanoIcono(ToInteger(v)); });
    registerProperty(QStringLiteral("ImageFolder"), [this] { return QVariant(imageFolder_); },
                     [this](const QVariant& v) { setImageFolder(ToText(v)); });
    registerProperty(QStringLiteral("DebugMode"), [this] { return QVariant(debugMode_); },
                     [this](const QVariant& v) { setDebugMode(ToBoolean(v)); });
    registerProperty(QStringLiteral("ContextUserName"), [this] { return QVariant(contextUserName_); },
                     [this](const QVariant& v) { setContextUserName(ToText(v)); });
    registerProperty(QStringLiteral("ContextDbName"), [this] { return QVariant(contextDbName_); },
                     [this](const QVariant& v) { setContextDbName(ToText(v)); });
    registerProperty(QStringLiteral("EstiloVSCode"), [this] { return QVariant(estiloVSCode_); },
                     [this](const QVariant& v) { setEstiloVSCode(ToBoolean(v)); });
    registerProperty(QStringLiteral("Estilo"), [this] { return QVariant(estilo_); },
                     [this](const QVariant& v) { setEstilo(ToInteger(v)); });
    registerProperty(QStringLiteral("Theme"), [this] { return QVariant(estilo_); },
                     [this](const QVariant& v) { setTheme(ToInteger(v)); });
    registerProperty(QStringLiteral("NormalBackColor"), [this] { return QVariant(normalBackColor_); },
                     [this](const QVariant& v) { setNormalBackColor(ToLong(v)); });
    registerProperty(QStringLiteral("ActiveBackColor"), [this] { return QVariant(activeBackColor_); },
                     [this](const QVariant& v) { setActiveBackColor(ToLong(v)); });
    registerProperty(QStringLiteral("ActiveBarColor"), [this] { return QVariant(activeBarColor_); },
                     [this](const QVariant& v) { setActiveBarColor(ToLong(v)); });
}

} // namespace controls
