#pragma once

#include <QWidget>

class QPlainTextEdit;
class QTimer;

// The traffic monitor: a small tool window that shows the traffic log and
// lets the link append to it while it is open. One object serves the whole
// program; closing the window keeps the object, and with it ShownLength.
class CommIndicator : public QWidget
{
    Q_OBJECT
public:
    // The log is emptied and the box cleared at the next refresh beyond this.
    static constexpr int LogLimit = 60000;
    static constexpr int RefreshMs = 200;

    explicit CommIndicator(QWidget *parent = nullptr);
    ~CommIndicator() override;

    QPlainTextEdit *Text1() const { return m_text; }
    QTimer *Timer1() const { return m_timer; }
    // Length of the log when it was last copied into the box.
    int ShownLength() const { return m_shownLength; }
    bool isLoaded() const { return m_loaded; }

    // Opens the window, or brings it to the front when it is open already.
    void showMonitor();

    // The refresh that Timer1 runs.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void unload();

    QPlainTextEdit *m_text;
    QTimer *m_timer;
    int m_shownLength = 0;
    bool m_loaded = false;
};
