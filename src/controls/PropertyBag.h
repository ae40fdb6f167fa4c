#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace controls {

// The store of named, typed values that a host keeps for each bar it places (Boolean as bool,
// Integer as short, Long as qint32, Single as float, String as QString). Names compare ignoring
// case.
class PropertyBag {
public:
    virtual ~PropertyBag() = default;

    // The stored value, or `defaultValue` when nothing is stored under the name.
    virtual QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const = 0;

    // Stores the value, unless it equals `defaultValue`: then nothing stays stored under the
    // name. Without a default the value is always stored.
    virtual void WriteProperty(const QString& name, const QVariant& value,
                               const QVariant& defaultValue = {}) = 0;
};

// A bag held in memory, in the order in which names were first stored.
class MapPropertyBag final : public PropertyBag {
public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const override;
    void WriteProperty(const QString& name, const QVariant& value,
                       const QVariant& defaultValue = {}) override;

    // Stores a value whatever it is, as a designer does when it fills a bag.
    void Set(const QString& name, const QVariant& value);
    void Remove(const QString& name);
    void Clear();

    bool Contains(const QString& name) const;
    QVariant Value(const QString& name) const;
    QStringList Names() const;
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        QString name;
        QVariant value;
    };
    qsizetype indexOf(const QString& name) const;
    QList<Entry> entries_;
};

} // namespace controls
