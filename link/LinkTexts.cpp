/*
 * Holds the link texts of the two console layouts. Each set is built once, on its first call, and
 * is returned by reference to a static, so the reference stays valid to the end of the program.
 */
#include "link/LinkTexts.h"

const LinkTexts &LinkTexts::large()
{
    static const LinkTexts texts {
        QStringLiteral("Not connected"),
        QStringLiteral("Successful connection"),
        QStringLiteral("Type Mismatch"),
        QStringLiteral("Target communication and connection timeout, disconnected"),
        QStringLiteral("Target communication and connection timeout, disconnected."),
        QStringLiteral("Send: "),
        QStringLiteral("Recv: "),
        QStringLiteral("Send: FC"),
        QStringLiteral("Double-click the empty display can be stretched or wide."),
    };
    return texts;
}

const LinkTexts &LinkTexts::compact()
{
    // The strings fill the fields in the order LinkTexts declares them, so reordering those fields
    // would put each text under the wrong name.
    static const LinkTexts texts {
        QStringLiteral("未连接"),
        QStringLiteral("连接成功"),
        QStringLiteral("型号不匹配"),
        QStringLiteral("与目标通信连接超时，已断开连接。"),
        QStringLiteral("与目标通信连接超时，已断开连接。"),
        QStringLiteral("发送: "),
        QStringLiteral("接收: "),
        QStringLiteral("发送: FC 同步字"),
        QStringLiteral("双击清空显示 , 可拉长或宽"),
    };
    return texts;
}
