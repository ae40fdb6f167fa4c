#include "controls/PropertyBag.h"

#include "controls/BarConvert.h"

namespace controls {

qsizetype MapPropertyBag::indexOf(const QString& name) const
{
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant MapPropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    const qsizetype i = indexOf(name);
    return i < 0 ? defaultValue : entries_[i].value;
}

void MapPropertyBag::WriteProperty(const QString& name, const QVariant& value,
                                   const QVariant& defaultValue)
{
    if (defaultValue.isValid() && conv::SameValue(value, defaultValue)) {
        Remove(name);
        return;
    }
    Set(name, value);
}

void MapPropertyBag::Set(const QString& name, const QVariant& value)
{
    const qsizetype i = indexOf(name);
    if (i < 0)
        entries_.append({name, value});
    else
        entries_[i].value = value;
}

void MapPropertyBag::Remove(const QString& name)
{
    const qsizetype i = indexOf(name);
    if (i >= 0)
        entries_.removeAt(i);
}

void MapPropertyBag::Clear()
{
    entries_.clear();
}

bool MapPropertyBag::Contains(const QString& name) const
{
    return indexOf(name) >= 0;
}

QVariant MapPropertyBag::Value(const QString& name) const
{
    return ReadProperty(name);
}

QStringList MapPropertyBag::Names() const
{
    QStringList names;
    for (const auto& e : entries_)
        names << e.name;
    return names;
}

} // namespace controls
