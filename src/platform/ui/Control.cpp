#include "platform/ui/Control.h"

#include "platform/ui/CaptionFit.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Program.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiErrors.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace ui {

namespace {
const char* const kControlProperty = "vbControl";
int serial = 0;
const QEvent* delivering = nullptr;

int buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

int buttonsMask(Qt::MouseButtons b)
{
    int mask = 0;
    if (b & Qt::LeftButton)
        mask |= vbLeftButton;
    if (b & Qt::RightButton)
        mask |= vbRightButton;
    if (b & Qt::MiddleButton)
        mask |= vbMiddleButton;
    return mask;
}
} // namespace

void detail::deliverKeyEvent(QObject* target, QEvent* event)
{
    const QEvent* previous = delivering;
    delivering = event;
    QCoreApplication::sendEvent(target, event);
    delivering = previous;
}

bool detail::isBeingDelivered(const QEvent* event) { return event == delivering; }

Control::Control(const ControlSite& site)
    : QObject(site.form), site_(site), form_(site.form), container_(site.container)
{
}

Control::~Control()
{
    if (array_)
        array_->forget(this);
    if (form_)
        form_->unregisterControl(this);
    delete widget_.data();
}

void Control::setIdentity(const QString& name, ControlArrayBase* array, int index)
{
    name_ = name;
    array_ = array;
    index_ = index;
}

void Control::attach(QWidget* widget, Qt::FocusPolicy focusPolicy)
{
    widget_ = widget;
    focusPolicy_ = focusPolicy;
    widget->setObjectName(QStringLiteral("vbc%1").arg(++serial));
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    widget->installEventFilter(this);
    widget->setFocusPolicy(focusPolicy);
    if (site_.parent && site_.parent->isVisible())
        widget->show();
    pixelsAtSet_ = widget->geometry();
    twips_ = QRectF(TwipsFromPixels(pixelsAtSet_.x()), TwipsFromPixels(pixelsAtSet_.y()),
                    TwipsFromPixels(pixelsAtSet_.width()), TwipsFromPixels(pixelsAtSet_.height()));
}

void Control::attachPart(QWidget* part)
{
    part->setProperty(kControlProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    part->installEventFilter(this);
}

Control* Control::controlFor(QWidget* w)
{
    while (w) {
        const QVariant v = w->property(kControlProperty);
        if (v.isValid())
            return qobject_cast<Control*>(v.value<QObject*>());
        if (w->isWindow())
            break;
        w = w->parentWidget();
    }
    return nullptr;
}

QWidget* Control::focusTarget() const { return widget_; }
QWidget* Control::clientArea(int) const { return nullptr; }

QString Control::ToolTipText() const { return widget_ ? widget_->toolTip() : QString(); }
void Control::ToolTipText(const QString& text)
{
    if (widget_)
        widget_->setToolTip(text);
}

bool Control::Enabled() const { return widget_ && !widget_->testAttribute(Qt::WA_ForceDisabled); }
void Control::Enabled(bool enabled)
{
    if (widget_)
        widget_->setEnabled(enabled);
}

bool Control::Visible() const { return widget_ && !widget_->isHidden(); }
void Control::Visible(bool visible)
{
    if (!widget_)
        return;
    widget_->setVisible(visible);
    if (align_ != vbAlignNone && form_)
        form_->relayoutAligned();
}

int Control::TabIndex() const { return form_ ? form_->tabIndexOf(this) : 0; }
void Control::TabIndex(int index)
{
    if (index < 0)
        raiseError(err::InvalidPropertyValue);
    if (form_)
        form_->setTabIndex(this, index);
}

void Control::TabStop(bool on)
{
    tabStop_ = on;
    QWidget* target = focusTarget();
    if (target && focusPolicy_ != Qt::NoFocus)
        target->setFocusPolicy(on ? focusPolicy_ : Qt::ClickFocus);
}

QRectF Control::currentTwips() const
{
    if (!widget_ || widget_->geometry() == pixelsAtSet_)
        return twips_;
    const QRect g = widget_->geometry();
    return QRectF(TwipsFromPixels(g.x()), TwipsFromPixels(g.y()), TwipsFromPixels(g.width()),
                  TwipsFromPixels(g.height()));
}

void Control::setGeometryTwips(const QRectF& t)
{
    if (t.width() < 0 || t.height() < 0)
        raiseError(err::InvalidPropertyValue);
    twips_ = t;
    if (!widget_)
        return;
    widget_->setGeometry(PixelsFromTwips(t.x()), PixelsFromTwips(t.y()), PixelsFromTwips(t.width()),
                         PixelsFromTwips(t.height()));
    pixelsAtSet_ = widget_->geometry();
}

double Control::Left() const { return currentTwips().x(); }
double Control::Top() const { return currentTwips().y(); }
double Control::Width() const { return currentTwips().width(); }
double Control::Height() const { return currentTwips().height(); }
void Control::Left(double twips) { Move(twips); }
void Control::Top(double twips) { Move(kKeep, twips); }
void Control::Width(double twips) { Move(kKeep, kKeep, twips); }
void Control::Height(double twips) { Move(kKeep, kKeep, kKeep, twips); }

void Control::Move(double left, double top, double width, double height)
{
    QRectF t = currentTwips();
    if (!std::isnan(left))
        t.moveLeft(left);
    if (!std::isnan(top))
        t.moveTop(top);
    if (!std::isnan(width))
        t.setWidth(width);
    if (!std::isnan(height))
        t.setHeight(height);
    setGeometryTwips(t);
}

void Control::Align(int align)
{
    if (align < vbAlignNone || align > vbAlignRight)
        raiseError(err::InvalidPropertyValue);
    align_ = align;
    if (form_)
        form_->relayoutAligned();
}

void Control::ForeColor(long color)
{
    foreColor_ = color;
    colorsSet_ = true;
    applyStyle();
    colorsChanged();
}

void Control::BackColor(long color)
{
    backColor_ = color;
    colorsSet_ = true;
    applyStyle();
    colorsChanged();
}

void Control::applyStyle()
{
    if (!widget_)
        return;
    QString decl;
    if (colorsSet_) {
        decl += QStringLiteral("color: %1; ").arg(ColorFromVb(foreColor_).name());
        decl += QStringLiteral("background-color: %1; ").arg(ColorFromVb(backColor_).name());
    }
    decl += extraStyle();
    widget_->setStyleSheet(decl.isEmpty() ? QString()
                                          : QStringLiteral("#%1 { %2}").arg(widget_->objectName(), decl));
}

QFont Control::Font() const { return widget_ ? detail::designedFont(widget_) : QFont(); }
void Control::Font(const QFont& font)
{
    if (!widget_)
        return;
    detail::setDesignedFont(widget_, font);
    widget_->setFont(font);
}
void Control::FontBold(bool on)
{
    QFont f = Font();
    f.setBold(on);
    Font(f);
}
void Control::FontItalic(bool on)
{
    QFont f = Font();
    f.setItalic(on);
    Font(f);
}
void Control::FontUnderline(bool on)
{
    QFont f = Font();
    f.setUnderline(on);
    Font(f);
}
void Control::FontSize(double points)
{
    if (points <= 0)
        raiseError(err::InvalidPropertyValue);
    QFont f = Font();
    f.setPointSizeF(points);
    Font(f);
}
void Control::FontName(const QString& family)
{
    QFont f = Font();
    f.setFamily(family);
    Font(f);
}

void Control::SetFocus()
{
    QWidget* target = focusTarget();
    if (!target || !Visible() || !Enabled() || target->focusPolicy() == Qt::NoFocus)
        raiseError(err::InvalidProcedureCall);
    if (QWidget* window = target->window(); window->isVisible() && !window->isActiveWindow())
        window->activateWindow();
    target->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh()
{
    if (widget_)
        widget_->repaint();
}

void Control::ZOrder(int position)
{
    if (!widget_)
        return;
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

void Control::copyFrom(const Control& other)
{
    setGeometryTwips(other.currentTwips());
    tag_ = other.tag_;
    dataField_ = other.dataField_;
    causesValidation_ = other.causesValidation_;
    foreColor_ = other.foreColor_;
    backColor_ = other.backColor_;
    colorsSet_ = other.colorsSet_;
    align_ = other.align_;
    if (widget_ && other.widget_) {
        Font(other.Font());
        widget_->setToolTip(other.widget_->toolTip());
        widget_->setEnabled(!other.widget_->testAttribute(Qt::WA_ForceDisabled));
    }
    TabStop(other.tabStop_);
    applyStyle();
}

QPointF Control::scaleFromPixels(const QPointF& p) const
{
    return {TwipsFromPixels(p.x()), TwipsFromPixels(p.y())};
}

void Control::raiseClick() { fire(Click); }
void Control::raiseChange() { fire(Change); }

bool Control::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (detail::isBeingDelivered(event) || !form_)
            return false;
        return form_->dispatchKey(*this, watched, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return handleMouse(watched, event);
    case QEvent::ContextMenu:
        // The right button belongs to the program's MouseDown handler when it has one.
        return static_cast<bool>(MouseDown);
    default:
        return false;
    }
}

bool Control::handleMouse(QObject* watched, QEvent* event)
{
    if (form_ && form_->swallowsMouse(this, event->type()))
        return true;
    auto* me = static_cast<QMouseEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !widget_)
        return false;
    QPointF p = me->position();
    if (w != widget_)
        p = w->mapTo(widget_.data(), p);
    const QPointF s = scaleFromPixels(p);
    const int shift = ShiftFromModifiers(me->modifiers());
    QPointer<Control> self(this);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const int button = buttonCode(me->button());
        pressed_ = button == vbLeftButton;
        fire(MouseDown, button, shift, s.x(), s.y());
        break;
    }
    case QEvent::MouseButtonRelease: {
        const int button = buttonCode(me->button());
        const bool click = pressed_ && button == vbLeftButton && clickOnMouseUp()
                           && QRectF(widget_->rect()).contains(p);
        pressed_ = false;
        fire(MouseUp, button, shift, s.x(), s.y());
        if (self && click)
            raiseClick();
        break;
    }
    case QEvent::MouseButtonDblClick:
        pressed_ = false;
        if (me->button() == Qt::LeftButton)
            fire(DblClick);
        break;
    case QEvent::MouseMove:
        fire(MouseMove, buttonsMask(me->buttons()), shift, s.x(), s.y());
        break;
    default: break;
    }
    return false;
}

} // namespace ui
