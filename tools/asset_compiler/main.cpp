// kelvora-assets: renders the picture pieces described under assets/ into the archives.
//
//   kelvora-assets --assets DIR --fonts DIR --out DIR [--archive NAME]
//   kelvora-assets --assets DIR --list [--archive NAME]
//   kelvora-assets --svg FILE --size N --png OUT.png
//
// Every folder directly under --assets (page, ui) becomes <folder>.rdb in --out; page.rdb also
// holds the finer variants of its vector pieces (resources/finer_pieces.h). --list
// prints "archive<TAB>name<TAB>width<TAB>height<TAB>format" per piece instead of rendering.
// --svg renders one SVG file as a square PNG of N pixels (the application icon).
// Exit codes: 0 done, 1 a piece or archive failed, 2 usage error.
#include "archive_build.h"
#include "core/headless.h"
#include "svg_render.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

QString option(const QStringList& args, const QString& name)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts and painting need a GUI application; the compiler never shows a window.
    kelvora::core::prepareHeadlessEnvironment(false);
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    const QString svg = option(args, QStringLiteral("--svg"));
    if (!svg.isEmpty()) {
        bool sized = false;
        const int size = option(args, QStringLiteral("--size")).toInt(&sized);
        const QString png = option(args, QStringLiteral("--png"));
        if (!sized || size < 1 || size > 4096 || png.isEmpty()) {
            err << "usage: kelvora-assets --svg FILE --size N --png OUT.png (N 1..4096)\n";
            return kExitUsage;
        }
        QString error;
        if (!kelvora::assets::writeSvgAsPng(svg, size, png, &error)) {
            err << "kelvora-assets: " << error << "\n";
            return kExitFailure;
        }
        return kExitOk;
    }
    const QString assets = option(args, QStringLiteral("--assets"));
    const QString fonts = option(args, QStringLiteral("--fonts"));
    const QString target = option(args, QStringLiteral("--out"));
    const QString only = option(args, QStringLiteral("--archive"));
    const bool listing = args.contains(QStringLiteral("--list"));
    if (assets.isEmpty() || (!listing && (fonts.isEmpty() || target.isEmpty()))) {
        err << "usage: kelvora-assets --assets DIR --fonts DIR --out DIR [--archive NAME]\n"
               "       kelvora-assets --assets DIR --list [--archive NAME]\n"
               "       kelvora-assets --svg FILE --size N --png OUT.png\n";
        return kExitUsage;
    }
    if (!listing && !QDir().mkpath(target)) {
        err << "kelvora-assets: cannot create " << target << "\n";
        return kExitFailure;
    }

    const kelvora::assets::FontBook fontBook(fonts);
    const kelvora::assets::Toolkit toolkit{fontBook};
    const QStringList folders = QDir(assets).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    int built = 0;
    for (const QString& folder : folders) {
        if (!only.isEmpty() && folder != only)
            continue;
        QString error;
        const QString source = QDir(assets).filePath(folder);
        // Only the page archive's pieces are drawn on the models at 1.5.
        const auto variants = folder == QLatin1String("page") ? kelvora::assets::Variants::Finer
                                                              : kelvora::assets::Variants::None;
        if (listing) {
            QString lines;
            QTextStream listed(&lines);
            if (!kelvora::assets::listArchive(source, variants, listed, &error)) {
                err << "kelvora-assets: " << error << "\n";
                return kExitFailure;
            }
            listed.flush();
            for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                out << folder << '\t' << line << '\n';
            ++built;
            continue;
        }
        const QString archive = QDir(target).filePath(folder + QStringLiteral(".rdb"));
        if (!kelvora::assets::buildArchive(source, archive, toolkit, variants, out, &error)) {
            err << "kelvora-assets: " << error << "\n";
            return kExitFailure;
        }
        ++built;
    }
    if (built == 0) {
        err << "kelvora-assets: no archive folder under " << assets << "\n";
        return kExitFailure;
    }
    return kExitOk;
}
