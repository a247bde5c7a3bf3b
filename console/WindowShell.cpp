#include "console/WindowShell.h"

#include "console/MessageBoxes.h"
#include "link/CommIndicator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace {

// The only key the window acts on: lower-case w.
const QString MonitorKey = QStringLiteral("w");

} // namespace

WindowShell::WindowShell(QWidget *window, MessageBoxes &boxes, const QString &exitQuestion,
                         QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_boxes(boxes)
    , m_exitQuestion(exitQuestion)
    , m_endProgram([] { QCoreApplication::exit(0); })
{
    // The background sees every move, so the buttons can be reset on hover.
    m_window->setMouseTracking(true);
    // Key preview: keys for any of the window's controls pass here first.
    qApp->installEventFilter(this);
}

WindowShell::~WindowShell() = default;

void WindowShell::setButtonsReset(std::function<void()> resetButtons)
{
    m_resetButtons = std::move(resetButtons);
}

void WindowShell::setClosePort(std::function<void()> closePort)
{
    m_closePort = std::move(closePort);
}

void WindowShell::setEndProgram(std::function<void()> endProgram)
{
    m_endProgram = std::move(endProgram);
}

CommIndicator &WindowShell::trafficMonitor()
{
    if (!m_monitor)
        m_monitor = std::make_unique<CommIndicator>();
    return *m_monitor;
}

bool WindowShell::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        keyPreview(watched, static_cast<QKeyEvent *>(event));
        return false;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (isBackgroundEvent(watched, mouse)) {
            m_drag = mouse->globalPosition().toPoint();
            m_dragging = true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A drag holds the mouse, so its moves count wherever the pointer is.
        if (watched == m_window && (m_dragging || isBackgroundEvent(watched, mouse)))
            mouseMove(mouse->globalPosition().toPoint());
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (watched == m_window)
            m_dragging = false;
        return false;
    case QEvent::Close:
        if (watched == m_window && !m_unloading && !queryUnload()) {
            event->ignore();
            return true;
        }
        return false;
    case QEvent::Show:
        if (watched == m_window && !m_shown)
            firstShow();
        return false;
    default:
        return false;
    }
}

bool WindowShell::isBackgroundEvent(QObject *watched, const QMouseEvent *event) const
{
    return watched == m_window && !m_window->childAt(event->position().toPoint());
}

void WindowShell::keyPreview(QObject *receiver, const QKeyEvent *event)
{
    const auto *widget = qobject_cast<QWidget *>(receiver);
    // A key that no control takes travels on to the window itself and passes
    // here again; opening the monitor twice is the same as once.
    if (widget && widget->window() == m_window && event->text() == MonitorKey)
        trafficMonitor().showMonitor();
}

void WindowShell::mouseMove(const QPoint &globalPos)
{
    if (m_window->isMaximized())
        return;
    if (m_dragging) {
        // Pixel for pixel with the cursor.
        m_window->move(m_window->pos() + (globalPos - m_drag));
        m_drag = globalPos;
    }
    if (m_resetButtons)
        m_resetButtons();
}

bool WindowShell::queryUnload()
{
    if (!m_boxes.question(m_exitQuestion))
        return false;
    unload();
    return true;
}

void WindowShell::unload()
{
    m_unloading = true;
    if (m_closePort)
        m_closePort();
    if (m_monitor)
        m_monitor->close();
    if (m_endProgram)
        m_endProgram();
}

void WindowShell::firstShow()
{
    m_shown = true;
    const QScreen *screen = m_window->screen();
    if (!screen)
        return;
    // The whole window, frame included where the platform knows it already.
    const QWindow *handle = m_window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const QSize outer = m_window->size().grownBy(frame);
    m_window->move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer, screen->geometry()).topLeft());
}
