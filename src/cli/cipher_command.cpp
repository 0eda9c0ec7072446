// cipher: makes and reads the enciphered addresses that config.ini's "network" section holds.
#include "cli/commands.h"
#include "net/text_cipher.h"

namespace kelvora::cli {

int runCipher(const QStringList& args, CommandIo io)
{
    QStringList rest = args;
    QString key = net::builtInCipherKey();
    // --key may appear anywhere in the arguments. It and its value are removed first, so what
    // remains must be exactly the verb and the text. For example, [encode, X, --key, K] becomes
    // [encode, X].
    const int keyAt = rest.indexOf(QStringLiteral("--key"));
    if (keyAt >= 0) {
        if (keyAt + 1 >= rest.size() || rest.at(keyAt + 1).isEmpty()) {
            io.err << "kelvora-cli cipher: --key needs a non-empty key\n";
            return kExitUsage;
        }
        key = rest.at(keyAt + 1);
        rest.remove(keyAt, 2);
    }
    if (rest.size() != 2 ||
        (rest.at(0) != QLatin1String("encode") && rest.at(0) != QLatin1String("decode"))) {
        io.err << "usage: kelvora-cli cipher encode|decode TEXT [--key KEY]\n";
        return kExitUsage;
    }
    if (rest.at(0) == QLatin1String("encode")) {
        io.out << net::encipherText(rest.at(1), key) << "\n";
        return kExitOk;
    }
    // An empty result is reported as text that does not decipher with this key, and exits 1 rather
    // than with a usage error.
    const std::optional<QString> plain = net::decipherText(rest.at(1), key);
    if (!plain) {
        io.err << "kelvora-cli cipher: the text does not decipher with this key\n";
        return kExitFailure;
    }
    io.out << *plain << "\n";
    return kExitOk;
}

} // namespace kelvora::cli
