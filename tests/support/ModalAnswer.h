#pragma once

#include <QWidget>

#include <functional>

// Answers a modal dialog that a call is about to run: `answer` gets the
// active modal widget as soon as one is open (polled from the event loop the
// dialog runs).
void whenModalOpen(const std::function<void(QWidget *)> &answer);
