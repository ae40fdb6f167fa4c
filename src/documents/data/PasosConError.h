#pragma once

#include "platform/vb/VbError.h"

#include <QString>

#include <functional>

namespace docdata::detail {

// One statement of a routine that traps its own errors through the data-access error dialog:
// the answer retry (4) runs it again, ignore (5) goes on with the next statement (true), any
// other answer leaves the routine (false).
bool PasoTratado(const QString& rutina, const std::function<void()>& paso);

} // namespace docdata::detail
