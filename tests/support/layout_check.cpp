// The layout checker.
#include "support/layout_check.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace kelvora::test {
namespace {

QRectF grown(const QRectF& rect, qreal by)
{
    // Grows the rectangle by `by` on every side; with kInkSlack that is 0.5 pixel each way.
    return rect.adjusted(-by, -by, by, by);
}

bool within(const QRectF& inner, const QRectF& outer)
{
    // The outer box is grown before the containment test, so ink reaching at most half a pixel
    // past an edge still counts as inside.
    return grown(outer, kInkSlack).contains(inner);
}

// Two ink boxes overlap when they share more than the anti-aliased fringe both ways.
bool overlap(const QRectF& a, const QRectF& b)
{
    const QRectF shared = a.intersected(b);
    // Both sides of the shared area must exceed twice the slack, 1 pixel. A shared 3 x 0.8 strip
    // is a touching fringe, not an overlap.
    return shared.width() > 2 * kInkSlack && shared.height() > 2 * kInkSlack;
}

// The same text drawn twice a pixel or two apart is a shadow or a stroke, not two texts.
bool drawnTwice(const draw::RecordedText& a, const draw::RecordedText& b)
{
    // Only the left and top ink edges are compared, each within 2 pixels; widths and the
    // individual glyph boxes are not.
    return a.text == b.text && std::abs(a.ink.left() - b.ink.left()) <= 2 &&
           std::abs(a.ink.top() - b.ink.top()) <= 2;
}

QString rectText(const QRectF& r)
{
    // Each value is printed with one decimal, e.g. (12.0, 3.5, 40.0 x 18.2).
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

} // namespace

std::string LayoutFault::describe() const
{
    QString line;
    switch (kind) {
    case Kind::CutByItsBox:
        line =
            QStringLiteral("cut by its box: \"%1\" ink %2, box %3").arg(text, rectText(where), rectText(box));
        break;
    case Kind::LeavesThePicture:
        line = QStringLiteral("leaves the picture: \"%1\" ink %2").arg(text, rectText(where));
        break;
    case Kind::Overlaps:
        line = QStringLiteral("overlaps: \"%1\" and \"%2\" at %3").arg(text, other, rectText(where));
        break;
    }
    return line.toStdString();
}

std::vector<LayoutFault> layoutFaults(const std::vector<draw::RecordedText>& texts)
{
    std::vector<LayoutFault> faults;
    // What each text shows: its glyphs inside every clip and inside its picture.
    std::vector<std::vector<QRectF>> shown(texts.size());
    std::vector<QRectF> shownUnion(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const draw::RecordedText& text = texts[i];
        // Each text is measured against its own target picture, spanning from the origin to
        // targetSize.
        const QRectF picture(QPointF(0, 0), QSizeF(text.targetSize));
        // Each of these two faults is reported at most once per text, at its first offending
        // glyph, however many glyphs offend.
        bool cut = false;
        bool leaves = false;
        for (const QRectF& glyph : text.glyphs) {
            // Ink the clip in force hides anyway (a scrolled list's edge) is not the box's doing.
            const QRectF reachable = text.clip ? glyph.intersected(*text.clip) : glyph;
            if (reachable.isEmpty())
                continue;
            // Only texts with their own box are checked for cutting. The fault records the whole
            // glyph, not just its reachable part.
            if (!cut && text.ownClip && !within(reachable, *text.ownClip)) {
                faults.push_back({LayoutFault::Kind::CutByItsBox, text.text, {}, glyph, *text.ownClip});
                cut = true;
            }
            const QRectF visible = text.visibleInk(glyph);
            if (visible.isEmpty())
                continue;
            // Only the left and right edges of the picture are tested here, with the same
            // half-pixel slack.
            const bool inside =
                visible.left() >= -kInkSlack && visible.right() <= picture.right() + kInkSlack;
            if (!leaves && !inside) {
                faults.push_back({LayoutFault::Kind::LeavesThePicture, text.text, {}, glyph, picture});
                leaves = true;
            }
            const QRectF onPicture = visible.intersected(picture);
            if (onPicture.isEmpty())
                continue;
            // Only ink on the picture is kept for the overlap pass: per glyph for the exact test,
            // and as one union per text for a quick rejection.
            shown[i].push_back(onPicture);
            shownUnion[i] = shownUnion[i].united(onPicture);
        }
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        // Each unordered pair is visited once (j > i); texts drawn to different targets are never
        // compared.
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i].target != texts[j].target || !overlap(shownUnion[i], shownUnion[j]) ||
                drawnTwice(texts[i], texts[j]))
                continue;
            // The first overlapping glyph pair found gives the reported area. The search stops
            // there, so each pair of texts yields at most one Overlaps fault.
            const auto hit = [&]() -> std::optional<QRectF> {
                for (const QRectF& a : shown[i])
                    for (const QRectF& b : shown[j])
                        if (overlap(a, b))
                            return a.intersected(b);
                return std::nullopt;
            }();
            if (hit)
                faults.push_back({LayoutFault::Kind::Overlaps, texts[i].text, texts[j].text, *hit, {}});
        }
    }
    return faults;
}

std::string describe(const std::vector<LayoutFault>& faults)
{
    std::string lines;
    for (const LayoutFault& fault : faults)
        lines += fault.describe() + "\n";
    // Empty when there are no faults.
    return lines;
}

} // namespace kelvora::test
