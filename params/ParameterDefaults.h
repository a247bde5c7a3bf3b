#pragma once

#include "params/ParameterImage.h"

// The built-in defaults of the console: the bank values and the start-up
// settings that a fresh start and the Reset pad put in place.
namespace defaults {

// Writes the default value of every cell of the image; addresses stay.
void fillValues(ParameterImage &image);

// Start-up minimum per channel, maximum and mode of every channel.
constexpr int StartMinimum[] = {20, 30, 36};
constexpr int StartMaximum = 80;
constexpr int StartMode = 0;

} // namespace defaults
