/*
 * Builds the console's non-caption texts for each layout, one set per layout, and returns the set
 * that matches a layout id. It also joins the wrong-model import message around a model name from
 * its two parts.
 */
#include "console/ConsoleTexts.h"

namespace {

ConsoleTexts bigTexts()
{
    ConsoleTexts t;
    t.exitQuestion = QStringLiteral("You sure you want to exit the application ?");
    t.notAvailable = QStringLiteral("This item is not available.");
    t.settingsReset = QStringLiteral("All settings have been reset.");
    t.readNotConnected = QStringLiteral("Is not connected to the target");
    t.uploadNotConnected = QStringLiteral("Is not connected to the target.");
    t.readError = QStringLiteral("An error occurred while reading data from target.");
    t.importDataError = QStringLiteral("The imported data errors.");
    t.trafficHint = QStringLiteral("Double-click the empty display can be stretched or wide.");
    // The trailing space here and the leading space in the next part keep the model name from
    // running into the words, as in "You import the files are not X profile"; the compact texts
    // have no such spaces.
    t.importWrongTypeBefore = QStringLiteral("You import the files are not ");
    t.importWrongTypeAfter = QStringLiteral(" profile");
    return t;
}

// The compact layout has one text where the large one has two forms that
// differ by a final full stop.
ConsoleTexts smallTexts()
{
    ConsoleTexts t;
    t.exitQuestion = QStringLiteral("确定要退出应用程序吗？");
    t.notAvailable = QStringLiteral("不可用！");
    t.settingsReset = QStringLiteral("已复位所有设置值！");
    t.readNotConnected = QStringLiteral("还没有连接到目标机。");
    t.uploadNotConnected = QStringLiteral("还没有连接到目标机。");
    t.readError = QStringLiteral("从机器读数据时出错！");
    t.importDataError = QStringLiteral("导入的数据有错误！");
    t.trafficHint = QStringLiteral("双击清空显示 , 可拉长或宽");
    t.importWrongTypeBefore = QStringLiteral("您导入的文件不是");
    t.importWrongTypeAfter = QStringLiteral("的配置文件。");
    return t;
}

} // namespace

// Puts the model name between the two stored parts; an empty name leaves the two parts joined
// directly.
QString ConsoleTexts::importWrongType(const QString &modelName) const
{
    return importWrongTypeBefore + modelName + importWrongTypeAfter;
}

const ConsoleTexts &consoleTexts(LayoutId id)
{
    // Each set is built once, on the first call, and lives until the program ends, so the returned
    // reference stays valid for a window that keeps it as a member.
    static const ConsoleTexts big = bigTexts();
    static const ConsoleTexts small = smallTexts();
    // Any id other than MainFrmBig gets the compact texts.
    return id == LayoutId::MainFrmBig ? big : small;
}
