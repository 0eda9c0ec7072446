// Stored-text ciphering: Base64, hexadecimal pairs, RC4, Base64.
#include "net/text_cipher.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace kelvora::net {

namespace {

QByteArray toCodePage936(const QString& text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

QString fromCodePage936(const QByteArray& bytes)
{
    QStringDecoder decoder("GB18030");
    return decoder.decode(bytes);
}

std::optional<QByteArray> strictBase64(const QByteArray& text)
{
    // AbortOnBase64DecodingErrors makes any character outside the Base64 alphabet a failure
    // instead of being skipped. A stored text with non-Latin-1 characters reaches here with '?'
    // from toLatin1() and fails too.
    const auto result = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return *result;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QString builtInCipherKey()
{
    return QStringLiteral("kelvora-rdb-7f3c");
}

QByteArray rc4Transform(const QByteArray& data, const QByteArray& key)
{
    if (key.isEmpty())
        return data;
    std::array<unsigned char, 256> state{};
    for (int i = 0; i < 256; ++i)
        state[i] = static_cast<unsigned char>(i);
    unsigned j = 0;
    // Key schedule: the key bytes repeat over the 256 slots, so a 16-byte key is read 16 times.
    // The mask keeps j within 0 to 255.
    for (int i = 0; i < 256; ++i) {
        j = (j + state[i] + static_cast<unsigned char>(key[i % key.size()])) & 0xFF;
        std::swap(state[i], state[j]);
    }
    QByteArray out(data.size(), Qt::Uninitialized);
    unsigned i = 0;
    j = 0;
    for (qsizetype k = 0; k < data.size(); ++k) {
        i = (i + 1) & 0xFF;
        j = (j + state[i]) & 0xFF;
        std::swap(state[i], state[j]);
        // Each data byte is XORed with one keystream byte, so the output is as long as the input
        // and applying the same key twice restores the data.
        const unsigned char stream = state[(state[i] + state[j]) & 0xFF];
        out[k] = static_cast<char>(static_cast<unsigned char>(data[k]) ^ stream);
    }
    return out;
}

std::optional<QString> decipherText(const QString& stored, const QString& key)
{
    if (key.isEmpty())
        return std::nullopt;
    const auto pairsText = strictBase64(stored.toLatin1());
    if (!pairsText)
        return std::nullopt;

    QByteArray digits = *pairsText;
    // Commas are dropped wherever they stand before the digits are paired, so "3A,F0" becomes
    // "3AF0". An odd digit count cannot form whole bytes and fails.
    digits.replace(',', QByteArray());
    if (digits.size() % 2 != 0)
        return std::nullopt;
    QByteArray ciphered(digits.size() / 2, Qt::Uninitialized);
    for (qsizetype k = 0; k < ciphered.size(); ++k) {
        const int high = hexValue(digits[2 * k]);
        const int low = hexValue(digits[2 * k + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For example, "3A" gives 3 * 16 + 10 = 58.
        ciphered[k] = static_cast<char>(high * 16 + low);
    }

    // The RC4 output must itself be valid Base64. When it is not, for instance under a key other
    // than the one used to encipher, the result is nullopt rather than garbled text.
    const auto plain = strictBase64(rc4Transform(ciphered, toCodePage936(key)));
    if (!plain)
        return std::nullopt;
    return fromCodePage936(*plain);
}

QString encipherText(const QString& plain, const QString& key)
{
    if (key.isEmpty())
        return {};
    const QByteArray ciphered = rc4Transform(toCodePage936(plain).toBase64(), toCodePage936(key));
    QByteArray pairs;
    // At most two digits and one comma per byte.
    pairs.reserve(ciphered.size() * 3);
    for (qsizetype k = 0; k < ciphered.size(); ++k) {
        if (k > 0)
            pairs.append(',');
        // Each byte becomes exactly two upper-case digits: 10 gives "a", which is padded to "0a"
        // and then becomes "0A".
        pairs.append(
            QByteArray::number(static_cast<unsigned char>(ciphered[k]), 16).rightJustified(2, '0').toUpper());
    }
    return QString::fromLatin1(pairs.toBase64());
}

} // namespace kelvora::net
