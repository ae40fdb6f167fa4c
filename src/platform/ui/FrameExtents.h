#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace ui {

// The frame the window manager will put around a top-level window that is not mapped yet, asked
// of the window manager itself (the desktop standard's frame-extents request on X11): a dialog
// that sets its outer size before its first show gets the client area it is meant to have.
// Nothing (empty margins) on a display without a window manager, which draws no frame; no answer
// (std::nullopt) on another window system or from a window manager that does not take the
// request in time.
std::optional<QMargins> RequestFrameExtents(const QWidget* window);

} // namespace ui
