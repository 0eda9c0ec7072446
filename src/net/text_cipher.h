// Stored-text ciphering: the form in which the program keeps its network addresses.
//
// A stored text is Base64 of comma-separated two-digit hexadecimal byte values ("3A,F0,…"),
// those bytes are RC4 (key text repeated over the 256-byte key schedule) of the Base64 form
// of the plain text. Texts are code page 936 on the byte side (GB18030 is its superset).
// This hides an address from a casual look at the program; it is not a protection.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kelvora::net {

// The key the program ships with. Settings may replace it ("network" / "key"), so nothing
// relies on this value staying the same.
QString builtInCipherKey();

// RC4 over `data` with `key` (standard key schedule and keystream). Enciphering and
// deciphering are the same operation. An empty key leaves the data unchanged.
QByteArray rc4Transform(const QByteArray& data, const QByteArray& key);

// The plain text of a stored text. Fails (nullopt) when the key is empty, either Base64
// layer is malformed, or the middle layer is not comma-separated hexadecimal pairs.
// An empty stored text gives an empty text.
std::optional<QString> decipherText(const QString& stored, const QString& key);

// The stored form of `plain`: the exact inverse of decipherText (upper-case pairs).
// Returns an empty text for an empty key.
QString encipherText(const QString& plain, const QString& key);

} // namespace kelvora::net
