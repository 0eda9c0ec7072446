// FontTable: the five font slots every page takes its text face from, filled from the font
// files the program carries (loaded from bytes, so the pictures never depend on the fonts
// installed on the machine).
//
//   slot 1  Noto Sans CJK SC (regular and bold)   almost every page text
//   slot 2  Roboto Light                          the large amount of the bank-transfer page
//   slot 3  empty                                 never used
//   slot 4  Liberation Sans (regular and bold)    the status-bar clock (metrics of Arial)
//   slot 5  "微软雅黑" when installed, else slot 1 the title-bar texts
//
// Fill a FontTable in the thread that draws with it: Qt ties a raw font's FreeType data to
// the thread that created it and frees it when that thread ends. Use it from that one thread.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace kelvora::resources {

class FontFace {
public:
    // A face from font-file bytes (a plain TrueType/OpenType file); null when they do not load.
    // `keepAlive` owns the memory the bytes point into, when they do not own it themselves
    // (a mapped file).
    static std::shared_ptr<FontFace> fromBytes(const QByteArray& bytes,
                                               std::shared_ptr<void> keepAlive = nullptr);
    // A face of a family installed on the machine; null when no such family is installed.
    static std::shared_ptr<FontFace> fromInstalledFamily(const QString& family);

    QString familyName() const { return family_; }
    // A number no other face of this process has, ever: caches that remember what a text
    // measures key the face by it (an address could be reused by a later face).
    quint64 serial() const { return serial_; }

    // The face at a pixel size (the em size in layer pixels, fractions kept), unhinted so the
    // same text gives the same pixels on every machine.
    QRawFont rawFont(qreal pixelSize) const;
    // The face at a pixel size on a face of its own, for glyph outlines: outlines read through
    // a shared face depend on what was loaded from it before, so a text filled as a path
    // would come out a few levels apart on its edges from one draw to the next. Faces of
    // installed families have no bytes and fall back to rawFont().
    QRawFont outlineFont(qreal pixelSize) const;

    struct Glyph {
        quint32 index = 0;   // 0: the face has no glyph for the character
        qreal advanceEm = 0; // advance width as a fraction of the em size
    };
    // Glyph index and advance of one character (cached; advances scale linearly with the em
    // size because the face is unhinted).
    Glyph glyph(char32_t character) const;
    bool supports(char32_t character) const { return glyph(character).index != 0; }

    // Vertical metrics as fractions of the em size.
    qreal ascentEm() const { return ascentEm_; }
    qreal descentEm() const { return descentEm_; }
    qreal leadingEm() const { return leadingEm_; }

private:
    FontFace() = default;
    bool initialise(const QRawFont& reference);

    std::shared_ptr<void> keepAlive_; // declared first: outlives the raw fonts below
    QByteArray bytes_;                // the font file, for outlineFont()
    QRawFont reference_;              // at kReferenceSize pixels
    QString family_;
    quint64 serial_ = 0;
    qreal ascentEm_ = 0;
    qreal descentEm_ = 0;
    qreal leadingEm_ = 0;
    mutable QHash<char32_t, Glyph> glyphs_;
    mutable QHash<qint64, QRawFont> sizes_; // key: pixel size × 1000, rounded
    // Faces of their own read from bytes_, one per size (same key): reading the file costs
    // milliseconds, and each keeps to its one size, so its outlines never change.
    mutable QHash<qint64, QRawFont> outlineSizes_;
};

struct FontFamily {
    std::shared_ptr<FontFace> regular;
    std::shared_ptr<FontFace> bold; // may be null: the regular face is used

    const FontFace* face(bool wantBold) const { return wantBold && bold ? bold.get() : regular.get(); }
};

class FontTable {
public:
    static constexpr int kSlotCount = 5;

    // Fills the table from the carried font files in `fontsDirectory` (share/kelvora/fonts).
    // Returns false, with a message, when the slot-1 face cannot be loaded; other faces that
    // fail leave their slot empty.
    bool loadCarriedFonts(const QString& fontsDirectory, QString* error = nullptr);

    // The family of a slot (1..5); null for an empty slot or a number outside 1..5.
    const FontFamily* family(int slot) const;
    void setFamily(int slot, FontFamily family);

    // Families tried, in order, for characters a slot's own face lacks (CJK, then emoji).
    const std::vector<FontFamily>& fallbacks() const { return fallbacks_; }
    void setFallbacks(std::vector<FontFamily> families) { fallbacks_ = std::move(families); }

private:
    std::array<FontFamily, kSlotCount> slots_;
    std::vector<FontFamily> fallbacks_;
};

// The carried face of a family out of a font file or collection: the face whose family name
// is `family`, or the only face of a plain file when `family` is empty. A plain file is mapped
// into memory rather than read, so only the parts of it that are drawn with are loaded.
std::shared_ptr<FontFace> loadFaceFromFile(const QString& path, const QString& family = {});

} // namespace kelvora::resources
