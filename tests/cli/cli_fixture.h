// Running kelvora-cli as a user does, in a temporary working folder.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvora::test {

// exitCode stays -1 when the process times out or does not exit normally, so a hung or crashed run
// fails every exit-code check.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err; // the command's own lines, without Qt's platform notes
};

class CliTest : public testing::Test {
protected:
    // The working directory is the temporary folder, so relative outputs such as config.ini land
    // there. The limit is 60 seconds. Unlike the archive tests' runCli, only lines starting with
    // "kelvora-cli" are kept.
    CliRun run(const QStringList& args) const
    {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(KELVORA_CLI_PATH), args);
        CliRun result;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        for (const QByteArray& line : process.readAllStandardError().split('\n')) {
            if (line.startsWith("kelvora-cli"))
                result.err += line + '\n';
        }
        return result;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString path(const char* name) const { return path(QString::fromUtf8(name)); }
    // Unlike the archive tests' writeFile, this does not create parent folders; callers such as
    // makeScenes run mkpath first.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void write(const char* name, const QByteArray& bytes) const { write(QString::fromUtf8(name), bytes); }
    // A file that cannot be opened reads as an empty array.
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray read(const char* name) const { return read(QString::fromUtf8(name)); }

    QTemporaryDir dir;
    // Pinning the seed and the clock is what lets repeated renders produce identical bytes.
    const QStringList fixed{QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--now"),
                            QStringLiteral("2024-01-05T09:05:00")};
};

} // namespace kelvora::test
