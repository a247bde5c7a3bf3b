#pragma once

#include <QWidget>

#include <functional>

// Answers a dialog that a call is about to run: `answer` gets the first
// visible top-level widget that inherits `className` as soon as one is open
// (polled from the event loop the dialog runs).
void whenOpen(const char *className, const std::function<void(QWidget *)> &answer);
