#pragma once

#include <QString>

namespace app {

// The command line given to another program of the suite: the current login, the additional
// parameter and the launch marker.
QString LineaParaPrograma(const QString& parametroAdicional);

// Starts the suite program that the option names from its seventh character on ("SHELL:V_TA_TABLAS"),
// from the program folder, with LineaParaPrograma as its one argument, without waiting for it.
// `pid` receives the process id, 0 when nothing started (the operator is told).
void LanzarPrograma(const QString& opcion, const QString& parametroAdicional, qint64& pid);
void LanzarPrograma(const QString& opcion, const QString& parametroAdicional = {});

// The executable the option names in the program folder (found whatever its letter case, also
// with ".exe"); empty when there is none.
QString ProgramaDeOpcion(const QString& opcion);

} // namespace app
