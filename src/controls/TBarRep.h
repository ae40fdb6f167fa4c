#pragma once

#include "controls/ButtonBar.h"

namespace controls {

// The report toolbar that every report dialog hosts: 19 fixed item slots, loaded with the
// report set PANTALLA, IMPRESORA, CONSULTAR, COMPARTIR ("Mensaje") and CERRAR.
//
//     auto* bar = new TBarRep(dialog);
//     bar->setGeometry(...);
//     bar->InitProperties();                  // or ReadProperties(TBarRep::ReportDialogBag())
//     connect(bar, &TBarRep::click, dialog, [](QString& caption) { ... });
class TBarRep : public ButtonBar {
    Q_OBJECT

public:
    explicit TBarRep(QWidget* parent = nullptr);

    void LoadDefaultItems() override;
    void LoadDefaultItemsReportes() override;
    // Adds an item, or updates the item with that key; False for a blank key or a full bar.
    bool AddItem(const QString& BTag, const QString& BCaption, const QString& BToolTip = {});

    // Icon sizes are always 42 pixels; the item gap is always 120 twips.
    void setItemGap(float zValue) override;
    void setIconSize(float zValue) override;
    void setIconPx(short zValue) override;
    void setTamanoIcono(short zValue) override;

    // Two flags a host may set; nothing else reads them and they are not stored.
    QVariant MensajesVisible() const { return QVariant(mensajesVisible_); }
    void setMensajesVisible(const QVariant& zValue);
    QVariant MensajeEnabled() const { return QVariant(mensajeEnabled_); }
    void setMensajeEnabled(const QVariant& zValue);

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // The stored toolbar that every report dialog carries: the five report items visible and
    // enabled, ItemGap 120, 42-pixel icons, the colours of style 2, ImpresoraCheckable False.
    static MapPropertyBag ReportDialogBag();

    // The report toolbar's names of shared operations.
    void SuspendLayout() { suspendLayout(); }
    void ResumeLayout() { resumeLayout(); }
    void InitItemElements() { ensureItemElements(18); }
    void RefreshItem(int index) { refreshItem(index); }
    void ApplyItemState(int index) { applyItemState(index); }
    void PaintItem(int index) { placeItemParts(index); }
    void DrawCheckBox(int index, OleColor back) { drawCheckMark(index, back); }
    void RaiseItemClick(int index) { raiseItemClick(index); }
    void SetHoverIndex(int index) { setHoverIndex(index); }
    void UseBaseIcon(int index) { useBaseIcon(index); }
    void EnsureItems() { ensureItems(); }
    void ApplyIniFont() { applyCaptionFont(); }
    void UserControl_Initialize() { userControlInitialize(); }
    OleColor OuterFillColor() const { return AdjustColor(normalBackColor_, 28); }

protected:
    void userControlInitialize() override;
    void ensureItems() override;
    bool addItem(const QString& BTag, const QString& BCaption, const QString& BToolTip) override
    {
        return AddItem(BTag, BCaption, BToolTip);
    }

private:
    bool mensajesVisible_ = false;
    bool mensajeEnabled_ = false;
};

} // namespace controls
