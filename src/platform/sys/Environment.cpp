#include "platform/sys/Environment.h"

#include <QProcessEnvironment>
#include <QStringList>

namespace sys {

namespace {

// The name under which the variable is set, exact case first; empty when it is not set.
QString setName(const QString& name)
{
    if (name.isEmpty() || name.contains('='))
        return {};
    if (qEnvironmentVariableIsSet(name.toLocal8Bit().constData()))
        return name;
    const QStringList keys = QProcessEnvironment::systemEnvironment().keys();
    for (const QString& key : keys)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return key;
    return {};
}

} // namespace

QString environmentValue(const QString& name)
{
    const QString key = setName(name);
    return key.isEmpty() ? QString() : qEnvironmentVariable(key.toLocal8Bit().constData());
}

bool environmentIsSet(const QString& name)
{
    return !setName(name).isEmpty();
}

void setEnvironmentValue(const QString& name, const QString& value)
{
    if (name.isEmpty() || name.contains('='))
        return;
    qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
}

void unsetEnvironmentValue(const QString& name)
{
    for (QString key = setName(name); !key.isEmpty(); key = setName(name))
        qunsetenv(key.toLocal8Bit().constData());
}

} // namespace sys
