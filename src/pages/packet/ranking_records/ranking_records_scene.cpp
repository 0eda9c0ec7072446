// Writing and reading the QQ red-packet records in scene files.
#include "pages/packet/ranking_records/ranking_records_lists.h"
#include "screen/json_fields.h"

#include <QJsonArray>

namespace kelvora::pages {

namespace {

// The scene file stores the records as an array under "packetRecords". Each element is an object
// with the text fields "name", "date" and "amount".
const QString kRecordsKey = QStringLiteral("packetRecords");
const QString kName = QStringLiteral("name");
const QString kDate = QStringLiteral("date");
const QString kAmount = QStringLiteral("amount");

void writeRecords(const RankingRecordsLists& pageLists, QJsonObject& lists)
{
    QJsonArray records;
    for (const PacketRecord& record : pageLists.records)
        records.append(QJsonObject{{kName, record.name}, {kDate, record.date}, {kAmount, record.amount}});
    lists.insert(kRecordsKey, records);
}

std::optional<QString> readRecords(const QJsonObject& lists, RankingRecordsLists& pageLists,
                                   const QString& path)
{
    screen::JsonFields fields(lists, path);
    // If a scene has no records key, this reports no error and leaves the current records
    // unchanged.
    if (!fields.has(kRecordsKey))
        return std::nullopt;
    QJsonArray json;
    fields.objects(kRecordsKey, json);
    std::vector<PacketRecord> records;
    // The loop stops at the first failure. Each element's own error is passed up through adopt.
    for (qsizetype i = 0; i < json.size() && !fields.failed(); ++i) {
        screen::JsonFields record = fields.element(kRecordsKey, json, i);
        PacketRecord read;
        record.text(kName, read.name);
        record.text(kDate, read.date);
        record.text(kAmount, read.amount);
        fields.adopt(record.error());
        records.push_back(read);
    }
    // Records are collected in a local vector and moved in only when every element has been read.
    // A failed read returns its error and leaves pageLists exactly as it was.
    if (fields.failed())
        return fields.error();
    pageLists.records = std::move(records);
    return std::nullopt;
}

} // namespace

// Each of the three callbacks casts the generic PageData to RankingRecordsLists, the type make
// creates.
const screen::PageDataKind kRankingRecordsData{
    .make = [] { return std::unique_ptr<screen::PageData>(std::make_unique<RankingRecordsLists>()); },
    .write = [](const screen::PageData& data,
                QJsonObject& lists) { writeRecords(static_cast<const RankingRecordsLists&>(data), lists); },
    .read =
        [](const QJsonObject& lists, screen::PageData& data, const QString& path) {
            return readRecords(lists, static_cast<RankingRecordsLists&>(data), path);
        },
};

} // namespace kelvora::pages
