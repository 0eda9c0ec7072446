// Shared by the bill list and transfer receipt tests: the page world over solid pieces of our
// pieces' sizes, and a workspace for the editor handlers.
#pragma once

#include "pages/page_list.h"
#include "support/page_world.h"
#include "unit/draw/text_fixture.h"

namespace kelvora::pages::test {

using kelvora::test::boundsOf;
using kelvora::test::fixedNow;
using kelvora::test::looksLike;
using kelvora::test::pngOf;
using kelvora::test::solid;

// Colours of the solid pieces: none of them is a colour the pages draw text or lines in.
inline constexpr QRgb kFilterColour = 0xFF3060C0;
inline constexpr QRgb kReceiptTickColour = 0xFF20A040;
inline constexpr QRgb kSuccessTickColour = 0xFF40C020;
inline QRgb paymentBadgeColour(int level)
{
    return qRgb(200, 40 * level, 20);
}

inline kelvora::test::Pieces paymentPieces()
{
    kelvora::test::Pieces pieces{
        {QStringLiteral("zfb\\15_账单子菜单.png"), solid(130, 70, kFilterColour)},
        {QStringLiteral("2\\OK.png"), solid(160, 160, kReceiptTickColour)},
        {QStringLiteral("28\\static_ok.png"), solid(90, 90, kSuccessTickColour)},
    };
    for (int level = 1; level <= 4; ++level)
        pieces.emplace_back(QStringLiteral("支付宝会员\\%1.png").arg(level),
                            solid(28, 28, paymentBadgeColour(level)));
    for (auto& avatar : kelvora::test::solidAvatars())
        pieces.push_back(std::move(avatar));
    return pieces;
}

// The page world over the solid pieces.
class PaymentWorld : public kelvora::test::PageWorld {
public:
    PaymentWorld() : PageWorld(paymentPieces()) {}
};

// A page layer of the context's size, cleared to white as the pipeline clears it.
inline QImage whitePageLayer(const screen::PageContext& context)
{
    QImage layer(context.layers.page, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::white);
    return layer;
}

// A workspace on `pageType` of the largest device over the solid pieces, its layers made.
inline std::unique_ptr<screen::Workspace> paymentWorkspace(int pageType)
{
    auto workspace = kelvora::test::pageWorkspace(kelvora::test::archiveOf(paymentPieces()));
    kelvora::test::placePage(*workspace, pageType);
    return workspace;
}

} // namespace kelvora::pages::test
