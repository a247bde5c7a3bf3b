#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// How the fader's value tip writes a value in the parameter's own unit.
namespace valuetip {

enum ValueTipType {
    ValueTipNumber = 0,
    ValueTipDelayTable = 1,
    ValueTipSeconds = 2,
    ValueTipMilliseconds = 3,
    ValueTipTripleMs = 4,
    ValueTipDecibel = 5,
    ValueTipGain = 6,
    ValueTipUnchanged = 7,
    ValueTipHertz = 8,
    ValueTipVoltageTable = 9,
};

// The tip text for value in the given format, or nothing when the tip keeps
// the text it has: format 7, an unknown format, or a value outside a table.
// Seconds use the locale's decimal separator.
std::optional<QString> text(int type, int value, const QLocale &locale = QLocale());

} // namespace valuetip
