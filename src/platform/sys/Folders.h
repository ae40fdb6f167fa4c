#pragma once

#include <QString>

namespace sys {

// Folder names come back without a trailing "/".

// The program folder: REPORTES_HOME when set, else the folder of the executable.
QString programFolder();

// The user's private temporary folder: "reportes-<uid>" under TMPDIR (else /tmp), created with
// mode 0700. A folder of that name that is not ours (another owner, a link) is never used: a
// fresh unique one takes its place for the rest of the run.
QString privateTempFolder();

// The user's data and settings folders ("reportes" under XDG_DATA_HOME and XDG_CONFIG_HOME,
// else ~/.local/share and ~/.config), created with mode 0700 when missing.
QString userDataFolder();
QString userConfigFolder();

// True when files can be created in the folder.
bool isWritableFolder(const QString& folder);

// Where the files that the program writes "into the program folder" go: the program folder when
// it is writable, else the user's data folder.
QString programOutputFolder();

// A path relative to the program folder (either separator), its names found whatever their
// letter case. For a file that does not exist yet the missing names are kept as given.
QString programPath(const QString& relative);

// The same relative path in the output folder, for writing.
QString outputPath(const QString& relative);

// The file to read for a program file that the program may also write: the copy in the output
// folder when the program folder is not writable and that copy exists, else the program folder's.
QString readPath(const QString& relative);

} // namespace sys
