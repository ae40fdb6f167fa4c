#pragma once

#include <QString>

namespace sys {

// The stored and configured paths were written on a case-insensitive system with "\" between
// names; these helpers find the file they mean here.

// "\" becomes "/".
QString toInternalSeparators(const QString& path);

// The entry of the folder whose name equals the given one ignoring letter case (the exact name
// wins when both exist), as folder + "/" + its real name; empty when there is none.
QString findInFolder(const QString& folder, const QString& name);

// The path with every name that exists resolved to its real letter case, starting at the base
// folder when the path is relative and a base is given. Names from the first one that does not
// exist on are kept as given, so the result also serves for a file about to be created.
QString resolvePath(const QString& path, const QString& base = {});

// True when a file or folder exists at the path, letter case ignored.
bool existsIgnoringCase(const QString& path, const QString& base = {});

} // namespace sys
