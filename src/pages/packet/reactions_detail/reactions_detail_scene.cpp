// The red-packet detail's shares in a scene file: the "reactionClaims" array of the scene's
// "lists" object (avatars as base64 text).
#include "pages/packet/reactions_detail/reactions_detail_lists.h"
#include "screen/json_fields.h"

#include <QJsonArray>

namespace kelvora::pages {

namespace {

// Key of the claims array inside the scene's lists object; kAllFlags is 1 + 2 + 4 + 8 = 15, the
// highest valid flag sum.
const QString kClaimsKey = QStringLiteral("reactionClaims");
constexpr int kAllFlags = kClaimMine + kClaimHeart + kClaimBrokenHeart + kClaimBestLuck;

void write(const screen::PageData& data, QJsonObject& lists)
{
    // Each claim becomes one object; the avatar bytes are written as base64 text and flags as the
    // integer sum.
    QJsonArray claims;
    for (const ReactionClaim& claim : static_cast<const ReactionClaimLists&>(data).claims)
        claims.append(QJsonObject{{QStringLiteral("avatar"), QString::fromLatin1(claim.avatar.toBase64())},
                                  {QStringLiteral("name"), claim.name},
                                  {QStringLiteral("time"), claim.time},
                                  {QStringLiteral("flags"), claim.flags},
                                  {QStringLiteral("amount"), claim.amount}});
    lists.insert(kClaimsKey, claims);
}

std::optional<QString> read(const QJsonObject& lists, screen::PageData& data, const QString& path)
{
    screen::JsonFields fields(lists, path);
    // A scene without the key leaves the page's current claims as they are and reports no error.
    if (!fields.has(kClaimsKey))
        return std::nullopt;
    QJsonArray json;
    fields.objects(kClaimsKey, json);
    std::vector<ReactionClaim> claims;
    // Reading stops at the first failed item; flags are read within 0 to 15.
    for (qsizetype i = 0; i < json.size() && !fields.failed(); ++i) {
        screen::JsonFields item = fields.element(kClaimsKey, json, i);
        ReactionClaim claim;
        item.picture(QStringLiteral("avatar"), claim.avatar);
        item.text(QStringLiteral("name"), claim.name);
        item.text(QStringLiteral("time"), claim.time);
        item.integer(QStringLiteral("flags"), claim.flags, 0, kAllFlags);
        item.text(QStringLiteral("amount"), claim.amount);
        fields.adopt(item.error());
        claims.push_back(claim);
    }
    // Claims are collected in a local vector and assigned only when every item has been read, so a
    // failed read leaves the existing claims untouched.
    if (fields.failed())
        return fields.error();
    static_cast<ReactionClaimLists&>(data).claims = std::move(claims);
    return std::nullopt;
}

} // namespace

// make gives an empty claim list; write and read above carry it through scene files.
const screen::PageDataKind kReactionClaimData{
    .make = [] { return std::unique_ptr<screen::PageData>(std::make_unique<ReactionClaimLists>()); },
    .write = write,
    .read = read,
};

} // namespace kelvora::pages
