#include "platform/ui/ListView.h"

#include "platform/ui/Program.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiErrors.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <numeric>
#include <optional>
#include <thread>

namespace ui {

bool IsNumericKey(const QString& key)
{
    const QString t = key.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    t.toDouble(&ok);
    if (!ok) {
        QString comma = t;
        comma.replace(QLatin1Char(','), QLatin1Char('.'));
        comma.toDouble(&ok);
    }
    return ok;
}

// --- The model ---------------------------------------------------------------------------------

class ListViewModel : public QAbstractTableModel {
public:
    explicit ListViewModel(ListView* view) : view_(view) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : reported_; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : view_->columns_.Count();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= reported_)
            return {};
        const ListItem* item = view_->rows_[static_cast<size_t>(index.row())].get();
        const int c = index.column();
        const ListSubItem* sub = nullptr;
        if (c > 0 && static_cast<size_t>(c) <= item->subItems_.size())
            sub = &item->subItems_[static_cast<size_t>(c - 1)];
        switch (role) {
        case Qt::DisplayRole:
            return c == 0 ? item->text_ : (sub ? sub->text_ : QString());
        case Qt::ForegroundRole: {
            const long color = c == 0 ? item->color_ : (sub ? sub->color_ : kNoColor);
            return color == kNoColor ? QVariant() : QVariant(ColorFromVb(color));
        }
        case Qt::FontRole: {
            const bool bold = c == 0 ? item->bold_ : (sub && sub->bold_);
            if (!bold)
                return {};
            QFont f = view_->treeView()->font();
            f.setBold(true);
            return f;
        }
        case Qt::CheckStateRole:
            if (c == 0 && view_->checkboxes_)
                return item->checked_ ? Qt::Checked : Qt::Unchecked;
            return {};
        case Qt::TextAlignmentRole:
            return alignment(c);
        case Qt::DecorationRole:
            return c == 0 && !item->icon_.isNull() ? QVariant(item->icon_) : QVariant();
        default:
            return {};
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::CheckStateRole || index.column() != 0 || index.row() >= reported_)
            return false;
        ListItem* item = view_->rows_[static_cast<size_t>(index.row())].get();
        item->checked_ = value.toInt() == Qt::Checked;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        if (!view_->byProgram_)
            fire(view_->ItemCheck, item);
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
        if (index.column() == 0 && view_->checkboxes_)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= view_->columns_.Count())
            return {};
        if (role == Qt::DisplayRole)
            return view_->columns_.columns_[static_cast<size_t>(section)]->text_;
        if (role == Qt::TextAlignmentRole)
            return alignment(section);
        return {};
    }

    QVariant alignment(int column) const
    {
        if (column < 0 || column >= view_->columns_.Count())
            return {};
        switch (view_->columns_.columns_[static_cast<size_t>(column)]->alignment_) {
        case lvwColumnRight: return int(Qt::AlignRight | Qt::AlignVCenter);
        case lvwColumnCenter: return int(Qt::AlignHCenter | Qt::AlignVCenter);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    // Tells the view of the rows appended since the last time, in one step.
    void flush()
    {
        const int size = static_cast<int>(view_->rows_.size());
        if (reported_ >= size)
            return;
        beginInsertRows(QModelIndex(), reported_, size - 1);
        reported_ = size;
        endInsertRows();
    }

    void rowChanged(int row, int column)
    {
        if (row >= reported_)
            return;
        const int last = std::max(0, columnCount() - 1);
        emit dataChanged(index(row, column < 0 ? 0 : column), index(row, column < 0 ? last : column));
    }

    void allChanged()
    {
        if (reported_ > 0)
            emit dataChanged(index(0, 0), index(reported_ - 1, std::max(0, columnCount() - 1)));
        emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
    }

    using QAbstractTableModel::beginInsertColumns;
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginRemoveColumns;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::changePersistentIndexList;
    using QAbstractTableModel::endInsertColumns;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endRemoveColumns;
    using QAbstractTableModel::endRemoveRows;
    using QAbstractTableModel::endResetModel;
    using QAbstractTableModel::persistentIndexList;

    ListView* view_;
    int reported_ = 0;
};

namespace {

// Grid lines, and the highlight kept to the first column unless FullRowSelect, as VB draws.
class ListViewDelegate : public QStyledItemDelegate {
public:
    ListViewDelegate(ListView* view, QObject* parent) : QStyledItemDelegate(parent), view_(view) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        if (!view_->FullRowSelect() && index.column() > 0)
            opt.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(p, opt, index);
        if (view_->GridLines()) {
            p->save();
            p->setPen(QColor(0xD4, 0xD0, 0xC8));
            p->drawLine(opt.rect.topRight(), opt.rect.bottomRight());
            p->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
            p->restore();
        }
    }

private:
    ListView* view_;
};

} // namespace

// --- ColumnHeader ------------------------------------------------------------------------------

int ColumnHeader::Index() const { return view_ ? view_->columns_.indexOf(this) + 1 : 0; }

void ColumnHeader::Text(const QString& text)
{
    text_ = text;
    if (view_)
        view_->columnsChanged();
}

double ColumnHeader::Width() const
{
    if (view_) {
        const int px = view_->columnWidthPixels(this);
        if (px >= 0 && px != pixelsAtSet_)
            return TwipsFromPixels(px);
    }
    return twips_;
}

void ColumnHeader::Width(double twips)
{
    if (twips < 0)
        raiseError(err::InvalidPropertyValue);
    twips_ = twips;
    pixelsAtSet_ = PixelsFromTwips(twips);
    if (view_)
        view_->setColumnWidthPixels(this, pixelsAtSet_);
}

double ColumnHeader::Left() const
{
    double left = 0;
    if (!view_)
        return 0;
    for (const auto& c : view_->columns_.columns_) {
        if (c.get() == this)
            break;
        left += c->Width();
    }
    return left;
}

void ColumnHeader::Alignment(int alignment)
{
    if (alignment < lvwColumnLeft || alignment > lvwColumnCenter)
        raiseError(err::InvalidPropertyValue);
    alignment_ = alignment;
    if (view_)
        view_->columnsChanged();
}

// --- ColumnHeaderList --------------------------------------------------------------------------

int ColumnHeaderList::indexOf(const ColumnHeader* column) const
{
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].get() == column)
            return static_cast<int>(i);
    return -1;
}

ColumnHeader* ColumnHeaderList::Add(int index, const QString& key, const QString& text, double width, int alignment)
{
    const int count = Count();
    if (index != -1 && (index < 1 || index > count + 1))
        raiseError(err::IndexOutOfBounds);
    if (!key.isEmpty()) {
        if (IsNumericKey(key))
            raiseError(err::InvalidKey);
        for (const auto& c : columns_)
            if (c->key_.compare(key, Qt::CaseInsensitive) == 0)
                raiseError(err::KeyNotUnique);
    }
    if (alignment < lvwColumnLeft || alignment > lvwColumnCenter)
        raiseError(err::InvalidPropertyValue);
    const int pos = index == -1 ? count : index - 1;
    auto column = std::make_unique<ColumnHeader>();
    column->view_ = view_;
    column->key_ = key;
    column->text_ = text;
    column->alignment_ = alignment;
    column->twips_ = width < 0 ? 1440 : width;
    column->pixelsAtSet_ = PixelsFromTwips(column->twips_);
    ColumnHeader* added = column.get();
    view_->ensureReady();
    view_->model_->beginInsertColumns(QModelIndex(), pos, pos);
    columns_.insert(columns_.begin() + pos, std::move(column));
    view_->model_->endInsertColumns();
    view_->setColumnWidthPixels(added, added->pixelsAtSet_);
    return added;
}

ColumnHeader* ColumnHeaderList::Item(int index) const
{
    if (index < 1 || index > Count())
        raiseError(err::IndexOutOfBounds);
    return columns_[static_cast<size_t>(index - 1)].get();
}

ColumnHeader* ColumnHeaderList::Item(const QString& key) const
{
    for (const auto& c : columns_)
        if (!c->key_.isEmpty() && c->key_.compare(key, Qt::CaseInsensitive) == 0)
            return c.get();
    raiseError(err::ElementNotFound);
}

void ColumnHeaderList::Remove(int index)
{
    if (index < 1 || index > Count())
        raiseError(err::IndexOutOfBounds);
    view_->ensureReady();
    view_->model_->beginRemoveColumns(QModelIndex(), index - 1, index - 1);
    columns_.erase(columns_.begin() + (index - 1));
    view_->model_->endRemoveColumns();
}

void ColumnHeaderList::Clear()
{
    if (columns_.empty())
        return;
    view_->ensureReady();
    view_->model_->beginRemoveColumns(QModelIndex(), 0, Count() - 1);
    columns_.clear();
    view_->model_->endRemoveColumns();
}

// --- ListSubItem and ListItem ------------------------------------------------------------------

void ListSubItem::Text(const QString& text)
{
    text_ = text;
    item_->changed(index_);
}

void ListSubItem::ForeColor(long color)
{
    color_ = color;
    item_->changed(index_);
}

void ListSubItem::Bold(bool on)
{
    bold_ = on;
    item_->changed(index_);
}

void ListItem::changed(int column)
{
    if (view_)
        view_->itemChanged(this, column);
}

void ListItem::Text(const QString& text)
{
    text_ = text;
    changed(0);
}

int ListItem::Index() const { return view_ ? view_->rowOf(this) + 1 : 0; }

QString ListItem::SubItems(int index) const
{
    if (index < 1 || (view_ && index >= view_->columns_.Count()))
        raiseError(err::InvalidPropertyValue);
    return static_cast<size_t>(index) <= subItems_.size() ? subItems_[static_cast<size_t>(index - 1)].text_ : QString();
}

void ListItem::SubItems(int index, const QString& text) { ListSubItems(index)->Text(text); }

ListSubItem* ListItem::ListSubItems(int index)
{
    const int columns = view_ ? view_->columns_.Count() : 0;
    if (index < 1 || index >= columns)
        raiseError(err::InvalidPropertyValue);
    // Room for every column at once, so that the sub-items stay where they are.
    const size_t needed = static_cast<size_t>(std::max(index, columns - 1));
    if (subItems_.size() < needed) {
        const size_t old = subItems_.size();
        subItems_.resize(needed);
        for (size_t i = old; i < needed; ++i) {
            subItems_[i].item_ = this;
            subItems_[i].index_ = static_cast<int>(i + 1);
        }
    }
    return &subItems_[static_cast<size_t>(index - 1)];
}

void ListItem::Checked(bool on)
{
    checked_ = on;
    changed(0);
}

bool ListItem::Selected() const
{
    if (!view_)
        return false;
    QTreeView* tv = view_->treeView();
    return tv->selectionModel()->isRowSelected(view_->rowOf(this), QModelIndex());
}

void ListItem::Selected(bool on)
{
    if (!view_)
        return;
    QTreeView* tv = view_->treeView();
    const QModelIndex idx = tv->model()->index(view_->rowOf(this), 0);
    view_->byProgram_ = true;
    if (on) {
        const auto mode = view_->MultiSelect() ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect;
        tv->selectionModel()->setCurrentIndex(idx, mode | QItemSelectionModel::Rows);
    } else {
        tv->selectionModel()->select(idx, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
    view_->byProgram_ = false;
}

void ListItem::ForeColor(long color)
{
    color_ = color;
    changed(0);
}

void ListItem::Bold(bool on)
{
    bold_ = on;
    changed(0);
}

void ListItem::SmallIcon(const QIcon& icon)
{
    icon_ = icon;
    changed(0);
}

void ListItem::EnsureVisible()
{
    if (!view_)
        return;
    QTreeView* tv = view_->treeView();
    tv->scrollTo(tv->model()->index(view_->rowOf(this), 0));
}

// --- ListItemList ------------------------------------------------------------------------------

void ListItemList::renumber(size_t from)
{
    auto& rows = view_->rows_;
    for (size_t i = from; i < rows.size(); ++i)
        rows[i]->row_ = static_cast<int>(i);
}

ListItem* ListItemList::Add(int index, const QString& key, const QString& text)
{
    ListView& v = *view_;
    if (!key.isEmpty()) {
        if (IsNumericKey(key))
            raiseError(err::InvalidKey);
        if (v.keys_.contains(key.toLower()))
            raiseError(err::KeyNotUnique);
    }
    const int count = static_cast<int>(v.rows_.size());
    if (index != -1 && (index < 1 || index > count + 1))
        raiseError(err::IndexOutOfBounds);
    auto item = std::make_unique<ListItem>();
    item->view_ = &v;
    item->key_ = key;
    item->text_ = text;
    ListItem* added = item.get();
    if (index == -1 || index == count + 1) {
        item->row_ = count;
        v.rows_.push_back(std::move(item));
        v.scheduleFlush();
    } else {
        v.ensureReady();
        const int pos = index - 1;
        v.model_->beginInsertRows(QModelIndex(), pos, pos);
        v.rows_.insert(v.rows_.begin() + pos, std::move(item));
        v.model_->reported_++;
        renumber(static_cast<size_t>(pos));
        v.model_->endInsertRows();
    }
    if (v.sorted_)
        v.sortDirty_ = true;
    if (!key.isEmpty())
        v.keys_.insert(key.toLower(), added);
    return added;
}

int ListItemList::Count() const { return static_cast<int>(view_->rows_.size()); }

ListItem* ListItemList::Item(int index) const
{
    view_->ensureReady();
    if (index < 1 || index > Count())
        raiseError(err::IndexOutOfBounds);
    return view_->rows_[static_cast<size_t>(index - 1)].get();
}

ListItem* ListItemList::Item(const QString& key) const
{
    ListItem* item = view_->keys_.value(key.toLower());
    if (!item)
        raiseError(err::ElementNotFound);
    return item;
}

void ListItemList::Remove(int index)
{
    ListItem* item = Item(index);
    ListView& v = *view_;
    const int pos = index - 1;
    if (!item->key_.isEmpty())
        v.keys_.remove(item->key_.toLower());
    v.model_->beginRemoveRows(QModelIndex(), pos, pos);
    v.rows_.erase(v.rows_.begin() + pos);
    v.model_->reported_--;
    renumber(static_cast<size_t>(pos));
    v.model_->endRemoveRows();
}

void ListItemList::Remove(const QString& key) { Remove(Item(key)->Index()); }

void ListItemList::Clear()
{
    ListView& v = *view_;
    v.model_->beginResetModel();
    v.rows_.clear();
    v.keys_.clear();
    v.model_->reported_ = 0;
    v.sortDirty_ = false;
    v.model_->endResetModel();
}

ListItemList::iterator ListItemList::begin() const
{
    view_->ensureReady();
    return iterator(view_->rows_.cbegin());
}

ListItemList::iterator ListItemList::end() const { return iterator(view_->rows_.cend()); }

// --- ListView ------------------------------------------------------------------------------

ListView::ListView(const ControlSite& site) : Control(site)
{
    columns_.view_ = this;
    items_.view_ = this;
    view_ = new QTreeView(parentWidget());
    model_ = new ListViewModel(this);
    view_->setModel(model_);
    view_->setRootIsDecorated(false);
    view_->setItemsExpandable(false);
    view_->setUniformRowHeights(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setAllColumnsShowFocus(true);
    view_->setItemDelegate(new ListViewDelegate(this, view_));
    view_->header()->setStretchLastSection(false);
    view_->header()->setSectionsClickable(true);
    view_->header()->setSectionsMovable(false);
    view_->header()->setSortIndicatorShown(false);
    foreColor_ = vbWindowText;
    backColor_ = vbWindowBackground;
    QObject::connect(view_->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section >= 0 && section < columns_.Count())
            fire(ColumnClick, columns_.Item(section + 1));
    });
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                     [this](const QModelIndex& current) {
                         if (!byProgram_ && current.isValid() && current.row() < static_cast<int>(rows_.size()))
                             fire(ItemClick, rows_[static_cast<size_t>(current.row())].get());
                     });
    auto* rowAtPress = new int(-1);
    QObject::connect(view_, &QAbstractItemView::pressed, this, [this, rowAtPress](const QModelIndex&) {
        *rowAtPress = view_->currentIndex().row();
    });
    QObject::connect(view_, &QAbstractItemView::clicked, this, [this, rowAtPress](const QModelIndex& index) {
        // A click on the item that was already current raises ItemClick again, as in VB.
        if (index.isValid() && index.row() == *rowAtPress && index.row() < static_cast<int>(rows_.size()))
            fire(ItemClick, rows_[static_cast<size_t>(index.row())].get());
    });
    QObject::connect(view_, &QObject::destroyed, [rowAtPress] { delete rowAtPress; });
    attach(view_);
    attachPart(view_->viewport());
}

ListView::~ListView() = default;

void ListView::View(int view)
{
    if (view < lvwIcon || view > lvwReport)
        raiseError(err::InvalidPropertyValue);
    // Only the report view is drawn; the others show the same rows.
}

void ListView::Sorted(bool on)
{
    sorted_ = on;
    sortDirty_ = on;
    view_->header()->setSortIndicatorShown(on);
    if (on)
        view_->header()->setSortIndicator(sortKey_, sortOrder_ == lvwAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    scheduleFlush();
}

void ListView::SortKey(int key)
{
    if (key < 0)
        raiseError(err::InvalidPropertyValue);
    sortKey_ = key;
    if (sorted_) {
        sortDirty_ = true;
        Sorted(true);
    }
}

void ListView::SortOrder(int order)
{
    if (order != lvwAscending && order != lvwDescending)
        raiseError(err::InvalidPropertyValue);
    sortOrder_ = order;
    if (sorted_) {
        sortDirty_ = true;
        Sorted(true);
    }
}

void ListView::Checkboxes(bool on)
{
    checkboxes_ = on;
    model_->allChanged();
}

void ListView::FullRowSelect(bool on)
{
    fullRowSelect_ = on;
    view_->viewport()->update();
}

void ListView::GridLines(bool on)
{
    gridLines_ = on;
    view_->viewport()->update();
}

void ListView::HideSelection(bool on) { hideSelection_ = on; }

bool ListView::HideColumnHeaders() const { return view_->header()->isHidden(); }
void ListView::HideColumnHeaders(bool on) { view_->header()->setHidden(on); }

void ListView::MultiSelect(bool on)
{
    multiSelect_ = on;
    view_->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

ListItem* ListView::SelectedItem() const
{
    ensureReady();
    const QModelIndex current = view_->selectionModel()->currentIndex();
    if (current.isValid() && view_->selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return rows_[static_cast<size_t>(current.row())].get();
    const QModelIndexList selected = view_->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        return rows_[static_cast<size_t>(selected.first().row())].get();
    return nullptr;
}

void ListView::SelectedItem(ListItem* item)
{
    if (!item) {
        byProgram_ = true;
        view_->selectionModel()->clear();
        byProgram_ = false;
        return;
    }
    item->Selected(true);
}

ListItem* ListView::FindItem(const QString& text, int where, int start, int match)
{
    ensureReady();
    const int count = static_cast<int>(rows_.size());
    if (start < 1 || (count > 0 && start > count))
        raiseError(err::IndexOutOfBounds);
    for (int i = start - 1; i < count; ++i) {
        ListItem* item = rows_[static_cast<size_t>(i)].get();
        auto hit = [&](const QString& value) {
            return match == lvwPartial ? value.startsWith(text, Qt::CaseInsensitive)
                                       : value.compare(text, Qt::CaseInsensitive) == 0;
        };
        if (where == lvwTag) {
            if (hit(item->tag_))
                return item;
        } else if (where == lvwSubItem) {
            for (const ListSubItem& s : item->subItems_)
                if (hit(s.text_))
                    return item;
        } else if (hit(item->text_)) {
            return item;
        }
    }
    return nullptr;
}

void ListView::itemChanged(ListItem* item, int column)
{
    if (item->row_ < model_->reported_)
        model_->rowChanged(item->row_, column);
}

void ListView::columnsChanged() { model_->allChanged(); }

int ListView::rowOf(const ListItem* item) const
{
    ensureReady();
    return item->row_;
}

int ListView::columnWidthPixels(const ColumnHeader* column) const
{
    const int i = columns_.indexOf(column);
    return i < 0 ? -1 : view_->header()->sectionSize(i);
}

void ListView::setColumnWidthPixels(const ColumnHeader* column, int pixels)
{
    const int i = columns_.indexOf(column);
    if (i >= 0)
        view_->header()->resizeSection(i, pixels);
}

void ListView::scheduleFlush()
{
    if (flushScheduled_)
        return;
    flushScheduled_ = true;
    QTimer::singleShot(0, view_, [this] {
        flushScheduled_ = false;
        ensureReady();
    });
}

void ListView::ensureReady() const
{
    auto* self = const_cast<ListView*>(this);
    const bool wasEmpty = model_->reported_ == 0;
    model_->flush();
    if (sorted_ && sortDirty_)
        self->sortNow();
    // The first item of a list that fills becomes its selected item, as in VB.
    if (wasEmpty && model_->reported_ > 0 && !view_->selectionModel()->currentIndex().isValid()) {
        self->byProgram_ = true;
        view_->selectionModel()->setCurrentIndex(model_->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        self->byProgram_ = false;
    }
}

void ListView::sortNow()
{
    sortDirty_ = false;
    const size_t n = rows_.size();
    if (n < 2)
        return;
    const int column = sortKey_;
    auto textOf = [column](const ListItem& item) -> const QString& {
        static const QString empty;
        if (column == 0)
            return item.text_;
        return static_cast<size_t>(column) <= item.subItems_.size()
                   ? item.subItems_[static_cast<size_t>(column - 1)].text_
                   : empty;
    };
    // The collation keys of a long list are made by several threads, each with a collator of
    // its own (a collator is not to be shared between threads).
    std::vector<std::optional<QCollatorSortKey>> keys(n);
    auto makeKeys = [&](size_t from, size_t to) {
        QCollator collator(QLocale(QLocale::Spanish, QLocale::Argentina));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (size_t i = from; i < to; ++i)
            keys[i].emplace(collator.sortKey(textOf(*rows_[i])));
    };
    const size_t threads = n < 20000 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::thread> workers;
    const size_t chunk = (n + threads - 1) / threads;
    for (size_t t = 1; t < threads; ++t)
        workers.emplace_back(makeKeys, t * chunk, std::min(n, (t + 1) * chunk));
    makeKeys(0, std::min(n, chunk));
    for (std::thread& w : workers)
        w.join();
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    const bool descending = sortOrder_ == lvwDescending;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = keys[static_cast<size_t>(a)]->compare(*keys[static_cast<size_t>(b)]);
        return descending ? c > 0 : c < 0;
    });

    emit model_->layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = model_->persistentIndexList();
    std::vector<ListItem*> held;
    held.reserve(static_cast<size_t>(before.size()));
    for (const QModelIndex& idx : before)
        held.push_back(idx.row() < static_cast<int>(n) ? rows_[static_cast<size_t>(idx.row())].get() : nullptr);
    std::vector<std::unique_ptr<ListItem>> sorted;
    sorted.reserve(n);
    for (int i : order)
        sorted.push_back(std::move(rows_[static_cast<size_t>(i)]));
    rows_ = std::move(sorted);
    for (size_t i = 0; i < n; ++i)
        rows_[i]->row_ = static_cast<int>(i);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after << (held[static_cast<size_t>(i)] ? model_->index(held[static_cast<size_t>(i)]->row_, before[i].column())
                                                : QModelIndex());
    model_->changePersistentIndexList(before, after);
    emit model_->layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool ListView::eventFilter(QObject* watched, QEvent* event)
{
    // A view that gets the focus makes its first row current; that is no click of the operator.
    if (watched == view_ && event->type() == QEvent::FocusIn && !detail::isBeingDelivered(event)) {
        byProgram_ = true;
        detail::deliverKeyEvent(view_, event);
        byProgram_ = false;
        return true;
    }
    return Control::eventFilter(watched, event);
}

} // namespace ui
