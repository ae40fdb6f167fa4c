#pragma once

#include <functional>
#include <memory>

namespace mail {
class ZuZirev;
}

namespace sending {

// What the send dialog's getPyMail creates: the mail component, or nothing when it is not
// available. Tests install their own; an empty function puts the real one back. Returns the
// previous one.
using FabricaCorreo = std::function<std::unique_ptr<mail::ZuZirev>()>;
FabricaCorreo InstalarFabricaCorreo(FabricaCorreo fabrica);

// The error numbers of the send's error map.
constexpr long kErrDatosCuenta = 3749;

} // namespace sending
