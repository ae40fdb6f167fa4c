#pragma once

#include "platform/ui/Control.h"

class QComboBox;
class QListWidget;

namespace ui {

// ComboBox styles.
constexpr int vbComboDropdown = 0;
constexpr int vbComboSimple = 1;
constexpr int vbComboDropdownList = 2;

// ListBox styles and selection.
constexpr int vbListBoxStandard = 0;
constexpr int vbListBoxCheckbox = 1;
constexpr int vbMultiSelectNone = 0;
constexpr int vbMultiSelectSimple = 1;
constexpr int vbMultiSelectExtended = 2;

// A combo box: items by 0-based index, ListIndex -1 for none. Click is raised when the
// selected item changes (by the operator or by code), Change when the operator types into
// the edit field or the program sets Text.
class ComboBox : public Control {
public:
    explicit ComboBox(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("ComboBox"); }
    int Style() const { return style_; }
    void Style(int style);
    bool Sorted() const { return sorted_; }
    void Sorted(bool on) { sorted_ = on; }
    // The edit field, or the selected item of a drop-down list. Setting a text that no item
    // of a drop-down list has is error 383.
    QString Text() const;
    void Text(const QString& text);
    // An index past the end reads as ""; a negative one is error 381.
    QString List(int index) const;
    void List(int index, const QString& text);
    int ListCount() const;
    int ListIndex() const;
    void ListIndex(int index);
    long ItemData(int index) const;
    void ItemData(int index, long value);
    // The index of the item added last (its place in a sorted list).
    int NewIndex() const { return newIndex_; }
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int SelStart() const;
    void SelStart(int start);
    int SelLength() const;
    void SelLength(int length);
    QString SelText() const;
    void copyFrom(const Control& other) override;

    std::function<void()> DropDown;

    QComboBox* comboBox() const { return combo_; }

protected:
    bool clickOnMouseUp() const override { return false; }

private:
    void checkIndex(int index, bool allowEnd = false) const;
    QComboBox* combo_;
    QObject* connectedEdit_ = nullptr;
    int style_ = vbComboDropdown;
    bool sorted_ = false;
    int newIndex_ = -1;
};

// A list box; with the check-box style Selected(i) is the tick of item i, as in VB.
class ListBox : public Control {
public:
    explicit ListBox(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("ListBox"); }
    int Style() const { return style_; }
    void Style(int style);
    int MultiSelect() const { return multiSelect_; }
    void MultiSelect(int mode);
    bool Sorted() const { return sorted_; }
    void Sorted(bool on) { sorted_ = on; }
    QString Text() const;
    QString List(int index) const;
    void List(int index, const QString& text);
    int ListCount() const;
    int ListIndex() const;
    void ListIndex(int index);
    long ItemData(int index) const;
    void ItemData(int index, long value);
    int NewIndex() const { return newIndex_; }
    bool Selected(int index) const;
    void Selected(int index, bool on);
    int SelCount() const;
    int TopIndex() const;
    void TopIndex(int index);
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    void copyFrom(const Control& other) override;

    // The operator ticked or unticked an item of a check-box list.
    std::function<void(int Item)> ItemCheck;

    QListWidget* listWidget() const { return list_; }

protected:
    bool clickOnMouseUp() const override { return false; }

private:
    void checkIndex(int index) const;
    QListWidget* list_;
    int style_ = vbListBoxStandard;
    int multiSelect_ = vbMultiSelectNone;
    bool sorted_ = false;
    int newIndex_ = -1;
    bool quiet_ = false;
};

} // namespace ui
