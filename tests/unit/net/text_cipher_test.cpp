// Tests of the stored-text cipher: RC4 against published vectors, a fixed stored text, and
// malformed stored texts.
#include "net/text_cipher.h"

#include <gtest/gtest.h>

namespace kelvora::net {
namespace {

TEST(Rc4Transform, MatchesPublishedVectors)
{
    struct Case {
        const char* key;
        const char* plain;
        const char* cipherHex;
    };
    const Case cases[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "45a01f645fc35b383552544b9bf5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QByteArray ciphered = rc4Transform(c.plain, c.key);
        EXPECT_EQ(ciphered.toHex(), QByteArray(c.cipherHex));
        EXPECT_EQ(rc4Transform(ciphered, c.key), QByteArray(c.plain));
    }
}

TEST(DecipherText, ReadsAStoredTextMadeIndependently)
{
    // Made outside the program: Base64 of the GB18030 text, RC4 with the GB18030 key,
    // upper-case pairs joined by commas, Base64.
    const QString stored = QStringLiteral(
        "MzQsQ0UsQzAsM0IsNjQsQUMsMkIsQ0QsQjUsMEUsNzgsQzcsRkIsREEsQjYsNkMsOEYsRDUsMEUsMjYsMzgsOUQsQ0EsMEIs"
        "NkUsQUUsMzUsNzIsMkUsNDgsOUUsRTQsQUYsNjQsMDIsRkUsNDAsQjIsRUYsQzYsMTUsNTgsQzcsRTA=");
    const QString key = QStringLiteral("测试key");
    const QString plain = QStringLiteral("https://kelvora.example/下载?v=1");

    EXPECT_EQ(decipherText(stored, key), plain);
    EXPECT_EQ(encipherText(plain, key), stored);
    EXPECT_NE(decipherText(stored, QStringLiteral("other key")), plain);
}

TEST(DecipherText, RoundTripsAnyText)
{
    for (const QString& plain :
         {QString(), QStringLiteral("file:page.rdb"), QStringLiteral("发现新版本\r\n}{,=>")}) {
        SCOPED_TRACE(plain.toStdString());
        EXPECT_EQ(decipherText(encipherText(plain, builtInCipherKey()), builtInCipherKey()), plain);
    }
}

TEST(DecipherText, RefusesMalformedStoredTexts)
{
    const QString key = builtInCipherKey();
    const auto base64 = [](const QByteArray& text) { return QString::fromLatin1(text.toBase64()); };
    // A stored text whose RC4 layer deciphers to `inner` (lower-case pairs, which are read too).
    const auto storedAround = [&](const QByteArray& inner) {
        return base64(rc4Transform(inner, key.toLatin1()).toHex(','));
    };
    ASSERT_EQ(decipherText(storedAround("ZmlsZTp4"), key), QStringLiteral("file:x"));

    struct Case {
        const char* what;
        QString stored;
        QString key;
    };
    const Case cases[] = {
        {"not Base64", QStringLiteral("@@not base64@@"), key},
        {"non-Latin text", QStringLiteral("中文"), key},
        {"odd digit count", base64("0A,F"), key},
        {"not hexadecimal", base64("0A,ZZ"), key},
        {"inner layer not Base64", storedAround("*not base64*"), key},
        {"empty key", encipherText(QStringLiteral("file:page.rdb"), key), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decipherText(c.stored, c.key), std::nullopt);
    }
}

} // namespace
} // namespace kelvora::net
