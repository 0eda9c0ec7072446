// The stress corpus: a page's own sample scene with the values users type in place of the
// sample's — long, empty, huge and mixed-script values, emoji, one entry and many — made in code
// from whatever the page's set-up fills, so a new page or field is stressed without a line here.
#pragma once

#include "screen/page_catalogue.h"

#include <QByteArray>
#include <string>

namespace kelvora::test {

enum class Stress {
    Sample, // the set-up's own data
    Long,   // every text long and mixed-script, every amount nine integer digits
    Empty,  // every text and amount empty
    Mixed,  // short mixed-script texts with emoji and descenders, six-digit amounts
    One,    // each list cut to its first entry
    Many,   // each list repeated to forty entries
};

inline constexpr Stress kEveryStress[] = {Stress::Sample, Stress::Long, Stress::Empty,
                                          Stress::Mixed,  Stress::One,  Stress::Many};

std::string stressName(Stress stress);

// `sceneJson` (a page's scene as sceneToJson writes it) with its edit boxes and its lists'
// text fields stressed. Fields the scene reader refuses the stressed value for keep their
// sample value.
QByteArray stressedScene(const QByteArray& sceneJson, Stress stress, const screen::PageCatalogue& catalogue);

} // namespace kelvora::test
