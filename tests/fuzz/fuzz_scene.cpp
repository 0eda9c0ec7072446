// Fuzzes the scene reader: any bytes are read within bounded work and memory, or refused with
// one line naming the field; a scene that is read writes out to JSON that reads back to the
// same JSON.
#include "pages/page_list.h"
#include "screen/scene_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using kelvora::screen::PageCatalogue;
using kelvora::screen::parseScene;
using kelvora::screen::sceneToJson;

namespace {
const PageCatalogue* catalogue = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Picture headers are read through Qt's image plugins, which want an application.
    static QCoreApplication app(*argc, *argv);
    static const PageCatalogue pages = kelvora::pages::pageCatalogue();
    catalogue = &pages;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto parsed = parseScene(bytes, *catalogue);
    if (!parsed.scene) {
        if (parsed.error.isEmpty() || parsed.error.contains(u'\n')) {
            std::fprintf(stderr, "a refusal must be one line naming the field\n");
            std::abort();
        }
        return 0;
    }
    // One write may normalise what the reader took (a lone surrogate becomes U+FFFD); from
    // then on writing and reading must agree.
    const QByteArray written = sceneToJson(*parsed.scene);
    const auto reread = parseScene(written, *catalogue);
    if (!reread.scene) {
        std::fprintf(stderr, "a written scene is refused: %s\n", qPrintable(reread.error));
        std::abort();
    }
    if (sceneToJson(*reread.scene) != written) {
        std::fprintf(stderr, "a written scene does not read back to the same scene\n");
        std::abort();
    }
    return 0;
}
