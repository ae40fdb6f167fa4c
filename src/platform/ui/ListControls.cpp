#include "platform/ui/ListControls.h"

#include "platform/ui/Program.h"
#include "platform/ui/UiErrors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace ui {

namespace {

// VB keeps sorted lists in case-insensitive order.
int sortedPosition(const QStringList& items, const QString& item)
{
    int lo = 0;
    int hi = static_cast<int>(items.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (QString::compare(items.at(mid), item, Qt::CaseInsensitive) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

class VbComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onPopup;

protected:
    void showPopup() override
    {
        if (onPopup)
            onPopup();
        QComboBox::showPopup();
    }
};

// Qt makes the first row current when a list without one gets the focus from the keyboard;
// a VB list keeps ListIndex -1 until the operator or the program chooses a row, so that
// row is given back (quietly: nobody chose it, so there is no Click).
class VbListWidget : public QListWidget {
public:
    VbListWidget(QWidget* parent, bool& quiet) : QListWidget(parent), quiet_(quiet) {}

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        const bool hadCurrent = currentIndex().isValid();
        const bool wasQuiet = quiet_;
        quiet_ = true;
        QListWidget::focusInEvent(event);
        if (!hadCurrent && currentIndex().isValid())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        quiet_ = wasQuiet;
    }

private:
    bool& quiet_;
};

} // namespace

// --- ComboBox ---------------------------------------------------------------------------------

ComboBox::ComboBox(const ControlSite& site) : Control(site)
{
    auto* combo = new VbComboBox(parentWidget());
    combo_ = combo;
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMaxVisibleItems(8);
    combo->onPopup = [this] { fire(DropDown); };
    QObject::connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            raiseClick();
    });
    attach(combo_);
    Style(vbComboDropdown);
}

void ComboBox::Style(int style)
{
    if (style < vbComboDropdown || style > vbComboDropdownList)
        raiseError(err::InvalidPropertyValue);
    style_ = style;
    const QString text = combo_->currentText();
    const int index = combo_->currentIndex();
    QSignalBlocker block(combo_);
    combo_->setEditable(style != vbComboDropdownList);
    if (QLineEdit* edit = combo_->lineEdit()) {
        combo_->setCompleter(nullptr);
        if (edit != connectedEdit_) {
            connectedEdit_ = edit;
            attachPart(edit);
            QObject::connect(edit, &QLineEdit::textEdited, this, [this] { raiseChange(); });
        }
        edit->setText(text);
    }
    combo_->setCurrentIndex(index);
}

QString ComboBox::Text() const { return combo_->isEditable() ? combo_->currentText() : combo_->currentText(); }

void ComboBox::Text(const QString& text)
{
    if (!combo_->isEditable()) {
        for (int i = 0; i < combo_->count(); ++i) {
            if (combo_->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
                ListIndex(i);
                return;
            }
        }
        if (text.isEmpty() && combo_->currentIndex() < 0)
            return;
        raiseError(err::TextReadOnly);
    }
    // The edit field changes, the selected item does not (VB keeps ListIndex when the text
    // matches an item and clears it otherwise).
    int match = -1;
    for (int i = 0; i < combo_->count(); ++i)
        if (combo_->itemText(i) == text)
            match = i;
    const QString before = combo_->currentText();
    {
        QSignalBlocker block(combo_);
        combo_->setCurrentIndex(match);
        combo_->setEditText(text);
    }
    // As a text box: Change only when the text is another.
    if (combo_->currentText() != before)
        raiseChange();
}

void ComboBox::checkIndex(int index, bool allowEnd) const
{
    if (index < 0 || index > combo_->count() - (allowEnd ? 0 : 1))
        raiseError(err::InvalidPropertyValue);
}

QString ComboBox::List(int index) const
{
    if (index < 0)
        raiseError(err::InvalidPropertyIndex);
    return index < combo_->count() ? combo_->itemText(index) : QString();
}

void ComboBox::List(int index, const QString& text)
{
    if (index < 0)
        raiseError(err::InvalidPropertyIndex);
    if (index >= combo_->count())
        AddItem(text);
    else
        combo_->setItemText(index, text);
}

int ComboBox::ListCount() const { return combo_->count(); }
int ComboBox::ListIndex() const { return combo_->currentIndex(); }

void ComboBox::ListIndex(int index)
{
    if (index < -1 || index >= combo_->count())
        raiseError(err::InvalidPropertyValue);
    if (index == -1) {
        QSignalBlocker block(combo_);
        combo_->setCurrentIndex(-1);
        if (combo_->isEditable())
            combo_->setEditText(QString());
        return;
    }
    if (combo_->currentIndex() == index) {
        // The operator may have typed over the selected item: it is put back before Click.
        if (combo_->isEditable() && combo_->currentText() != combo_->itemText(index)) {
            QSignalBlocker block(combo_);
            combo_->setEditText(combo_->itemText(index));
        }
        raiseClick(); // VB raises Click each time ListIndex is set
    } else {
        combo_->setCurrentIndex(index);
    }
}

long ComboBox::ItemData(int index) const
{
    if (index < 0 || index >= combo_->count())
        raiseError(err::InvalidPropertyIndex);
    return combo_->itemData(index).toLongLong();
}

void ComboBox::ItemData(int index, long value)
{
    if (index < 0 || index >= combo_->count())
        raiseError(err::InvalidPropertyIndex);
    combo_->setItemData(index, static_cast<qlonglong>(value));
}

void ComboBox::AddItem(const QString& item, int index)
{
    if (index != -1)
        checkIndex(index, true);
    QStringList items;
    for (int i = 0; i < combo_->count(); ++i)
        items << combo_->itemText(i);
    int at = index == -1 ? combo_->count() : index;
    if (sorted_)
        at = sortedPosition(items, item);
    const int current = combo_->currentIndex();
    const QString edit = combo_->currentText();
    QSignalBlocker block(combo_);
    combo_->insertItem(at, item, static_cast<qlonglong>(0));
    // Qt selects the first item of an empty list; VB leaves the list without a selection.
    if (current < 0) {
        combo_->setCurrentIndex(-1);
        if (combo_->isEditable())
            combo_->setEditText(edit);
    }
    newIndex_ = at;
}

void ComboBox::RemoveItem(int index)
{
    checkIndex(index);
    QSignalBlocker block(combo_);
    const bool wasCurrent = combo_->currentIndex() == index;
    combo_->removeItem(index);
    if (wasCurrent)
        combo_->setCurrentIndex(-1);
}

void ComboBox::Clear()
{
    QSignalBlocker block(combo_);
    combo_->clear();
    if (combo_->isEditable())
        combo_->setEditText(QString());
    newIndex_ = -1;
}

int ComboBox::SelStart() const
{
    QLineEdit* e = combo_->lineEdit();
    if (!e)
        return 0;
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

void ComboBox::SelStart(int start)
{
    if (QLineEdit* e = combo_->lineEdit())
        e->setCursorPosition(start);
}

int ComboBox::SelLength() const
{
    QLineEdit* e = combo_->lineEdit();
    return e && e->hasSelectedText() ? static_cast<int>(e->selectedText().size()) : 0;
}

void ComboBox::SelLength(int length)
{
    if (QLineEdit* e = combo_->lineEdit())
        e->setSelection(SelStart(), length);
}

QString ComboBox::SelText() const
{
    QLineEdit* e = combo_->lineEdit();
    return e ? e->selectedText() : QString();
}

void ComboBox::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    if (auto* o = dynamic_cast<const ComboBox*>(&other)) {
        sorted_ = o->sorted_;
        Style(o->style_);
    }
}

// --- ListBox ----------------------------------------------------------------------------------

ListBox::ListBox(const ControlSite& site) : Control(site)
{
    list_ = new VbListWidget(parentWidget(), quiet_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    QObject::connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!quiet_ && row >= 0)
            raiseClick();
    });
    QObject::connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!quiet_ && style_ == vbListBoxCheckbox)
            fire(ItemCheck, list_->row(item));
    });
    attach(list_);
    attachPart(list_->viewport());
}

void ListBox::Style(int style)
{
    if (style != vbListBoxStandard && style != vbListBoxCheckbox)
        raiseError(err::InvalidPropertyValue);
    style_ = style;
    quiet_ = true;
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        if (style == vbListBoxCheckbox) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            item->setData(Qt::CheckStateRole, QVariant());
        }
    }
    quiet_ = false;
}

void ListBox::MultiSelect(int mode)
{
    switch (mode) {
    case vbMultiSelectNone: list_->setSelectionMode(QAbstractItemView::SingleSelection); break;
    case vbMultiSelectSimple: list_->setSelectionMode(QAbstractItemView::MultiSelection); break;
    case vbMultiSelectExtended: list_->setSelectionMode(QAbstractItemView::ExtendedSelection); break;
    default: raiseError(err::InvalidPropertyValue);
    }
    multiSelect_ = mode;
}

void ListBox::checkIndex(int index) const
{
    if (index < 0 || index >= list_->count())
        raiseError(err::InvalidPropertyIndex);
}

QString ListBox::Text() const
{
    const int row = list_->currentRow();
    return row >= 0 ? list_->item(row)->text() : QString();
}

QString ListBox::List(int index) const
{
    if (index < 0)
        raiseError(err::InvalidPropertyIndex);
    return index < list_->count() ? list_->item(index)->text() : QString();
}

void ListBox::List(int index, const QString& text)
{
    if (index < 0)
        raiseError(err::InvalidPropertyIndex);
    if (index >= list_->count())
        AddItem(text);
    else
        list_->item(index)->setText(text);
}

int ListBox::ListCount() const { return list_->count(); }
int ListBox::ListIndex() const { return list_->currentRow(); }

void ListBox::ListIndex(int index)
{
    if (index < -1 || index >= list_->count())
        raiseError(err::InvalidPropertyValue);
    if (index == -1) {
        quiet_ = true;
        list_->setCurrentRow(-1);
        if (style_ != vbListBoxCheckbox && multiSelect_ == vbMultiSelectNone)
            list_->clearSelection();
        quiet_ = false;
        return;
    }
    if (list_->currentRow() == index)
        raiseClick();
    else if (multiSelect_ == vbMultiSelectNone)
        list_->setCurrentRow(index);
    else
        list_->setCurrentRow(index, QItemSelectionModel::NoUpdate);
}

long ListBox::ItemData(int index) const
{
    checkIndex(index);
    return list_->item(index)->data(Qt::UserRole).toLongLong();
}

void ListBox::ItemData(int index, long value)
{
    checkIndex(index);
    list_->item(index)->setData(Qt::UserRole, static_cast<qlonglong>(value));
}

bool ListBox::Selected(int index) const
{
    checkIndex(index);
    QListWidgetItem* item = list_->item(index);
    if (style_ == vbListBoxCheckbox)
        return item->checkState() == Qt::Checked;
    return item->isSelected();
}

void ListBox::Selected(int index, bool on)
{
    checkIndex(index);
    QListWidgetItem* item = list_->item(index);
    if (style_ == vbListBoxCheckbox) {
        // Code that ticks an item raises ItemCheck, as VB does.
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        return;
    }
    if (multiSelect_ == vbMultiSelectNone) {
        if (on)
            ListIndex(index);
        else if (list_->currentRow() == index)
            ListIndex(-1);
        return;
    }
    item->setSelected(on);
}

int ListBox::SelCount() const
{
    if (style_ == vbListBoxCheckbox) {
        int n = 0;
        for (int i = 0; i < list_->count(); ++i)
            n += list_->item(i)->checkState() == Qt::Checked ? 1 : 0;
        return n;
    }
    return static_cast<int>(list_->selectedItems().size());
}

int ListBox::TopIndex() const
{
    const QModelIndex top = list_->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void ListBox::TopIndex(int index)
{
    checkIndex(index);
    list_->scrollToItem(list_->item(index), QAbstractItemView::PositionAtTop);
}

void ListBox::AddItem(const QString& item, int index)
{
    if (index != -1 && (index < 0 || index > list_->count()))
        raiseError(err::InvalidPropertyValue);
    int at = index == -1 ? list_->count() : index;
    if (sorted_) {
        QStringList items;
        for (int i = 0; i < list_->count(); ++i)
            items << list_->item(i)->text();
        at = sortedPosition(items, item);
    }
    auto* entry = new QListWidgetItem(item);
    entry->setData(Qt::UserRole, static_cast<qlonglong>(0));
    quiet_ = true;
    if (style_ == vbListBoxCheckbox) {
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    }
    list_->insertItem(at, entry);
    quiet_ = false;
    newIndex_ = at;
}

void ListBox::RemoveItem(int index)
{
    checkIndex(index);
    quiet_ = true;
    const bool wasCurrent = list_->currentRow() == index;
    delete list_->takeItem(index);
    if (wasCurrent)
        list_->setCurrentRow(-1);
    quiet_ = false;
}

void ListBox::Clear()
{
    quiet_ = true;
    list_->clear();
    quiet_ = false;
    newIndex_ = -1;
}

void ListBox::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    if (auto* o = dynamic_cast<const ListBox*>(&other)) {
        sorted_ = o->sorted_;
        Style(o->style_);
        MultiSelect(o->multiSelect_);
        list_->setFont(o->list_->font());
    }
}

} // namespace ui
