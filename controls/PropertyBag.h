#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// Where the design-time properties of a skinned control are stored with its
// host's layout: one key per property, read with a default, always written.
class PropertyBag
{
public:
    virtual ~PropertyBag() = default;
    virtual QVariant read(const QString &key, const QVariant &defaultValue) const = 0;
    virtual void write(const QString &key, const QVariant &value) = 0;
};

// A bag in memory that keeps its keys in the order they were written, so a
// saved layout can be compared key by key.
class MemoryPropertyBag : public PropertyBag
{
public:
    MemoryPropertyBag() = default;
    MemoryPropertyBag(std::initializer_list<QPair<QString, QVariant>> entries);

    QVariant read(const QString &key, const QVariant &defaultValue) const override;
    void write(const QString &key, const QVariant &value) override;

    QStringList keys() const;
    bool contains(const QString &key) const;
    QVariant value(const QString &key) const;

private:
    QList<QPair<QString, QVariant>> m_entries;
};
