#include "tests/support/ModalAnswers.h"
#include "tests/support/ModalGuard.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

namespace {

constexpr int ShortDeadline = 300;

// A box that nobody answers: the guard fails the test and closes it, so exec
// returns instead of hanging.
TEST(ModalGuardTest, AnUnansweredDialogFailsTheTestAndIsClosed)
{
    const ModalGuard guard(ShortDeadline);
    QWidget owner;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Chorvane"), QStringLiteral("Nobody reads this"),
                    QMessageBox::Yes | QMessageBox::No, &owner);
    int result = -1;
    EXPECT_NONFATAL_FAILURE(result = box.exec(), "QMessageBox \"Chorvane\" saying \"Nobody reads this\"");
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(guard.closedCount(), 1);
}

// A dialog opened by an answer is answered too; an answer that cannot be
// given, or that finds no dialog, fails the test.
TEST(ModalAnswersTest, AnswersNestedDialogsAndReportsTheUnanswered)
{
    const ModalGuard guard(ShortDeadline);
    QWidget owner;
    QMessageBox outer(QMessageBox::Question, QString(), QStringLiteral("outer"), QMessageBox::Yes, &owner);
    QMessageBox inner(QMessageBox::Question, QString(), QStringLiteral("inner"), QMessageBox::Ok, &owner);
    ModalAnswers answers;
    int innerResult = -1;
    answers.whenOpen<QMessageBox>([&](QMessageBox *box) {
        EXPECT_EQ(box, &outer);
        innerResult = inner.exec();
        box->button(QMessageBox::Yes)->click();
    });
    answers.press(QMessageBox::Ok);
    EXPECT_EQ(outer.exec(), QMessageBox::Yes);
    EXPECT_EQ(innerResult, QMessageBox::Ok);
    EXPECT_EQ(answers.pending(), 0);

    answers.press(QMessageBox::Cancel);
    EXPECT_NONFATAL_FAILURE(inner.exec(), "has no such button");
    EXPECT_EQ(guard.closedCount(), 0);

    EXPECT_NONFATAL_FAILURE(
        {
            ModalAnswers unused;
            unused.press(QMessageBox::Ok);
        },
        "no QMessageBox opened for its answer");
}

} // namespace
