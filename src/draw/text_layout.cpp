// TextLayout: line breaking, alignment and glyph placement for measuring and drawing.
#include "draw/text_layout.h"

#include <cmath>

#include "draw/graphics.h"
#include "draw/text_recording.h"

#include <QGlyphRun>
#include <algorithm>
#include <limits>

namespace kelvora::draw {
namespace {

// Appended after a trimmed line by trimLine and glyphRuns; its advance comes from place(), like
// any other character's.
constexpr char32_t kEllipsis = 0x2026;

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Characters between which a line may break without a space: CJK scripts, full-width forms
// and emoji.
bool breaksLikeCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x1F000 && c <= 0x1FAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool mustNotStartLine(char32_t c)
{
    static const std::u32string closing = U"，。、；：？！）」』】》〉”’…·,.;:?!)]}%ー～";
    return closing.find(c) != std::u32string::npos;
}

bool mustNotEndLine(char32_t c)
{
    static const std::u32string opening = U"（「『【《〈“‘([{";
    return opening.find(c) != std::u32string::npos;
}

// Decodes a complete surrogate pair at i into one code point; a lone or mismatched half comes back
// as its own unit value.
char32_t characterAt(const QString& text, int i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

// The step past the character at i: 2 for a complete pair, else 1. Loops advance by it so i stays
// on character boundaries.
int unitsAt(const QString& text, int i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

// The character before UTF-16 index i (which is a character boundary).
char32_t characterBefore(const QString& text, int i)
{
    // Reached only through canBreakBefore with i past a line's start, so i - 1 is always in range.
    if (i >= 2 && text.at(i - 1).isLowSurrogate() && text.at(i - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(i - 2), text.at(i - 1));
    return text.at(i - 1).unicode();
}

// The order of tests matters. There is never a break before a space, so spaces stay on the line
// they follow. There is always one after a space. Otherwise a break needs a CJK-like character on
// either side and the closing/opening tables must allow it. In "ab cd", a break is allowed before
// 'c' at index 3 but not before the space at 2.
bool canBreakBefore(const QString& text, int i)
{
    const char32_t current = characterAt(text, i);
    const char32_t previous = characterBefore(text, i);
    if (isSpace(current))
        return false;
    if (isSpace(previous))
        return true;
    if (!breaksLikeCjk(previous) && !breaksLikeCjk(current))
        return false;
    return !mustNotStartLine(current) && !mustNotEndLine(previous);
}

} // namespace

// Tries the primary face, then each fallback family in order (its bold face for a bold font).
// Control characters get an empty placement; a character no face has gets half an em of blank
// advance.
TextLayout::Placed TextLayout::place(char32_t character) const
{
    const qreal em = font_.emSize;
    if (character == U'\t') {
        // No tab stops are set: a tab is a wide gap.
        Placed gap = place(U' ');
        // Glyph 0 makes glyphRuns skip the tab, so only four spaces' width of gap remains.
        gap.glyph = 0;
        gap.advance *= 4;
        return gap;
    }
    // This also covers \r and \n, which take no room here because the constructor ends paragraphs
    // on them.
    if (character < 0x20 || character == 0x7F)
        return {};
    const resources::FontFace* primary = font_.primaryFace();
    resources::FontFace::Glyph glyph = primary->glyph(character);
    // Glyph index 0 means the face lacks the character, so the search moves on to the fallbacks.
    if (glyph.index != 0)
        return {primary, glyph.index, glyph.advanceEm * em};
    if (font_.fallbacks) {
        const bool bold = font_.style == FontStyle::Bold;
        for (const resources::FontFamily& family : *font_.fallbacks) {
            const resources::FontFace* face = family.face(bold);
            if (!face)
                continue;
            glyph = face->glyph(character);
            if (glyph.index != 0)
                return {face, glyph.index, glyph.advanceEm * em};
        }
    }
    // No face has it: keep a gap where it would be.
    return {nullptr, 0, em / 2};
}

TextLayout::TextLayout(const QString& text, const Font& font, const StringFormat& format, const RectF& layout)
    : text_(text), font_(font), format_(format), layout_(layout)
{
    // An invalid font leaves valid_ false and lines_ empty, so bounds, rangeRects, glyphRuns and
    // paint all return their empty results.
    if (!font.isValid())
        return;
    valid_ = true;
    const resources::FontFace* primary = font.primaryFace();
    const qreal em = font.emSize;
    // Line spacing comes from the primary face alone, even when fallbacks supply glyphs: ascent
    // 0.9, descent 0.2 and leading 0.05 at em 20 give 23 px per line.
    lineSpacing_ = (primary->ascentEm() + primary->descentEm() + primary->leadingEm()) * em;
    ascent_ = primary->ascentEm() * em;
    // At em 18 this is 3 px on each side, so 6 px is added to every measured width.
    padding_ = em / 6;

    const int n = text.size();
    // Indexed by UTF-16 unit. Only a pair's first unit is filled; the low half keeps a zero
    // placement, so summing advances over units counts the pair once.
    placed_.assign(static_cast<size_t>(n), Placed{});
    for (int i = 0; i < n; i += unitsAt(text, i))
        placed_[static_cast<size_t>(i)] = place(characterAt(text, i));
    // An empty text gets no lines at all, so bounds returns the empty box and paint draws nothing.
    if (n == 0)
        return;

    int from = 0;
    // i runs to n inclusive to close the last paragraph. A text ending in "\n" therefore gets a
    // final empty line (from == to).
    for (int i = 0; i <= n; ++i) {
        if (i < n && !isLineBreak(text.at(i)))
            continue;
        layOutParagraph(from, i, placed_);
        // "\r\n" counts as one break, so it does not leave an extra empty paragraph.
        if (i < n && text.at(i) == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        from = i + 1;
    }

    // Vertical placement of the block, then horizontal placement of each line.
    const qreal total = lineSpacing_ * static_cast<qreal>(lines_.size());
    // Centre and far alignment can put the top above layout.y when the block is taller than the
    // box: 3 lines of 20 px centred in 40 px start at y - 10.
    qreal top = layout.y;
    if (format.lineAlignment == StringAlignment::Center)
        top = layout.y + (layout.height - total) / 2;
    else if (format.lineAlignment == StringAlignment::Far)
        top = layout.y + layout.height - total;
    for (size_t k = 0; k < lines_.size(); ++k) {
        LaidOutLine& line = lines_[k];
        line.top = top + lineSpacing_ * static_cast<qreal>(k);
        // Centring needs no padding term because both sides are padded equally; near and far put
        // the line padding_ in from the box edge.
        if (format.alignment == StringAlignment::Center)
            line.left = layout.x + (layout.width - line.width) / 2;
        else if (format.alignment == StringAlignment::Far)
            line.left = layout.x + layout.width - padding_ - line.width;
        else
            line.left = layout.x + padding_;
    }
    // Lines that start below a limited layout height are not shown.
    if (layout.height > 0) {
        // A line that starts inside the box but runs past the bottom is kept, for the clip to cut.
        // Lines above layout.y are never removed here.
        const qreal bottom = layout.y + layout.height;
        std::erase_if(lines_, [&](const LaidOutLine& line) { return line.top >= bottom; });
    }
}

void TextLayout::layOutParagraph(int from, int to, const std::vector<Placed>& placed)
{
    // Wrapping needs both a wrapping format and a width. Otherwise available is infinite, so each
    // paragraph becomes one line, trimmed by makeLine if it is too wide.
    const bool limited = format_.wraps() && layout_.width > 0;
    const qreal available = limited ? layout_.width - 2 * padding_ : std::numeric_limits<qreal>::infinity();
    const bool countTrailingSpaces = (format_.flags & kFormatMeasureTrailingSpaces) != 0;

    auto makeLine = [&](int start, int end) {
        LaidOutLine line;
        line.start = start;
        line.end = end;
        // edges always holds end - start + 1 values: each unit's left edge plus the line's end.
        line.edges.reserve(static_cast<size_t>(end - start + 1));
        qreal x = 0;
        qreal inked = 0;
        for (int i = start; i < end; ++i) {
            line.edges.push_back(x);
            x += placed[static_cast<size_t>(i)].advance;
            // A low half adds no advance and never moves inked, but its pair's advance was already
            // added with the high half. Spaces move x but not inked, so trailing spaces stay out
            // of width unless the format measures them.
            const bool lowHalf = text_.at(i).isLowSurrogate();
            if (!lowHalf && (countTrailingSpaces || !isSpace(characterAt(text_, i))))
                inked = x;
        }
        line.edges.push_back(x);
        line.width = inked;
        // Only unwrapped lines are trimmed; a wrapping format breaks lines instead.
        if (!format_.wraps() && layout_.width > 0 && format_.trimming != StringTrimming::None)
            trimLine(line, placed, layout_.width - 2 * padding_);
        lines_.push_back(std::move(line));
    };

    // An empty paragraph (two breaks in a row, or a trailing one) still yields one line, so it
    // takes a line of height.
    if (from == to) {
        makeLine(from, to);
        return;
    }
    int lineStart = from;
    while (lineStart < to) {
        qreal x = 0;
        int lastBreak = -1;
        int end = to;
        for (int i = lineStart; i < to; i += unitsAt(text_, i)) {
            if (i > lineStart && canBreakBefore(text_, i))
                lastBreak = i;
            const qreal advance = placed[static_cast<size_t>(i)].advance;
            // A space may hang past the edge and never forces a break. The overflow test is
            // skipped at lineStart, so every line keeps at least one character and the loop always
            // advances.
            if (!isSpace(characterAt(text_, i)) && x + advance > available + 1e-6 && i > lineStart) {
                // Uses the last allowed break, else splits before the overflowing character. With
                // advances of 10 and available 50, "abc defgh" overflows at 'e' (index 5) and
                // breaks at 4, giving "abc " and "defgh".
                end = lastBreak > lineStart ? lastBreak : i;
                break;
            }
            x += advance;
        }
        makeLine(lineStart, end);
        lineStart = end;
    }
}

void TextLayout::trimLine(LaidOutLine& line, const std::vector<Placed>&, qreal available) const
{
    // A line that already fits keeps its full text and gets no ellipsis.
    if (line.width <= available + 1e-6)
        return;
    const bool ellipsis = format_.trimming == StringTrimming::EllipsisCharacter ||
                          format_.trimming == StringTrimming::EllipsisWord ||
                          format_.trimming == StringTrimming::EllipsisPath;
    // Other trimming modes reserve no room for a mark, so only the kept characters must fit.
    const qreal ellipsisAdvance = ellipsis ? place(kEllipsis).advance : 0;
    int end = line.start;
    // Keeps whole characters while the edge after each, plus the ellipsis, fits. With available 35
    // and advances of 10, two characters give 20 + 10 and fit, a third gives 40, so width becomes
    // 30. If even the first fails, only the ellipsis remains.
    for (int i = line.start; i < line.end; i += unitsAt(text_, i)) {
        const int next = i + unitsAt(text_, i);
        if (line.edges[static_cast<size_t>(next - line.start)] + ellipsisAdvance > available + 1e-6)
            break;
        end = next;
    }
    line.end = end;
    // Restores the invariant of end - start + 1 edges for the shortened line.
    line.edges.resize(static_cast<size_t>(end - line.start + 1));
    line.ellipsis = ellipsis;
    // Width includes the ellipsis, so bounds and alignment leave room for it.
    line.width = line.edges.back() + ellipsisAdvance;
}

RectF TextLayout::bounds() const
{
    if (!valid_ || text_.isEmpty() || lines_.empty())
        return {layout_.x, layout_.y, 0, 0};
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (const LaidOutLine& line : lines_) {
        // The box spans the padded boxes of all lines, so centred lines of unequal widths are
        // covered by the widest.
        left = std::min(left, line.left - padding_);
        right = std::max(right, line.left + line.width + padding_);
    }
    // Height counts every kept line, a trailing empty one included, and is capped at a limited
    // layout height.
    qreal height = lineSpacing_ * static_cast<qreal>(lines_.size());
    if (layout_.height > 0)
        height = std::min<qreal>(height, layout_.height);
    return RectF::fromQt(QRectF(left, lines_.front().top, right - left, height));
}

std::vector<RectF> TextLayout::rangeRects(int first, int length) const
{
    std::vector<RectF> rects;
    if (!valid_ || length <= 0)
        return rects;
    // Characters trimmed off a line, or on lines dropped below the height limit, get no rectangle.
    const int last = first + length;
    for (const LaidOutLine& line : lines_) {
        const int from = std::max(first, line.start);
        const int to = std::min(last, line.end);
        if (from >= to)
            continue;
        // Edges are relative to line.left. A range starting on a low surrogate uses that unit's
        // edge, which lies after its pair's advance.
        const qreal x0 = line.edges[static_cast<size_t>(from - line.start)];
        const qreal x1 = line.edges[static_cast<size_t>(to - line.start)];
        rects.push_back(RectF::fromQt(QRectF(line.left + x0, line.top, x1 - x0, lineSpacing_)));
    }
    return rects;
}

std::vector<TextLayout::GlyphRun> TextLayout::glyphRuns() const
{
    std::vector<GlyphRun> runs;
    if (!valid_)
        return runs;
    // Groups glyphs by face in first-seen order with a linear search. Positions are absolute
    // baseline points in layout coordinates, before the graphics transform.
    auto add = [&](const resources::FontFace* face, quint32 glyph, QPointF at) {
        auto run = std::find_if(runs.begin(), runs.end(), [&](const GlyphRun& r) { return r.face == face; });
        if (run == runs.end())
            run = runs.insert(runs.end(), GlyphRun{face, {}, {}});
        run->glyphs.append(glyph);
        run->positions.append(at);
    };
    for (const LaidOutLine& line : lines_) {
        const qreal baseline = line.top + ascent_;
        for (int i = line.start; i < line.end; ++i) {
            const Placed& p = placed_[static_cast<size_t>(i)];
            // Units with no face or glyph 0 (tabs, controls, low halves, missing characters) take
            // room but add no glyph.
            if (p.face && p.glyph != 0)
                add(p.face, p.glyph,
                    QPointF(line.left + line.edges[static_cast<size_t>(i - line.start)], baseline));
        }
        // The ellipsis sits right after the last kept character, at the line's final edge.
        if (line.ellipsis) {
            const Placed p = place(kEllipsis);
            if (p.face)
                add(p.face, p.glyph, QPointF(line.left + line.edges.back(), baseline));
        }
    }
    return runs;
}

QPainterPath TextLayout::outline() const
{
    QPainterPath path;
    for (const GlyphRun& run : glyphRuns()) {
        // Each outline is scaled to the em size and moved to its glyph's baseline point; the
        // result is in layout coordinates and is not clipped.
        const QRawFont raw = run.face->outlineFont(font_.emSize);
        for (qsizetype i = 0; i < run.glyphs.size(); ++i)
            path.addPath(raw.pathForGlyph(run.glyphs[i]).translated(run.positions[i]));
    }
    return path;
}

void TextLayout::record(TextRecording& recording, const Graphics& graphics,
                        const std::vector<GlyphRun>& runs) const
{
    const QTransform& world = graphics.transform();
    RecordedText text;
    text.text = text_;
    text.target = graphics.image().cacheKey() >> 32;
    text.targetSize = graphics.image().size();
    text.box = world.mapRect(layout_.toQt());
    text.clip = graphics.clipBounds();
    // A side with no limit stretches far in both directions, so only the bounded directions clip;
    // this matches the clip paint sets.
    if (format_.clips() && (layout_.width > 0 || layout_.height > 0)) {
        constexpr qreal kFar = 1e6;
        const QRectF own(layout_.width > 0 ? layout_.x : -kFar, layout_.height > 0 ? layout_.y : -kFar,
                         layout_.width > 0 ? layout_.width : 2 * kFar,
                         layout_.height > 0 ? layout_.height : 2 * kFar);
        text.ownClip = world.mapRect(own);
    }
    for (const GlyphRun& run : runs) {
        // The outline's exact bounds: the raw font's answer is rounded out to whole pixels.
        // A colour glyph (emoji) has no outline; its bitmap's box is all there is.
        const QRawFont outlines = run.face->outlineFont(font_.emSize);
        const QRawFont raw = run.face->rawFont(font_.emSize);
        for (qsizetype i = 0; i < run.glyphs.size(); ++i) {
            const QRectF outline = outlines.pathForGlyph(run.glyphs[i]).boundingRect();
            const QRectF ink =
                (outline.isEmpty() ? raw.boundingRect(run.glyphs[i]) : outline).translated(run.positions[i]);
            // Glyphs with no ink, such as a space's, are left out of glyphs and ink.
            if (ink.isEmpty())
                continue;
            text.glyphs.push_back(world.mapRect(ink));
            text.ink = text.ink.united(text.glyphs.back());
        }
    }
    recording.add(std::move(text));
}

void TextLayout::paint(Graphics& graphics, const QColor& colour) const
{
    if (!valid_ || lines_.empty())
        return;
    const std::vector<GlyphRun> runs = glyphRuns();
    // Recording happens before drawing and does not change what is drawn.
    if (TextRecording* recording = TextRecording::active())
        record(*recording, graphics, runs);

    // The guard restores the clip narrowed below once paint returns.
    Graphics::SaveGuard guard(graphics);
    // Qt fills glyphs this large as outlines read through the face it shares between sizes,
    // and those change with what the face loaded before; fill them from outlines of our own.
    constexpr qreal kLargestCachedGlyph = 64;
    const QTransform& world = graphics.transform();
    // Under a uniform scale s the determinant is s², so this tests em × s >= 64: em 40 at scale 2
    // gives 80 and is filled from outlines.
    const bool large = font_.emSize * font_.emSize * std::abs(world.determinant()) >=
                       kLargestCachedGlyph * kLargestCachedGlyph;
    const QPainterPath path = large ? outline() : QPainterPath();
    if (format_.clips() && (layout_.width > 0 || layout_.height > 0)) {
        constexpr float kFar = 1e6f;
        const RectF clip{layout_.width > 0 ? layout_.x : -kFar, layout_.height > 0 ? layout_.y : -kFar,
                         layout_.width > 0 ? layout_.width : 2 * kFar,
                         layout_.height > 0 ? layout_.height : 2 * kFar};
        // An outline well inside its box is not clipped: the box would cut nothing, and filling
        // through a clip costs a large amount several times its fill.
        const bool inside = large && clip.toQt().contains(path.controlPointRect().adjusted(-2, -2, 2, 2));
        if (!inside)
            graphics.intersectClip(clip);
    }
    if (large) {
        // Large text is drawn only from the outline path; the glyph runs below are skipped.
        graphics.fillTextOutline(path, colour);
        return;
    }
    for (const GlyphRun& run : runs) {
        QGlyphRun glyphRun;
        glyphRun.setRawFont(run.face->rawFont(font_.emSize));
        glyphRun.setGlyphIndexes(run.glyphs);
        glyphRun.setPositions(run.positions);
        // Positions are already absolute, so each run is drawn at the origin.
        graphics.drawGlyphRun(QPointF(0, 0), glyphRun, colour);
    }
}

} // namespace kelvora::draw
