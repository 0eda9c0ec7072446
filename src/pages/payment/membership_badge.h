// The Alipay membership badges the payment pages draw beside an avatar or a name.
#pragma once

#include <QString>

namespace kelvora::pages {

// The page-archive path of badge `level` (1..4: 大众, 黄金, 铂金, 钻石): "支付宝会员\<level>.png".
inline QString membershipBadgePath(int level)
{
    return QStringLiteral("支付宝会员\\%1.png").arg(level);
}

} // namespace kelvora::pages
