// What the Alipay-style detail pages (transfer details 3, 4, 18 and bank transfer 7, 10, 11)
// share: their colours, the pieces they name, the pictures of their picture boxes.
#pragma once

#include "draw/colour.h"
#include "draw/font.h"
#include "draw/string_format.h"
#include "screen/page_context.h"

#include <QImage>
#include <QString>
#include <cstdint>

namespace kelvora::pages::alipay_detail {

// One row of a detail page: its label and its value.
struct DetailRow {
    QString label;
    QString value;
    bool operator==(const DetailRow&) const = default;
};

// A colour written as the pages' RGB hex (0xFF830B for #FF830B), as drawing calls take it.
draw::Argb rgb(std::uint32_t rrggbb);

// The membership badge of level 1..4 ("支付宝会员\<level>.png"); empty for any other level.
QString badgePiece(int level);

// The bank emblem the bank pages' picture boxes start with (96 × 96).
inline const QString kBankEmblemPiece = QStringLiteral("zfb\\builtin_bank.png");
// The small right arrow of the bank-transfer rows (16 × 26).
inline const QString kRightArrowPiece = QStringLiteral("zfb\\builtin_arrow.png");

// `font` made smaller, when needed, until `text` fits on one line of `maxWidth`: a huge
// amount shrinks instead of running off both sides of the screen.
draw::Font fittedFont(const QString& text, draw::Font font, float maxWidth);

// The time under "到账成功": while the money is on its way an expected time ("预计 … 之前"),
// once it arrived the time itself. The "取" button writes the expected form; a bare time
// typed by the user is framed while processing, and a framed one unframed once done.
QString arrivalStepTime(const QString& field, bool done);

// `text` shortened, when it wraps to more lines than `height` holds in a box `width` wide,
// to the longest start that fits with "…" after it: fixed-height rows show whole lines only.
QString fitTextToBox(const QString& text, const draw::Font& font, const draw::StringFormat& format,
                     float width, float height);

// A piece of the page archive; a null picture when it is missing.
QImage piece(const screen::PageContext& context, const QString& path);
// The picture of a picture box, decoded through the workspace's caches when it has them; a
// null picture when the box is empty or holds no picture.
QImage boxPicture(const screen::PageContext& context, const QString& control);

} // namespace kelvora::pages::alipay_detail
