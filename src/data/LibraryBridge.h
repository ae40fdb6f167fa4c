#pragma once

#include <QString>

namespace data {

// The maker's library services this folder relies on, in one place.
QString CodificarClave(const QString& clave);
QString DecodificarClave(const QString& guardada);

} // namespace data
