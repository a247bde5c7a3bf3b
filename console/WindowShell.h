#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>

class CommIndicator;
class MessageBoxes;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// The console window's shell, installed on its top-level widget (whose
// border and fixed size are the window's own): centred when first shown; the
// key w, seen before the focused control, opens the traffic monitor; dragging
// the background moves the window; any close request asks first, and a
// confirmed close closes the port and ends the program.
class WindowShell : public QObject
{
    Q_OBJECT
public:
    // exitQuestion is the live layout's text of the exit question.
    WindowShell(QWidget *window, MessageBoxes &boxes, const QString &exitQuestion,
                QObject *parent = nullptr);
    ~WindowShell() override;

    // Run on every mouse move over the background, to return the command
    // buttons to their normal look.
    void setButtonsReset(std::function<void()> resetButtons);
    // Run when the window unloads, to close the serial port.
    void setClosePort(std::function<void()> closePort);
    // Ends the program after the unload; by default leaves the event loop.
    void setEndProgram(std::function<void()> endProgram);

    // The program's one traffic monitor; it outlives its own closing.
    CommIndicator &trafficMonitor();

    // Drag state: the last cursor position in screen pixels, and whether a
    // button went down on the background and has not come up.
    QPoint dragPosition() const { return m_drag; }
    bool isDragging() const { return m_dragging; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isBackgroundEvent(QObject *watched, const QMouseEvent *event) const;
    void keyPreview(QObject *receiver, const QKeyEvent *event);
    void mouseMove(const QPoint &globalPos);
    bool queryUnload();
    void unload();
    void firstShow();

    QWidget *m_window;
    MessageBoxes &m_boxes;
    QString m_exitQuestion;
    std::function<void()> m_resetButtons;
    std::function<void()> m_closePort;
    std::function<void()> m_endProgram;
    std::unique_ptr<CommIndicator> m_monitor;

    QPoint m_drag;
    bool m_dragging = false;
    bool m_shown = false;
    bool m_unloading = false;
};
