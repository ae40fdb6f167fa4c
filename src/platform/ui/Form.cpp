#include "platform/ui/Form.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Program.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRules.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

std::vector<Form*>& loadedForms()
{
    static std::vector<Form*> forms;
    return forms;
}

Form*& activeFormRef()
{
    static Form* active = nullptr;
    return active;
}

// Forms in the order they became active, the latest last.
std::vector<Form*>& activationOrder()
{
    static std::vector<Form*> order;
    return order;
}

ModalHook& hookRef()
{
    static ModalHook hook;
    return hook;
}

int formSerial = 0;

void onFocusChanged(QWidget*, QWidget* now)
{
    if (!now)
        return;
    Control* control = Control::controlFor(now);
    if (control && control->Parent())
        control->Parent()->focusMovedTo(control);
}

void installGlobalHooks()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    // The same font for every window, whatever style sheet the program applies and when.
    UseFormFontForApplication();
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &onFocusChanged);
    detail::setEndHook([] {
        const std::vector<Form*> forms = loadedForms();
        for (Form* f : forms)
            f->closeForEnd();
    });
}

void removeFrom(std::vector<Form*>& v, Form* f) { v.erase(std::remove(v.begin(), v.end(), f), v.end()); }

void setActive(Form* form)
{
    Form*& active = activeFormRef();
    if (form) {
        removeFrom(activationOrder(), form);
        activationOrder().push_back(form);
    }
    if (active == form)
        return;
    Form* previous = active;
    active = form;
    if (previous && previous->Loaded())
        runGuarded([&] { previous->Form_Deactivate(); });
    if (form)
        runGuarded([&] { form->Form_Activate(); });
}

bool fixedBorder(int style)
{
    return style == vbFormBorderNone || style == vbFormFixedSingle || style == vbFormFixedDialog
           || style == vbFormFixedToolWindow;
}

} // namespace

std::vector<Form*> Forms() { return loadedForms(); }

ModalHook setModalHook(ModalHook hook)
{
    ModalHook previous = std::move(hookRef());
    hookRef() = std::move(hook);
    return previous;
}

const ModalHook& modalHook() { return hookRef(); }

void giveActivationBack(QWidget* window)
{
    if (!window || !qApp || ProgramEnding())
        return;
    window = window->window();
    // While a modal window is still shown it is the one that takes the keyboard.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible() && modal != window)
        window = modal;
    if (!window->isVisible() || !window->isEnabled())
        return;
    QWidget* now = QApplication::activeWindow();
    if (now && now != window && now->isVisible())
        return; // another shown window took the activation meanwhile
    if (QGuiApplication::focusWindow() != window->windowHandle())
        window->activateWindow();
    if (now == window)
        return;
    // The widgets' activation at once, so that the keys typed or queued next find the focus;
    // the window system's follows when its events are processed.
    QApplication::setActiveWindow(window);
    auto* form = qobject_cast<Form*>(window);
    // During a Validate the focus stays where Qt put it until the handler decided.
    if (!form || form->inFocusTransition_ || form->destroying_)
        return;
    Control* control = form->ActiveControl();
    QWidget* target = control ? control->focusTarget() : nullptr;
    if (target && QApplication::focusWidget() != target && target->isVisible() && target->isEnabled())
        target->setFocus(Qt::ActiveWindowFocusReason);
}

QWidget* Form::windowToActivateAfter() const
{
    if (activeBefore_ && activeBefore_ != this && activeBefore_->isVisible())
        return activeBefore_;
    // As Windows does: the form active before this one that is still shown.
    const std::vector<Form*>& order = activationOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (*it != this && (*it)->loaded_ && (*it)->isVisible())
            return *it;
    return nullptr;
}

Form* Form::activeForm()
{
    Form* active = activeFormRef();
    if (active && active->isVisible())
        return active;
    const std::vector<Form*>& order = activationOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (*it != active && (*it)->loaded_ && (*it)->isVisible())
            return *it;
    return active;
}

Control* Form::ActiveControl() const
{
    if (destroying_)
        return nullptr;
    // While Validate decides, the focus is not yet the next control's in VB.
    if (inFocusTransition_)
        return activeControl_;
    // Qt keeps the focus child of a window while another is active and sets it at once even
    // when the window is not active yet: that is the control VB means.
    auto usable = [this](Control* c) {
        return c && c->Parent() == this && c->widget() && c->widget()->isEnabledTo(this)
               && c->widget()->isVisibleTo(this) && std::find(controls_.begin(), controls_.end(), c) != controls_.end();
    };
    if (QWidget* w = focusWidget()) {
        Control* c = Control::controlFor(w);
        if (usable(c))
            return c;
    }
    return usable(activeControl_) ? activeControl_.data() : nullptr;
}

Form::Form(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window), name_(name)
{
    installGlobalHooks();
    setObjectName(QStringLiteral("vbform%1").arg(++formSerial));
    // VB's forms use an 8-point font; the designs in twips are laid out for it.
    QFont f = font();
    f.setPointSizeF(8.25);
    setFont(f);
    setFocusPolicy(Qt::NoFocus);
    applyWindowFlags();
}

Form::~Form()
{
    destroying_ = true;
    if (modalLoop_)
        modalLoop_->exit(0);
    removeFrom(loadedForms(), this);
    removeFrom(activationOrder(), this);
    if (activeFormRef() == this)
        activeFormRef() = nullptr;
    // Controls go before the window, the ones made last first, so that no control outlives
    // its container's widget or sees a half-destroyed form.
    const QList<Control*> children = findChildren<Control*>(Qt::FindDirectChildrenOnly);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->form_ = nullptr;
        delete *it;
    }
}

void Form::registerControl(Control* control, const QString& name, Control* container, int tab)
{
    control->setIdentity(name, nullptr, -1);
    // Style sheets (skins) can tell the kinds of control apart: *[vbType="StatusBar"].
    if (QWidget* w = control->widget())
        w->setProperty("vbType", control->TypeName());
    control->container_ = container;
    control->containerTab_ = tab;
    controls_.push_back(control);
    if (control->hasTabIndex())
        tabOrder_.push_back(control);
    markTabOrderDirty();
}

void Form::unregisterControl(Control* control)
{
    if (destroying_)
        return;
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    tabOrder_.erase(std::remove(tabOrder_.begin(), tabOrder_.end(), control), tabOrder_.end());
    if (defaultButton_ == control)
        defaultButton_ = nullptr;
    if (cancelButton_ == control)
        cancelButton_ = nullptr;
    markTabOrderDirty();
}

Control* Form::Controls(const QString& name) const
{
    for (Control* c : controls_)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

int Form::tabIndexOf(const Control* control) const
{
    const auto it = std::find(tabOrder_.begin(), tabOrder_.end(), control);
    return it == tabOrder_.end() ? 0 : static_cast<int>(it - tabOrder_.begin());
}

void Form::setTabIndex(Control* control, int index)
{
    auto it = std::find(tabOrder_.begin(), tabOrder_.end(), control);
    if (it == tabOrder_.end())
        return;
    tabOrder_.erase(it);
    index = std::min<int>(index, static_cast<int>(tabOrder_.size()));
    tabOrder_.insert(tabOrder_.begin() + index, control);
    markTabOrderDirty();
}

void Form::markTabOrderDirty()
{
    tabOrderDirty_ = true;
    if (isVisible())
        rebuildTabOrder();
}

void Form::rebuildTabOrder()
{
    // Labels hand their access key to the next control that takes the focus.
    for (size_t i = 0; i < tabOrder_.size(); ++i) {
        QWidget* next = nullptr;
        for (size_t j = i + 1; j < tabOrder_.size() && !next; ++j)
            if (tabOrder_[j]->focusPolicy_ != Qt::NoFocus && tabOrder_[j]->focusTarget())
                next = tabOrder_[j]->focusTarget();
        tabOrder_[i]->tabSuccessor(next);
    }
    QWidget* previous = nullptr;
    for (Control* c : tabOrder_) {
        QWidget* w = c->focusTarget();
        if (!w || c->focusPolicy_ == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    tabOrderDirty_ = false;
}

void Form::setDefaultButton(Control* button, bool on)
{
    if (on)
        defaultButton_ = button;
    else if (defaultButton_ == button)
        defaultButton_ = nullptr;
}

void Form::setCancelButton(Control* button, bool on)
{
    if (on)
        cancelButton_ = button;
    else if (cancelButton_ == button)
        cancelButton_ = nullptr;
}

// --- Window properties ------------------------------------------------------------------

void Form::Visible(bool on)
{
    if (on)
        Show();
    else
        Hide();
}

void Form::BackColor(long color)
{
    backColor_ = color;
    backColorSet_ = true;
    applyStyleSheet();
}

void Form::setSkinStyleSheet(const QString& styleSheet)
{
    skinStyleSheet_ = styleSheet;
    applyStyleSheet();
}

void Form::applyStyleSheet()
{
    QString sheet = skinStyleSheet_;
    if (backColorSet_)
        sheet += QStringLiteral("\n#%1 { background-color: %2; }").arg(objectName(), ColorFromVb(backColor_).name());
    setStyleSheet(sheet);
}

void Form::BorderStyle(int style)
{
    if (style < vbFormBorderNone || style > vbFormSizableToolWindow)
        raiseError(err::InvalidPropertyValue);
    borderStyle_ = style;
    if (style == vbFormFixedDialog || style == vbFormFixedToolWindow || style == vbFormSizableToolWindow)
        minButton_ = maxButton_ = false;
    applyWindowFlags();
}

void Form::MinButton(bool on)
{
    minButton_ = on;
    applyWindowFlags();
}

void Form::MaxButton(bool on)
{
    maxButton_ = on;
    applyWindowFlags();
}

void Form::ControlBox(bool on)
{
    controlBox_ = on;
    applyWindowFlags();
}

void Form::applyWindowFlags()
{
    Qt::WindowFlags f = Qt::Window;
    if (borderStyle_ == vbFormBorderNone) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderStyle_ == vbFormFixedToolWindow || borderStyle_ == vbFormSizableToolWindow)
            f |= Qt::Tool;
        if (controlBox_) {
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (minButton_)
                f |= Qt::WindowMinimizeButtonHint;
            if (maxButton_)
                f |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (f == windowFlags())
        return;
    const bool shown = isVisible();
    setWindowFlags(f);
    if (shown)
        show();
}

void Form::applyFixedSize()
{
    if (fixedBorder(borderStyle_)) {
        setFixedSize(size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

int Form::WindowState() const
{
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized)
        return vbMinimized;
    if (s & Qt::WindowMaximized)
        return vbMaximized;
    return vbNormal;
}

void Form::WindowState(int state)
{
    switch (state) {
    case vbNormal: setWindowState(Qt::WindowNoState); break;
    case vbMinimized: setWindowState(Qt::WindowMinimized); break;
    case vbMaximized: setWindowState(Qt::WindowMaximized); break;
    default: raiseError(err::InvalidPropertyValue);
    }
}

// What the frame adds to the client size. VB's outer size holds the title bar and borders; before
// the first show the frame is not there yet, and the one the window manager will draw stands in
// for it, so that Height - ScaleHeight is the frame either way and a form sized before it is
// shown gets the client area it would have had.
QSize Form::frameExtra() const
{
    const QSize extra = frameGeometry().size() - size();
    if (!extra.isNull() || isVisible())
        return extra;
    const QMargins m = ExpectedFrameMargins(this);
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

QRectF Form::outerTwips() const
{
    const QRect g = frameGeometry();
    if (g == pixelsAtSet_)
        return twips_;
    const QSize outer = size() + frameExtra();
    return QRectF(TwipsFromPixels(g.x()), TwipsFromPixels(g.y()), TwipsFromPixels(outer.width()),
                  TwipsFromPixels(outer.height()));
}

void Form::setOuterGeometryTwips(const QRectF& t)
{
    if (t.width() < 0 || t.height() < 0)
        raiseError(err::InvalidPropertyValue);
    const QSize extra = frameExtra();
    const QSize client(std::max(0, PixelsFromTwips(t.width()) - extra.width()),
                       std::max(0, PixelsFromTwips(t.height()) - extra.height()));
    move(PixelsFromTwips(t.x()), PixelsFromTwips(t.y()));
    if (fixedBorder(borderStyle_))
        setFixedSize(client);
    else
        resize(client);
    twips_ = t;
    pixelsAtSet_ = frameGeometry();
}

double Form::Left() const { return outerTwips().x(); }
double Form::Top() const { return outerTwips().y(); }
double Form::Width() const { return outerTwips().width(); }
double Form::Height() const { return outerTwips().height(); }
void Form::Left(double twips) { Move(twips); }
void Form::Top(double twips) { Move(kKeep, twips); }
void Form::Width(double twips) { Move(kKeep, kKeep, twips); }
void Form::Height(double twips) { Move(kKeep, kKeep, kKeep, twips); }

void Form::Move(double left, double top, double width, double height)
{
    QRectF t = outerTwips();
    if (!std::isnan(left))
        t.moveLeft(left);
    if (!std::isnan(top))
        t.moveTop(top);
    if (!std::isnan(width))
        t.setWidth(width);
    if (!std::isnan(height))
        t.setHeight(height);
    // Only a position the code gives keeps the form where it is at its first show; a size alone
    // leaves it to be centred.
    if (!std::isnan(left) || !std::isnan(top))
        positioned_ = true;
    setOuterGeometryTwips(t);
}

double Form::ScaleWidth() const { return TwipsFromPixels(width()); }
double Form::ScaleHeight() const { return TwipsFromPixels(height()); }

void Form::ClientSize(double width, double height)
{
    const QSize client(PixelsFromTwips(width), PixelsFromTwips(height));
    if (fixedBorder(borderStyle_))
        setFixedSize(client);
    else
        resize(client);
}

double Form::TextWidth(const QString& text) const { return TextWidthTwips(font(), text); }
double Form::TextHeight(const QString& text) const { return TextHeightTwips(font(), text); }

void Form::Refresh() { repaint(); }

void Form::SetFocus()
{
    if (!isVisible() || !isEnabled())
        raiseError(err::InvalidProcedureCall);
    activateWindow();
    raise();
}

void Form::ZOrder(int position)
{
    if (position == 0)
        raise();
    else
        lower();
}

// --- Life cycle ---------------------------------------------------------------------------

void Form::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    wasUnloaded_ = false;
    loadedForms().push_back(this);
    QPointer<Form> self(this);
    runGuarded([&] { Form_Load(); });
}

void Form::Show(int modal, Form* owner)
{
    checkProgramEnding();
    if (modal == vbModal && isVisible() && !modalLoop_)
        raiseError(err::AlreadyShown);
    Load();
    checkProgramEnding();
    if (!loaded_)
        return;
    applyFixedSize();
    if (!placed_) {
        // The first show: inside the screen and, unless the code placed the form, centred over
        // the window it opens from (the screen for vbStartUpScreen or when there is none).
        placed_ = true;
        QWidget* from = owner ? owner : OwnerFor(this);
        const Centre centre = positioned_                            ? Centre::Keep
                              : startUpPosition_ == vbStartUpScreen ? Centre::OverScreen
                                                                    : Centre::OverOwner;
        positioned_ = true;
        PlaceWindow(this, from, centre);
    }
    if (tabOrderDirty_)
        rebuildTabOrder();
    relayoutAligned();
    if (!isVisible()) {
        QWidget* before = QApplication::activeWindow();
        if (!before || !before->isVisible())
            before = activeForm();
        activeBefore_ = before != this ? before : nullptr;
    }
    if (modal == vbModal && !isVisible())
        setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    setActive(this);
    if (modal == vbModal && !modalLoop_) {
        QPointer<Form> self(this);
        runModal();
        if (self && !isVisible())
            setWindowModality(Qt::NonModal);
        checkProgramEnding();
        // The window system may have made the form active once it was gone already.
        QWidget* now = QApplication::activeWindow();
        if (self && !isVisible() && (!now || !now->isVisible()))
            giveActivationBack(windowToActivateAfter());
    }
}

void Form::runModal()
{
    QEventLoop loop;
    modalLoop_ = &loop;
    detail::pushModalLoop(&loop);
    QPointer<Form> self(this);
    if (const ModalHook& hook = modalHook()) {
        QTimer::singleShot(0, &loop, [self, hook] {
            if (!self)
                return;
            runGuarded([&] { hook(*self); });
            if (self && self->modalLoop_ && self->isVisible()) {
                qWarning("The modal form %s was left open by the test's hook; hiding it",
                         qPrintable(self->Name()));
                self->Hide();
            }
        });
    }
    if (isVisible() && !ProgramEnding())
        loop.exec(QEventLoop::DialogExec);
    detail::popModalLoop(&loop);
    if (self)
        modalLoop_ = nullptr;
}

void Form::Hide()
{
    Load();
    if (isVisible()) {
        closingByCode_ = true;
        hide();
        closingByCode_ = false;
    }
}

bool Form::Unload() { return unloadWith(vbFormCode); }

bool Form::unloadWith(int mode)
{
    if (!loaded_) {
        Hide();
        return true;
    }
    QPointer<Form> self(this);
    int cancel = 0;
    runGuarded([&] { Form_QueryUnload(cancel, mode); });
    if (!self || !loaded_)
        return true;
    if (cancel != 0)
        return false;
    cancel = 0;
    runGuarded([&] { Form_Unload(cancel); });
    if (!self || !loaded_)
        return true;
    if (cancel != 0)
        return false;
    loaded_ = false;
    wasUnloaded_ = true;
    removeFrom(loadedForms(), this);
    removeFrom(activationOrder(), this);
    closingByCode_ = true;
    hide();
    closingByCode_ = false;
    if (activeFormRef() == this)
        activeFormRef() = nullptr;
    detail::scheduleLastWindowCheck();
    return true;
}

void Form::closeForEnd()
{
    loaded_ = false;
    wasUnloaded_ = true;
    removeFrom(loadedForms(), this);
    removeFrom(activationOrder(), this);
    if (activeFormRef() == this)
        activeFormRef() = nullptr;
    closingByCode_ = true;
    hide();
    closingByCode_ = false;
    if (modalLoop_)
        modalLoop_->exit(0);
}

void Form::closeEvent(QCloseEvent* event)
{
    if (closingByCode_ || !loaded_) {
        event->accept();
        return;
    }
    if (unloadWith(vbFormControlMenu))
        event->accept();
    else
        event->ignore();
}

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    if (modalLoop_)
        modalLoop_->exit(0);
    // Windows hands the activation of a form that goes to the window active before it; Qt
    // leaves that to the window system, and on some none takes it.
    if (!destroying_ && !ProgramEnding() && (QApplication::activeWindow() == this || activeFormRef() == this))
        giveActivationBack(windowToActivateAfter());
    detail::scheduleLastWindowCheck();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayoutAligned();
    if (loaded_)
        runGuarded([&] { Form_Resize(); });
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (!isVisible()) {
        // The window system's answer to the form's show came after it was hidden again.
        QTimer::singleShot(0, this, [this] {
            if (isActiveWindow() && !isVisible())
                giveActivationBack(windowToActivateAfter());
        });
        return;
    }
    if (loaded_)
        setActive(this);
}

void Form::relayoutAligned()
{
    int top = 0;
    int bottom = height();
    int left = 0;
    int right = width();
    for (Control* c : controls_) {
        if (c->align_ == vbAlignNone || c->container_ || !c->widget() || c->widget()->isHidden())
            continue;
        QWidget* w = c->widget();
        QRect g = w->geometry();
        switch (c->align_) {
        case vbAlignTop:
            g = QRect(0, top, width(), g.height());
            top += g.height();
            break;
        case vbAlignBottom:
            bottom -= g.height();
            g = QRect(0, bottom, width(), g.height());
            break;
        case vbAlignLeft:
            g = QRect(left, top, g.width(), std::max(0, bottom - top));
            left += g.width();
            break;
        case vbAlignRight:
            right -= g.width();
            g = QRect(right, top, g.width(), std::max(0, bottom - top));
            break;
        default: break;
        }
        c->setGeometryTwips(QRectF(TwipsFromPixels(g.x()), TwipsFromPixels(g.y()),
                                   TwipsFromPixels(g.width()), TwipsFromPixels(g.height())));
    }
}

// --- Keys, focus and mouse ----------------------------------------------------------------

bool Form::pressButtonFor(QKeyEvent* e, Control* focused)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    auto usable = [this](Control* b) {
        return b && b->widget() && b->widget()->isVisibleTo(this) && b->widget()->isEnabledTo(this);
    };
    const int key = e->key();
    Control* button = nullptr;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (focused && focused->wantsEnter())
            return false;
        if (focused && focused->TypeName() == QLatin1String("CommandButton"))
            button = focused;
        else if (usable(defaultButton_))
            button = defaultButton_;
    } else if (key == Qt::Key_Escape) {
        if (usable(cancelButton_))
            button = cancelButton_;
    }
    if (!button)
        return false;
    swallowRelease_ = key;
    if (!e->isAutoRepeat())
        button->press();
    return true;
}

bool Form::dispatchKey(Control& control, QObject* target, QKeyEvent* e)
{
    QPointer<Control> c(&control);
    QPointer<Form> self(this);
    QPointer<QObject> to(target);
    const int key = e->key();
    const bool tab = (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                     && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (tab && !control.wantsTab())
        return false; // the focus moves on, as Windows' dialog manager does
    const int shift = ShiftFromModifiers(e->modifiers());
    if (e->type() == QEvent::KeyRelease) {
        if (key == swallowRelease_) {
            swallowRelease_ = 0;
            return true;
        }
        int keyCode = KeyCodeFromQt(key, e->modifiers());
        if (keyCode != 0 && !e->isAutoRepeat()) {
            if (keyPreview_)
                runGuarded([&] { Form_KeyUp(keyCode, shift); });
            if (self && c && keyCode != 0)
                fire(c->KeyUp, keyCode, shift);
        }
        if (to)
            detail::deliverKeyEvent(to, e);
        return true;
    }

    if (pressButtonFor(e, &control))
        return true;
    const int typedKeyCode = KeyCodeFromQt(key, e->modifiers());
    int keyCode = typedKeyCode;
    if (keyCode != 0) {
        if (keyPreview_)
            runGuarded([&] { Form_KeyDown(keyCode, shift); });
        if (!self || !c)
            return true;
        if (keyCode != 0)
            fire(c->KeyDown, keyCode, shift);
        if (!self || !c)
            return true;
    }
    const int typed = KeyAsciiFromEvent(*e);
    if (typed == 0) {
        // A key that types nothing reaches the control unless KeyDown set KeyCode to 0.
        if (keyCode != 0 && to)
            detail::deliverKeyEvent(to, e);
        return true;
    }
    int keyAscii = typed;
    if (keyPreview_)
        runGuarded([&] { Form_KeyPress(keyAscii); });
    if (!self || !c)
        return true;
    if (keyAscii != 0)
        fire(c->KeyPress, keyAscii);
    if (!self || !c || !to || keyAscii == 0)
        return true;
    if (keyAscii == typed) {
        detail::deliverKeyEvent(to, e);
        return true;
    }
    // Another character is typed instead of the key's own.
    int qtKey = Qt::Key_unknown;
    QString text = TextFromKeyAscii(keyAscii);
    switch (keyAscii) {
    case 8: qtKey = Qt::Key_Backspace; break;
    case 9: qtKey = Qt::Key_Tab; break;
    case 13: qtKey = Qt::Key_Return; break;
    case 27: qtKey = Qt::Key_Escape; break;
    default:
        if (keyAscii < 32)
            return true; // control characters type nothing in a box
        if (!text.isEmpty() && text.at(0).toUpper().unicode() <= 0xFF)
            qtKey = text.at(0).toUpper().unicode();
        break;
    }
    QKeyEvent replacement(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    detail::deliverKeyEvent(to, &replacement);
    return true;
}

void Form::keyPressEvent(QKeyEvent* e)
{
    // A key a control did not take, passed on to its parents: the control's events are done.
    if (detail::isBeingDelivered(e))
        return;
    if (pressButtonFor(e, nullptr))
        return;
    int keyCode = KeyCodeFromQt(e->key(), e->modifiers());
    const int shift = ShiftFromModifiers(e->modifiers());
    QPointer<Form> self(this);
    if (keyCode != 0)
        runGuarded([&] { Form_KeyDown(keyCode, shift); });
    int keyAscii = KeyAsciiFromEvent(*e);
    if (self && keyAscii != 0)
        runGuarded([&] { Form_KeyPress(keyAscii); });
}

void Form::keyReleaseEvent(QKeyEvent* e)
{
    if (detail::isBeingDelivered(e))
        return;
    if (e->key() == swallowRelease_) {
        swallowRelease_ = 0;
        return;
    }
    int keyCode = KeyCodeFromQt(e->key(), e->modifiers());
    if (keyCode != 0 && !e->isAutoRepeat())
        runGuarded([&] { Form_KeyUp(keyCode, ShiftFromModifiers(e->modifiers())); });
}

void Form::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    if (childAt(e->position().toPoint()))
        return; // a child that does not take the click passed it on
    const int button = e->button() == Qt::RightButton ? vbRightButton
                       : e->button() == Qt::MiddleButton ? vbMiddleButton
                                                          : vbLeftButton;
    runGuarded([&] {
        Form_MouseDown(button, ShiftFromModifiers(e->modifiers()), TwipsFromPixels(e->position().x()),
                       TwipsFromPixels(e->position().y()));
    });
}

void Form::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    if (!childAt(e->position().toPoint()) && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        runGuarded([&] { Form_Click(); });
}

void Form::mouseDoubleClickEvent(QMouseEvent* e)
{
    QWidget::mouseDoubleClickEvent(e);
    if (!childAt(e->position().toPoint()) && e->button() == Qt::LeftButton)
        runGuarded([&] { Form_DblClick(); });
}

void Form::focusMovedTo(Control* now)
{
    if (inFocusTransition_ || !now || now == activeControl_)
        return;
    QPointer<Control> old = activeControl_;
    QPointer<Control> next(now);
    QPointer<Form> self(this);
    if (old && old->Validate && next->CausesValidation()) {
        bool cancel = false;
        inFocusTransition_ = true;
        fire(old->Validate, cancel);
        if (!self)
            return;
        inFocusTransition_ = false;
        if (cancel && old && old->focusTarget()) {
            // The focus stays where it was; the click that tried to move it is dropped.
            swallowMouse_ = next;
            inFocusTransition_ = true;
            old->focusTarget()->setFocus(Qt::OtherFocusReason);
            inFocusTransition_ = false;
            return;
        }
    }
    if (!next)
        return;
    activeControl_ = next;
    if (old)
        fire(old->LostFocus);
    if (next && activeControl_ == next)
        fire(next->GotFocus);
}

bool Form::swallowsMouse(const Control* control, QEvent::Type type)
{
    if (!swallowMouse_ || swallowMouse_ != control)
        return false;
    if (type == QEvent::MouseButtonRelease)
        swallowMouse_ = nullptr;
    return true;
}

} // namespace ui
