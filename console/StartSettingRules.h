#pragma once

#include "params/ParameterView.h"

#include <QString>

#include <optional>

// The rules of the start-up settings of the volume column, apart from the
// widgets that show them, so that whatever holds the settings keeps the
// same ones. A Min or Max box holds what the operator types; its spin holds
// the committed value.
namespace startrules {

using consoleindex::StartEntry;

// What committing the text of a Min or Max box comes to.
struct Commit
{
    // The text the box takes when its entry gives way to the other box of
    // its pair; none when it keeps its own.
    std::optional<QString> text;
    // The spin's new value; none when the commit fails: the box holds no
    // number, or its number after the Min/Max rule lies outside low to high.
    std::optional<int> spin;
};

// The Min/Max rule: a minimum gives way to a lower maximum, a maximum to a
// higher minimum. The other box counts with its spin's value when it holds
// no number.
Commit commit(StartEntry entry, const QString &text, const QString &otherText, int otherSpin, int low,
              int high);

// The value a Min or Max spin keeps beside the other spin of its pair: a
// pair never crosses.
int keptInPair(StartEntry entry, int value, int otherSpin);

// A channel's level under its Max box's value: lowered to it when the value
// is below the level, else kept.
int clampedLevel(double maximum, int level);

// The text of a Mode box for its spin's value.
QString modeText(int channel, int value);

} // namespace startrules
