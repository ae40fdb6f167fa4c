#pragma once

#include <QDateTime>
#include <QString>

namespace sending {

// One entry of a remote directory listing: the attribute bits of the entry (a Boolean each),
// its times in local time and its size (the low 32 bits of it).
struct cDirItem {
    bool ReadOnly = false;    // &H1
    bool Hidden = false;      // &H2
    bool System = false;      // &H4
    bool Directory = false;   // &H10
    bool Archive = false;     // &H20
    bool Normal = false;      // &H80
    bool Temporary = false;   // &H100
    bool Compressed = false;  // &H800
    bool Offline = false;     // &H1000
    QDateTime CreationTime;
    QDateTime LastAccessTime;
    QDateTime LastWriteTime;
    qint32 FileSize = 0;
    QString Filename;
};

} // namespace sending
