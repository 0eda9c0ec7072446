// TextRecording: the recording that is alive on each thread.
#include "draw/text_recording.h"

namespace kelvora::draw {

thread_local TextRecording* TextRecording::active_ = nullptr;

TextRecording::TextRecording() : previous_(active_)
{
    active_ = this;
}

TextRecording::~TextRecording()
{
    active_ = previous_;
}

QRectF RecordedText::visibleInk(const QRectF& glyph) const
{
    QRectF shown = glyph;
    if (ownClip)
        shown = shown.intersected(*ownClip);
    if (clip)
        shown = shown.intersected(*clip);
    return shown;
}

} // namespace kelvora::draw
