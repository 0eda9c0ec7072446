// TextRecording: while one is alive on a thread, every text the layout engine paints there is
// written down with its box, its clip and where its glyphs put ink, so a test can check a whole
// page for text that is cut, leaves its picture or runs into another. With no recording alive
// the painter only tests one pointer.
#pragma once

#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace kelvora::draw {

// Everything in the pixels of the picture drawn into.
struct RecordedText {
    QString text;
    qint64 target = 0;             // which picture: its data's serial number
    QSize targetSize;              // that picture's size
    QRectF box;                    // the layout rectangle (a side of 0 = unlimited)
    std::optional<QRectF> ownClip; // the box's clip, in the directions it limits, when the format clips
    std::optional<QRectF> clip;    // the bounds of the clip in force before the box's own
    std::vector<QRectF> glyphs;    // each drawn glyph's ink bounds, not clipped
    QRectF ink;                    // their union

    // The ink inside every clip: what can show.
    QRectF visibleInk(const QRectF& glyph) const;
};

class TextRecording {
public:
    TextRecording();
    ~TextRecording();
    TextRecording(const TextRecording&) = delete;
    TextRecording& operator=(const TextRecording&) = delete;

    const std::vector<RecordedText>& texts() const { return texts_; }
    void clear() { texts_.clear(); }
    void add(RecordedText text) { texts_.push_back(std::move(text)); }

    // The recording alive on this thread, if any.
    static TextRecording* active() { return active_; }

    // Stops recording for its lifetime: text drawn into scratch pictures (a glow's halo) is
    // not text of the page.
    class Pause {
    public:
        Pause() : saved_(active_) { active_ = nullptr; }
        ~Pause() { active_ = saved_; }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        TextRecording* saved_;
    };

private:
    static thread_local TextRecording* active_;
    TextRecording* previous_;
    std::vector<RecordedText> texts_;
};

} // namespace kelvora::draw
