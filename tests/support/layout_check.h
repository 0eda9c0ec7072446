// The layout checker: reads what a TextRecording wrote down while a page composed and names
// every text whose ink its own box cuts, that runs off the side of its picture, or whose ink
// lies on another text's ink.
#pragma once

#include "draw/text_recording.h"

#include <QRectF>
#include <QString>
#include <string>
#include <vector>

namespace kelvora::test {

struct LayoutFault {
    enum class Kind { CutByItsBox, LeavesThePicture, Overlaps };
    Kind kind;
    QString text;
    QString other; // the text it overlaps
    QRectF where;  // the offending ink, in the picture's pixels
    QRectF box;    // the box (or picture) it is measured against

    std::string describe() const;
};

// Ink is allowed this far (in pixels) past an edge: anti-aliasing reaches half a pixel out.
constexpr qreal kInkSlack = 0.5;

std::vector<LayoutFault> layoutFaults(const std::vector<draw::RecordedText>& texts);

// One line per fault, for a failure message.
std::string describe(const std::vector<LayoutFault>& faults);

} // namespace kelvora::test
