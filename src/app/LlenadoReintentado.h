#pragma once

#include <QString>

#include <functional>

namespace app {

// A fill of a work table run as a whole: each try first makes sure of the connection (false when
// there is none), and an error of the fill goes to the operator (retry or cancel), whose retry
// runs the whole fill again. `alFallar` runs before the question, to drop what the failed try
// gathered. True when `llenar` ran to its end and said so.
bool LlenarReintentando(const QString& rutina, const std::function<bool()>& llenar,
                        const std::function<void()>& alFallar = {});

} // namespace app
