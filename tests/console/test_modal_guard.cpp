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

} // namespace
