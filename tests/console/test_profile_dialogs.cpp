#include "console/QtProfileDialogs.h"

#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `answer` on the next dialog of type T once it is open.
template <typename T>
void answerDialog(const std::function<void(T *)> &answer)
{
    ::whenOpen(T::staticMetaObject.className(), [answer](QWidget *widget) { answer(static_cast<T *>(widget)); });
}

class ProfileDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QTemporaryDir dir;
    QWidget owner;
    QtProfileDialogs dialogs{&owner};
};

TEST_F(ProfileDialogsTest, OpenAsksWithItsTitleAndFilterAndReturnsAnyName)
{
    const QString missing = dir.filePath("not-yet.Tamberlock");
    answerDialog<QFileDialog>([&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), "View profile");
        EXPECT_EQ(dialog->windowHandle()->title(), "View profile");
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Sound Profile (*.Tamberlock)"});
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->parentWidget(), &owner);
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
        dialog->selectFile(missing);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(dialogs.OpenProfileDialog(), missing);
}

TEST_F(ProfileDialogsTest, CancelReturnsTheEmptyText)
{
    answerDialog<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(dialogs.OpenProfileDialog(), QString());
    answerDialog<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(dialogs.SaveProfileDialog(), QString());
}

TEST_F(ProfileDialogsTest, SaveAsksBeforeReturningAnExistingFile)
{
    const QString existing = dir.filePath("old.Tamberlock");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    bool asked = false;
    answerDialog<QFileDialog>([&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Save profile");
        EXPECT_EQ(dialog->windowHandle()->title(), "Save profile");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
        answerDialog<QMessageBox>([&](QMessageBox *box) {
            asked = true;
            box->button(QMessageBox::Yes)->click();
        });
        dialog->selectFile(existing);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(dialogs.SaveProfileDialog(), existing);
    EXPECT_TRUE(asked);
}

TEST_F(ProfileDialogsTest, TheListShowsFoldersAndProfilesOfAnyLetterCase)
{
    for (const char *name : {"a.Tamberlock", "b.TAMBERLOCK", "c.ini", "d.Tamberlock.bak"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    QFileDialog dialog(&owner);
    QtProfileDialogs::prepare(dialog, false);
    dialog.setDirectory(dir.path());
    auto *model = dialog.findChild<QFileSystemModel *>();
    ASSERT_NE(model, nullptr);
    const QModelIndex root = model->index(dir.path());
    QStringList shown;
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
