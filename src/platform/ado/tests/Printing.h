#pragma once

#include <QString>
#include <QVariant>

#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    *os << v.metaType().name() << '(' << v.toString().toStdString() << ')';
}
