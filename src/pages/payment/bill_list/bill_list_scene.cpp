// Writing and reading the bill list in scene files.
#include "pages/payment/bill_list/bill_list_scene.h"

#include "screen/json_fields.h"

#include <QJsonArray>

namespace kelvora::pages {

namespace {

// Key of the bill's array inside the scene's "lists" object; billListsToJson writes it and
// billListsFromJson looks for it, so both must use this one value.
const QString kEntriesKey = QStringLiteral("billEntries");

} // namespace

// Builds one JSON object per entry in list order, then puts the array under "billEntries",
// replacing any value already under that key in `lists`.
void billListsToJson(const BillLists& pageLists, QJsonObject& lists)
{
    QJsonArray entries;
    for (const BillEntry& entry : pageLists.entries) {
        QJsonObject json{
            {QStringLiteral("day"), entry.day},     {QStringLiteral("time"), entry.time},
            {QStringLiteral("level"), entry.level}, {QStringLiteral("amount"), entry.amount},
            {QStringLiteral("note"), entry.note},
        };
        // The picture key is written only when an entry has picture bytes; base64 output is plain
        // ASCII, so Latin-1 turns it into text without loss.
        if (!entry.picture.isEmpty())
            json.insert(QStringLiteral("picture"), QString::fromLatin1(entry.picture.toBase64()));
        entries.append(json);
    }
    lists.insert(kEntriesKey, entries);
}

// Entries are read into a local vector and moved into `pageLists` only when every field passed, so
// one bad entry leaves the whole bill as it was.
std::optional<QString> billListsFromJson(const QJsonObject& lists, BillLists& pageLists, const QString& path)
{
    screen::JsonFields fields(lists, path);
    if (!fields.has(kEntriesKey))
        return std::nullopt;
    QJsonArray entriesJson;
    fields.objects(kEntriesKey, entriesJson);

    std::vector<BillEntry> entries;
    // The loop stops at the first element whose error was adopted, so the error returned is the
    // earliest one found.
    for (qsizetype i = 0; i < entriesJson.size() && !fields.failed(); ++i) {
        screen::JsonFields entry = fields.element(kEntriesKey, entriesJson, i);
        BillEntry read;
        entry.text(QStringLiteral("day"), read.day);
        entry.text(QStringLiteral("time"), read.time);
        // The level must lie in kBillLevelNone..kBillLevelHighest; a value outside that range
        // fails the entry.
        entry.integer(QStringLiteral("level"), read.level, kBillLevelNone, kBillLevelHighest);
        entry.picture(QStringLiteral("picture"), read.picture);
        entry.text(QStringLiteral("amount"), read.amount);
        entry.text(QStringLiteral("note"), read.note);
        // Carries this element's error, if any, up to `fields`, which ends the loop and decides
        // the return value.
        fields.adopt(entry.error());
        entries.push_back(read);
    }
    if (fields.failed())
        return fields.error();
    pageLists.entries = std::move(entries);
    return std::nullopt;
}

// Registers the bill data kind: make gives an empty BillLists, and write and read cast the generic
// PageData back to BillLists, which holds only for data this kind's make created.
const screen::PageDataKind kBillData{
    .make = [] { return std::unique_ptr<screen::PageData>(std::make_unique<BillLists>()); },
    .write = [](const screen::PageData& data,
                QJsonObject& lists) { billListsToJson(static_cast<const BillLists&>(data), lists); },
    .read = [](const QJsonObject& lists, screen::PageData& data,
               const QString& path) { return billListsFromJson(lists, static_cast<BillLists&>(data), path); },
};

} // namespace kelvora::pages
