#pragma once

#include <QString>

// What the button bars need to know of the program around them that start-up knows better:
// the suite's command line and the folder of the program file. Each has a sound default; start-up
// sets the command line it was given, and tests set both.
namespace controls::env {

// The program's command line as the suite gave it, without the program's own name. Default:
// the process arguments joined by blanks.
QString commandLine();
void setCommandLine(const QString& text);

// The program folder (sys::programFolder()), without a trailing separator.
QString programFolder();

// The folder of the program file that owns the bars' windows, without a trailing separator.
// Default: the executable's folder.
QString moduleFolder();
void setModuleFolder(const QString& folder);

// Puts every value back to its default.
void reset();

} // namespace controls::env
