#pragma once

// How GoogleTest shows Qt's values in a failure: texts between quotes, Empty and Null by name.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[';
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
    *os << ']';
}

inline void PrintTo(const QVariant& v, std::ostream* os)
{
    if (!v.isValid())
        *os << "<Empty>";
    else if (v.isNull())
        *os << "<Null>";
    else
        *os << v.typeName() << " \"" << v.toString().toStdString() << '"';
}
QT_END_NAMESPACE
