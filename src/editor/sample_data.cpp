// Random sample data for the editors' "随机" buttons.
#include "editor/sample_data.h"

#include "draw/money.h"
#include "editor/sample_lists.h"

#include <QStringList>

namespace kelvora::editor {

namespace {

// Avatars are numbered from 1 to this count in the page archive, as avatarPath names them.
constexpr int kAvatarCount = 99;

// Entry k (1-based) of a "\r\n"-separated list, drawn uniformly.
QString pickLine(const QString& list, core::Random& random)
{
    // split keeps empty pieces, so a list ending in "\r\n" could yield an empty line.
    const QStringList lines = list.split(QStringLiteral("\r\n"));
    const int k = random.between(1, static_cast<int>(lines.size()));
    return lines.at(k - 1);
}

} // namespace

QString avatarPath(int n)
{
    return QStringLiteral("头像\\face (") + QString::number(n) + QStringLiteral(").jpg");
}

QByteArray randomAvatar(const resources::ResourceArchive& pageArchive, core::Random& random)
{
    return pageArchive.get(avatarPath(random.between(1, kAvatarCount)));
}

QString randomName(core::Random& random)
{
    return pickLine(sampleNameList(), random);
}

QString randomAccount(core::Random& random)
{
    // The draws run in a fixed order: head length, head letters, tail length, tail letters,
    // domain. Reordering them changes what a given seed produces. toLower then undoes the
    // alternating case, which leaves only the letters drawn.
    const int headLength = random.between(3, 4);
    const QString head = randomLetters(random, headLength, LetterCase::Alternating).toLower();
    const int tailLength = random.between(0, 2);
    const QString tail = randomLetters(random, tailLength, LetterCase::Alternating).toLower();
    const QString domain = pickLine(sampleDomainList(), random);
    return head + QStringLiteral("****") + tail + u'@' + domain;
}

QString randomLetters(core::Random& random, int count, LetterCase mode)
{
    QString letters;
    for (int position = 1; position <= count; ++position) {
        // Upper falls to the else branch, since only Lower, and odd positions under Alternating,
        // choose lower case.
        const bool lower =
            mode == LetterCase::Lower || (mode == LetterCase::Alternating && position % 2 == 1);
        letters += QChar(lower ? random.between('a', 'z') : random.between('A', 'Z'));
    }
    return letters;
}

QString randomBalance(core::Random& random)
{
    // The balance is drawn as a whole number and passed to formatMoney as its text, e.g. "1234".
    return draw::formatMoney(QString::number(random.between(0, 9999)), false);
}

QString randomCardTail(core::Random& random)
{
    // The range keeps the tail at exactly four digits.
    return QStringLiteral("尾数") + QString::number(random.between(1000, 9999));
}

} // namespace kelvora::editor
