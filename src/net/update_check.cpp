// The update check at start-up: config{key=>value} pairs, version comparison, notices.
#include "net/update_check.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>

namespace kelvora::net {

namespace {

Q_LOGGING_CATEGORY(lcUpdate, "kelvora.net.update")

// The program's template rule: each "%s", "%d" or "%f" takes the next argument as text.
QString fillTemplate(const QString& text, const QStringList& arguments)
{
    static const QRegularExpression placeholder(QStringLiteral("%[sdf]"));
    QString result;
    qsizetype from = 0;
    qsizetype next = 0;
    auto matches = placeholder.globalMatch(text);
    // Placeholders beyond the last argument stay in the text as written, and arguments beyond the
    // last placeholder are dropped. For example, "a%sb%dc" with only "X" gives "aXb%dc".
    while (matches.hasNext() && next < arguments.size()) {
        const auto match = matches.next();
        result += text.mid(from, match.capturedStart() - from);
        result += arguments.at(next++);
        from = match.capturedEnd();
    }
    // Appends the text after the last replaced placeholder, or the whole text when nothing was
    // replaced.
    result += text.mid(from);
    return result;
}

} // namespace

QString noticeCaption()
{
    return QStringLiteral("Kelvora");
}

QString noPairsNoticeText()
{
    return QStringLiteral("无法读取更新配置，请检查网络连接后重新启动Kelvora。");
}

QString malformedPairNoticeText()
{
    return QStringLiteral("更新配置格式有误，请联系管理员。");
}

QString updateNoticeText(const QString& link)
{
    // The three arguments fill the template's three "%s" in order: a line break, the link, another
    // line break.
    return fillTemplate(QStringLiteral("发现Kelvora新版本，请下载新版本后使用。%s下载地址：%s%s"),
                        {QStringLiteral("\r\n"), link, QStringLiteral("\r\n")});
}

UpdateVerdict evaluateUpdateConfiguration(const QString& text, const QString& ownVersion)
{
    // The lazy groups make "config{a=>b}c}" read key "a" and value "b". Because "." does not match
    // a line break, a pair must lie on one line. Each group needs at least one character, so
    // "config{=>x}" is not a pair.
    static const QRegularExpression pair(QStringLiteral("config\\{(.+?)=>(.+?)\\}"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::MultilineOption);
    UpdateVerdict verdict;
    // Matched on the text as published: keys and the version compare without regard to case,
    // but the link keeps its own (a download address may depend on it).
    auto matches = pair.globalMatch(text);
    if (!matches.hasNext())
        return verdict; // NoPairs
    // Every match of this pattern has both groups; the check guards a changed pattern.
    if (pair.captureCount() < 2) {
        verdict.outcome = UpdateVerdict::Outcome::MalformedPair;
        return verdict;
    }
    while (matches.hasNext()) {
        const auto match = matches.next();
        // Only the key is lowered here; the value keeps its case unless the version branch lowers
        // it.
        const QString key = match.captured(1).toLower();
        const QString value = match.captured(2);
        if (key == QLatin1String("version")) {
            verdict.version = value.toLower();
        } else if (key == QLatin1String("date")) {
            verdict.date = value;
        } else if (key == QLatin1String("link") && verdict.version != ownVersion.toLower()) {
            verdict.link = value;
            verdict.outcome = UpdateVerdict::Outcome::UpdateAvailable;
            // Returns at the first qualifying link, so later pairs, including a later version, are
            // never read.
            return verdict;
        }
    }
    // Reached when every pair was read without a qualifying link, including texts that have no
    // link pair at all.
    verdict.outcome = UpdateVerdict::Outcome::UpToDate;
    return verdict;
}

std::optional<QUrl> openableLink(const QString& link)
{
    // In StrictMode, malformed text makes the URL invalid instead of being repaired, so the
    // isValid() check below rejects it.
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme();
    // Requiring a host rules out forms such as a scheme followed only by a path.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}

StartupDecision checkForUpdate(const NetworkSettings& settings, Notifier& notifier,
                               const LinkOpener& openLink)
{
    // An unusable address leaves the text empty. The evaluation reports an empty text as NoPairs,
    // so start-up ends with the no-pairs notice.
    QString text;
    if (const auto url = resolveAddress(settings.updateAddress, settings.dataDirectory)) {
        const FetchResult fetched = fetchBody(*url, settings.fetch);
        text = QString::fromUtf8(fetched.body);
    } else {
        qCWarning(lcUpdate) << "the update address is not usable";
    }

    const UpdateVerdict verdict = evaluateUpdateConfiguration(text, settings.ownVersion);
    switch (verdict.outcome) {
    case UpdateVerdict::Outcome::UpToDate:
        return StartupDecision::Continue;
    case UpdateVerdict::Outcome::NoPairs:
        notifier.showNotice({NoticeIcon::Warning, noticeCaption(), noPairsNoticeText()});
        return StartupDecision::Exit;
    case UpdateVerdict::Outcome::MalformedPair:
        notifier.showNotice({NoticeIcon::Warning, noticeCaption(), malformedPairNoticeText()});
        return StartupDecision::Exit;
    case UpdateVerdict::Outcome::UpdateAvailable:
        break;
    }
    // The notice comes first, and showNotice returns only once the user has closed it, so the
    // browser opens after the box is dismissed.
    notifier.showNotice({NoticeIcon::Warning, noticeCaption(), updateNoticeText(verdict.link)});
    if (const auto url = openableLink(verdict.link)) {
        // Without an opener the update still ends start-up; only the browser step is left out.
        if (openLink)
            openLink(*url);
    } else {
        qCWarning(lcUpdate) << "update link refused (only http and https are opened):" << verdict.link;
    }
    return StartupDecision::Exit;
}

} // namespace kelvora::net
