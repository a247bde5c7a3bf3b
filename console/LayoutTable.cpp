#include "console/LayoutTable.h"

const ControlSpec *LayoutTable::find(const QString &name, int index) const
{
    for (const ControlSpec &spec : controls) {
        if (spec.name == name && spec.index == index)
            return &spec;
    }
    return nullptr;
}

const TimerSpec *LayoutTable::findTimer(const QString &name) const
{
    for (const TimerSpec &timer : timers) {
        if (timer.name == name)
            return &timer;
    }
    return nullptr;
}

QVariant storedProperty(const ControlSpec &spec, const QString &key, const QVariant &defaultValue)
{
    for (const auto &property : spec.properties) {
        if (property.first == key)
            return property.second;
    }
    return defaultValue;
}
