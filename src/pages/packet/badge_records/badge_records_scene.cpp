// The red-packet records with type badges in a scene file: the "badgedPacketRecords" array of
// the scene's "lists" object.
#include "pages/packet/badge_records/badge_records_lists.h"
#include "screen/json_fields.h"

#include <QJsonArray>

namespace kelvora::pages {

namespace {

const QString kRecordsKey = QStringLiteral("badgedPacketRecords");
// 1 + 2 + 4 = 7, the upper bound a record's type may take when read.
constexpr int kAllBadges = kBadgeCommand + kBadgeGroup + kBadgeGrouping;

// Each record becomes an object with four keys; insert replaces any array already stored under the
// key.
void write(const screen::PageData& data, QJsonObject& lists)
{
    QJsonArray records;
    for (const BadgedPacketRecord& record : static_cast<const BadgeRecordLists&>(data).records)
        records.append(QJsonObject{{QStringLiteral("name"), record.name},
                                   {QStringLiteral("date"), record.date},
                                   {QStringLiteral("type"), record.type},
                                   {QStringLiteral("amount"), record.amount}});
    lists.insert(kRecordsKey, records);
}

// A missing key returns no error and leaves the records as they were; otherwise the first error is
// returned.
std::optional<QString> read(const QJsonObject& lists, screen::PageData& data, const QString& path)
{
    screen::JsonFields fields(lists, path);
    if (!fields.has(kRecordsKey))
        return std::nullopt;
    QJsonArray json;
    fields.objects(kRecordsKey, json);
    std::vector<BadgedPacketRecord> records;
    // The loop stops once any element has failed.
    for (qsizetype i = 0; i < json.size() && !fields.failed(); ++i) {
        screen::JsonFields item = fields.element(kRecordsKey, json, i);
        BadgedPacketRecord record;
        item.text(QStringLiteral("name"), record.name);
        item.text(QStringLiteral("date"), record.date);
        // The type must lie in 0..7.
        item.integer(QStringLiteral("type"), record.type, kBadgeNone, kAllBadges);
        item.text(QStringLiteral("amount"), record.amount);
        // The element's error is folded into the outer fields, so the loop condition and the check
        // below see it.
        fields.adopt(item.error());
        records.push_back(record);
    }
    // On failure the page keeps its old records; nothing read so far is assigned.
    if (fields.failed())
        return fields.error();
    // Only a fully read array replaces the list, as a whole.
    static_cast<BadgeRecordLists&>(data).records = std::move(records);
    return std::nullopt;
}

} // namespace

const screen::PageDataKind kBadgeRecordData{
    .make = [] { return std::unique_ptr<screen::PageData>(std::make_unique<BadgeRecordLists>()); },
    .write = write,
    .read = read,
};

} // namespace kelvora::pages
