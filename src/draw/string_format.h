// StringFormat: how a text is laid out in its layout rectangle (wrapping, clipping,
// alignment, trimming), with the values the pages use.
#pragma once

namespace kelvora::draw {

enum StringFormatFlag : int {
    kFormatMeasureTrailingSpaces = 0x0800,
    kFormatNoWrap = 0x1000,
    kFormatLineLimit = 0x2000,
    kFormatNoClip = 0x4000,
};

enum class StringAlignment { Near = 0, Center = 1, Far = 2 };

// What happens to a line that does not fit the layout width. Word trimming cuts like
// Character; the ellipsis kinds append "…" after the cut.
enum class StringTrimming {
    None = 0,
    Character = 1,
    Word = 2,
    EllipsisCharacter = 3,
    EllipsisWord = 4,
    EllipsisPath = 5
};

struct StringFormat {
    int flags = 0;
    StringAlignment alignment = StringAlignment::Near;     // horizontal
    StringAlignment lineAlignment = StringAlignment::Near; // vertical
    StringTrimming trimming = StringTrimming::Character;   // a fresh format trims at characters

    bool wraps() const { return (flags & kFormatNoWrap) == 0; }
    bool clips() const { return (flags & kFormatNoClip) == 0; }
    bool operator==(const StringFormat&) const = default;
};

inline void setFormatTrimming(StringFormat& format, StringTrimming trimming = StringTrimming::None)
{
    format.trimming = trimming;
}

inline void setFormatFlags(StringFormat& format, int flags = 0)
{
    format.flags = flags;
}

} // namespace kelvora::draw
