#pragma once

#include <QVariant>
#include <QVariantList>

#include <memory>

namespace lookup {

// A VB Collection held by an object variable: several variables may share one collection, and
// a null pointer is Nothing.
using Coleccion = std::shared_ptr<QVariantList>;

inline Coleccion NuevaColeccion() { return std::make_shared<QVariantList>(); }

} // namespace lookup
