/*
 * Looks up rows of a layout table by a front-to-back linear search, and maps a bank's parameter to
 * the Tag of the control that edits it.
 */
#include "console/LayoutTable.h"

const ControlSpec *LayoutTable::find(const QString &name, int index) const
{
    for (const ControlSpec &spec : controls) {
        // A name given without an index matches only a row whose index is -1, so an array element
        // is never found without its own index.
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

QString LayoutTable::bankFaderArray(ParamBank bank)
{
    switch (bank) {
    case ParamBank::Music:
        return QStringLiteral("C_ScrollBar7");
    case ParamBank::Mic:
        return QStringLiteral("C_ScrollBar1");
    case ParamBank::Ktv:
        return QStringLiteral("C_ScrollBar3");
    case ParamBank::Eff:
        break;
    }
    // Eff falls through to C_ScrollBar2, as does any value outside the four enumerators.
    return QStringLiteral("C_ScrollBar2");
}

QString LayoutTable::parameterTag(ParamBank bank, int param) const
{
    // C_FlagBar3 is a single control, looked up with index -1 rather than param.
    const ControlSpec *spec = bank == ParamBank::Music && param == parambank::SubInvertParam
                                  ? find(QStringLiteral("C_FlagBar3"))
                                  : find(bankFaderArray(bank), param);
    return spec ? spec->tag : QString();
}

MemoryPropertyBag ControlSpec::propertyBag() const
{
    MemoryPropertyBag bag;
    for (const auto &property : properties)
        bag.write(property.first, property.second);
    return bag;
}
