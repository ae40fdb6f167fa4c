#pragma once

#include "platform/net/FtpTypes.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace net {

// Readers of the servers' directory listings. Names are UTF-8 (read as Latin-1 when they are
// not valid UTF-8). An entry whose name a server has no business listing (empty, or holding a
// "/", a NUL or a line break) is dropped and counted as refused.

// One line of an MLSD listing: "type=file;size=12;modify=20240131235959; name". The entries
// for the directory itself and its parent (types cdir and pdir) are no files of it and give
// nothing, as do lines that are not entries.
std::optional<FtpEntry> FtpParseMlsdLine(const QString& line);

// One line of a LIST listing, in the Unix "ls -l" form or the DOS form of Windows servers.
// Unix dates without a year are the latest such date not after `today` (+1 day for the
// difference of time zones). Lines that are not entries ("total 12") give nothing.
std::optional<FtpEntry> FtpParseListLine(const QString& line, const QDate& today);

// A whole listing, in the server's order.
QList<FtpEntry> FtpParseListing(const QByteArray& data, bool mlsd, const QDate& today, int* refused = nullptr);

} // namespace net
