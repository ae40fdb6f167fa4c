#include "platform/ui/WindowRules.h"

#include "platform/ui/Form.h"
#include "platform/ui/FrameExtents.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace {

const char* const kPlacedProperty = "vbPlaced";

bool usable(const QWidget* w, const QWidget* besides)
{
    return w && w != besides && w->isVisible() && !w->isMinimized();
}

const char* const kFrameCheckedProperty = "vbFrameChecked";

// Once the window manager has drawn a window's frame: a window whose frame came out of the
// screen's area (its client area put where the frame was meant to go, as a window placed while
// it is being shown can be) is moved back inside, its title bar and close box on the screen.
void KeepFrameOnScreen(QWidget* w)
{
    const QWindow* handle = w->windowHandle();
    if (!handle || w->property(kFrameCheckedProperty).toBool())
        return;
    // A frame being drawn can be reported smaller than the window it is around: not known yet.
    const QMargins m = handle->frameMargins();
    if (m.isNull() || m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0)
        return;
    w->setProperty(kFrameCheckedProperty, true);
    const QScreen* screen = w->screen();
    if (!screen || w->isMaximized() || w->isFullScreen())
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = w->frameGeometry();
    if (area.contains(frame))
        return;
    QPoint topLeft = frame.topLeft();
    topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.left() + area.width() - frame.width())));
    topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.top() + area.height() - frame.height())));
    if (topLeft != frame.topLeft())
        w->move(topLeft);
}

// The windows that are not forms of the layer: placed once, on their first show. Every window:
// kept on the screen once its frame is known.
class WindowRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first pictures of a window come after the window manager has framed it.
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            if (window->isVisible())
                if (QWidget* w = QWidget::find(window->winId()); w && w->isWindow())
                    KeepFrameOnScreen(w);
            return false;
        }
        if (!watched->isWidgetType())
            return false;
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize)
            && static_cast<QWidget*>(watched)->isWindow() && static_cast<QWidget*>(watched)->isVisible()) {
            KeepFrameOnScreen(static_cast<QWidget*>(watched));
            return false;
        }
        if (event->type() != QEvent::Show)
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || qobject_cast<Form*>(w) || w->property(kPlacedProperty).toBool())
            return false;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog)
            return false;
        w->setProperty(kPlacedProperty, true);
        // A window its code moved keeps its place; the others open over their owner.
        PlaceWindow(w, OwnerFor(w), w->testAttribute(Qt::WA_Moved) ? Centre::Keep : Centre::OverOwner);
        return false;
    }
};

} // namespace

QFont FormFont()
{
    QFont f = QApplication::font();
    f.setPointSizeF(8.25);
    return f;
}

void UseFormFontForApplication()
{
    static bool done = false;
    if (done || !qApp)
        return;
    done = true;
    QApplication::setFont(FormFont());
}

QWidget* OwnerFor(QWidget* window)
{
    if (!window)
        return nullptr;
    if (QWidget* parent = window->parentWidget())
        return parent->window();
    for (QWidget* candidate : {QApplication::activeModalWidget(), QApplication::activeWindow(),
                               static_cast<QWidget*>(Form::activeForm())}) {
        if (candidate)
            candidate = candidate->window();
        if (usable(candidate, window))
            return candidate;
    }
    return nullptr;
}

QMargins ExpectedFrameMargins(const QWidget* window)
{
    if (!window || (window->windowFlags() & Qt::FramelessWindowHint))
        return {};
    if (const QWindow* handle = window->windowHandle()) {
        const QMargins known = handle->frameMargins();
        if (!known.isNull())
            return known;
    }
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return {};
    // Before the window is mapped only the window manager knows its frame; one that does not say
    // gets a desktop's usual title bar and borders.
    return RequestFrameExtents(window).value_or(QMargins(4, 30, 4, 4));
}

Placement PlaceIn(const QRect& area, QSize client, const QMargins& frame, const QSize& minimum, bool resizable,
                  const QRect& owner, const QPoint& current, bool centre)
{
    const int extraW = frame.left() + frame.right();
    const int extraH = frame.top() + frame.bottom();
    if (resizable) {
        client = client.boundedTo(QSize(std::max(1, area.width() - extraW), std::max(1, area.height() - extraH)));
        client = client.expandedTo(minimum);
    }
    const QSize outer(client.width() + extraW, client.height() + extraH);
    QPoint topLeft = current;
    if (centre) {
        const QRect reference = owner.isValid() ? owner : area;
        topLeft = QPoint(reference.left() + (reference.width() - outer.width()) / 2,
                         reference.top() + (reference.height() - outer.height()) / 2);
    }
    // Inside the area; what does not fit keeps its top-left (title bar, close box) on screen.
    topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.left() + area.width() - outer.width())));
    topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.top() + area.height() - outer.height())));
    return {QRect(topLeft, outer), client};
}

void PlaceWindow(QWidget* window, QWidget* owner, Centre centre)
{
    if (!window || !window->isWindow())
        return;
    if (owner)
        owner = owner->window();
    if (owner == window)
        owner = nullptr;
    QScreen* screen = owner && owner->screen() ? owner->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The window system is told whose window it is before it is placed: its frame is known then.
    if (owner && !window->parentWidget()) {
        if (!window->windowHandle())
            window->winId();
        if (QWindow* handle = window->windowHandle(); handle && owner->windowHandle())
            handle->setTransientParent(owner->windowHandle());
    }
    const QMargins frame = ExpectedFrameMargins(window);
    const QSize minimum = window->minimumSize();
    const QSize maximum = window->maximumSize();
    const bool resizable = minimum != maximum;
    QRect ownerFrame;
    if (owner && owner->isVisible() && centre == Centre::OverOwner) {
        ownerFrame = owner->frameGeometry();
        // The owner's frame may not be known yet either.
        if (ownerFrame == owner->geometry()) {
            const QMargins m = ExpectedFrameMargins(owner);
            ownerFrame = ownerFrame.marginsAdded(m);
        }
    }
    const Placement p = PlaceIn(area, window->size(), frame, minimum, resizable, ownerFrame,
                                window->frameGeometry().topLeft(), centre != Centre::Keep);
    if (p.client != window->size())
        window->resize(p.client);
    // A window's position is its frame's.
    window->move(p.frame.topLeft());
}

void InstallWindowRules()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    UseFormFontForApplication();
    qApp->installEventFilter(new WindowRules(qApp));
}

bool LoadQtTranslations()
{
    if (!qApp)
        return false;
    auto* translator = new QTranslator(qApp);
    // "qtbase_es_AR" when there is one, else "qtbase_es".
    if (!translator->load(QLocale(QLocale::Spanish, QLocale::Argentina), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace ui
