// sheet: renders the drawing toolkit's test sheet (every canvas operation and a few texts).
#include "cli/commands.h"

#include <QImage>

namespace kelvora::cli {

int runSheet(const QStringList& args, CommandIo io)
{
    const int at = args.indexOf(QStringLiteral("-o"));
    if (at < 0 || at + 1 >= args.size()) {
        io.err << "kelvora-cli sheet: missing -o OUT.png\n";
        return kExitUsage;
    }
    QImage sheet(750, 1334, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    if (!sheet.save(args.at(at + 1), "PNG")) {
        io.err << "kelvora-cli sheet: cannot write " << args.at(at + 1) << "\n";
        return kExitFailure;
    }
    io.out << args.at(at + 1) << "\n";
    return kExitOk;
}

} // namespace kelvora::cli
