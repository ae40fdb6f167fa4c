#pragma once

#include <QByteArray>
#include <QString>

namespace net {

// Remote paths are "/"-separated, as FTP servers write them.

// The absolute remote path of a name seen from the current directory: a name starting with
// "/" is absolute already; "." and empty parts are dropped, ".." goes one level up (never above
// the root). The root is "/"; other paths have no trailing "/".
QString FtpResolvePath(const QString& currentDirectory, const QString& name);

// The folder part of an absolute path ("/" for "/x") and its last name ("" for "/").
QString FtpParentPath(const QString& absolutePath);
QString FtpLastName(const QString& absolutePath);

// Whether a name can go into a command of the control connection: not empty, and without the
// CR, LF or NUL that would end the command and start another one.
bool FtpIsCommandSafe(const QString& name);

// The path part of a URL for libcurl, for an absolute path: "%2F" (the root) followed by each
// name percent-encoded, so that the server sees the path exactly as given. With `directory` the
// path ends in "/", which makes libcurl list it instead of fetching it.
QByteArray FtpUrlPath(const QString& absolutePath, bool directory = false);

// Whether a name from a server can be a file of a local folder as it stands: not empty, not
// "." or "..", and with no "/", "\", NUL or other control character. A server chooses the
// names it lists; a name that would climb out of the folder, or into another, is not taken.
bool FtpIsPlainFileName(const QString& name);

// The local path for a remote name inside a folder; empty when the name is not a plain file
// name. The result always lies directly inside the folder.
QString FtpConfinedLocalPath(const QString& folder, const QString& remoteName);

// Whether a name matches a pattern of "*" (any run of characters) and "?" (one character);
// "", "*" and "*.*" match every name. Letter case counts, as on the servers' file systems.
bool FtpWildcardMatch(const QString& pattern, const QString& name);
bool FtpHasWildcard(const QString& pattern);

} // namespace net
