// Kind names of the chat pages.
#include "pages/chat/chat_records.h"

namespace kelvora::pages {

QStringList chatKindNames(int pageType)
{
    switch (pageType) {
    case kWeChatPageType:
        // Each list is read at kind − 1, so its order must follow the page's kind enum; the WeChat
        // list matches WeChatKind 1–8 and the QQ list QqKind 1–8.
        return {QStringLiteral("系统提示"), QStringLiteral("聊天"), QStringLiteral("转账"),
                QStringLiteral("收账"),     QStringLiteral("红包"), QStringLiteral("接收红包"),
                QStringLiteral("语音"),     QStringLiteral("图片")};
    case kQqChatPageType:
        return {QStringLiteral("系统提示"), QStringLiteral("聊天"), QStringLiteral("语音"),
                QStringLiteral("抖动"),     QStringLiteral("红包"), QStringLiteral("接收红包"),
                QStringLiteral("转账"),     QStringLiteral("图片")};
    case kAlipayChatPageType:
        return {QStringLiteral("系统提示"), QStringLiteral("时间"), QStringLiteral("转账"),
                QStringLiteral("聊天"),     QStringLiteral("语音"), QStringLiteral("红包"),
                QStringLiteral("收到红包"), QStringLiteral("图片"), QStringLiteral("小视频")};
    // Page type 21 and every page without a transcript get an empty list, so chatKindName gives an
    // empty name for any kind there.
    default:
        return {};
    }
}

int chatVoiceSeconds(const QString& text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    const int whole = trimmed.toInt(&ok);
    // A whole number such as " 12 " is trimmed and returned as 12; only text that is not one is
    // tried as a decimal.
    if (ok)
        return whole;
    const double number = trimmed.toDouble(&ok);
    // "7.8" gives 7 (cut toward zero); the ±1e9 bound keeps the cast within int, and empty or
    // non-numeric text gives 0.
    return ok && number > -1e9 && number < 1e9 ? static_cast<int>(number) : 0;
}

QString chatKindName(int pageType, int kind)
{
    const QStringList names = chatKindNames(pageType);
    // Kind 3 on the WeChat page reads index 2, "转账"; kind 0, negatives and kinds past the list
    // give an empty string.
    return kind >= 1 && kind <= names.size() ? names.at(kind - 1) : QString();
}

} // namespace kelvora::pages
