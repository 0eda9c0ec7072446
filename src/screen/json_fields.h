// JsonFields: reads the fields of one JSON object of an untrusted file (a scene), naming each
// as "<path>.<key>" in its error. Every reader of a scene — the scene itself and each page
// family's lists — reads through it, so every field is checked the same way.
//
// Reads run in order; the first failure is kept and the reads after it do nothing, so a
// reader writes its reads one after another and asks error() once at the end. A missing key
// leaves its target as it is.
//
// Every read is bounded, so a file costs bounded work and memory however it lies: a text
// holds at most core::kMaxTextLength UTF-16 units, an array (or the controls object) at most
// kMaxEntries entries, and a picture must decode whole within the picture loader's limits
// (see resources::decodePicture); anything past that is refused with the field's name.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <limits>
#include <optional>

namespace kelvora::screen {

class JsonFields {
public:
    static constexpr int kIntMin = std::numeric_limits<int>::min();
    static constexpr int kIntMax = std::numeric_limits<int>::max();
    // Far more entries than a screen shows (a chat of a thousand messages is a hundred screens).
    static constexpr qsizetype kMaxEntries = 1000;

    // `path` names the object in errors; empty for the file's root object.
    JsonFields(QJsonObject object, QString path);

    const std::optional<QString>& error() const { return error_; }
    bool failed() const { return error_.has_value(); }

    // "<path>.<key>" (or the key alone at the root).
    QString name(const QString& key) const;
    bool has(const QString& key) const { return object_.contains(key); }
    QJsonValue value(const QString& key) const { return object_.value(key); }

    // Records "<name>: <why>" unless an earlier read failed.
    void fail(const QString& key, const QString& why);
    // Takes the error of a reader of an inner object (or any one-line error), unless an
    // earlier read failed.
    void adopt(const std::optional<QString>& error);

    void integer(const QString& key, int& target, int low = kIntMin, int high = kIntMax);
    void boolean(const QString& key, bool& target);
    void text(const QString& key, QString& target);
    void strings(const QString& key, QStringList& target);
    void picture(const QString& key, QByteArray& target); // base64 text of a picture that decodes
    void object(const QString& key, QJsonObject& target);
    // The objects of the array under `key`; an error when it is not an array of objects.
    void objects(const QString& key, QJsonArray& target);
    // The JsonFields of element `index` of an array read with objects(), named "<key>[index]".
    JsonFields element(const QString& key, const QJsonArray& array, qsizetype index) const;

private:
    bool skip(const QString& key) const { return error_.has_value() || !object_.contains(key); }

    QJsonObject object_;
    QString path_;
    std::optional<QString> error_;
};

} // namespace kelvora::screen
