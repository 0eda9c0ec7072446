// Random sample data: the shapes of names, accounts, letters and wallet values, and seeds.
#include "editor/sample_data.h"

#include "editor/sample_lists.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace kelvora::editor {
namespace {

// The list is split at CRLF once and kept in a function-local static that every test below shares.
const QStringList& names()
{
    static const QStringList list = sampleNameList().split("\r\n");
    return list;
}

const QStringList& domains()
{
    static const QStringList list = sampleDomainList().split("\r\n");
    return list;
}

// The generators rely on 41 distinct names of two to four characters and on 12 domains of
// lowercase labels joined by dots. A trailing CRLF would add an empty entry and break the counts.
TEST(SampleLists, HaveTheFormTheGeneratorsExpect)
{
    ASSERT_EQ(names().size(), 41);
    EXPECT_EQ(QSet<QString>(names().begin(), names().end()).size(), 41);
    for (const QString& name : names()) {
        EXPECT_GE(name.size(), 2) << name.toStdString();
        EXPECT_LE(name.size(), 4) << name.toStdString();
    }
    ASSERT_EQ(domains().size(), 12);
    const QRegularExpression domainShape("^[a-z0-9]+(\\.[a-z]+)+$");
    for (const QString& domain : domains())
        EXPECT_TRUE(domainShape.match(domain).hasMatch()) << domain.toStdString();
}

// All 3000 draws with seed 11 must come from the list, and together they must hit all 41 entries.
TEST(RandomName, PicksEveryNameOfTheListAndNothingElse)
{
    core::Random random(11);
    QSet<QString> seen;
    for (int i = 0; i < 3000; ++i) {
        const QString name = randomName(random);
        ASSERT_TRUE(names().contains(name)) << name.toStdString();
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), 41); // first and last entries included: no off-by-one
}

// An account is three or four lowercase letters, four asterisks, up to two lowercase letters, then
// @ and a domain from the list. Across 2000 seeds every head length, tail length and domain must
// turn up.
TEST(RandomAccount, HasTheMaskedShapeForManySeeds)
{
    const QRegularExpression shape("^([a-z]{3,4})\\*\\*\\*\\*([a-z]{0,2})@(.+)$");
    QSet<int> headLengths, tailLengths;
    QSet<QString> seenDomains;
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        core::Random random(seed);
        const QString account = randomAccount(random);
        const QRegularExpressionMatch match = shape.match(account);
        ASSERT_TRUE(match.hasMatch()) << account.toStdString();
        // The pattern's domain part matches anything, so the counts of @ and * make sure no extra
        // one hides there.
        ASSERT_EQ(account.count(u'@'), 1) << account.toStdString();
        ASSERT_EQ(account.count(u'*'), 4) << account.toStdString();
        ASSERT_TRUE(domains().contains(match.captured(3))) << account.toStdString();
        headLengths.insert(match.captured(1).size());
        tailLengths.insert(match.captured(2).size());
        seenDomains.insert(match.captured(3));
    }
    EXPECT_EQ(headLengths, (QSet<int>{3, 4}));
    EXPECT_EQ(tailLengths, (QSet<int>{0, 1, 2}));
    EXPECT_EQ(seenDomains.size(), 12);
}

struct LettersCase {
    LetterCase mode;
    int count;
    const char* pattern;
};

class RandomLetters : public testing::TestWithParam<LettersCase> {};

// Each parameter row draws 200 strings with seed 5 and needs every one to match; a count of zero
// or below yields an empty string.
TEST_P(RandomLetters, FollowTheCasePattern)
{
    core::Random random(5);
    const QRegularExpression pattern(GetParam().pattern);
    for (int i = 0; i < 200; ++i) {
        const QString letters = randomLetters(random, GetParam().count, GetParam().mode);
        ASSERT_TRUE(pattern.match(letters).hasMatch()) << letters.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RandomLetters,
    testing::Values(LettersCase{LetterCase::Lower, 6, "^[a-z]{6}$"},
                    LettersCase{LetterCase::Upper, 5, "^[A-Z]{5}$"},
                    LettersCase{LetterCase::Alternating, 5, "^[a-z][A-Z][a-z][A-Z][a-z]$"},
                    LettersCase{LetterCase::Alternating, 0, "^$"}, LettersCase{LetterCase::Lower, -2, "^$"}));

// With 2000 lowercase letters both ends of the range must appear, which catches a range that stops
// one short.
TEST(RandomLetters, ReachBothEndsOfTheAlphabet)
{
    core::Random random(9);
    const QString letters = randomLetters(random, 2000, LetterCase::Lower);
    EXPECT_TRUE(letters.contains(u'a'));
    EXPECT_TRUE(letters.contains(u'z'));
}

// A balance is 0, or a one- to four-digit number without a leading zero, always followed by ".00".
// A card tail is the fixed prefix and a number from 1000 to 9999.
TEST(WalletValues, BalanceIsAWholeAmountAndTailHasFourDigits)
{
    const QRegularExpression balanceShape("^(0|[1-9][0-9]{0,3})\\.00$");
    const QRegularExpression tailShape("^尾数([1-9][0-9]{3})$");
    core::Random random(21);
    for (int i = 0; i < 500; ++i) {
        const QString balance = randomBalance(random);
        EXPECT_TRUE(balanceShape.match(balance).hasMatch()) << balance.toStdString();
        const QString tail = randomCardTail(random);
        EXPECT_TRUE(tailShape.match(tail).hasMatch()) << tail.toStdString();
    }
}

// The archive holds 99 entries under avatarPath(1) to avatarPath(99), each containing its own
// number as text, so the returned bytes tell which face was picked. All 99 must come up in 3000
// draws, and an empty archive gives empty bytes.
TEST(RandomAvatar, ReturnsTheBytesOfOneOfTheNinetyNineFaces)
{
    EXPECT_EQ(avatarPath(7), QString::fromUtf8("头像\\face (7).jpg"));

    resources::ArchiveWriter writer;
    for (int n = 1; n <= 99; ++n)
        ASSERT_TRUE(writer.add(avatarPath(n), QByteArray::number(n)));
    resources::ResourceArchive archive;
    archive.loadFromMemory(writer.toBytes());
    ASSERT_EQ(archive.count(), 99);

    core::Random random(17);
    QSet<int> seen;
    for (int i = 0; i < 3000; ++i) {
        bool ok = false;
        const int n = randomAvatar(archive, random).toInt(&ok);
        ASSERT_TRUE(ok);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 99);
    EXPECT_TRUE(seen.contains(1) && seen.contains(99));

    const resources::ResourceArchive empty;
    EXPECT_TRUE(randomAvatar(empty, random).isEmpty());
}

// Each draw makes the same calls in the same order on one Random, so the same seed must reproduce
// all 100 values and another seed must change at least one.
TEST(SampleData, SameSeedGivesSameValues)
{
    const auto draw = [](std::uint64_t seed) {
        core::Random random(seed);
        QStringList values;
        for (int i = 0; i < 20; ++i) {
            values << randomName(random) << randomAccount(random)
                   << randomLetters(random, 4, LetterCase::Upper) << randomBalance(random)
                   << randomCardTail(random);
        }
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

} // namespace
} // namespace kelvora::editor
