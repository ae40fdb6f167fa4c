#pragma once

#include <QString>

namespace sys {

// VB's Environ: the value of an environment variable, empty when it is not set. Names are
// matched exactly first and then ignoring letter case, as the originals' environment did.
QString environmentValue(const QString& name);
bool environmentIsSet(const QString& name);
void setEnvironmentValue(const QString& name, const QString& value);
void unsetEnvironmentValue(const QString& name);

} // namespace sys
