/*
 * Every CheckInterval milliseconds the guard scans the top-level widgets and notes when it first
 * saw each visible modal one. A window still open after the larger of this guard's deadline and
 * the shared patience fails the running test and is rejected, closed or hidden. Patience objects
 * raise that shared minimum while they live and put back the previous value when they go.
 */
#include "tests/support/ModalGuard.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include <algorithm>

// Zero adds no wait beyond each guard's own deadline.
int ModalGuard::s_patience = 0;

ModalGuard::Patience::Patience(int deadlineMilliseconds)
    : m_previous(s_patience)
{
    // Taking the maximum keeps a longer outer Patience in force: an outer 8000 with an inner 2000
    // still waits 8000.
    s_patience = std::max(s_patience, deadlineMilliseconds);
}

ModalGuard::Patience::~Patience()
{
    // This restores rather than recomputes, so Patience objects must end in the reverse order of
    // their creation.
    s_patience = m_previous;
}

ModalGuard::ModalGuard(int deadlineMilliseconds)
    : m_deadline(deadlineMilliseconds)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalGuard::check);
    m_timer.start(CheckInterval);
}

void ModalGuard::check()
{
    // Dropping destroyed or hidden windows means a window shown again later is timed from its new
    // sighting.
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(),
                                [](const Open &open) { return !open.window || !open.window->isVisible(); }),
                 m_open.end());
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible() || !window->isModal())
            continue;
        const auto known = std::find_if(m_open.begin(), m_open.end(),
                                        [window](const Open &open) { return open.window == window; });
        // The clock starts at the first sighting, and a window is only closed on a later check, so
        // with a 5000 ms deadline it goes between about 5000 and 5050 ms after it was first seen.
        if (known == m_open.end()) {
            m_open.push_back({window, {}});
            m_open.back().since.start();
        } else if (known->since.elapsed() > std::max(m_deadline, s_patience)) {
            const qint64 openFor = known->since.elapsed();
            // The entry is forgotten first, so a window still visible and modal on a later check
            // is timed afresh, not closed at once.
            m_open.erase(known);
            close(window, openFor);
        }
    }
}

void ModalGuard::close(QWidget *window, qint64 openFor)
{
    ++m_closed;
    // Message boxes expose their text through this property; other windows give an invalid
    // variant, and the text is left out of the failure.
    const QVariant text = window->property("text");
    ADD_FAILURE() << "a modal " << window->metaObject()->className() << " \""
                  << window->windowTitle().toStdString() << "\""
                  << (text.isValid() ? " saying \"" + text.toString().toStdString() + "\"" : std::string())
                  << " stayed open " << openFor << " ms without an answer; closed it";
    // Rejecting or closing may delete the window, so it is checked through a QPointer afterwards.
    const QPointer<QWidget> guarded(window);
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
    // A window that refuses to close: hiding still ends the loop it runs.
    if (guarded && guarded->isVisible())
        guarded->hide();
}
