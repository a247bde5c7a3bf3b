#include "console/ConsoleController.h"

#include "console/CommandButtons.h"
#include "console/ConsoleWindow.h"
#include "controls/C_FlagBar.h"
#include "controls/C_OptionEx.h"
#include "profile/ProfileFile.h"
#include "tests/support/LayoutParam.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The real console window, its profile answered through Qt's file dialog.
class ConsoleProfile : public ::testing::TestWithParam<LayoutId>
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    static void choose(const QString &path)
    {
        whenOpen("QFileDialog", [path](QWidget *widget) {
            auto *dialog = static_cast<QFileDialog *>(widget);
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }

    QTemporaryDir dir;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<ConsoleWindow> window{ConsoleController::createWindow(GetParam(), boxes)};
    ConsoleController *controller = window->findChild<ConsoleController *>();
};

TEST_P(ConsoleProfile, SaveAndImportButtonsCarryThePadsAndSwitches)
{
    window->C_OptionEx2(0)->setValue(false);
    window->C_OptionEx2(1)->setValue(true);
    window->C_FlagBar1()->setValue(true);
    window->C_OptionEx3(1)->setValue(true);
    choose(dir.filePath("desk"));
    controller->commandButtons().Click(CommandButtons::Save);
    ASSERT_TRUE(QFile::exists(dir.filePath("desk.Tamberlock")));

    window->C_OptionEx2(1)->setValue(false);
    window->C_FlagBar1()->setValue(false);
    window->C_OptionEx3(1)->setValue(false);
    choose(dir.filePath("desk.Tamberlock"));
    controller->commandButtons().Click(CommandButtons::Import);

    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_FALSE(window->C_OptionEx2(0)->Value());
    EXPECT_TRUE(window->C_OptionEx2(1)->Value());
    EXPECT_TRUE(window->C_FlagBar1()->Value());
    EXPECT_FALSE(window->C_OptionEx3(0)->Value());
    EXPECT_TRUE(window->C_OptionEx3(1)->Value());
}

TEST_P(ConsoleProfile, ImportMessagesComeInTheLayoutsLanguage)
{
    const bool large = GetParam() == LayoutId::MainFrmBig;
    const struct
    {
        const char *file;
        QString text;
    } cases[] = {
        {"[Main]\nType=RM-6400\n", large ? "You import the files are not RM-640 profile"
                                         : QStringLiteral("您导入的文件不是RM-640的配置文件。")},
        {"[Main]\nType=RM-640\nEX=on\n", large ? "The imported data errors." : QStringLiteral("导入的数据有错误！")},
    };
    for (const auto &c : cases) {
        QFile file(dir.filePath("in.Tamberlock"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.file);
        file.close();
        boxes.shown.clear();
        choose(file.fileName());
        controller->profile().ImportProfile();
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].kind, ScriptedMessageBoxes::Kind::Error);
        EXPECT_EQ(boxes.shown[0].text, c.text);
    }
}

RM_INSTANTIATE_FOR_BOTH_LAYOUTS(ConsoleProfile);

} // namespace
