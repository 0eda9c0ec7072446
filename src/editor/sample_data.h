// Random sample data for the editors' "随机" buttons: avatars, names, masked accounts and
// wallet values. Every value is drawn from the one seeded Random, so a seed reproduces it.
#pragma once

#include "core/random.h"
#include "resources/resource_archive.h"

#include <QByteArray>
#include <QString>

namespace kelvora::editor {

enum class LetterCase {
    Lower = 0,      // a–z
    Upper = 1,      // A–Z
    Alternating = 2 // 1st, 3rd, … lower case; 2nd, 4th, … upper case
};

// The page-archive path of avatar n (1..99): "头像\face (n).jpg".
QString avatarPath(int n);

// The raw bytes of a randomly chosen avatar (1..99) of the page archive; empty bytes when
// that piece is missing, which the pages draw as no avatar.
QByteArray randomAvatar(const resources::ResourceArchive& pageArchive, core::Random& random);

// A name picked from the sample name list.
QString randomName(core::Random& random);

// A masked mail account: 3–4 lower-case letters, "****", 0–2 lower-case letters, "@" and a
// domain of the sample domain list ("abc****de@163.com").
QString randomAccount(core::Random& random);

// `count` ASCII letters in the given case pattern; empty for count <= 0.
QString randomLetters(core::Random& random, int count, LetterCase mode);

// A whole wallet balance 0..9999 with ".00" and no separators ("1234.00").
QString randomBalance(core::Random& random);

// A bank-card tail text: "尾数" followed by 1000..9999.
QString randomCardTail(core::Random& random);

} // namespace kelvora::editor
