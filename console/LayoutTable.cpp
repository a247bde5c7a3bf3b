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

MemoryPropertyBag ControlSpec::propertyBag() const
{
    MemoryPropertyBag bag;
    for (const auto &property : properties)
        bag.write(property.first, property.second);
    return bag;
}
