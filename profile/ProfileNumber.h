#pragma once

#include <QString>

#include <optional>

// The numbers a profile file may hold: plain decimals with an optional sign
// and fraction, blanks around them allowed; no exponents, no other forms.
namespace profilenumber {

std::optional<double> parse(const QString &text);
// The whole number nearest to the text's number, ties to the even one, when
// it lies within low to high.
std::optional<int> wholeWithin(const QString &text, int low, int high);

} // namespace profilenumber
