#pragma once

#include <QGuiApplication>

namespace maker {

// While a window of the library waits for the operator, the pointer over it is an arrow even
// when a long task holds the wait cursor; the wait cursor comes back when the window goes.
class CursorNormal {
public:
    CursorNormal() : activo_(QGuiApplication::overrideCursor() != nullptr)
    {
        if (activo_)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~CursorNormal()
    {
        if (activo_)
            QGuiApplication::restoreOverrideCursor();
    }
    CursorNormal(const CursorNormal&) = delete;
    CursorNormal& operator=(const CursorNormal&) = delete;

private:
    bool activo_;
};

} // namespace maker
