// sheet: renders the drawing toolkit's test sheet (every canvas operation and a few texts).
#include "cli/commands.h"
#include "cli/sheet_parts.h"
#include "core/atomic_file.h"
#include "draw/graphics.h"
#include "resources/data_paths.h"
#include "resources/font_table.h"

#include <QBuffer>
#include <QImage>

namespace kelvora::cli {

// Writes the test sheet as a PNG to the path after -o. The path "-" sends the PNG to standard
// output, because writeOutputFile is called with OutputTarget::Named.
int runSheet(const QStringList& args, CommandIo io)
{
    const int at = args.indexOf(QStringLiteral("-o"));
    // Only the first -o counts, and it must have a value after it: for args {"-o"}, at is 0 and at
    // + 1 equals size 1, so the usage error is returned.
    if (at < 0 || at + 1 >= args.size()) {
        io.err << "kelvora-cli sheet: missing -o OUT.png\n";
        return kExitUsage;
    }
    resources::FontTable fonts;
    QString error;
    if (!fonts.loadCarriedFonts(resources::dataDirectory() + QStringLiteral("/fonts"), &error)) {
        io.err << "kelvora-cli sheet: " << error << "\n";
        return kExitFailure;
    }
    // The page size matches the bands the parts assume: the canvas band above y = 840 and the text
    // band from 850.
    QImage sheet(750, 1334, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    {
        draw::Graphics graphics(sheet);
        drawCanvasSheet(graphics);
        drawTextSheet(graphics, fonts, 850);
    }
    QByteArray png;
    QBuffer buffer(&png);
    const QString out = args.at(at + 1);
    if (!buffer.open(QIODevice::WriteOnly) || !sheet.save(&buffer, "PNG") ||
        !core::writeOutputFile(out, png, core::OutputTarget::Named, &error)) {
        // A failed buffer open or PNG save leaves `error` empty, so the fixed message stands in
        // for it.
        io.err << "kelvora-cli sheet: "
               << (error.isEmpty() ? QStringLiteral("cannot encode the sheet") : error) << "\n";
        return kExitFailure;
    }
    // The written path is echoed only when the PNG did not itself go to standard output.
    if (out != QLatin1String("-"))
        io.out << out << "\n";
    return kExitOk;
}

} // namespace kelvora::cli
