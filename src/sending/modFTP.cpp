#include "sending/modFTP.h"

#include "platform/ui/MsgBox.h"
#include "platform/vb/VbDate.h"

#include <QString>
#include <limits>

namespace sending {

namespace {
// Milliseconds from 1 January 1601 to 1 January 1970.
constexpr qint64 kEpochOffsetMs = 11644473600000LL;
// ERROR_INVALID_PARAMETER: what the system answers for a file time it cannot convert.
constexpr int kInvalidParameter = 87;
} // namespace

QDateTime FileTimeToDate(quint64 fileTime)
{
    if (fileTime <= static_cast<quint64>(std::numeric_limits<qint64>::max())) {
        const qint64 msSince1970 = static_cast<qint64>(fileTime / 10000) - kEpochOffsetMs;
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(msSince1970, Qt::UTC).toLocalTime();
        // A date is a VB date only within its years.
        if (local.isValid() && local.date().year() >= 100 && local.date().year() <= 9999)
            return vb::MakeDateTime(local.date(), local.time());
    }
    ui::MsgBox(QString::number(kInvalidParameter));
    return vb::ToVbDate(QDate(1899, 12, 30));
}

quint64 DateToFileTime(const QDateTime& moment)
{
    if (!moment.isValid())
        return 0;
    const qint64 ms = moment.toMSecsSinceEpoch() + kEpochOffsetMs;
    return ms < 0 ? 0 : static_cast<quint64>(ms) * 10000;
}

} // namespace sending
