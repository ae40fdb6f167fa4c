#include "platform/ui/MiscControls.h"

#include "platform/ui/Form.h"
#include "platform/ui/Program.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiErrors.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

namespace ui {

// --- ProgressBar ------------------------------------------------------------------------------

namespace {
constexpr int kProgressSteps = 10000;
}

ProgressBar::ProgressBar(const ControlSite& site) : Control(site)
{
    bar_ = new QProgressBar(parentWidget());
    bar_->setRange(0, kProgressSteps);
    bar_->setTextVisible(false);
    attach(bar_, Qt::NoFocus);
    show();
}

void ProgressBar::show()
{
    const double span = max_ - min_;
    bar_->setValue(span > 0 ? static_cast<int>(std::lround((value_ - min_) / span * kProgressSteps)) : 0);
}

void ProgressBar::Min(double value)
{
    if (value >= max_)
        raiseError(err::InvalidPropertyValue);
    min_ = value;
    if (value_ < min_)
        value_ = min_;
    show();
}

void ProgressBar::Max(double value)
{
    if (value <= min_)
        raiseError(err::InvalidPropertyValue);
    max_ = value;
    if (value_ > max_)
        value_ = max_;
    show();
}

void ProgressBar::Value(double value)
{
    if (value < min_ || value > max_)
        raiseError(err::InvalidPropertyValue);
    value_ = value;
    show();
}

// --- Panels -----------------------------------------------------------------------------------

int Panel::Index() const
{
    const auto& all = bar_->panels_.panels_;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == this)
            return static_cast<int>(i + 1);
    return 0;
}

void Panel::show()
{
    QString text = text_;
    if (style_ == sbrTime)
        text = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    else if (style_ == sbrDate)
        text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    label_->setText(text);
    label_->setAlignment((alignment_ == sbrRight    ? Qt::AlignRight
                          : alignment_ == sbrCenter ? Qt::AlignHCenter
                                                    : Qt::AlignLeft)
                         | Qt::AlignVCenter);
    label_->setVisible(visible_);
    bar_->relayout();
}

void Panel::Text(const QString& text)
{
    text_ = text;
    show();
}

void Panel::Width(double twips)
{
    if (twips < 0)
        raiseError(err::InvalidPropertyValue);
    width_ = twips;
    show();
}

void Panel::MinWidth(double twips)
{
    if (twips < 0)
        raiseError(err::InvalidPropertyValue);
    minWidth_ = twips;
    show();
}

void Panel::AutoSize(int mode)
{
    if (mode < sbrNoAutoSize || mode > sbrContents)
        raiseError(err::InvalidPropertyValue);
    autoSize_ = mode;
    show();
}

void Panel::Alignment(int alignment)
{
    if (alignment < sbrLeft || alignment > sbrRight)
        raiseError(err::InvalidPropertyValue);
    alignment_ = alignment;
    show();
}

void Panel::Style(int style)
{
    if (style < sbrText || style > sbrDate)
        raiseError(err::InvalidPropertyValue);
    style_ = style;
    show();
}

void Panel::Visible(bool on)
{
    visible_ = on;
    show();
}

QString Panel::ToolTipText() const { return label_->toolTip(); }
void Panel::ToolTipText(const QString& text) { label_->setToolTip(text); }

Panel* PanelList::Add(int index, const QString& key, const QString& text, int style)
{
    if (index != -1 && (index < 1 || index > Count() + 1))
        raiseError(err::IndexOutOfBounds);
    if (!key.isEmpty())
        for (const auto& p : panels_)
            if (p->key_.compare(key, Qt::CaseInsensitive) == 0)
                raiseError(err::KeyNotUnique);
    auto panel = std::make_unique<Panel>();
    panel->bar_ = bar_;
    panel->key_ = key;
    panel->text_ = text;
    panel->style_ = style;
    panel->label_ = new QLabel(bar_->bar_);
    panel->label_->setFrameShape(QFrame::StyledPanel);
    panel->label_->setFrameShadow(QFrame::Sunken);
    panel->label_->setTextFormat(Qt::PlainText);
    Panel* added = panel.get();
    const int pos = index == -1 ? Count() : index - 1;
    panels_.insert(panels_.begin() + pos, std::move(panel));
    auto* layout = static_cast<QHBoxLayout*>(bar_->bar_->layout());
    layout->insertWidget(pos, added->label_);
    added->show();
    return added;
}

Panel* PanelList::Item(int index) const
{
    if (index < 1 || index > Count())
        raiseError(err::IndexOutOfBounds);
    return panels_[static_cast<size_t>(index - 1)].get();
}

Panel* PanelList::Item(const QString& key) const
{
    for (const auto& p : panels_)
        if (!p->key_.isEmpty() && p->key_.compare(key, Qt::CaseInsensitive) == 0)
            return p.get();
    raiseError(err::ElementNotFound);
}

void PanelList::Remove(int index)
{
    Panel* p = Item(index);
    delete p->label_;
    panels_.erase(panels_.begin() + (index - 1));
    bar_->relayout();
}

void PanelList::Clear()
{
    for (const auto& p : panels_)
        delete p->label_;
    panels_.clear();
    bar_->relayout();
}

// --- StatusBar --------------------------------------------------------------------------------

StatusBar::StatusBar(const ControlSite& site) : Control(site)
{
    panels_.bar_ = this;
    bar_ = new QWidget(parentWidget());
    auto* layout = new QHBoxLayout(bar_);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    simple_ = new QLabel(bar_);
    simple_->hide();
    clock_ = new QTimer(this);
    clock_->setInterval(15000);
    QObject::connect(clock_, &QTimer::timeout, this, [this] {
        for (const auto& p : panels_.panels_)
            if (p->style_ == sbrTime || p->style_ == sbrDate)
                p->show();
    });
    clock_->start();
    foreColor_ = vbButtonText;
    backColor_ = vbButtonFace;
    attach(bar_, Qt::NoFocus);
    Move(kKeep, kKeep, kKeep, 315);
    Align(vbAlignBottom);
}

StatusBar::~StatusBar() = default;

void StatusBar::Style(int style)
{
    if (style != sbrNormal && style != sbrSimple)
        raiseError(err::InvalidPropertyValue);
    style_ = style;
    relayout();
}

void StatusBar::SimpleText(const QString& text)
{
    simpleText_ = text;
    simple_->setText(text);
}

void StatusBar::relayout()
{
    auto* layout = static_cast<QHBoxLayout*>(bar_->layout());
    const bool simple = style_ == sbrSimple;
    simple_->setVisible(simple);
    if (simple && layout->indexOf(simple_) < 0)
        layout->addWidget(simple_, 1);
    for (const auto& p : panels_.panels_) {
        p->label_->setVisible(!simple && p->visible_);
        const int index = layout->indexOf(p->label_);
        switch (p->autoSize_) {
        case sbrSpring:
            p->label_->setMinimumWidth(PixelsFromTwips(p->minWidth_));
            p->label_->setMaximumWidth(QWIDGETSIZE_MAX);
            layout->setStretch(index, 1);
            break;
        case sbrContents:
            p->label_->setMinimumWidth(PixelsFromTwips(p->minWidth_));
            p->label_->setMaximumWidth(QWIDGETSIZE_MAX);
            layout->setStretch(index, 0);
            break;
        default:
            p->label_->setFixedWidth(PixelsFromTwips(p->width_));
            layout->setStretch(index, 0);
            break;
        }
    }
    bool spring = false;
    for (const auto& p : panels_.panels_)
        spring = spring || p->autoSize_ == sbrSpring;
    // Without a spring panel the panels keep to the left, as VB draws them.
    if (!spring && !simple && layout->count() > 0 && !layout->itemAt(layout->count() - 1)->spacerItem())
        layout->addStretch(1);
}

// --- SSTab ------------------------------------------------------------------------------------

SSTab::SSTab(const ControlSite& site) : Control(site)
{
    tabs_ = new QTabWidget(parentWidget());
    foreColor_ = vbButtonText;
    backColor_ = vbButtonFace;
    QObject::connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = current_;
        current_ = index;
        if (index >= 0 && index != previous)
            fire(Click, previous);
    });
    attach(tabs_, Qt::NoFocus);
    attachPart(tabs_->tabBar());
    Tabs(3);
}

void SSTab::checkTab(int tab) const
{
    if (tab < 0 || tab >= tabs_->count())
        raiseError(err::InvalidPropertyValue);
}

int SSTab::Tab() const { return tabs_->currentIndex(); }

void SSTab::Tab(int tab)
{
    checkTab(tab);
    tabs_->setCurrentIndex(tab);
}

int SSTab::Tabs() const { return tabs_->count(); }

void SSTab::Tabs(int count)
{
    if (count < 1)
        raiseError(err::InvalidPropertyValue);
    QSignalBlocker block(tabs_);
    while (tabs_->count() < count) {
        auto* page = new QWidget;
        tabs_->addTab(page, QStringLiteral("Tab %1").arg(tabs_->count()));
    }
    while (tabs_->count() > count) {
        QWidget* page = tabs_->widget(tabs_->count() - 1);
        tabs_->removeTab(tabs_->count() - 1);
        delete page;
    }
    current_ = tabs_->currentIndex();
}

QString SSTab::TabCaption(int tab) const
{
    checkTab(tab);
    return tabs_->tabText(tab);
}

void SSTab::TabCaption(int tab, const QString& caption)
{
    checkTab(tab);
    tabs_->setTabText(tab, caption);
}

bool SSTab::TabVisible(int tab) const
{
    checkTab(tab);
    return tabs_->isTabVisible(tab);
}

void SSTab::TabVisible(int tab, bool on)
{
    checkTab(tab);
    tabs_->setTabVisible(tab, on);
}

bool SSTab::TabEnabled(int tab) const
{
    checkTab(tab);
    return tabs_->isTabEnabled(tab);
}

void SSTab::TabEnabled(int tab, bool on)
{
    checkTab(tab);
    tabs_->setTabEnabled(tab, on);
}

void SSTab::TabOrientation(int orientation)
{
    switch (orientation) {
    case ssTabOrientationTop: tabs_->setTabPosition(QTabWidget::North); break;
    case ssTabOrientationBottom: tabs_->setTabPosition(QTabWidget::South); break;
    case ssTabOrientationLeft: tabs_->setTabPosition(QTabWidget::West); break;
    case ssTabOrientationRight: tabs_->setTabPosition(QTabWidget::East); break;
    default: raiseError(err::InvalidPropertyValue);
    }
    orientation_ = orientation;
}

QWidget* SSTab::clientArea(int tab) const
{
    if (tab < 0 || tab >= tabs_->count())
        return nullptr;
    return tabs_->widget(tab);
}

// --- Timer ------------------------------------------------------------------------------------

Timer::Timer(const ControlSite& site) : Control(site)
{
    timer_ = new QTimer(this);
    QObject::connect(timer_, &QTimer::timeout, this, [this] { fire(Tick); });
}

void Timer::Interval(int milliseconds)
{
    if (milliseconds < 0 || milliseconds > 65535)
        raiseError(err::InvalidPropertyValue);
    interval_ = milliseconds;
    apply();
}

void Timer::Enabled(bool on)
{
    enabled_ = on;
    apply();
}

void Timer::apply()
{
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}

void Timer::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    if (auto* o = dynamic_cast<const Timer*>(&other)) {
        interval_ = o->interval_;
        enabled_ = o->enabled_;
        apply();
    }
}

// --- Scroll bars ------------------------------------------------------------------------------

ScrollBar::ScrollBar(const ControlSite& site, Qt::Orientation orientation) : Control(site)
{
    bar_ = new QScrollBar(orientation, parentWidget());
    bar_->setSingleStep(1);
    bar_->setPageStep(1);
    QObject::connect(bar_, &QScrollBar::valueChanged, this, [this] {
        if (!quiet_ && !bar_->isSliderDown())
            raiseChange();
    });
    QObject::connect(bar_, &QScrollBar::sliderMoved, this, [this] { fire(Scroll); });
    QObject::connect(bar_, &QScrollBar::sliderReleased, this, [this] { raiseChange(); });
    attach(bar_);
    applyRange();
}

void ScrollBar::applyRange()
{
    const int value = Value();
    quiet_ = true;
    bar_->setInvertedAppearance(min_ > max_);
    bar_->setInvertedControls(min_ > max_);
    bar_->setRange(std::min(min_, max_), std::max(min_, max_));
    quiet_ = false;
    // The value stays inside the new range, as VB keeps it.
    const int lo = std::min(min_, max_);
    const int hi = std::max(min_, max_);
    Value(std::clamp(value, lo, hi));
}

void ScrollBar::Min(int value)
{
    if (value < -32768 || value > 32767)
        raiseError(err::InvalidPropertyValue);
    min_ = value;
    applyRange();
}

void ScrollBar::Max(int value)
{
    if (value < -32768 || value > 32767)
        raiseError(err::InvalidPropertyValue);
    max_ = value;
    applyRange();
}

int ScrollBar::Value() const
{
    // With Min above Max the bar shows the value mirrored, so that Min stays at the start.
    return min_ > max_ ? min_ + max_ - bar_->value() : bar_->value();
}

void ScrollBar::Value(int value)
{
    if (value < std::min(min_, max_) || value > std::max(min_, max_))
        raiseError(err::InvalidPropertyValue);
    bar_->setValue(min_ > max_ ? min_ + max_ - value : value);
}

int ScrollBar::SmallChange() const { return bar_->singleStep(); }
void ScrollBar::SmallChange(int value)
{
    if (value < 1)
        raiseError(err::InvalidPropertyValue);
    bar_->setSingleStep(value);
}
int ScrollBar::LargeChange() const { return bar_->pageStep(); }
void ScrollBar::LargeChange(int value)
{
    if (value < 1)
        raiseError(err::InvalidPropertyValue);
    bar_->setPageStep(value);
}

void ScrollBar::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    if (auto* o = dynamic_cast<const ScrollBar*>(&other)) {
        min_ = o->min_;
        max_ = o->max_;
        applyRange();
        SmallChange(o->SmallChange());
        LargeChange(o->LargeChange());
    }
}

} // namespace ui
