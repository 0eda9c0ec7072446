// Shared by the transfer-details and bank-transfer tests: a page context over an archive of
// solid pieces of known sizes and colours, and a workspace for the set-ups and buttons.
#pragma once

#include "pages/page_list.h"
#include "pages/payment/alipay_detail_parts.h"
#include "support/page_world.h"
#include "unit/draw/text_fixture.h"

namespace kelvora::pages::test {

using kelvora::test::fixedNow;
using kelvora::test::looksLike;
using kelvora::test::pngOf;
using kelvora::test::solid;

// Colours of the solid pieces: none is a colour the pages draw text, lines or bands in.
inline constexpr QRgb kArrowColour = 0xFF203040;
inline constexpr QRgb kTimelineColour = 0xFF3060A0;
inline constexpr QRgb kAvatarColour = 0xFF40A040;
inline QRgb detailBadgeColour(int level)
{
    return qRgb(200, 40 * level, 60);
}

inline kelvora::test::Pieces detailPieces(int timelineHeight = 200)
{
    kelvora::test::Pieces pieces{
        {QStringLiteral("3_4_18\\Arrow.png"), solid(14, 24, kArrowColour)},
        {QStringLiteral("3_4_18\\18_处理中.png"), solid(160, timelineHeight, kTimelineColour)},
        {QStringLiteral("3_4_18\\18_到账成功.png"), solid(160, timelineHeight, kTimelineColour)},
        {QStringLiteral("zfb\\支付宝_处理中.png"), solid(22, 22, 0xFF1090D0)},
        {QStringLiteral("zfb\\支付宝_到账.png"), solid(38, 38, 0xFF1090D0)},
        {QStringLiteral("zfb\\支付宝_未到账.png"), solid(38, 38, 0xFF909090)},
        {alipay_detail::kBankEmblemPiece, solid(96, 96, 0xFF2F7FD8)},
        {alipay_detail::kRightArrowPiece, solid(16, 26, kArrowColour)},
    };
    for (int level = 1; level <= 4; ++level)
        pieces.push_back({alipay_detail::badgePiece(level), solid(28, 28, detailBadgeColour(level))});
    for (auto& avatar : kelvora::test::solidAvatars())
        pieces.push_back(std::move(avatar));
    return pieces;
}

// A workspace on `pageType` of the largest device over the solid pieces, its layers made,
// the carried fonts loaded, the page not yet set up.
inline std::unique_ptr<screen::Workspace> detailWorkspace(int pageType, int timelineHeight = 200)
{
    auto workspace = kelvora::test::pageWorkspace(kelvora::test::archiveOf(detailPieces(timelineHeight)));
    kelvora::test::placePage(*workspace, pageType);
    return workspace;
}

// The page layer of the workspace's page as the pipeline draws it, at scroll position
// `scroll`; `height` receives the content height.
inline QImage renderPage(screen::Workspace& workspace, int scroll = 0, int* height = nullptr)
{
    return kelvora::test::drawPageLayer(workspace, scroll, height);
}

// The rows y where the whole span [left, right] is `colour`: the page's hairlines and bands.
inline std::vector<int> rowsOf(const QImage& layer, QRgb colour, int left, int right)
{
    std::vector<int> rows;
    for (int y = 0; y < layer.height(); ++y) {
        bool all = true;
        for (int x = left; x <= right && all; x += 3)
            all = looksLike(layer, x, y, colour);
        if (all)
            rows.push_back(y);
    }
    return rows;
}

inline QStringList labelsOf(const std::vector<alipay_detail::DetailRow>& rows)
{
    QStringList labels;
    for (const auto& row : rows)
        labels << row.label;
    return labels;
}

} // namespace kelvora::pages::test
