// kelvora-thumbnail IN.png OUT.png WIDTH: a rendered screen scaled down (smoothly, keeping its
// proportions) for the home page; the thumbnail keeps the mock-up label of every exported picture.
#include "core/atomic_file.h"
#include "output/png_encoding.h"

#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: kelvora-thumbnail IN.png OUT.png WIDTH\n");
        return 2;
    }
    const QImage full(QString::fromLocal8Bit(argv[1]));
    const int width = QByteArray(argv[3]).toInt();
    if (full.isNull() || width <= 0) {
        std::fprintf(stderr, "kelvora-thumbnail: cannot read %s or bad width\n", argv[1]);
        return 1;
    }
    const QByteArray png = kelvora::output::encodePng(full.scaledToWidth(width, Qt::SmoothTransformation));
    if (png.isEmpty() || !kelvora::core::writeFileAtomically(QString::fromLocal8Bit(argv[2]), png)) {
        std::fprintf(stderr, "kelvora-thumbnail: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
