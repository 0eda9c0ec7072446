// Writing and reading the Alipay-style chat's transcript in scene files.
#include "pages/chat/alipay/alipay_lists.h"

namespace kelvora::pages {

namespace {

const ChatItemRules kAlipayItemRules{QStringLiteral("alipayChatItems"), kAlipayVideo, kAlipayNoExtra, 0};

} // namespace

const screen::PageDataKind kAlipayData = kTwoSidedDataKind<kAlipayItemRules>;

} // namespace kelvora::pages
