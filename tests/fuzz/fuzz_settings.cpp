// Fuzzes the settings reader: any bytes parse without harm, and what the store then writes
// reads back to the same sections, entries and order.
//
// The property starts from parsed content, which is exactly what the file format can hold:
// keys without "=" and without leading blanks, values without trailing blanks, no line
// breaks in names or keys. Content put in by write() can hold more than that (a value with a
// trailing blank loses it in the file), so write() is not part of the property.
#include "core/settings_store.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using kelvora::core::SettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SettingsStore parsed;
    if (!parsed.parse(bytes))
        return 0;

    const QByteArray written = parsed.serialize();
    SettingsStore reparsed;
    reparsed.parse(written);
    if (!(reparsed == parsed) || reparsed.serialize() != written) {
        std::fprintf(stderr, "settings did not survive serialize and parse\n");
        std::abort();
    }

    // Reading an entry back by name gives the first entry of that key in the first section of
    // that name (empty names and keys always read as the fallback).
    const QString fallback = QStringLiteral("\x01fallback");
    for (const SettingsStore::Section& section : parsed.sections()) {
        const SettingsStore::Section* first = nullptr;
        for (const SettingsStore::Section& candidate : parsed.sections()) {
            if (candidate.name == section.name) {
                first = &candidate;
                break;
            }
        }
        for (const SettingsStore::Entry& entry : section.entries) {
            QString expected = fallback;
            if (!section.name.isEmpty() && !entry.key.isEmpty()) {
                for (const SettingsStore::Entry& candidate : first->entries) {
                    if (candidate.key == entry.key) {
                        expected = SettingsStore::unescape(candidate.value);
                        break;
                    }
                }
            }
            if (parsed.read(section.name, entry.key, fallback) != expected)
                std::abort();
        }
    }
    return 0;
}
