// The stress corpus.
#include "support/stress_scenes.h"

#include "screen/scene_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <set>
#include <utility>

namespace kelvora::test {
namespace {

// A money or count value: an optional sign or currency, digits, an optional fraction and a unit.
const QRegularExpression kNumber(QStringLiteral("^([+\\-¥￥]?)\\d[\\d,]*(\\.\\d+)?(\\D{0,2})$"));

// Values longer than this are pictures (base64), not text a user types.
constexpr int kLongestText = 200;

QString stressedValue(const QString& value, Stress stress)
{
    // Empty clears every value, numbers included.
    if (stress == Stress::Empty)
        return {};
    const QRegularExpressionMatch number = kNumber.match(value);
    // A number keeps its sign or currency and its unit but gets new digits, with a fraction only
    // if it had one. Under Long, "+12.50" becomes "+123456789.99" and otherwise "+123456.78"; "12"
    // becomes "123456789" or "123456".
    if (number.hasMatch()) {
        const bool fraction = number.capturedLength(2) > 0;
        const QString digits =
            stress == Stress::Long ? QStringLiteral("123456789") : QStringLiteral("123456");
        const QString cents = stress == Stress::Long ? QStringLiteral(".99") : QStringLiteral(".78");
        return number.captured(1) + digits + (fraction ? cents : QString()) + number.captured(3);
    }
    // An empty value that is not a number stays empty.
    if (value.isEmpty())
        return value;
    // Any other text is replaced whole: by a long mixed-script name under Long, and by a short
    // name with emoji under the other stresses.
    if (stress == Stress::Long)
        return QStringLiteral("Maximilian Alexander 欧阳娜娜的一个非常非常长的名字 Ωmega Typography gjpqy");
    return QStringLiteral("Zoë 王小明🧧🎉 gjpqy");
}

bool changesValues(Stress stress)
{
    // Sample, One and Many leave the controls' text as the sample has it; One and Many only change
    // how many list entries there are.
    return stress == Stress::Long || stress == Stress::Empty || stress == Stress::Mixed;
}

// (list key, field) or ("controls", control name) kept as the sample
using Skipped = std::set<std::pair<QString, QString>>;
const QString kControls = QStringLiteral("controls");

QJsonObject stressedControls(QJsonObject controls, Stress stress, const Skipped& skipped)
{
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        // Only controls whose name starts with the prefix shown and that the reader has not
        // refused are changed.
        if (!it.key().startsWith(QStringLiteral("编辑框")) || skipped.count({kControls, it.key()}))
            continue;
        QJsonObject control = it.value().toObject();
        const QJsonValue text = control.value(QStringLiteral("text"));
        // Controls without a string text are left as they are.
        if (!text.isString())
            continue;
        control.insert(QStringLiteral("text"), stressedValue(text.toString(), stress));
        // The control is a copy, so it is written back through the iterator.
        it.value() = control;
    }
    return controls;
}

QJsonArray stressedEntries(const QString& key, QJsonArray entries, Stress stress, const Skipped& skipped)
{
    if (stress == Stress::One) {
        // One keeps only the first entry; an empty list stays empty.
        while (entries.size() > 1)
            entries.removeLast();
        return entries;
    }
    if (stress == Stress::Many) {
        const QJsonArray sample = entries;
        // Many repeats the sample in order until there are 40 entries: 3 entries become 40 by
        // appending 37 copies that cycle through them. An empty list stays empty, and a list of 40
        // or more is unchanged.
        for (qsizetype i = 0; !sample.isEmpty() && entries.size() < 40; ++i)
            entries.append(sample.at(i % sample.size()));
        return entries;
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!entries.at(i).isObject())
            continue;
        QJsonObject entry = entries.at(i).toObject();
        for (auto field = entry.begin(); field != entry.end(); ++field) {
            // Only string fields of at most kLongestText characters in object entries are changed,
            // and refused fields are skipped.
            if (!field.value().isString() || field.value().toString().size() > kLongestText ||
                skipped.count({key, field.key()}))
                continue;
            field.value() = stressedValue(field.value().toString(), stress);
        }
        // The changed copy replaces the entry in place.
        entries.replace(i, entry);
    }
    return entries;
}

QJsonObject stressedLists(QJsonObject lists, Stress stress, const Skipped& skipped)
{
    // Keys whose value is not an array pass through untouched.
    for (auto it = lists.begin(); it != lists.end(); ++it)
        if (it.value().isArray())
            it.value() = stressedEntries(it.key(), it.value().toArray(), stress, skipped);
    return lists;
}

} // namespace

std::string stressName(Stress stress)
{
    switch (stress) {
    case Stress::Sample:
        return "Sample";
    case Stress::Long:
        return "Long";
    case Stress::Empty:
        return "Empty";
    case Stress::Mixed:
        return "Mixed";
    case Stress::One:
        return "One";
    case Stress::Many:
        return "Many";
    }
    // Reached only for a value outside the enumeration.
    return "?";
}

QByteArray stressedScene(const QByteArray& sceneJson, Stress stress, const screen::PageCatalogue& catalogue)
{
    // Sample returns the input bytes themselves, not re-serialised.
    if (stress == Stress::Sample)
        return sceneJson;
    // Input that is not a JSON object yields an empty object here.
    const QJsonObject sample = QJsonDocument::fromJson(sceneJson).object();
    QJsonObject scene = sample;
    // The reader names the first field it refuses ("lists.billEntries[0].day: ...", or a
    // control a page reads as an amount or a date: "controls.编辑框29: ..."): that field keeps
    // its sample values and the rest is tried again.
    static const QRegularExpression refusedEntry(QStringLiteral("^lists\\.(\\w+)\\[\\d+\\]\\.(\\w+):"));
    static const QRegularExpression refusedControl(QStringLiteral("^controls\\.([^:.]+):"));
    Skipped skipped;
    // Each attempt starts again from the sample, keeping every field refused so far as sampled; at
    // most 64 attempts are made.
    for (int attempt = 0; attempt < 64; ++attempt) {
        // Controls are rebuilt only when values change, but lists are rebuilt every time, since
        // One and Many reshape them.
        if (changesValues(stress))
            scene.insert(kControls, stressedControls(sample.value(kControls).toObject(), stress, skipped));
        scene.insert(QStringLiteral("lists"),
                     stressedLists(sample.value(QStringLiteral("lists")).toObject(), stress, skipped));
        const QByteArray json = QJsonDocument(scene).toJson();
        // Each candidate is checked with the reader the program uses, against the same catalogue.
        const screen::SceneParse parsed = screen::parseScene(json, catalogue);
        if (parsed.scene)
            return json;
        const QRegularExpressionMatch entry = refusedEntry.match(parsed.error);
        const QRegularExpressionMatch control = refusedControl.match(parsed.error);
        // An error such as "lists.rows[2].amount: ..." gives the kept pair (rows, amount), and
        // "controls.X: ..." gives (controls, X). Any other error gives an empty pair.
        const std::pair<QString, QString> kept =
            entry.hasMatch()     ? std::pair{entry.captured(1), entry.captured(2)}
            : control.hasMatch() ? std::pair{kControls, control.captured(1)}
                                 : std::pair<QString, QString>{};
        // Stops when the error names no field, or names one already kept, since another attempt
        // would end the same way.
        if (kept.first.isEmpty() || !skipped.insert(kept).second)
            break;
    }
    // Nothing the reader takes: the scene as the sample has it.
    scene = sample;
    return QJsonDocument(scene).toJson();
}

} // namespace kelvora::test
