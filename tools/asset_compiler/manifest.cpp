// Manifest reading: JSON entries expanded over their sets and counts into PieceSpecs.
#include "manifest.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace kelvora::assets {

namespace {

// Keys an entry may carry; anything else is a typo that would otherwise be ignored silently.
const QSet<QString> kEntryKeys = {
    QStringLiteral("name"),  QStringLiteral("svg"),    QStringLiteral("generator"),
    QStringLiteral("size"),  QStringLiteral("format"), QStringLiteral("stretch"),
    QStringLiteral("ink"),   QStringLiteral("params"), QStringLiteral("each"),
    QStringLiteral("count"), QStringLiteral("note"),
};
// Keys of a set member that fill in the entry (the others are placeholders only).
const QSet<QString> kOverridableKeys = {
    QStringLiteral("svg"),    QStringLiteral("generator"), QStringLiteral("size"),
    QStringLiteral("format"), QStringLiteral("stretch"),   QStringLiteral("ink"),
};

// Read-only state shared by every entry of one manifest: path for messages, folder as the
// manifest's absolute directory, the root's sets and styles, and an error slot that may be null.
struct Context {
    QString path;
    QString folder;
    QJsonObject sets;
    QJsonObject styles;
    QString* error;

    // Always returns false, so callers can write return ctx.fail(...). It writes "path: entry
    // name: why" only when error is non-null.
    bool fail(const QString& entryName, const QString& why) const
    {
        if (error)
            *error = QStringLiteral("%1: entry %2: %3").arg(path, entryName, why);
        return false;
    }
};

// Numbers go through QString::number, so 3 becomes "3" and 1.5 becomes "1.5". Bools, arrays and
// objects give an empty string, so their placeholder is replaced with nothing.
QString placeholderText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return {};
}

// Every occurrence of "{key}" is replaced. Braces with no matching key stay in the text, which
// buildSpec then catches for the name.
QString substitute(QString text, const QHash<QString, QString>& placeholders)
{
    for (auto it = placeholders.constBegin(); it != placeholders.constEnd(); ++it)
        text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
    return text;
}

// The lists an entry's "each" names: a set name, a list of set names (every combination),
// or an inline list of members.
bool eachLists(const Context& ctx, const QString& entryName, const QJsonValue& each,
               std::vector<QJsonArray>& lists)
{
    // Without "each", lists stays empty and expandEntry builds the entry once.
    if (each.isUndefined())
        return true;
    const auto setNamed = [&](const QString& name) {
        if (!ctx.sets.value(name).isArray())
            return ctx.fail(entryName, QStringLiteral("no set named \"%1\"").arg(name));
        lists.push_back(ctx.sets.value(name).toArray());
        return true;
    };
    if (each.isString())
        return setNamed(each.toString());
    if (!each.isArray())
        return ctx.fail(entryName, QStringLiteral("\"each\" must be a set name or a list"));
    const QJsonArray array = each.toArray();
    // Whether the array holds inline members or set names is decided by its first element alone.
    if (!array.isEmpty() && array.first().isObject()) {
        lists.push_back(array);
        return true;
    }
    for (const QJsonValue& name : array) {
        if (!setNamed(name.toString()))
            return false;
    }
    return true;
}

// index and count are n and the total when the entry has a count, and 0 and 0 otherwise. A spec is
// appended only when every check passes.
bool buildSpec(const Context& ctx, const QJsonObject& entry, const QHash<QString, QString>& placeholders,
               int index, int count, std::vector<PieceSpec>& pieces)
{
    PieceSpec spec;
    spec.name = substitute(entry.value(QStringLiteral("name")).toString(), placeholders);
    spec.folder = ctx.folder;
    spec.styles = ctx.styles;
    spec.index = index;
    spec.count = count;
    spec.svg = substitute(entry.value(QStringLiteral("svg")).toString(), placeholders);
    spec.generator = entry.value(QStringLiteral("generator")).toString();
    spec.params = entry.value(QStringLiteral("params")).toObject();
    // A name such as "{colour}.png", where no member supplies colour, keeps its brace and is
    // rejected here.
    if (spec.name.isEmpty() || spec.name.contains(QLatin1Char('{')))
        return ctx.fail(spec.name, QStringLiteral("a name is missing or keeps an unfilled placeholder"));
    // Rejects both "svg" and "generator" being empty and both being set.
    if (spec.svg.isEmpty() == spec.generator.isEmpty())
        return ctx.fail(spec.name, QStringLiteral("give exactly one of \"svg\" and \"generator\""));

    const QJsonArray size = entry.value(QStringLiteral("size")).toArray();
    // Missing elements read as 0, and the size check just below rejects them. A three-element
    // array such as [32, 32, 1] also fails that check.
    spec.size = QSize(size.at(0).toInt(), size.at(1).toInt());
    if (size.size() != 2 || spec.size.width() <= 0 || spec.size.height() <= 0)
        return ctx.fail(spec.name, QStringLiteral("\"size\" must be [width, height] in pixels"));

    // An unset format is taken from the name's suffix in lowercase, so "bar.JPG" becomes Jpeg.
    QString format = entry.value(QStringLiteral("format")).toString();
    if (format.isEmpty())
        format = QFileInfo(spec.name).suffix().toLower();
    if (format == QLatin1String("png"))
        spec.format = PieceFormat::Png;
    else if (format == QLatin1String("jpg") || format == QLatin1String("jpeg"))
        spec.format = PieceFormat::Jpeg;
    else
        return ctx.fail(spec.name, QStringLiteral("format must be png or jpg"));

    // The pattern accepts #AARRGGBB as well as #RRGGBB.
    if (entry.contains(QStringLiteral("ink"))) {
        spec.ink = parseColour(entry.value(QStringLiteral("ink")).toString());
        if (!spec.ink)
            return ctx.fail(spec.name, QStringLiteral("\"ink\" must be #RRGGBB"));
    }
    if (entry.contains(QStringLiteral("stretch"))) {
        const QJsonObject s = entry.value(QStringLiteral("stretch")).toObject();
        const int left = s.value(QStringLiteral("left")).toInt();
        const int right = s.value(QStringLiteral("right")).toInt();
        const int top = s.value(QStringLiteral("top")).toInt();
        const int bottom = s.value(QStringLiteral("bottom")).toInt();
        // Markers at column 0 or row 0 would be read on both edges at once.
        if (left < 2 || top < 2 || right <= left || bottom <= top || right > spec.size.width() ||
            bottom > spec.size.height())
            return ctx.fail(spec.name, QStringLiteral("\"stretch\" needs 2 <= left < right <= width and "
                                                      "2 <= top < bottom <= height"));
        // The manifest's right and bottom are exclusive, so they are converted to QRect's
        // inclusive corners: left 4, right 10, top 3, bottom 8 gives x 4..9 and y 3..7, a 6×5
        // rect.
        spec.stretch = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    }
    pieces.push_back(std::move(spec));
    return true;
}

// Unknown keys are rejected before any expansion, so a typo fails the entry even when it has no
// sets.
bool expandEntry(const Context& ctx, const QJsonObject& entry, std::vector<PieceSpec>& pieces)
{
    const QString rawName = entry.value(QStringLiteral("name")).toString();
    for (auto it = entry.constBegin(); it != entry.constEnd(); ++it) {
        if (!kEntryKeys.contains(it.key()))
            return ctx.fail(rawName, QStringLiteral("unknown key \"%1\"").arg(it.key()));
    }
    std::vector<QJsonArray> lists;
    if (!eachLists(ctx, rawName, entry.value(QStringLiteral("each")), lists))
        return false;

    // Walk every combination of one member per list, like an odometer.
    std::vector<qsizetype> position(lists.size(), 0);
    // An empty list would otherwise still yield one pass, with that list contributing an empty
    // member, and so one unexpected piece.
    for (const QJsonArray& list : lists) {
        if (list.isEmpty())
            return ctx.fail(rawName, QStringLiteral("an \"each\" list is empty"));
    }
    while (true) {
        // merged starts again from the entry on every combination, so one combination's fill-ins
        // never leak into the next.
        QJsonObject merged = entry;
        QHash<QString, QString> placeholders;
        for (size_t i = 0; i < lists.size(); ++i) {
            const QJsonObject member = lists[i].at(position[i]).toObject();
            for (auto it = member.constBegin(); it != member.constEnd(); ++it) {
                // Every member key becomes a placeholder, whether or not it can override. When two
                // lists share a key, the later list's value wins.
                placeholders.insert(it.key(), placeholderText(it.value()));
                // A member fills in what the entry leaves open; the entry's own keys win.
                if (kOverridableKeys.contains(it.key()) && !entry.contains(it.key())) {
                    // Since the entry lacks the key, a later list's value also replaces an earlier
                    // list's value in merged.
                    merged.insert(it.key(), it.value());
                } else if (it.key() == QLatin1String("params")) {
                    // params are merged key by key: the entry's own keys always win, and members
                    // add only the keys the entry lacks.
                    QJsonObject params = merged.value(QStringLiteral("params")).toObject();
                    const QJsonObject own = entry.value(QStringLiteral("params")).toObject();
                    const QJsonObject extra = it.value().toObject();
                    for (auto p = extra.constBegin(); p != extra.constEnd(); ++p) {
                        if (!own.contains(p.key()))
                            params.insert(p.key(), p.value());
                    }
                    merged.insert(QStringLiteral("params"), params);
                }
            }
        }
        // With a count of 3, the entry is built three times for n = 1, 2, 3, each with {n} filled
        // in. A missing or non-positive count builds once with index 0.
        const int count = entry.value(QStringLiteral("count")).toInt(0);
        if (count > 0) {
            for (int n = 1; n <= count; ++n) {
                placeholders.insert(QStringLiteral("n"), QString::number(n));
                if (!buildSpec(ctx, merged, placeholders, n, count, pieces))
                    return false;
            }
        } else if (!buildSpec(ctx, merged, placeholders, 0, 0, pieces)) {
            return false;
        }

        // The first list moves fastest: for lists of 2 and 3 members the walk runs (0,0), (1,0),
        // (0,1), … through all 6 combinations. When every position wraps back to 0 the walk is
        // done; with no lists at all it ends after the single build.
        size_t i = 0;
        for (; i < lists.size(); ++i) {
            if (++position[i] < lists[i].size())
                break;
            position[i] = 0;
        }
        if (i == lists.size())
            return true;
    }
}

} // namespace

// The regular expression admits only 6 or 8 hex digits before QColor::fromString runs; 8 digits
// are read as #AARRGGBB.
std::optional<QColor> parseColour(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    return QColor::fromString(text);
}

// Pieces are appended, not cleared. The first failing entry stops the read, and pieces from
// earlier entries stay in the vector.
bool readManifest(const QString& path, std::vector<PieceSpec>& pieces, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        if (error)
            *error = QStringLiteral("%1: not a JSON object (%2 at offset %3)")
                         .arg(path, parseError.errorString())
                         .arg(parseError.offset);
        return false;
    }
    const QJsonObject root = document.object();
    // Missing "sets" or "styles" become empty objects, so any "each" that names a set then fails
    // as an unknown set.
    const Context ctx{path, QFileInfo(path).absolutePath(), root.value(QStringLiteral("sets")).toObject(),
                      root.value(QStringLiteral("styles")).toObject(), error};
    // A non-object entry becomes an empty object, which then fails for its missing name.
    for (const QJsonValue& entry : root.value(QStringLiteral("entries")).toArray()) {
        if (!expandEntry(ctx, entry.toObject(), pieces))
            return false;
    }
    return true;
}

} // namespace kelvora::assets
