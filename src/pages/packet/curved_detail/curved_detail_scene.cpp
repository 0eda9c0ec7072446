// Writing and reading the QQ red-packet detail's shares in scene files.
#include "pages/packet/curved_detail/curved_detail_lists.h"
#include "screen/json_fields.h"

#include <QJsonArray>

namespace kelvora::pages {

namespace {

// The shares are stored as an array under this key in the page's lists object, each element an
// object with the keys below.
const QString kClaimsKey = QStringLiteral("packetClaims");
const QString kAvatar = QStringLiteral("avatar");
const QString kName = QStringLiteral("name");
const QString kTime = QStringLiteral("time");
const QString kAmount = QStringLiteral("amount");

void writeClaims(const CurvedDetailLists& pageLists, QJsonObject& lists)
{
    QJsonArray claims;
    for (const PacketClaim& claim : pageLists.claims) {
        // Name, time and amount are always written, even when empty.
        QJsonObject json{{kName, claim.name}, {kTime, claim.time}, {kAmount, claim.amount}};
        // A share without a picture draws none; an empty text would not read back as a picture.
        if (!claim.avatar.isEmpty())
            json.insert(kAvatar, QString::fromLatin1(claim.avatar.toBase64()));
        claims.append(json);
    }
    lists.insert(kClaimsKey, claims);
}

// When the key is absent, the page keeps its current shares and no error is reported. Otherwise
// the elements are read into a local vector, stopping at the first failure. The page's shares are
// replaced only when every element read; on failure the error text is returned and the old shares
// stay.
std::optional<QString> readClaims(const QJsonObject& lists, CurvedDetailLists& pageLists, const QString& path)
{
    screen::JsonFields fields(lists, path);
    if (!fields.has(kClaimsKey))
        return std::nullopt;
    QJsonArray json;
    fields.objects(kClaimsKey, json);
    std::vector<PacketClaim> claims;
    for (qsizetype i = 0; i < json.size() && !fields.failed(); ++i) {
        screen::JsonFields claim = fields.element(kClaimsKey, json, i);
        PacketClaim read;
        claim.picture(kAvatar, read.avatar);
        claim.text(kName, read.name);
        claim.text(kTime, read.time);
        claim.text(kAmount, read.amount);
        // An element's error is moved to the parent reader, so the loop test stops. A share that
        // is pushed anyway is discarded by the check below.
        fields.adopt(claim.error());
        claims.push_back(read);
    }
    if (fields.failed())
        return fields.error();
    pageLists.claims = std::move(claims);
    return std::nullopt;
}

} // namespace

// The read and write hooks cast PageData to CurvedDetailLists, so they expect data that this
// kind's make created.
const screen::PageDataKind kCurvedDetailData{
    .make = [] { return std::unique_ptr<screen::PageData>(std::make_unique<CurvedDetailLists>()); },
    .write = [](const screen::PageData& data,
                QJsonObject& lists) { writeClaims(static_cast<const CurvedDetailLists&>(data), lists); },
    .read =
        [](const QJsonObject& lists, screen::PageData& data, const QString& path) {
            return readClaims(lists, static_cast<CurvedDetailLists&>(data), path);
        },
};

} // namespace kelvora::pages
