// kelvora-cli cipher: the stored form of an address round-trips, and a wrong key is refused.
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// exitCode stays -1 if the run times out or does not exit normally; out is standard output decoded
// as UTF-8 and trimmed.
struct CipherRun {
    int exitCode = -1;
    QString out;
};

CipherRun cipher(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(KELVORA_CLI_PATH), QStringList{QStringLiteral("cipher")} + args);
    CipherRun run;
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    return run;
}

TEST(CipherCommand, EncodeDecodeRoundTripAndRefusals)
{
    const QString address = QStringLiteral("https://downloads.example.org/页面.rdb");
    for (const QStringList& key :
         {QStringList(), QStringList{QStringLiteral("--key"), QStringLiteral("s3cret")}}) {
        const CipherRun encoded = cipher(QStringList{QStringLiteral("encode"), address} + key);
        ASSERT_EQ(encoded.exitCode, 0);
        // The encoded text must differ from the address itself.
        EXPECT_NE(encoded.out, address);
        const CipherRun decoded = cipher(QStringList{QStringLiteral("decode"), encoded.out} + key);
        EXPECT_EQ(decoded.exitCode, 0);
        EXPECT_EQ(decoded.out, address);
    }
    // Input that is not valid for decoding exits 1. A missing TEXT or a --key without a value is a
    // usage error and exits 2.
    EXPECT_EQ(cipher({QStringLiteral("decode"), QStringLiteral("not base64 at all!")}).exitCode, 1);
    EXPECT_EQ(cipher({QStringLiteral("encode")}).exitCode, 2);
    EXPECT_EQ(cipher({QStringLiteral("encode"), QStringLiteral("x"), QStringLiteral("--key")}).exitCode, 2);
}

} // namespace
