// The incoming-call screen's labels.
#include "pages/packet/call_screen/call_labels.h"

#include <array>

namespace kelvora::pages {

// Returns a reference into a function-local static table, so the reference stays valid after the
// call returns.
const CallLabels& callLabels(int index)
{
    // The rows follow the language combo's item order (simplified Chinese, traditional Chinese,
    // English), and each row lists slide, decline, remind, answer and message in that order.
    static const std::array<CallLabels, 3> kLabels{{
        {QStringLiteral("滑动来接听"), QStringLiteral("拒绝"), QStringLiteral("提醒我"),
         QStringLiteral("接听"), QStringLiteral("信息")},
        {QStringLiteral("掃一下即可接聽"), QStringLiteral("拒絕"), QStringLiteral("提醒"),
         QStringLiteral("接聽"), QStringLiteral("訊息")},
        {QStringLiteral("slide to answer"), QStringLiteral("Decline"), QStringLiteral("Remind Me"),
         QStringLiteral("Answer"), QStringLiteral("Message")},
    }};
    // An index outside 0 to 2, for example -1 or 3, falls back to row 0.
    return kLabels[index >= 0 && index < static_cast<int>(kLabels.size()) ? static_cast<size_t>(index) : 0];
}

} // namespace kelvora::pages
