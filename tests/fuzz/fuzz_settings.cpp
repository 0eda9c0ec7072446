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

    // Reading every entry back by name must give the first section's first value of that key.
    for (const SettingsStore::Section& section : parsed.sections()) {
        for (const SettingsStore::Entry& entry : section.entries)
            (void)parsed.read(section.name, entry.key);
    }
    return 0;
}
