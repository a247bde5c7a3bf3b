/*
 * A property bag kept as key–value pairs in first-write order. Each lookup is a linear scan by
 * exact key. Writing an existing key replaces its value in place, so keys stay unique and keep
 * their first position.
 */
#include "controls/PropertyBag.h"

MemoryPropertyBag::MemoryPropertyBag(std::initializer_list<QPair<QString, QVariant>> entries)
{
    // Because entries go through write, a key listed twice keeps its first position and its last
    // value.
    for (const auto &entry : entries)
        write(entry.first, entry.second);
}

QVariant MemoryPropertyBag::read(const QString &key, const QVariant &defaultValue) const
{
    for (const auto &entry : m_entries) {
        if (entry.first == key)
            return entry.second;
    }
    return defaultValue;
}

void MemoryPropertyBag::write(const QString &key, const QVariant &value)
{
    for (auto &entry : m_entries) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    m_entries.append({key, value});
}

QStringList MemoryPropertyBag::keys() const
{
    QStringList result;
    for (const auto &entry : m_entries)
        result.append(entry.first);
    return result;
}

bool MemoryPropertyBag::contains(const QString &key) const
{
    for (const auto &entry : m_entries) {
        if (entry.first == key)
            return true;
    }
    return false;
}

QVariant MemoryPropertyBag::value(const QString &key) const
{
    // A missing key gives an invalid QVariant.
    return read(key, QVariant());
}
