// Fuzzes the picture loader every picture passes through: any bytes are judged and decoded
// within bounded memory and time (libFuzzer's memory and time limits catch a picture that
// gets past the judgement), and what the loader says about a picture agrees with itself.
#include "resources/image_loader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using kelvora::resources::decodePicture;
using kelvora::resources::pictureRefusal;
using kelvora::resources::pictureSize;

namespace {

void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt's image plugins are found through an application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString refusal = pictureRefusal(bytes);
    const QSize judged = pictureSize(bytes);
    check(refusal.isEmpty() == judged.isValid(), "the size and the refusal disagree");
    const auto decoded = decodePicture(bytes);
    check(decoded.image.isNull() != decoded.refusal.isEmpty(), "a picture must be decoded or refused");
    check(!decoded.refusal.contains(u'\n'), "a refusal must be one line");
    if (!refusal.isEmpty())
        check(decoded.refusal == refusal, "a picture refused by its structure must be refused when decoded");
    if (!decoded.image.isNull()) {
        check(decoded.image.size() == judged, "a picture must decode to the size judged from its structure");
        check(decoded.image.format() == QImage::Format_ARGB32_Premultiplied,
              "pictures are premultiplied ARGB");
    }
    return 0;
}
