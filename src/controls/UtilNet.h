#pragma once

#include "controls/ButtonBar.h"

namespace controls {

// The extended button bar that the send dialog hosts as UtilNet1: an item store that grows as
// items are added, attention dots, items of any key that act as check buttons, and the full
// standard set of 19 items as its default.
//
//     auto* bar = new UtilNet(dialog);
//     bar->InitProperties();
//     bar->ClearItems();
//     bar->AddItem("ENVIAR", "Enviar", "Enviar");
//     bar->AddItem("Email", "Email", "Email", true);
//     connect(bar, &UtilNet::click, dialog, [](QString& caption) { ... });
class UtilNet : public ButtonBar {
    Q_OBJECT

public:
    explicit UtilNet(QWidget* parent = nullptr);

    void LoadDefaultItems() override;
    void LoadDefaultItemsReportes() override;
    // Adds an item, or updates the item with that key; False for a blank key. The store grows
    // for a new key. An omitted bCheckable makes the item not checkable.
    bool AddItem(const QString& BTag, const QString& BCaption, const QString& BToolTip = {},
                 bool bCheckable = false);

    void SetItemAttention(const QString& BTag, bool bAttention, OleColor nColor = -1);
    bool ItemAttention(const QString& BTag) const;
    void SetItemAviso(const QString& BTag, bool bAviso, OleColor nColor = -1);
    bool ItemAviso(const QString& BTag) const;
    void SetItemCheckable(const QString& BTag, bool bCheckable);
    bool ItemCheckable(const QString& BTag) const;
    void SetItemChecked(const QString& BTag, bool bChecked);
    bool ItemChecked(const QString& BTag) const;

    void setItemGap(float zValue) override;
    void setIconSize(float zValue) override;
    void setIconPx(short zValue) override;
    void setTamanoIcono(short zValue) override;
    float ButtonGap() const { return itemGap_; }
    void setButtonGap(float zValue);
    float SeparacionBotones() const { return itemGap_; }
    void setSeparacionBotones(float zValue);
    float TopOffset() const { return topOffset_; }
    void setTopOffset(float zValue);
    float TopBotones() const { return topOffset_; }
    void setTopBotones(float zValue);

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // The extended bar's names of shared operations.
    void BeginUpdate() { suspendLayout(); }
    void EndUpdate() { resumeLayout(); }
    void EnsureCapacity(short nIndex) { ensureCapacity(nIndex); }
    void EnsureItemControls(short n) { ensureItemElements(n); }
    void InitItemElements(short highestSlot) { ensureItemElements(highestSlot); }
    bool IsItemCheckable(int index) const { return CheckableAt(index); }
    bool IsItemChecked(int index) const { return CheckedAt(index); }
    void SetItemCheckedAt(int index, bool value) { SetCheckedAt(index, value); }
    short ItemIconSlot(const QString& BTag) const { return BasePictureSlot(BTag); }
    static bool IsStandardKey(const QString& BTag) { return IsDefaultVisibleKey(BTag); }
    void AddDefaultItem(const QString& BTag, const QString& BCaption, const QString& BToolTip);
    void EnsureDefaultItems() { ensureItems(); }
    void RepaintItem(int index) { refreshItem(index); }
    void PaintItemState(int index) { applyItemState(index); }
    void PlaceItemParts(int index) { placeItemParts(index); }
    void DrawCheckMark(int index, OleColor back) { drawCheckMark(index, back); }
    void DrawAttentionDot(int index, OleColor back) { drawAttentionDot(index, back); }
    void ClickItem(int index) { raiseItemClick(index); }
    void SetHoverIndex(int index) { setHoverIndex(index); }
    void ShowBasePicture(int index) { useBaseIcon(index); }
    QString ResolveIconFolder() const { return ResolveImageFolder(); }
    QString ModuleFolder() const { return HostModuleFolder(); }
    QString IconFileForState(int index) const { return CurrentIconFile(index); }
    short CountVisibleItems() const { return VisibleItemCount(); }
    void ApplyCaptionFont() { applyCaptionFont(); }
    short StyleFromSettings() const { return ReadStyleFromSettings(); }
    OleColor LighterBackColor() const { return AdjustColor(normalBackColor_, 28); }
    bool ItemHasAnyIcon(int index) const;
    void UserControl_Initialize() { userControlInitialize(); }

protected:
    void userControlInitialize() override;
    void ensureItems() override;
    bool addItem(const QString& BTag, const QString& BCaption, const QString& BToolTip) override
    {
        return AddItem(BTag, BCaption, BToolTip, false);
    }
};

} // namespace controls
