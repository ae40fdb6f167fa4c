#pragma once

#include <QString>

namespace app {

// The entry procedure: checks the launch marker, reads the command line into the shared globals,
// connects, prepares the shared services and opens the report the command line names (the report
// menu when "@Menu" is empty). Ends the program (ui::EndProgram) when the marker is missing or the
// connection does not open. Runs once, before any window exists.
void Main();
// The same for a command line given as one text (the arguments part).
void Main(const QString& lineaComandos);

// Connects the services that the lower layers call up to: the error dialogs, the skin, the report
// runtime's log and embedded databases. Main installs them; tests may call it alone.
void InstalarServicios();
// Reads the ODBC drivers for SQL Server and Oracle from "HV700p.INI", section "ODBC".
void ConfigurarControladoresServidor();

} // namespace app
