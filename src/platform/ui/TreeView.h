#pragma once

#include "platform/ui/Control.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class QTreeView;
class QStandardItem;
class QStandardItemModel;

namespace ui {

// Relationship of Nodes.Add.
constexpr int tvwFirst = 0;
constexpr int tvwLast = 1;
constexpr int tvwNext = 2;
constexpr int tvwPrevious = 3;
constexpr int tvwChild = 4;
// LineStyle and Style.
constexpr int tvwTreeLines = 0;
constexpr int tvwRootLines = 1;
constexpr int tvwTextOnly = 0;
constexpr int tvwPictureText = 1;
constexpr int tvwPlusMinusText = 2;
constexpr int tvwPlusPictureText = 3;
constexpr int tvwTreelinesText = 4;
constexpr int tvwTreelinesPictureText = 5;
constexpr int tvwTreelinesPlusMinusText = 6;
constexpr int tvwTreelinesPlusMinusPictureText = 7;

class TreeView;

class Node {
public:
    QString Key() const { return key_; }
    QString Text() const;
    void Text(const QString& text);
    QString Tag() const { return tag_; }
    void Tag(const QString& tag) { tag_ = tag; }
    // 1-based, in the order the nodes were added.
    int Index() const;
    Node* Parent() const;
    // The first child, nullptr when there is none.
    Node* Child() const;
    int Children() const;
    Node* Next() const;
    Node* Previous() const;
    Node* FirstSibling() const;
    Node* LastSibling() const;
    Node* Root() const;
    QString FullPath() const;
    bool Expanded() const;
    void Expanded(bool on);
    bool Checked() const;
    void Checked(bool on);
    bool Selected() const;
    void Selected(bool on);
    long ForeColor() const { return color_; }
    void ForeColor(long color);
    bool Bold() const { return bold_; }
    void Bold(bool on);
    void EnsureVisible();
    TreeView* treeView() const { return tree_; }

private:
    friend class NodeList;
    friend class TreeView;
    Node* sibling(int offset) const;
    TreeView* tree_ = nullptr;
    QStandardItem* item_ = nullptr;
    QString key_;
    QString tag_;
    long color_ = -1;
    bool bold_ = false;
};

class NodeList {
public:
    // VB's Nodes.Add(Relative, Relationship, Key, Text): without a relative the node goes last
    // at the top level. A relative that does not exist is error 35601, a key already used 35602,
    // a key that reads as a number 35603.
    Node* Add(const QString& relative = {}, int relationship = tvwNext, const QString& key = {},
              const QString& text = {});
    Node* Add(Node* relative, int relationship, const QString& key = {}, const QString& text = {});
    int Count() const { return static_cast<int>(nodes_.size()); }
    Node* Item(int index) const;
    Node* Item(const QString& key) const;
    Node* operator()(int index) const { return Item(index); }
    Node* operator()(const QString& key) const { return Item(key); }
    bool Exists(const QString& key) const { return keys_.contains(key.toLower()); }
    // Removes the node and every node under it.
    void Remove(int index);
    void Remove(const QString& key);
    void Clear();

    class iterator {
    public:
        explicit iterator(std::vector<std::unique_ptr<Node>>::const_iterator it) : it_(it) {}
        Node* operator*() const { return it_->get(); }
        iterator& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator!=(const iterator& o) const { return it_ != o.it_; }

    private:
        std::vector<std::unique_ptr<Node>>::const_iterator it_;
    };
    // The nodes in the order they were added.
    iterator begin() const { return iterator(nodes_.cbegin()); }
    iterator end() const { return iterator(nodes_.cend()); }

private:
    friend class TreeView;
    friend class Node;
    void removeNode(Node* node);
    TreeView* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> nodes_;
    QHash<QString, Node*> keys_;
};

class TreeView : public Control {
public:
    explicit TreeView(const ControlSite& site);
    ~TreeView() override;
    QString TypeName() const override { return QStringLiteral("TreeView"); }

    NodeList& Nodes() { return nodes_; }
    Node* Nodes(int index) { return nodes_.Item(index); }
    Node* Nodes(const QString& key) { return nodes_.Item(key); }

    bool Checkboxes() const { return checkboxes_; }
    void Checkboxes(bool on);
    int LineStyle() const { return lineStyle_; }
    void LineStyle(int style);
    int Style() const { return style_; }
    void Style(int style);
    double Indentation() const;
    void Indentation(double twips);
    QString PathSeparator() const { return separator_; }
    void PathSeparator(const QString& separator) { separator_ = separator; }
    bool HideSelection() const { return hideSelection_; }
    void HideSelection(bool on) { hideSelection_ = on; }
    Node* SelectedItem() const;
    void SelectedItem(Node* node);

    // The operator clicked a node (or moved to it with the keyboard).
    std::function<void(Node* node)> NodeClick;
    // The operator ticked or unticked a node's check box (not raised for code).
    std::function<void(Node* node)> NodeCheck;
    std::function<void(Node* node)> Expand;
    std::function<void(Node* node)> Collapse;

    QTreeView* treeView() const { return view_; }
    QStandardItemModel* model() const { return model_; }
    Node* nodeOf(QStandardItem* item) const;

protected:
    bool clickOnMouseUp() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Node;
    friend class NodeList;
    QTreeView* view_;
    QStandardItemModel* model_;
    NodeList nodes_;
    bool checkboxes_ = false;
    bool byProgram_ = false;
    int lineStyle_ = tvwTreeLines;
    int style_ = tvwTreelinesPlusMinusPictureText;
    QString separator_ = QStringLiteral("\\");
    bool hideSelection_ = true;
};

} // namespace ui
