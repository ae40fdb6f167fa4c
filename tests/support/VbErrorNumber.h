#pragma once

#include "platform/vb/VbError.h"

#include <functional>

namespace testsupport {

// The number of the VB run-time error that a call raises; 0 when it raises none.
inline long vbErrorNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.Number;
    }
    return 0;
}

} // namespace testsupport
