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
// cipher encode|decode TEXT [--key KEY]: the stored form of a network address
int runCipher(const QStringList& args, CommandIo io);
// render --page N|--scene FILE [...] -o OUT.png: the export picture of a page
int runRender(const QStringList& args, CommandIo io);
// render --scene FILE|DIR ... --out-dir DIR [--jobs N] [...]: one picture per scene, rendered
// in parallel; the form runRender hands over when isBatchRender says so
int runBatchRender(const QStringList& args, CommandIo io);
// Whether render's arguments ask for several scenes: --out-dir, more than one scene, a folder.
bool isBatchRender(const QStringList& args);
// scene --page N [...] [-o FILE]: a page's set-up state as a scene file
int runScene(const QStringList& args, CommandIo io);
// export --page N|--scene FILE --dir DIR [...]: the next free n.png in DIR
int runExport(const QStringList& args, CommandIo io);
// bench [--page N|--scene FILE] [--runs R | --batch N]: composition and export timings, or
// batch throughput, as JSON
int runBench(const QStringList& args, CommandIo io);

} // namespace kelvora::cli
