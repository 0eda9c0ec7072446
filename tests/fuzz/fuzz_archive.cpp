// Fuzzes archive loading: no read outside the input; get finds what a linear name search finds.
#include "resources/resource_archive.h"

#include <cstddef>
#include <cstdint>

using kelvora::resources::archiveNameBytes;
using kelvora::resources::ResourceArchive;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A view of the fuzzer's buffer: the archive must copy what it keeps.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ResourceArchive archive;
    const auto outcome = archive.loadFromMemory(bytes);
    if (outcome == ResourceArchive::LoadOutcome::NotAnArchive && archive.count() != 0)
        __builtin_trap();

    const auto& entries = archive.entries();
    for (const ResourceArchive::Entry& entry : entries) {
        const QString name = ResourceArchive::nameOf(entry);
        const QByteArray key = archiveNameBytes(name);
        const ResourceArchive::Entry* expected = nullptr;
        for (const ResourceArchive::Entry& candidate : entries) {
            if (candidate.nameBytes == key) {
                expected = &candidate;
                break;
            }
        }
        const QByteArray got = archive.get(name);
        if (name.isEmpty() ? !got.isEmpty() || archive.find(name) : archive.find(name) != expected)
            __builtin_trap();
        if (expected && !name.isEmpty() && got != expected->data)
            __builtin_trap();
    }
    return 0;
}
