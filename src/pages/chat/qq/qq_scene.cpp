// Writing and reading the QQ-style chat's transcript in scene files.
#include "pages/chat/qq/qq_bubble_styles.h"
#include "pages/chat/qq/qq_lists.h"

namespace kelvora::pages {

namespace {

const ChatItemRules kQqItemRules{QStringLiteral("qqItems"), kQqPicture, QString(), kQqBubbleStyleCount - 1};

} // namespace

const screen::PageDataKind kQqData = kTwoSidedDataKind<kQqItemRules>;

} // namespace kelvora::pages
