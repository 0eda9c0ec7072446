// The home page carried in the program (the Qt resource folder ":/home": page, script, style
// and thumbnails) written out beside the program, where the web view loads it from. A file is
// rewritten only when its MD5 differs from the carried bytes, so an unchanged bundle keeps
// its files (and their times).
#pragma once

#include <QByteArray>
#include <QString>

namespace kelvora::app {

inline const QString kCarriedHomeRoot = QStringLiteral(":/home");
inline const QString kHomePageFile = QStringLiteral("index.html");

// 32 lower-case hexadecimal digits.
QString md5Hex(const QByteArray& bytes);

struct BundleWrite {
    int written = 0;   // files created or rewritten
    int unchanged = 0; // files whose MD5 already matched
    int failed = 0;    // files that could not be written
    bool ok() const { return failed == 0; }
};

// Writes every file under `carriedRoot` into `target` (sub-folders kept), each only when
// missing or different by MD5. A file is replaced atomically.
BundleWrite writeCarriedBundle(const QString& carriedRoot, const QString& target);

// Where the bundle goes: run from the build tree, share/kelvora/home beside the program, or the
// user's data folder when that cannot be written; installed, the user's data folder
// (resources::runsFromBuildTree tells which). Writes the bundle and
// returns the folder, or an empty text when neither place can be written (the home page
// then stays empty).
QString installHomeBundle();

} // namespace kelvora::app
