#pragma once

#include <QString>

namespace sys {

// The time of day of services().now() as six digits "hhmmss" (24-hour clock).
QString timeOfDayName();

// Creates a new empty file (mode 0600) in the folder and returns its path. The name is the given
// one, or the time of day when it is empty, followed by the extension (a leading "." is added
// when missing). A name already taken keeps its form with "_<n>" before the extension, n past
// the highest suffix the folder holds for it (found in one step, not by trying "_1", "_2"...),
// so that no other file is ever overwritten or followed through a link. Separators in the name
// are replaced by "_". Raises VbError 75 when the folder does not allow a new file.
QString createUniqueFile(const QString& folder, const QString& name, const QString& extension);

// The same in the private temporary folder.
QString uniqueTempFile(const QString& name, const QString& extension);

} // namespace sys
