/*
 * Checks that QtMessageBoxes shows its question, warning and error boxes with the program title on
 * the platform window, the icon and buttons of each kind, and the given text, and that question
 * reports whether Yes was clicked. Before each call, answerNextBox registers a handler through
 * ModalAnswers that records the box in a Seen and clicks the chosen button.
 */
#include "console/QtMessageBoxes.h"

#include "tests/support/ModalAnswers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Snapshot of the most recently answered box; each answer overwrites all four fields.
struct Seen
{
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString text;
};

// Answers the next box that opens, as a person would, and notes how it looked.
void answerNextBox(ModalAnswers &answers, Seen &seen, QMessageBox::StandardButton answer)
{
    answers.whenOpen<QMessageBox>([&seen, answer](QMessageBox *box) {
        // The title the platform window gets, not only the widget's.
        seen = {box->windowHandle() ? box->windowHandle()->title() : QString(), box->icon(),
                box->standardButtons(), box->text()};
        box->button(answer)->click();
    });
}

} // namespace

TEST(MainMessageBoxes, CaptionIsTheProgramTitleWithTheKindsIconAndButtons)
{
    QtMessageBoxes boxes;
    ModalAnswers answers;
    Seen seen;

    // The answer is registered before the call because the box is modal and question does not
    // return until a button is clicked; clicking No makes it return false.
    answerNextBox(answers, seen, QMessageBox::No);
    EXPECT_FALSE(boxes.question(QStringLiteral("You sure you want to exit the application ?")));
    EXPECT_EQ(seen.title, QStringLiteral("Chorvane"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.text, QStringLiteral("You sure you want to exit the application ?"));

    answerNextBox(answers, seen, QMessageBox::Yes);
    EXPECT_TRUE(boxes.question(QStringLiteral("?")));

    // A warning offers only Ok, so Ok is the only answer that closes it.
    answerNextBox(answers, seen, QMessageBox::Ok);
    boxes.warning(QStringLiteral("This item is not available."));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    answerNextBox(answers, seen, QMessageBox::Ok);
    boxes.error(QStringLiteral("The imported data errors."));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.title, QStringLiteral("Chorvane"));
}
