#include "platform/ui/TreeView.h"

#include "platform/ui/ListView.h"
#include "platform/ui/Program.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiErrors.h"

#include <QEvent>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>

namespace ui {

namespace {
constexpr int kNodeRole = Qt::UserRole + 1;
// The tick as last known, to tell a new tick from other changes of the item.
constexpr int kCheckedRole = Qt::UserRole + 2;
}

// --- Node ------------------------------------------------------------------------------------

QString Node::Text() const { return item_->text(); }

void Node::Text(const QString& text)
{
    tree_->byProgram_ = true;
    item_->setText(text);
    tree_->byProgram_ = false;
}

int Node::Index() const
{
    const auto& nodes = tree_->nodes_.nodes_;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].get() == this)
            return static_cast<int>(i + 1);
    return 0;
}

Node* Node::Parent() const
{
    QStandardItem* p = item_->parent();
    return p ? tree_->nodeOf(p) : nullptr;
}

Node* Node::Child() const { return item_->rowCount() > 0 ? tree_->nodeOf(item_->child(0)) : nullptr; }
int Node::Children() const { return item_->rowCount(); }

Node* Node::sibling(int row) const
{
    QStandardItem* p = item_->parent() ? item_->parent() : tree_->model_->invisibleRootItem();
    if (row < 0 || row >= p->rowCount())
        return nullptr;
    return tree_->nodeOf(p->child(row));
}

Node* Node::Next() const { return sibling(item_->row() + 1); }
Node* Node::Previous() const { return sibling(item_->row() - 1); }
Node* Node::FirstSibling() const { return sibling(0); }

Node* Node::LastSibling() const
{
    QStandardItem* p = item_->parent() ? item_->parent() : tree_->model_->invisibleRootItem();
    return sibling(p->rowCount() - 1);
}

Node* Node::Root() const
{
    const Node* n = this;
    while (Node* p = n->Parent())
        n = p;
    return n->FirstSibling();
}

QString Node::FullPath() const
{
    QString path = Text();
    for (Node* p = Parent(); p; p = p->Parent())
        path = p->Text() + tree_->separator_ + path;
    return path;
}

bool Node::Expanded() const { return tree_->view_->isExpanded(item_->index()); }

void Node::Expanded(bool on)
{
    tree_->byProgram_ = true;
    tree_->view_->setExpanded(item_->index(), on);
    tree_->byProgram_ = false;
}

bool Node::Checked() const { return item_->checkState() == Qt::Checked; }

void Node::Checked(bool on)
{
    tree_->byProgram_ = true;
    item_->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    item_->setData(on, kCheckedRole);
    tree_->byProgram_ = false;
}

bool Node::Selected() const { return tree_->view_->selectionModel()->isSelected(item_->index()); }

void Node::Selected(bool on)
{
    tree_->byProgram_ = true;
    if (on)
        tree_->view_->selectionModel()->setCurrentIndex(item_->index(), QItemSelectionModel::ClearAndSelect);
    else
        tree_->view_->selectionModel()->select(item_->index(), QItemSelectionModel::Deselect);
    tree_->byProgram_ = false;
}

void Node::ForeColor(long color)
{
    color_ = color;
    tree_->byProgram_ = true;
    item_->setForeground(color < 0 ? QBrush() : QBrush(ColorFromVb(color)));
    tree_->byProgram_ = false;
}

void Node::Bold(bool on)
{
    bold_ = on;
    QFont f = tree_->view_->font();
    f.setBold(on);
    tree_->byProgram_ = true;
    item_->setFont(f);
    tree_->byProgram_ = false;
}

void Node::EnsureVisible()
{
    // VB expands the ancestors so that the node can be seen.
    tree_->byProgram_ = true;
    for (QStandardItem* p = item_->parent(); p; p = p->parent())
        tree_->view_->setExpanded(p->index(), true);
    tree_->view_->scrollTo(item_->index());
    tree_->byProgram_ = false;
}

// --- NodeList --------------------------------------------------------------------------------

Node* NodeList::Add(const QString& relative, int relationship, const QString& key, const QString& text)
{
    Node* rel = nullptr;
    if (!relative.isEmpty()) {
        rel = keys_.value(relative.toLower());
        if (!rel)
            raiseError(err::ElementNotFound);
    }
    return Add(rel, relationship, key, text);
}

Node* NodeList::Add(Node* relative, int relationship, const QString& key, const QString& text)
{
    if (relationship < tvwFirst || relationship > tvwChild)
        raiseError(err::InvalidProcedureCall);
    if (!key.isEmpty()) {
        if (IsNumericKey(key))
            raiseError(err::InvalidKey);
        if (keys_.contains(key.toLower()))
            raiseError(err::KeyNotUnique);
    }
    if (relative && relative->tree_ != tree_)
        raiseError(err::ElementNotFound);

    QStandardItem* root = tree_->model_->invisibleRootItem();
    QStandardItem* parent = root;
    int row = root->rowCount();
    if (relative) {
        QStandardItem* relParent = relative->item_->parent() ? relative->item_->parent() : root;
        switch (relationship) {
        case tvwFirst: parent = relParent; row = 0; break;
        case tvwLast: parent = relParent; row = relParent->rowCount(); break;
        case tvwNext: parent = relParent; row = relative->item_->row() + 1; break;
        case tvwPrevious: parent = relParent; row = relative->item_->row(); break;
        case tvwChild: parent = relative->item_; row = relative->item_->rowCount(); break;
        default: break;
        }
    }
    auto node = std::make_unique<Node>();
    node->tree_ = tree_;
    node->key_ = key;
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setCheckable(tree_->checkboxes_);
    if (tree_->checkboxes_)
        item->setCheckState(Qt::Unchecked);
    item->setData(false, kCheckedRole);
    node->item_ = item;
    Node* added = node.get();
    item->setData(QVariant::fromValue<void*>(added), kNodeRole);
    tree_->byProgram_ = true;
    parent->insertRow(row, item);
    tree_->byProgram_ = false;
    nodes_.push_back(std::move(node));
    if (!key.isEmpty())
        keys_.insert(key.toLower(), added);
    return added;
}

Node* NodeList::Item(int index) const
{
    if (index < 1 || index > Count())
        raiseError(err::IndexOutOfBounds);
    return nodes_[static_cast<size_t>(index - 1)].get();
}

Node* NodeList::Item(const QString& key) const
{
    Node* n = keys_.value(key.toLower());
    if (!n)
        raiseError(err::ElementNotFound);
    return n;
}

void NodeList::removeNode(Node* node)
{
    // Children first, then the node itself.
    while (node->item_->rowCount() > 0)
        removeNode(tree_->nodeOf(node->item_->child(node->item_->rowCount() - 1)));
    if (!node->key_.isEmpty())
        keys_.remove(node->key_.toLower());
    QStandardItem* parent = node->item_->parent() ? node->item_->parent() : tree_->model_->invisibleRootItem();
    tree_->byProgram_ = true;
    parent->removeRow(node->item_->row());
    tree_->byProgram_ = false;
    nodes_.erase(std::find_if(nodes_.begin(), nodes_.end(), [node](const auto& p) { return p.get() == node; }));
}

void NodeList::Remove(int index) { removeNode(Item(index)); }
void NodeList::Remove(const QString& key) { removeNode(Item(key)); }

void NodeList::Clear()
{
    tree_->byProgram_ = true;
    tree_->model_->clear();
    tree_->byProgram_ = false;
    nodes_.clear();
    keys_.clear();
}

// --- TreeView --------------------------------------------------------------------------------

TreeView::TreeView(const ControlSite& site) : Control(site)
{
    nodes_.tree_ = this;
    view_ = new QTreeView(parentWidget());
    model_ = new QStandardItemModel(view_);
    view_->setModel(model_);
    view_->setHeaderHidden(true);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setUniformRowHeights(true);
    foreColor_ = vbWindowText;
    backColor_ = vbWindowBackground;
    QObject::connect(model_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (byProgram_ || !checkboxes_)
            return;
        // itemChanged also comes for text and colour changes; only a new tick is NodeCheck.
        Node* node = nodeOf(item);
        const bool checked = item->checkState() == Qt::Checked;
        if (node && item->data(kCheckedRole).toBool() != checked) {
            item->setData(checked, kCheckedRole);
            fire(NodeCheck, node);
        }
    });
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this](const QModelIndex& current) {
                         if (!byProgram_ && current.isValid())
                             fire(NodeClick, nodeOf(model_->itemFromIndex(current)));
                     });
    QObject::connect(view_, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (!byProgram_)
            fire(Expand, nodeOf(model_->itemFromIndex(index)));
    });
    QObject::connect(view_, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
        if (!byProgram_)
            fire(Collapse, nodeOf(model_->itemFromIndex(index)));
    });
    attach(view_);
    attachPart(view_->viewport());
    Style(style_);
}

TreeView::~TreeView() = default;

Node* TreeView::nodeOf(QStandardItem* item) const
{
    return item ? static_cast<Node*>(item->data(kNodeRole).value<void*>()) : nullptr;
}

void TreeView::Checkboxes(bool on)
{
    checkboxes_ = on;
    byProgram_ = true;
    for (const auto& n : nodes_.nodes_) {
        n->item_->setCheckable(on);
        if (on && !n->item_->data(Qt::CheckStateRole).isValid())
            n->item_->setCheckState(Qt::Unchecked);
        if (!on)
            n->item_->setData(QVariant(), Qt::CheckStateRole);
    }
    byProgram_ = false;
}

void TreeView::LineStyle(int style)
{
    if (style != tvwTreeLines && style != tvwRootLines)
        raiseError(err::InvalidPropertyValue);
    lineStyle_ = style;
    Style(style_);
}

void TreeView::Style(int style)
{
    if (style < tvwTextOnly || style > tvwTreelinesPlusMinusPictureText)
        raiseError(err::InvalidPropertyValue);
    style_ = style;
    // Plus and minus signs come with the styles that name them; the root ones with LineStyle.
    const bool plusMinus = style == tvwPlusMinusText || style == tvwPlusPictureText
                           || style == tvwTreelinesPlusMinusText || style == tvwTreelinesPlusMinusPictureText;
    view_->setItemsExpandable(true);
    view_->setRootIsDecorated(plusMinus && lineStyle_ == tvwRootLines);
}

double TreeView::Indentation() const { return TwipsFromPixels(view_->indentation()); }
void TreeView::Indentation(double twips) { view_->setIndentation(PixelsFromTwips(twips)); }

Node* TreeView::SelectedItem() const
{
    const QModelIndex current = view_->selectionModel()->currentIndex();
    return current.isValid() ? nodeOf(model_->itemFromIndex(current)) : nullptr;
}

void TreeView::SelectedItem(Node* node)
{
    if (node)
        node->Selected(true);
}

bool TreeView::eventFilter(QObject* watched, QEvent* event)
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
