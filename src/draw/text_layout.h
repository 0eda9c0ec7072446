// TextLayout: the one text layout engine. Measuring, character-range measuring and drawing
// all read the same layout, so what is measured is what is drawn.
//
// Metric model (everything in layer pixels, em = the font's em size):
// - A character's advance is its glyph's design advance scaled to the em size (no hinting,
//   no kerning). Characters the font lacks come from the fallback faces (CJK, then emoji).
// - A line is the primary face's line spacing high: (ascent + descent + line gap) × em. The
//   baseline sits ascent × em below the line's top.
// - Every line is padded by em / 6 before and after it, so a measured width is the advance
//   of the line plus em / 3. Trailing spaces do not count (unless the format says so).
// - Wrapping (when the format wraps and the layout width is not 0) breaks after spaces and
//   between CJK characters (keeping closing punctuation off a line's start); a word wider
//   than the line breaks between characters. "\r\n", "\n" and "\r" end a line.
// - A layout width or height of 0 sets no limit in that direction. Alignment places each
//   line's padded box in the width (near, centre, far) and the block of lines in the height.
// - A line that does not fit an unwrapped layout width is trimmed as the format says.
// - Without the no-clip flag, drawing is clipped to the layout rectangle (only in the
//   directions that have a limit).
// - A measured box is (leftmost padded line start, first line top, widest padded line,
//   lines × line spacing), the height capped by a layout height.
#pragma once

#include "draw/font.h"
#include "draw/rect.h"
#include "draw/string_format.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <vector>

namespace kelvora::draw {

class Graphics;
class TextRecording;

struct LaidOutLine {
    int start = 0;  // UTF-16 index of the first character on the line
    int end = 0;    // one past the last character shown (line breaks excluded)
    qreal left = 0; // x of the first character's left edge
    qreal top = 0;
    qreal width = 0;          // advance of the shown characters, trailing spaces excluded
    std::vector<qreal> edges; // x of each UTF-16 unit's left edge, relative to `left`; end - start + 1 values
    bool ellipsis = false;    // a trimmed line ends with "…"
};

class TextLayout {
public:
    TextLayout() = default;
    // Lays out `text` in `layout`. An invalid font gives an empty layout.
    TextLayout(const QString& text, const Font& font, const StringFormat& format, const RectF& layout);

    bool isValid() const { return valid_; }
    const QString& text() const { return text_; }
    const std::vector<LaidOutLine>& lines() const { return lines_; }
    qreal lineSpacing() const { return lineSpacing_; }
    qreal padding() const { return padding_; }

    // The box the text occupies (see the metric model); (x, y, 0, 0) for an empty text.
    RectF bounds() const;

    // One rectangle per line that the UTF-16 range [first, first + length) touches, top to
    // bottom: the characters' advances, one line high. Empty for length 0.
    std::vector<RectF> rangeRects(int first, int length) const;

    // Draws the laid-out text in one colour.
    void paint(Graphics& graphics, const QColor& colour) const;
    // The glyphs' outlines where paint() would draw them (not clipped to the layout), for
    // text cut out of a shape.
    QPainterPath outline() const;

private:
    struct Placed {
        const resources::FontFace* face = nullptr;
        quint32 glyph = 0;
        qreal advance = 0;
    };
    struct GlyphRun {
        const resources::FontFace* face = nullptr;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    // The placed glyphs grouped by face, at their baseline positions.
    std::vector<GlyphRun> glyphRuns() const;
    Placed place(char32_t character) const;
    // Writes down the box, clips and glyph ink of what paint() draws (see TextRecording).
    void record(TextRecording& recording, const Graphics& graphics, const std::vector<GlyphRun>& runs) const;
    void layOutParagraph(int from, int to, const std::vector<Placed>& placed);
    void trimLine(LaidOutLine& line, const std::vector<Placed>& placed, qreal available) const;

    bool valid_ = false;
    QString text_;
    Font font_;
    StringFormat format_;
    RectF layout_;
    qreal lineSpacing_ = 0;
    qreal padding_ = 0;
    qreal ascent_ = 0;
    std::vector<Placed> placed_; // per UTF-16 unit (the low half of a pair has no glyph)
    std::vector<LaidOutLine> lines_;
};

} // namespace kelvora::draw
