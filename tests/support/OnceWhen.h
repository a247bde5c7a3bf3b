#pragma once

#include <functional>

class QObject;

// Runs `action` once, from whatever event loop is running when `condition`
// first holds, as an operator's click at that moment runs. Checks every
// millisecond for as long as `context` lives.
void onceWhen(QObject *context, const std::function<bool()> &condition, const std::function<void()> &action);
