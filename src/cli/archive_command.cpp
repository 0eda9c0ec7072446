// archive: list, extract, pack and unpack resource archives.
#include "cli/commands.h"

namespace kelvora::cli {

int runArchive(const QStringList&, CommandIo io)
{
    io.err << "kelvora-cli archive: not built yet\n";
    return kExitFailure;
}

} // namespace kelvora::cli
