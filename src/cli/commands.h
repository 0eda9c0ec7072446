// The commands of kelvora-cli. Each takes the arguments after its name and returns the exit
// code: 0 success, 1 failure (bad input file, unwritable output), 2 usage error.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace kelvora::cli {

struct CommandIo {
    QTextStream& out;
    QTextStream& err;
};

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// archive list|cat|pack|unpack
int runArchive(const QStringList& args, CommandIo io);
// sheet -o OUT.png: the drawing toolkit's test sheet
int runSheet(const QStringList& args, CommandIo io);

} // namespace kelvora::cli
