#pragma once

#include "controls/BarItem.h"
#include "controls/BarLayout.h"
#include "controls/BarTypes.h"
#include "controls/PropertyBag.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace controls {

// The five screen elements of one item slot: the item box, the icon box over it, the caption
// label under it, the badge label at its top right and the marker strip at its left. They are
// drawn by the bar itself from this record; lengths are twips in the bar's coordinates.
struct SlotElements {
    // A check box or attention dot drawn on the item box or on the icon box.
    struct CheckMark {
        bool drawn = false;
        bool onIcon = false;
        double x0 = 0;
        double y0 = 14;
        OleColor back = 0;
        bool framed = false;      // the item is checkable: frame and tick are drawn
        bool checked = false;
    };
    struct Dot {
        bool drawn = false;
        bool onIcon = false;
        double cx = 0;
        double cy = 98;
        OleColor shadow = 0;
        OleColor colour = 0;
    };

    // Item box.
    QRectF face{0, 0, kFaceWidth, kFaceHeight};
    bool faceVisible = false;
    bool faceEnabled = true;
    OleColor faceBack = 0;
    QImage facePicture;
    QString faceTag;              // the caption the box remembers (extended bar)

    // Icon box.
    QRectF icon;
    bool iconVisible = false;
    bool iconEnabled = true;
    OleColor iconBack = 0;
    QImage iconImage;             // drawn at iconImageRect (pixels inside the icon box)
    QRect iconImageRect;

    // Caption label.
    QRectF caption;
    bool captionVisible = false;
    QString captionText;
    OleColor captionFore = 0;
    OleColor captionBack = 0;
    QString fontName = QStringLiteral("Segoe UI");
    double fontSize = 9;
    bool fontBold = false;
    bool fontItalic = false;
    bool captionCentred = true;

    // Badge label.
    QRectF badge;
    bool badgeVisible = false;
    bool badgeEnabled = true;
    QString badgeText;
    OleColor badgeFore = RGB(255, 255, 255);
    OleColor badgeBack = RGB(0, 120, 215);
    bool badgeOpaque = true;
    QString badgeFontName = QStringLiteral("MS Sans Serif");
    double badgeFontSize = 7;
    bool badgeFontBold = false;

    // Marker strip.
    QRectF strip;
    bool stripVisible = false;
    OleColor stripBack = 0;

    QString toolTip;

    CheckMark check;
    Dot dot;
};

// The core of both button bars: the item store, colour styles, settings, icon files, layout,
// painting, hover, badges, the click protocol and the per-button and appearance properties.
// `TBarRep` and `UtilNet` are its two faces; they add what only one of them has and the names
// that only one of them uses.
//
// The host creates a face, then calls either InitProperties() (a bar placed new) or
// ReadProperties() (a bar restored from its stored values), and WriteProperties() when it saves.
class ButtonBar : public QWidget {
    Q_OBJECT

public:
    ~ButtonBar() override;

    BarKind Kind() const { return kind_; }

    // --- Colour styles ---------------------------------------------------------------------
    void ApplyColorStyle(short nStyle);
    // The dark look. An omitted MostrarTitulos keeps the current caption setting; the icon size
    // is accepted and not used (the icons are 42 pixels).
    void AplicarEstiloVSCode(std::optional<bool> MostrarTitulos = std::nullopt,
                             std::optional<short> TamIconoPx = std::nullopt);

    // --- Items, by key (trimmed, ignoring case) ----------------------------------------------
    // For an unattended run of the program: whether the bar shows an item of the key, and that
    // item pressed as the mouse presses it (false when there is none).
    Q_INVOKABLE bool TieneElemento(const QString& clave) const;
    Q_INVOKABLE bool PulsarElemento(const QString& clave);
    // Whether the operator could press the item now: it is there, visible and enabled.
    Q_INVOKABLE bool ElementoUtilizable(const QString& clave) const { return IsItemUsable(clave); }
    virtual void LoadDefaultItems() = 0;
    virtual void LoadDefaultItemsReportes() = 0;
    void ClearItems();
    bool SetItemIcon(const QString& BTag, const QString& zFile);
    void SetItemBadge(const QString& BTag, qint32 nCount);
    void SetItemVisible(const QString& BTag, bool bVisible);
    bool ItemVisible(const QString& BTag) const;
    void SetItemEnabled(const QString& BTag, bool bEnabled);
    bool ItemEnabled(const QString& BTag) const;
    void SetActive(const QString& BTag);
    // Turns the host's key-down code into a `click` (Esc, F2 to F6, F10); the code is not
    // changed, so the host's window still handles the key.
    void KeyAnalisis(int KeyCode);
    // Six items of the dark look's own set, after clearing the bar.
    void LoadVSCodeSample();
    void LoadIconsFromFolder(const QString& zFolder);
    void RefreshIcons();
    void LayoutItems();

    // --- Per-button properties (each reaches the item of its key) -----------------------------
#define REPORTES_BAR_BUTTON(Stem, KEY)                                                           \
    QVariant Stem##Enabled() { return stdItemEnabledGet(QStringLiteral(KEY)); }                  \
    void set##Stem##Enabled(const QVariant& zValue)                                              \
    {                                                                                            \
        stdItemEnabledLet(QStringLiteral(KEY), zValue, QStringLiteral(#Stem "Enabled"));         \
    }                                                                                            \
    QVariant Stem##Visible() { return stdItemVisibleGet(QStringLiteral(KEY)); }                  \
    void set##Stem##Visible(const QVariant& zValue)                                              \
    {                                                                                            \
        stdItemVisibleLet(QStringLiteral(KEY), zValue, QStringLiteral(#Stem "Visible"));         \
    }
    REPORTES_BAR_BUTTON(Nuevo, "NUEVO")
    REPORTES_BAR_BUTTON(Borrar, "BORRAR")
    REPORTES_BAR_BUTTON(Reporte, "REPORTE")
    REPORTES_BAR_BUTTON(Consulta, "CONSULTAR")
    REPORTES_BAR_BUTTON(consultar, "CONSULTAR")
    REPORTES_BAR_BUTTON(Planilla, "PLANILLA")
    REPORTES_BAR_BUTTON(Cancelar, "CANCELAR")
    REPORTES_BAR_BUTTON(Grabar, "GRABAR")
    REPORTES_BAR_BUTTON(Cerrar, "CERRAR")
    REPORTES_BAR_BUTTON(Cliente, "CLIENTE")
    REPORTES_BAR_BUTTON(Pedido, "PEDIDO")
    REPORTES_BAR_BUTTON(Remito, "REMITO")
    REPORTES_BAR_BUTTON(Cajero, "CAJERO")
    REPORTES_BAR_BUTTON(Caja, "CAJA")
    REPORTES_BAR_BUTTON(UnidadNegocio, "UNIDADNEGOCIO")
    REPORTES_BAR_BUTTON(Importar, "IMPORTAR")
    REPORTES_BAR_BUTTON(ProcesarIA, "PROCESARIA")
    REPORTES_BAR_BUTTON(Pantalla, "PANTALLA")
    REPORTES_BAR_BUTTON(Impresora, "IMPRESORA")
    REPORTES_BAR_BUTTON(Compartir, "COMPARTIR")
    REPORTES_BAR_BUTTON(Ajustes, "AJUSTES")
    REPORTES_BAR_BUTTON(Cambiar, "CAMBIAR")
    REPORTES_BAR_BUTTON(Change, "CHANGE")
    REPORTES_BAR_BUTTON(Caus, "CAUS")
#undef REPORTES_BAR_BUTTON

    // --- The two check buttons (IMPRESORA and COMPARTIR) --------------------------------------
    bool ImpresoraCheckable() const { return impresoraCheckable_; }
    void setImpresoraCheckable(bool zValue);
    bool ImpresoraChecked() const { return impresoraChecked_; }
    void setImpresoraChecked(bool zValue);
    bool CompartirCheckable() const { return compartirCheckable_; }
    void setCompartirCheckable(bool zValue);
    bool CompartirChecked() const { return compartirChecked_; }
    void setCompartirChecked(bool zValue);

    // --- Appearance properties ------------------------------------------------------------
    float GroupGap() const { return groupGap_; }
    void setGroupGap(float zValue);
    QString GroupBreakAfterTag() const { return groupBreakAfterTag_; }
    void setGroupBreakAfterTag(const QString& zValue);
    QString GroupBreakTag() const { return groupBreakAfterTag_; }
    void setGroupBreakTag(const QString& zValue);
    bool ShowCaptions() const { return showCaptions_; }
    void setShowCaptions(bool zValue);
    bool MostrarTitulo() const { return showCaptions_; }
    void setMostrarTitulo(bool zValue);
    QVariant ConTitulo() const { return QVariant(showCaptions_); }
    void setConTitulo(const QVariant& zValue);
    bool Horizontal() const { return horizontal_; }
    void setHorizontal(bool zValue);
    bool ModoHorizontal() const { return horizontal_; }
    void setModoHorizontal(bool zValue);
    bool AutoOrientacion() const { return autoOrientacion_; }
    void setAutoOrientacion(bool zValue);
    // The property "Enabled" of the bar (not QWidget's own enabled state, which stays on so
    // that the bar still follows the pointer).
    QVariant BarEnabled() const { return QVariant(enabled_); }
    void setBarEnabled(const QVariant& zValue);
    float ItemHeight() const { return itemHeight_; }
    void setItemHeight(float zValue);
    float ItemGap() const { return itemGap_; }
    virtual void setItemGap(float zValue) = 0;
    float IconSize() const { return iconSize_; }
    virtual void setIconSize(float zValue) = 0;
    short IconPx() const { return iconPx_; }
    virtual void setIconPx(short zValue) = 0;
    short TamanoIcono() const { return iconPx_; }
    virtual void setTamanoIcono(short zValue) = 0;
    QString ImageFolder() const { return imageFolder_; }
    void setImageFolder(const QString& zValue);
    bool DebugMode() const { return debugMode_; }
    void setDebugMode(bool zValue);
    QString ContextUserName() const { return contextUserName_; }
    void setContextUserName(const QString& zValue);
    QString ContextDbName() const { return contextDbName_; }
    void setContextDbName(const QString& zValue);
    bool EstiloVSCode() const { return estiloVSCode_; }
    void setEstiloVSCode(bool zValue);
    short Estilo() const { return estilo_; }
    void setEstilo(short zValue);
    short Theme() const { return estilo_; }
    void setTheme(short zValue);
    OleColor NormalBackColor() const { return normalBackColor_; }
    void setNormalBackColor(OleColor zValue);
    OleColor ActiveBackColor() const { return activeBackColor_; }
    void setActiveBackColor(OleColor zValue);
    OleColor ActiveBarColor() const { return activeBarColor_; }
    void setActiveBarColor(OleColor zValue);

    // Prepares the bar again (elements, caption font, layout); items and settings stay.
    void ActualizarBotones();

    // --- Life cycle with the host -----------------------------------------------------------
    virtual void InitProperties() = 0;
    virtual void ReadProperties(const PropertyBag& bag) = 0;
    virtual void WriteProperties(PropertyBag& bag) const = 0;
    void UserControl_Resize();
    void UserControl_LostFocus();

    // --- Late-bound access: every property by its name, ignoring case -----------------------
    QVariant GetProperty(const QString& name);
    void LetProperty(const QString& name, const QVariant& value);
    bool HasProperty(const QString& name) const;

    // --- State, as the host and its tests see it ---------------------------------------------
    short ItemCount() const { return itemCount_; }
    short ActiveIndex() const { return activeIndex_; }
    short HoverIndex() const { return hoverIndex_; }
    // The highest slot the item store holds (18 for the 19 slots of a new bar).
    short ItemUBound() const { return itemUBound_; }
    // The highest slot whose elements are prepared.
    short LoadedUBound() const { return loadedUBound_; }
    const BarItem& Item(int index) const { return items_.at(static_cast<size_t>(index)); }
    const SlotElements& Elements(int index) const { return el_.at(static_cast<size_t>(index)); }
    bool LaidOutHorizontally() const { return laidOutHorizontal_; }
    std::optional<QRectF> BandFill() const { return bandFill_; }
    OleColor SurfaceColor() const { return surfaceColor_; }
    short LayoutHold() const { return layoutHold_; }
    bool LayoutPending() const { return layoutPending_; }
    // The slot whose element lies under a point (pixels), -1 for the bar's own surface.
    int SlotAt(const QPoint& pos) const;

    // --- Internal operations shared by both faces -----------------------------------------
    short FindItem(const QString& BTag) const;
    bool IsItemUsable(const QString& BTag) const;
    void ResetItem(int index);
    void CaptureBasePictures();
    void ApplyBasePicture(int index, const QString& key);
    short BasePictureSlot(const QString& key) const { return controls::BasePictureSlot(key, kind_); }
    short VisibleItemCount() const;
    void LoadItemIcon(int index);
    QString CurrentIconFile(int index) const;
    QString ResolveImageFolder() const;
    QString HostModuleFolder() const;
    bool DrawPngIcon(int index, const QString& path, float width, float height);
    void PaintItemIcon(int index);
    QString FitCaption(int index, const QString& text, double width);
    short ReadStyleFromSettings() const;
    bool CheckableAt(int index) const;
    bool CheckedAt(int index) const;
    void SetCheckedAt(int index, bool value);

signals:
    // A pressed item: its caption as stored, or the item key in capitals for a keyboard
    // shortcut. The text is a copy: what the handler writes into it is discarded.
    void click(QString& text);
    // A pressed check button, just before `click`: its caption and new checked state.
    void CheckClick(const QString& text, bool checked);
    // The host's notice that a stored property changed.
    void PropertyChanged(const QString& name);

protected:
    ButtonBar(BarKind kind, QWidget* parent);

    // The start-up preparation of a control instance (also run again by ActualizarBotones).
    virtual void userControlInitialize() = 0;
    // Loads the bar's own default set when it holds no item (before a per-button property).
    virtual void ensureItems() = 0;

    // What tests observe: a layout pass that runs, and an item repainted in place.
    virtual void onLayoutPass() {}
    virtual void onItemRefreshed(int /*index*/) {}

    void notify(const QString& name);

    // Layout suspension.
    void suspendLayout();
    void resumeLayout();

    // Elements and painting.
    void ensureItemElements(short highestSlot);
    void refreshItem(int index);
    void applyItemState(int index);
    void placeItemParts(int index);
    void drawCheckMark(int index, OleColor back);
    void drawAttentionDot(int index, OleColor back);
    void useBaseIcon(int index);
    void clearItemArtwork(int index);
    QFont captionFont(int index) const;

    // The click protocol.
    void raiseItemClick(int index);
    void setHoverIndex(int index);

    // Item store (the extended bar grows it).
    void ensureCapacity(short n);
    void chooseStyle();
    void applyCaptionFont();
    void fillIconFiles(int index, const QString& folder);
    // The icon size in pixels, and in twips to match.
    void setIconPixels(short px);

    // What both faces do the same way (ButtonBarStore.cpp); the face passes what differs.
    // The start-up preparation: elements up to the slot, base pictures, caption font, layout.
    void prepareItemElements(short highestSlot);
    // The report set in the first slots, with the slots up to lastSlot cleared first; a face
    // that remembers captions keeps each one as the slot's face tag.
    void loadReportSet(int lastSlot, bool rememberCaptions);
    // Fills slot i with an added item (a new one starts enabled), finds its icons and lays out.
    void storeAddedItem(short i, const QString& BTag, const QString& BCaption,
                        const QString& BToolTip, bool isNew);
    // The item a face's AddItem adds, for the shared item sets.
    virtual bool addItem(const QString& BTag, const QString& BCaption, const QString& BToolTip) = 0;
    // A new bar's layout settings and its flags.
    void resetLayoutSettings(float itemHeight, float itemGap);
    void resetFlags(bool impresoraCheckable);
    // Runs a face's reading of stored values with the layout held (released also when the
    // reading fails), then loads the icons.
    void readStoredValues(const std::function<void()>& read);
    // Enabled, the captions (three names), the orientation (two names), AutoOrientacion.
    void readSwitches(const PropertyBag& bag);
    // GroupBreakTag, then GroupBreakAfterTag, which wins.
    void readGroupBreak(const PropertyBag& bag);
    // IconSize, then IconPx and TamanoIcono in pixels (the last wins); the face settles them.
    void readIconSizes(const PropertyBag& bag);
    // The context names, the flags, the check buttons (ImpresoraCheckable is read only where
    // the face stores it), the dark look, the per-button states and a layout pass.
    void readContextAndStates(const PropertyBag& bag, bool readsImpresoraCheckable,
                              bool storesConsulta);
    void writeSwitches(PropertyBag& bag) const;
    // GroupGap to CompartirChecked, then the per-button states.
    void writeLookAndStates(PropertyBag& bag, bool storesConsulta) const;
    // The per-button Enabled and Visible entries; "Consulta" only where the face stores it.
    void readButtonStates(const PropertyBag& bag, bool storesConsulta);
    void writeButtonStates(PropertyBag& bag, bool storesConsulta) const;

    // Shared bodies of the per-button properties.
    QVariant stdItemEnabledGet(const QString& key);
    void stdItemEnabledLet(const QString& key, const QVariant& zValue, const QString& name);
    QVariant stdItemVisibleGet(const QString& key);
    void stdItemVisibleLet(const QString& key, const QVariant& zValue, const QString& name);

    // The late-bound table; faces add their own names.
    using Getter = std::function<QVariant()>;
    using Letter = std::function<void(const QVariant&)>;
    void registerProperty(const QString& name, Getter get, Letter let);

    // Qt events.
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

    // --- State -------------------------------------------------------------------------------
    const BarKind kind_;
    std::vector<BarItem> items_;
    std::vector<SlotElements> el_;
    std::vector<int> frontOrder_;
    short itemUBound_ = 0;
    short itemCount_ = 0;
    short activeIndex_ = -1;
    short hoverIndex_ = -1;
    short loadedUBound_ = 0;
    std::array<QImage, 19> basePictures_;
    bool basePicturesTaken_ = false;
    short layoutHold_ = 0;
    bool layoutPending_ = false;

    float itemHeight_ = 0;
    float itemGap_ = 0;
    float topOffset_ = 0;
    float groupGap_ = 0;
    QString groupBreakAfterTag_;
    float iconSize_ = 0;
    short iconPx_ = 0;
    bool showCaptions_ = false;
    bool horizontal_ = false;
    bool autoOrientacion_ = false;
    bool enabled_ = false;
    OleColor normalBackColor_ = 0;
    OleColor activeBackColor_ = 0;
    OleColor activeBarColor_ = 0;
    OleColor shadeColorA_ = 0;
    OleColor shadeColorB_ = 0;
    short estilo_ = 0;
    bool estiloVSCode_ = false;
    QString imageFolder_;
    QString contextUserName_;
    QString contextDbName_;
    bool debugMode_ = false;
    bool impresoraCheckable_ = false;
    bool impresoraChecked_ = false;
    bool compartirCheckable_ = false;
    bool compartirChecked_ = false;
    double captionFontSize_ = 0;
    bool captionAlignmentTaken_ = false;

    // What the last layout pass painted on the bar's own surface.
    OleColor surfaceColor_ = 0;
    bool laidOutHorizontal_ = false;
    std::optional<QRectF> bandFill_;
    OleColor bandFillColor_ = 0;

    int pressedSlot_ = -1;

private:
    struct PropertyEntry {
        QString name;
        Getter get;
        Letter let;
    };
    QHash<QString, PropertyEntry> properties_;
    void registerSharedProperties();
};

} // namespace controls
