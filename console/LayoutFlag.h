#pragma once

#include <QtGlobal>

// Which of the two console layouts is the live one; program-wide. Start-up
// sets it before the window exists, the file dialogs read it.
namespace layoutflag {

constexpr quint8 None = 0;
constexpr quint8 LargeLayout = 1;

quint8 &value();

} // namespace layoutflag
