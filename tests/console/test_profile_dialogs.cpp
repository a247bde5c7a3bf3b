/*
 * Exercises QtProfileDialogs' open and save file dialogs against a temporary folder. Each test
 * registers its answers with ModalAnswers before calling a dialog method, because the dialog runs
 * modally and the handlers only run once it opens. The tests check the title on both the widget
 * and its platform window, the filter, the accept mode, the non-native dialog, the parent and the
 * starting folder. They also check that cancelling yields an empty string, that saving over an
 * existing file asks first, and which entries the file list shows.
 */
#include "console/QtProfileDialogs.h"

#include "tests/support/ModalAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so owner exists before dialogs takes its address as the
// parent.
class ProfileDialogsTest : public ::testing::Test
{
protected:
    // Every path below is built inside the temporary folder, so the test stops if it could not be
    // made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QTemporaryDir dir;
    QWidget owner;
    QtProfileDialogs dialogs{&owner};
    ModalAnswers answers;
};

TEST_F(ProfileDialogsTest, OpenAsksWithItsTitleAndFilterAndReturnsAnyName)
{
    // The file does not exist, yet open returns the typed name unchanged, so no existence check is
    // made.
    const QString missing = dir.filePath("not-yet.Tamberlock");
    answers.whenOpen<QFileDialog>([&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), "View profile");
        EXPECT_EQ(dialog->windowHandle()->title(), "View profile");
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Sound Profile (*.Tamberlock)"});
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->parentWidget(), &owner);
        // Open starts in the program's own folder, not in the temporary one.
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
        ModalAnswers::typeAndAccept(dialog, missing);
    });
    EXPECT_EQ(dialogs.OpenProfileDialog(), missing);
}

TEST_F(ProfileDialogsTest, CancelReturnsTheEmptyText)
{
    answers.whenOpen<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(dialogs.OpenProfileDialog(), QString());
    answers.whenOpen<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(dialogs.SaveProfileDialog(), QString());
}

TEST_F(ProfileDialogsTest, SaveAsksBeforeReturningAnExistingFile)
{
    const QString existing = dir.filePath("old.Tamberlock");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QString asked;
    answers.whenOpen<QFileDialog>([](QFileDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Save profile");
        EXPECT_EQ(dialog->windowHandle()->title(), "Save profile");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // With an empty default suffix, no extension is added to a typed name.
        EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
    });
    // Answers are used in the order they are queued. The first handler only inspects the dialog,
    // this choice picks the existing file, and the question answered No leaves the dialog open.
    // The second choice, answered Yes, lets the name through.
    answers.chooseFile(existing);
    // No keeps the dialog open; Yes returns the name.
    answers.whenOpen<QMessageBox>([&](QMessageBox *box) {
        asked = box->text();
        box->button(QMessageBox::No)->click();
    });
    answers.chooseFile(existing);
    answers.press(QMessageBox::Yes);
    EXPECT_EQ(dialogs.SaveProfileDialog(), existing);
    EXPECT_TRUE(asked.startsWith("old.Tamberlock already exists.")) << asked.toStdString();
    // A pending count of zero shows that every queued answer was consumed.
    EXPECT_EQ(answers.pending(), 0);
}

// The name box takes the focus as soon as the dialog is active; the path is
// typed into it all the same, however late the answer comes.
TEST_F(ProfileDialogsTest, AnAnswerAfterTheDialogTookTheFocusStillChoosesTheFile)
{
    const QString path = dir.filePath("late.Tamberlock");
    answers.whenOpen<QFileDialog>([&](QFileDialog *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Waits up to 2000 ms for the name box to take the focus, so the path is typed only after
        // the focus has moved.
        EXPECT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }, 2000));
        ModalAnswers::typeAndAccept(dialog, path);
    });
    EXPECT_EQ(dialogs.SaveProfileDialog(), path);
}

TEST_F(ProfileDialogsTest, TheListShowsFoldersAndProfilesOfAnyLetterCase)
{
    // Two profiles whose extensions differ only in letter case, one other extension and one name
    // with the extension not at the end; only the first two and the folder should be listed.
    for (const char *name : {"a.Tamberlock", "b.TAMBERLOCK", "c.ini", "d.Tamberlock.bak"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    QFileDialog dialog(&owner);
    // Applies the dialogs' own setup to a dialog built here, so its model can be read without
    // running it modally.
    QtProfileDialogs::prepare(dialog, false);
    dialog.setDirectory(dir.path());
    auto *model = dialog.findChild<QFileSystemModel *>();
    ASSERT_NE(model, nullptr);
    const QModelIndex root = model->index(dir.path());
    QStringList shown;
    // The model fills in its rows in the background, so they are re-read until at least three
    // names appear; sorting makes the comparison independent of the order they are listed in.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        shown.clear();
        for (int row = 0; row < model->rowCount(root); ++row)
            shown << model->index(row, 0, root).data().toString();
        shown.sort();
        return shown.size() >= 3;
    }));
    EXPECT_EQ(shown, QStringList({"a.Tamberlock", "b.TAMBERLOCK", "sub"}));
}

} // namespace
