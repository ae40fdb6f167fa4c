#pragma once

#include "platform/ui/Control.h"

#include <QHash>
#include <QIcon>
#include <QString>

#include <memory>
#include <vector>

class QTreeView;

namespace ui {

// View, column alignment, sort order, FindItem.
constexpr int lvwIcon = 0;
constexpr int lvwSmallIcon = 1;
constexpr int lvwList = 2;
constexpr int lvwReport = 3;
constexpr int lvwColumnLeft = 0;
constexpr int lvwColumnRight = 1;
constexpr int lvwColumnCenter = 2;
constexpr int lvwAscending = 0;
constexpr int lvwDescending = 1;
constexpr int lvwText = 0;
constexpr int lvwSubItem = 1;
constexpr int lvwTag = 2;
constexpr int lvwWhole = 0;
constexpr int lvwPartial = 1;
constexpr int lvwAutomatic = 0;
constexpr int lvwManual = 1;

class ListView;
class ListViewModel;

// A colour of an item or sub-item that follows the list's ForeColor.
constexpr long kNoColor = -1;

class ColumnHeader {
public:
    QString Text() const { return text_; }
    void Text(const QString& text);
    QString Key() const { return key_; }
    QString Tag() const { return tag_; }
    void Tag(const QString& tag) { tag_ = tag; }
    // 1-based position among the columns.
    int Index() const;
    // The sub-item shown in the column: 0 for the item's own text.
    int SubItemIndex() const { return Index() - 1; }
    // Width in twips: read back as written until the operator drags the column.
    double Width() const;
    void Width(double twips);
    // The left edge, in twips from the list's first column.
    double Left() const;
    int Alignment() const { return alignment_; }
    void Alignment(int alignment);

private:
    friend class ColumnHeaderList;
    friend class ListView;
    friend class ListViewModel;
    ListView* view_ = nullptr;
    QString text_;
    QString key_;
    QString tag_;
    int alignment_ = lvwColumnLeft;
    double twips_ = 1440;
    int pixelsAtSet_ = 96;
};

class ColumnHeaderList {
public:
    // index: 1-based place (-1 at the end); width in twips (-1: VB's default of an inch).
    ColumnHeader* Add(int index = -1, const QString& key = {}, const QString& text = {}, double width = -1,
                      int alignment = lvwColumnLeft);
    int Count() const { return static_cast<int>(columns_.size()); }
    // 1-based; error 35600 out of range. By key: error 35601 when none has it.
    ColumnHeader* Item(int index) const;
    ColumnHeader* Item(const QString& key) const;
    ColumnHeader* operator()(int index) const { return Item(index); }
    ColumnHeader* operator()(const QString& key) const { return Item(key); }
    void Remove(int index);
    void Clear();
    int indexOf(const ColumnHeader* column) const;

private:
    friend class ListView;
    friend class ListViewModel;
    friend class ColumnHeader;
    ListView* view_ = nullptr;
    std::vector<std::unique_ptr<ColumnHeader>> columns_;
};

class ListSubItem {
public:
    QString Text() const { return text_; }
    void Text(const QString& text);
    long ForeColor() const { return color_; }
    void ForeColor(long color);
    bool Bold() const { return bold_; }
    void Bold(bool on);
    QString Tag() const { return tag_; }
    void Tag(const QString& tag) { tag_ = tag; }
    int Index() const { return index_; }

private:
    friend class ListItem;
    friend class ListViewModel;
    friend class ListView;
    class ListItem* item_ = nullptr;
    int index_ = 0;
    QString text_;
    QString tag_;
    long color_ = kNoColor;
    bool bold_ = false;
};

class ListItem {
public:
    QString Text() const { return text_; }
    void Text(const QString& text);
    QString Key() const { return key_; }
    QString Tag() const { return tag_; }
    void Tag(const QString& tag) { tag_ = tag; }
    // 1-based position in the list's current order.
    int Index() const;
    // Sub-item i (1-based, as the columns after the first); "" for one never set.
    QString SubItems(int index) const;
    void SubItems(int index, const QString& text);
    ListSubItem* ListSubItems(int index);
    bool Checked() const { return checked_; }
    void Checked(bool on);
    bool Selected() const;
    void Selected(bool on);
    long ForeColor() const { return color_; }
    void ForeColor(long color);
    bool Bold() const { return bold_; }
    void Bold(bool on);
    QIcon SmallIcon() const { return icon_; }
    void SmallIcon(const QIcon& icon);
    void EnsureVisible();
    ListView* listView() const { return view_; }

private:
    friend class ListItemList;
    friend class ListViewModel;
    friend class ListView;
    friend class ListSubItem;
    void changed(int column = -1);
    ListView* view_ = nullptr;
    QString text_;
    QString key_;
    QString tag_;
    std::vector<ListSubItem> subItems_; // sub-item i at i - 1
    long color_ = kNoColor;
    bool bold_ = false;
    bool checked_ = false;
    QIcon icon_;
    int row_ = 0;
};

class ListItemList {
public:
    // index: 1-based place (-1 at the end). A key must be unique (error 35602) and not a
    // number (error 35603).
    ListItem* Add(int index = -1, const QString& key = {}, const QString& text = {});
    int Count() const;
    ListItem* Item(int index) const;
    ListItem* Item(const QString& key) const;
    ListItem* operator()(int index) const { return Item(index); }
    ListItem* operator()(const QString& key) const { return Item(key); }
    void Remove(int index);
    void Remove(const QString& key);
    void Clear();

    class iterator {
    public:
        explicit iterator(std::vector<std::unique_ptr<ListItem>>::const_iterator it) : it_(it) {}
        ListItem* operator*() const { return it_->get(); }
        iterator& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator!=(const iterator& o) const { return it_ != o.it_; }

    private:
        std::vector<std::unique_ptr<ListItem>>::const_iterator it_;
    };
    // The items in the list's current order.
    iterator begin() const;
    iterator end() const;

private:
    friend class ListView;
    void renumber(size_t from);
    ListView* view_ = nullptr;
};

// A list view in report view, on a model of its own and a QTreeView, so that a hundred
// thousand rows fill and sort quickly. Rows are appended in batches: the view learns of new
// rows when the program returns to the message loop or touches the view.
class ListView : public Control {
public:
    explicit ListView(const ControlSite& site);
    ~ListView() override;
    QString TypeName() const override { return QStringLiteral("ListView"); }

    ColumnHeaderList& ColumnHeaders() { return columns_; }
    ColumnHeader* ColumnHeaders(int index) { return columns_.Item(index); }
    ColumnHeader* ColumnHeaders(const QString& key) { return columns_.Item(key); }
    ListItemList& ListItems() { return items_; }
    ListItem* ListItems(int index) { return items_.Item(index); }
    ListItem* ListItems(const QString& key) { return items_.Item(key); }

    int View() const { return lvwReport; }
    void View(int view);
    // Text order of the items by column SortKey (0 the item text, n sub-item n), compared
    // as VB does: ignoring case, in the language of the regional settings.
    bool Sorted() const { return sorted_; }
    void Sorted(bool on);
    int SortKey() const { return sortKey_; }
    void SortKey(int key);
    int SortOrder() const { return sortOrder_; }
    void SortOrder(int order);
    bool Checkboxes() const { return checkboxes_; }
    void Checkboxes(bool on);
    bool FullRowSelect() const { return fullRowSelect_; }
    void FullRowSelect(bool on);
    bool GridLines() const { return gridLines_; }
    void GridLines(bool on);
    bool HideSelection() const { return hideSelection_; }
    void HideSelection(bool on);
    bool HideColumnHeaders() const;
    void HideColumnHeaders(bool on);
    bool MultiSelect() const { return multiSelect_; }
    void MultiSelect(bool on);
    int LabelEdit() const { return lvwManual; }
    void LabelEdit(int) {}
    ListItem* SelectedItem() const;
    void SelectedItem(ListItem* item);
    ListItem* FindItem(const QString& text, int where = lvwText, int start = 1, int match = lvwWhole);

    std::function<void(ColumnHeader* header)> ColumnClick;
    std::function<void(ListItem* item)> ItemClick;
    std::function<void(ListItem* item)> ItemCheck;

    QTreeView* treeView() const { return view_; }

    // Plumbing for the item classes.
    void itemChanged(ListItem* item, int column);
    void columnsChanged();
    void ensureReady() const;
    int rowOf(const ListItem* item) const;
    int columnWidthPixels(const ColumnHeader* column) const;
    void setColumnWidthPixels(const ColumnHeader* column, int pixels);

protected:
    bool clickOnMouseUp() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ListItemList;
    friend class ListViewModel;
    friend class ColumnHeader;
    friend class ColumnHeaderList;
    friend class ListItem;
    void sortNow();
    void scheduleFlush();
    QTreeView* view_;
    ListViewModel* model_;
    ColumnHeaderList columns_;
    ListItemList items_;
    std::vector<std::unique_ptr<ListItem>> rows_;
    QHash<QString, ListItem*> keys_;
    bool sorted_ = false;
    bool sortDirty_ = false;
    int sortKey_ = 0;
    int sortOrder_ = lvwAscending;
    bool checkboxes_ = false;
    bool fullRowSelect_ = false;
    bool gridLines_ = false;
    bool hideSelection_ = true;
    bool multiSelect_ = false;
    bool flushScheduled_ = false;
    bool byProgram_ = false;
};

// Whether a text can serve as a key of a ListView or TreeView item (not empty is not needed,
// but a key may not read as a number).
bool IsNumericKey(const QString& key);

} // namespace ui
