#pragma once

#include <QDateTime>

namespace sending {

// A Win32 file time (100-nanosecond intervals since 1 January 1601, UTC) as a local date and
// time. A file time the system cannot convert shows the system's error number in a message
// box and gives the zero date (30 December 1899, 00:00).
QDateTime FileTimeToDate(quint64 fileTime);

// The file time of a moment (0 for an invalid one).
quint64 DateToFileTime(const QDateTime& moment);

} // namespace sending
