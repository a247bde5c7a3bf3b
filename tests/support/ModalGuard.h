#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

// Keeps a test program's modal windows from hanging it: a modal window that
// stays open longer than the deadline fails the running test and is closed
// (rejected, as Escape would), so the call that opened it returns. It watches
// from the event loop that the window runs, whatever else is nested there.
class ModalGuard : public QObject
{
public:
    static constexpr int DefaultDeadline = 5000;
    static constexpr int CheckInterval = 50;

    explicit ModalGuard(int deadlineMilliseconds = DefaultDeadline);

    // Modal windows closed so far because nobody answered them.
    int closedCount() const { return m_closed; }

    // For a test that leaves a box open on purpose: while it lives, every
    // guard waits at least this long before it steps in.
    class Patience
    {
    public:
        explicit Patience(int deadlineMilliseconds);
        ~Patience();
        Patience(const Patience &) = delete;
        Patience &operator=(const Patience &) = delete;

    private:
        int m_previous;
    };

private:
    struct Open
    {
        QPointer<QWidget> window;
        QElapsedTimer since;
    };

    void check();
    void close(QWidget *window, qint64 openFor);

    static int s_patience;

    int m_deadline;
    int m_closed = 0;
    QTimer m_timer;
    std::vector<Open> m_open;
};
