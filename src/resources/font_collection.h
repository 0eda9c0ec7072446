// Pulls one face out of an OpenType collection (.ttc) as a standalone font file, so that the
// face the pages want (the Simplified Chinese one) loads from bytes without asking the
// system's font database for it by name.
#pragma once

#include <QByteArray>
#include <QString>

namespace kelvora::resources {

// Whether the bytes are a collection (.ttc) rather than a plain font file.
bool isFontCollection(const QByteArray& bytes);

// Number of faces in a collection; 1 for a plain font file, 0 for bytes that are neither.
int collectionFaceCount(const QByteArray& bytes);

// The family name (name ID 1, Windows Unicode record) of the face at `index`, read straight
// from its name table; empty when there is none. Lets a caller find the face it wants
// without loading every face of a collection.
QString collectionFaceFamily(const QByteArray& bytes, int index);

// The face at `index` as a standalone sfnt file (its tables copied, offsets rewritten), or
// the bytes themselves when they are a plain font file and index is 0. Empty bytes when the
// index is out of range or the collection is malformed.
QByteArray extractCollectionFace(const QByteArray& bytes, int index);

} // namespace kelvora::resources
