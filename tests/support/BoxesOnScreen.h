#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// Watches the message boxes on screen every millisecond, from whatever event
// loop is running: how many show at once, each box that came up, and whether
// a box on screen ever took no input.
class BoxesOnScreen : public QObject
{
public:
    BoxesOnScreen();

    // The message boxes visible now.
    static QList<QMessageBox *> visible();
    // The box on top, the one that takes the operator's answer; null for none.
    static QMessageBox *top();

    int most() const { return m_most; }
    // The text of each box that came on screen, in order.
    QStringList opened() const { return m_opened; }
    // Samples in which a box on screen was disabled.
    int greySamples() const { return m_grey; }
    // Runs for each box as it comes on screen.
    std::function<void(QMessageBox *)> onOpened;

private:
    void sample();

    QTimer m_timer;
    QList<QPointer<QMessageBox>> m_showing;
    QStringList m_opened;
    int m_most = 0;
    int m_grey = 0;
};
