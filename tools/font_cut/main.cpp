// kelvora-fontcut: writes one face of a font collection as a standalone font file, so the
// program loads exactly the face it draws with, without reading the whole collection.
//
//   kelvora-fontcut COLLECTION FAMILY OUT
//
// Exit codes: 0 written, 1 no face of that family or the output cannot be written, 2 usage.
#include "core/atomic_file.h"
#include "resources/font_collection.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        err << "usage: kelvora-fontcut COLLECTION FAMILY OUT\n";
        return 2;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        err << "kelvora-fontcut: cannot read " << args.at(1) << "\n";
        return 1;
    }
    const QByteArray bytes = in.readAll();
    const int faces = kelvora::resources::collectionFaceCount(bytes);
    for (int i = 0; i < faces; ++i) {
        if (kelvora::resources::collectionFaceFamily(bytes, i) != args.at(2))
            continue;
        const QByteArray face = kelvora::resources::extractCollectionFace(bytes, i);
        if (face.isEmpty() || !kelvora::core::writeFileAtomically(args.at(3), face)) {
            err << "kelvora-fontcut: cannot write " << args.at(3) << "\n";
            return 1;
        }
        return 0;
    }
    err << "kelvora-fontcut: " << args.at(1) << " has no face of the family " << args.at(2) << "\n";
    return 1;
}
