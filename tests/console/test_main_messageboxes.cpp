#include "console/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

struct Seen
{
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString text;
};

// Answers the next box that opens, as a person would, and notes how it looked.
void answerNextBox(Seen &seen, QMessageBox::StandardButton answer)
{
    QTimer::singleShot(0, [&seen, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box open";
            return;
        }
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
    Seen seen;

    answerNextBox(seen, QMessageBox::No);
    EXPECT_FALSE(boxes.question(QStringLiteral("You sure you want to exit the application ?")));
    EXPECT_EQ(seen.title, QStringLiteral("Chorvane"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.text, QStringLiteral("You sure you want to exit the application ?"));

    answerNextBox(seen, QMessageBox::Yes);
    EXPECT_TRUE(boxes.question(QStringLiteral("?")));

    answerNextBox(seen, QMessageBox::Ok);
    boxes.warning(QStringLiteral("This item is not available."));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    answerNextBox(seen, QMessageBox::Ok);
    boxes.error(QStringLiteral("The imported data errors."));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.title, QStringLiteral("Chorvane"));
}
