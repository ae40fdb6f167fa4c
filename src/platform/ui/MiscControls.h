#pragma once

#include "platform/ui/Control.h"

#include <QString>

#include <memory>
#include <vector>

class QProgressBar;
class QScrollBar;
class QTabWidget;
class QTimer;
class QLabel;
class QWidget;

namespace ui {

// StatusBar panels.
constexpr int sbrText = 0;
constexpr int sbrCaps = 1;
constexpr int sbrNum = 2;
constexpr int sbrIns = 3;
constexpr int sbrScrl = 4;
constexpr int sbrTime = 5;
constexpr int sbrDate = 6;
constexpr int sbrNoAutoSize = 0;
constexpr int sbrSpring = 1;
constexpr int sbrContents = 2;
constexpr int sbrLeft = 0;
constexpr int sbrCenter = 1;
constexpr int sbrRight = 2;
constexpr int sbrNormal = 0;
constexpr int sbrSimple = 1;

// SSTab tab orientation.
constexpr int ssTabOrientationTop = 0;
constexpr int ssTabOrientationBottom = 1;
constexpr int ssTabOrientationLeft = 2;
constexpr int ssTabOrientationRight = 3;

// Min, Max and Value; a Value outside Min..Max is error 380.
class ProgressBar : public Control {
public:
    explicit ProgressBar(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("ProgressBar"); }
    double Min() const { return min_; }
    void Min(double value);
    double Max() const { return max_; }
    void Max(double value);
    double Value() const { return value_; }
    void Value(double value);
    bool hasTabIndex() const override { return false; }

private:
    void show();
    QProgressBar* bar_;
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
};

class StatusBar;

class Panel {
public:
    QString Text() const { return text_; }
    void Text(const QString& text);
    QString Key() const { return key_; }
    QString Tag() const { return tag_; }
    void Tag(const QString& tag) { tag_ = tag; }
    int Index() const;
    double Width() const { return width_; }
    void Width(double twips);
    double MinWidth() const { return minWidth_; }
    void MinWidth(double twips);
    int AutoSize() const { return autoSize_; }
    void AutoSize(int mode);
    int Alignment() const { return alignment_; }
    void Alignment(int alignment);
    int Style() const { return style_; }
    void Style(int style);
    bool Visible() const { return visible_; }
    void Visible(bool on);
    QString ToolTipText() const;
    void ToolTipText(const QString& text);

private:
    friend class PanelList;
    friend class StatusBar;
    void show();
    StatusBar* bar_ = nullptr;
    QLabel* label_ = nullptr;
    QString text_;
    QString key_;
    QString tag_;
    double width_ = 1440;
    double minWidth_ = 1440;
    int autoSize_ = sbrNoAutoSize;
    int alignment_ = sbrLeft;
    int style_ = sbrText;
    bool visible_ = true;
};

class PanelList {
public:
    // index 1-based (-1 at the end); a key must be unique (35602).
    Panel* Add(int index = -1, const QString& key = {}, const QString& text = {}, int style = sbrText);
    int Count() const { return static_cast<int>(panels_.size()); }
    // 1-based (35600 out of range); by key, 35601 when no panel has it.
    Panel* Item(int index) const;
    Panel* Item(const QString& key) const;
    Panel* operator()(int index) const { return Item(index); }
    Panel* operator()(const QString& key) const { return Item(key); }
    void Remove(int index);
    void Clear();

private:
    friend class StatusBar;
    friend class Panel;
    StatusBar* bar_ = nullptr;
    std::vector<std::unique_ptr<Panel>> panels_;
};

// A status bar docked at the bottom of its form (Align vbAlignBottom), with panels by key.
class StatusBar : public Control {
public:
    explicit StatusBar(const ControlSite& site);
    ~StatusBar() override;
    QString TypeName() const override { return QStringLiteral("StatusBar"); }
    PanelList& Panels() { return panels_; }
    Panel* Panels(int index) { return panels_.Item(index); }
    Panel* Panels(const QString& key) { return panels_.Item(key); }
    int Style() const { return style_; }
    void Style(int style);
    QString SimpleText() const { return simpleText_; }
    void SimpleText(const QString& text);
    bool hasTabIndex() const override { return false; }

    // Plumbing for the panels.
    void relayout();

private:
    friend class PanelList;
    friend class Panel;
    QWidget* bar_;
    QLabel* simple_;
    QTimer* clock_;
    PanelList panels_;
    int style_ = sbrNormal;
    QString simpleText_;
};

// The tabbed dialog control: Tab is the shown tab (0-based); controls go on a tab as their
// container page: form.add<TextBox>("txt", SSTab1, 1).
class SSTab : public Control {
public:
    explicit SSTab(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("SSTab"); }
    int Tab() const;
    void Tab(int tab);
    int Tabs() const;
    void Tabs(int count);
    QString TabCaption(int tab) const;
    void TabCaption(int tab, const QString& caption);
    bool TabVisible(int tab) const;
    void TabVisible(int tab, bool on);
    bool TabEnabled(int tab) const;
    void TabEnabled(int tab, bool on);
    int TabOrientation() const { return orientation_; }
    void TabOrientation(int orientation);
    QWidget* clientArea(int tab = 0) const override;

    // The shown tab changed (by the operator or by code); VB's Click(PreviousTab).
    std::function<void(int PreviousTab)> Click;

protected:
    bool clickOnMouseUp() const override { return false; }

private:
    void checkTab(int tab) const;
    QTabWidget* tabs_;
    int orientation_ = ssTabOrientationTop;
    int current_ = 0;
};

// A timer: Tick is raised every Interval milliseconds while Enabled (Interval 0 stops it).
class Timer : public Control {
public:
    explicit Timer(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("Timer"); }
    int Interval() const { return interval_; }
    void Interval(int milliseconds);
    bool Enabled() const override { return enabled_; }
    void Enabled(bool on) override;
    bool Visible() const override { return false; }
    void Visible(bool) override {}
    bool hasTabIndex() const override { return false; }
    void copyFrom(const Control& other) override;

    // VB's Timer event.
    std::function<void()> Tick;

private:
    void apply();
    QTimer* timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

// Horizontal and vertical scroll bars. Min may be above Max (the bar then runs the other way),
// both within -32768..32767 as in VB. Change comes when the value has changed, Scroll while
// the operator drags the thumb.
class ScrollBar : public Control {
public:
    ScrollBar(const ControlSite& site, Qt::Orientation orientation);
    int Min() const { return min_; }
    void Min(int value);
    int Max() const { return max_; }
    void Max(int value);
    int Value() const;
    void Value(int value);
    int SmallChange() const;
    void SmallChange(int value);
    int LargeChange() const;
    void LargeChange(int value);
    void copyFrom(const Control& other) override;

    std::function<void()> Scroll;

private:
    void applyRange();
    QScrollBar* bar_;
    int min_ = 0;
    int max_ = 32767;
    bool quiet_ = false;
};

class HScrollBar : public ScrollBar {
public:
    explicit HScrollBar(const ControlSite& site) : ScrollBar(site, Qt::Horizontal) {}
    QString TypeName() const override { return QStringLiteral("HScrollBar"); }
};

class VScrollBar : public ScrollBar {
public:
    explicit VScrollBar(const ControlSite& site) : ScrollBar(site, Qt::Vertical) {}
    QString TypeName() const override { return QStringLiteral("VScrollBar"); }
};

} // namespace ui
