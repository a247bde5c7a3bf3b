/*
 * Each console window, the traffic monitor and each modal dialog is shown, and its title is read
 * back from the X server with xprop. Both WM_NAME and _NET_WM_NAME must equal the expected
 * caption. Modal windows are read from a ModalAnswers answer, which runs inside the dialog's own
 * event loop, and then dismissed so that the call that opened them returns. Running this needs an
 * X display and xprop.
 */
#include "console/ConsoleWindow.h"
#include "console/Main.h"
#include "console/QtMessageBoxes.h"
#include "console/QtProfileDialogs.h"
#include "link/CommIndicator.h"
#include "tests/support/ModalAnswers.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The captions that the window system shows, read back from the X server:
// the platform plugin may change a title on its way there.
struct ShownTitle
{
    QString wmName;    // WM_NAME
    QString netWmName; // _NET_WM_NAME, which desktops prefer
};

// The quoted value of one `NAME(TYPE) = "value"` line of xprop's output.
QString quotedValue(const QString &output, const QString &property)
{
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        // The prefix includes the parenthesis, so "WM_NAME(" does not match a "_NET_WM_NAME("
        // line.
        if (!line.startsWith(property + QLatin1Char('(')))
            continue;
        const qsizetype open = line.indexOf(QLatin1Char('"'));
        // Any other shape comes back as the raw line in angle brackets, so the failed comparison
        // shows what xprop printed.
        if (open < 0 || !line.endsWith(QLatin1Char('"')) || line.size() - open < 2)
            return QStringLiteral("<%1>").arg(line);
        // For `WM_NAME(STRING) = "Save profile"` the text runs from just after the first quote up
        // to, but not including, the closing quote, giving Save profile.
        return line.mid(open + 1, line.size() - open - 2);
    }
    // The property is absent from the output.
    return QStringLiteral("<no %1>").arg(property);
}

ShownTitle shownTitle(QWidget *window)
{
    // The server window is only waited for until it is exposed; if that wait fails, a placeholder
    // is returned and fails both comparisons.
    if (!QTest::qWaitForWindowExposed(window))
        return {QStringLiteral("<not exposed>"), QStringLiteral("<not exposed>")};
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("WM_NAME"),
                 QStringLiteral("_NET_WM_NAME")});
    // xprop gets 5 seconds; a hung one is killed and then waited for briefly so the process is
    // reaped.
    if (!xprop.waitForFinished(5000)) {
        xprop.kill();
        xprop.waitForFinished(1000);
        return {QStringLiteral("<xprop timed out>"), QStringLiteral("<xprop timed out>")};
    }
    const QString output = QString::fromUtf8(xprop.readAllStandardOutput());
    return {quotedValue(output, QStringLiteral("WM_NAME")), quotedValue(output, QStringLiteral("_NET_WM_NAME"))};
}

void expectShownAs(QWidget *window, const QString &caption)
{
    const ShownTitle shown = shownTitle(window);
    // Both comparisons use std::string so that gtest prints any mismatch readably.
    EXPECT_EQ(shown.wmName.toStdString(), caption.toStdString());
    EXPECT_EQ(shown.netWmName.toStdString(), caption.toStdString());
}

class WindowTitles : public testing::Test
{
protected:
    // As the program names itself at start.
    void SetUp() override { nameProgram(); }
};

} // namespace

TEST_F(WindowTitles, ConsoleWindowsShowTheirCaption)
{
    // Both layouts share one caption.
    for (LayoutId layout : {LayoutId::MainFrmBig, LayoutId::MainFrmSmall}) {
        ConsoleWindow window(layout);
        window.show();
        expectShownAs(&window, QStringLiteral("Chorvane"));
    }
}

TEST_F(WindowTitles, TrafficMonitorShowsItsCaptionAlone)
{
    CommIndicator monitor;
    monitor.showMonitor();
    expectShownAs(&monitor, QStringLiteral("Double-click the empty display can be stretched or wide"));
    monitor.close();
}

// Each modal window is read while it is open, then dismissed.
TEST_F(WindowTitles, DialogsAndMessageBoxesShowTheirCaptionAlone)
{
    QWidget owner;
    owner.show();
    QtProfileDialogs dialogs(&owner);
    QtMessageBoxes boxes(&owner);
    ModalAnswers answers;
    // Rejecting cancels the file dialog, as Escape would.
    const auto dismissDialog = [](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); };
    const auto dismissBox = [](QWidget *widget) {
        auto *box = static_cast<QMessageBox *>(widget);
        // Presses Ok where the box offers it, and No otherwise.
        box->button(box->standardButtons().testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::No)->click();
    };
    const struct
    {
        const char *what;
        const char *className;
        std::function<void()> open;
        std::function<void(QWidget *)> dismiss;
        QString caption;
    } cases[] = {
        {"import dialog", "QFileDialog", [&] { dialogs.OpenProfileDialog(); }, dismissDialog,
         QStringLiteral("View profile")},
        {"save dialog", "QFileDialog", [&] { dialogs.SaveProfileDialog(); }, dismissDialog,
         QStringLiteral("Save profile")},
        {"warning", "QMessageBox", [&] { boxes.warning(QStringLiteral("w")); }, dismissBox, programTitle()},
        {"error", "QMessageBox", [&] { boxes.error(QStringLiteral("e")); }, dismissBox, programTitle()},
        {"question", "QMessageBox", [&] { boxes.question(QStringLiteral("q")); }, dismissBox, programTitle()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bool seen = false;
        // The answer is registered before `open`, because `open` blocks in the modal loop and the
        // answer runs from there. Capturing `c` and `seen` by reference holds because the answer
        // runs before `open` returns.
        answers.whenOpen(c.className, [&](QWidget *window) {
            seen = true;
            expectShownAs(window, c.caption);
            c.dismiss(window);
        });
        c.open();
        // `seen` stays false when no window of that class became the active modal window while
        // `open` ran.
        EXPECT_TRUE(seen);
    }
}
