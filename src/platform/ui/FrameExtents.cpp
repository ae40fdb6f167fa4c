#include "platform/ui/FrameExtents.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace ui {

namespace {

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type,
                                         uint32_t length)
{
    return Reply<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, length), nullptr));
}

} // namespace

std::optional<QMargins> RequestFrameExtents(const QWidget* window)
{
    if (!window || !window->isWindow() || (window->windowFlags() & Qt::FramelessWindowHint))
        return QMargins();
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return std::nullopt;
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    if (!screens.rem)
        return std::nullopt;
    const xcb_screen_t* screen = screens.data;
    const xcb_window_t root = screen->root;

    // A window manager that follows the desktop standard names its own window on the root. Asked
    // once: forms read their size many times while they are built, over a network display too.
    static const bool withManager = [&] {
        const auto wm = property(c, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
        return wm && xcb_get_property_value_length(wm.get()) >= int(sizeof(xcb_window_t));
    }();
    if (!withManager)
        return QMargins();

    // One answer per kind of window for the session: the frame depends on the kind (a main
    // window, a dialog or a tool window, of fixed size or not: a window manager draws a resize
    // handle only on one that can be resized), not on the window.
    const Qt::WindowType windowType = window->windowType();
    const int type = windowType == Qt::Dialog || windowType == Qt::Sheet ? 1 : windowType == Qt::Tool ? 2 : 0;
    const bool fixed = window->minimumSize() == window->maximumSize();
    const int kind = type * 2 + (fixed ? 1 : 0);
    static std::optional<QMargins> known[6];
    static bool asked[6] = {};
    if (asked[kind])
        return known[kind];
    asked[kind] = true;

    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    bool takesRequest = false;
    if (const auto list = property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096)) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
        const int n = xcb_get_property_value_length(list.get()) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < n && !takesRequest; ++i)
            takesRequest = atoms[i] == request;
    }
    if (!takesRequest)
        return std::nullopt;

    // Asked for a window of our own that is never shown, of the same kind, so that the program's
    // window is not created ahead of its time (that would fix its place on the screen early).
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    const char* const typeNames[] = {"_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_WINDOW_TYPE_UTILITY"};
    const xcb_atom_t typeAtom = atom(c, typeNames[type]);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &typeAtom);
    if (fixed) {
        // The size hints of a window that cannot be resized: flags (minimum and maximum size
        // given), four unused fields, the minimum and the maximum size, and the rest unused.
        uint32_t hints[18] = {};
        hints[0] = 16 | 32;
        hints[5] = hints[7] = 100;
        hints[6] = hints[8] = 100;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    }
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = probe;
    ev.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
    // The window manager answers by setting the property on the window; a busy one takes a moment.
    QElapsedTimer waited;
    waited.start();
    do {
        if (const auto r = property(c, probe, extents, XCB_ATOM_CARDINAL, 4);
            r && xcb_get_property_value_length(r.get()) >= int(4 * sizeof(uint32_t))) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
            // left, right, top, bottom, in the display's pixels.
            const qreal ratio = window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
            known[kind] = QMargins(qRound(v[0] / ratio), qRound(v[2] / ratio), qRound(v[1] / ratio), qRound(v[3] / ratio));
            break;
        }
        QThread::msleep(2);
    } while (waited.elapsed() < 1000);
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return known[kind];
}

} // namespace ui
