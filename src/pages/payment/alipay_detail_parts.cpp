// What the Alipay-style detail pages share.
#include "pages/payment/alipay_detail_parts.h"

#include "draw/text.h"
#include "resources/image_loader.h"
#include "screen/render_caches.h"

namespace kelvora::pages::alipay_detail {

draw::Argb rgb(std::uint32_t rrggbb)
{
    const std::uint32_t red = (rrggbb >> 16) & 0xFF;
    const std::uint32_t green = (rrggbb >> 8) & 0xFF;
    const std::uint32_t blue = rrggbb & 0xFF;
    return draw::makeArgb(red | (green << 8) | (blue << 16));
}

QString badgePiece(int level)
{
    if (level < 1 || level > 4)
        return {};
    return QStringLiteral("支付宝会员\\%1.png").arg(level);
}

draw::Font fittedFont(const QString& text, draw::Font font, float maxWidth)
{
    draw::StringFormat oneLine;
    oneLine.flags = draw::kFormatNoWrap;
    constexpr qreal kSmallest = 12;
    while (font.emSize > kSmallest &&
           draw::measureText(text, font, oneLine, {}).bounds.width > maxWidth)
        font.emSize -= 2;
    return font;
}

QImage piece(const screen::PageContext& context, const QString& path)
{
    return path.isEmpty() ? QImage() : context.pictures.picture(path);
}

QImage boxPicture(const screen::PageContext& context, const QString& control)
{
    const QByteArray bytes = context.form.picture(control);
    if (bytes.isEmpty())
        return {};
    if (context.caches)
        return context.caches->userPictures.picture(bytes);
    return resources::loadImageFromBytes(bytes);
}

} // namespace kelvora::pages::alipay_detail
