// FontTable: carried fonts loaded from bytes into five slots.
#include "resources/font_table.h"

#include "core/file_read.h"
#include "resources/font_collection.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <atomic>
#include <cmath>
#include <unistd.h>

namespace kelvora::resources {
namespace {

// Glyph advances are read at this size with design metrics and scaled linearly.
constexpr qreal kReferenceSize = 1000.0;

// loadFaceFromFile refuses a CJK file whose face reports a different family name than this.
const QString kCjkFamily = QStringLiteral("Noto Sans CJK SC");
const QString kTitleFamily = QStringLiteral("微软雅黑");

} // namespace

std::shared_ptr<FontFace> FontFace::fromBytes(const QByteArray& bytes, std::shared_ptr<void> keepAlive)
{
    // The face is read once at the reference size. rawFont() derives other sizes from it, and
    // glyph() measures advances on it.
    QRawFont raw(bytes, kReferenceSize, QFont::PreferNoHinting);
    if (!raw.isValid())
        return nullptr;
    std::shared_ptr<FontFace> face(new FontFace);
    face->keepAlive_ = std::move(keepAlive);
    face->bytes_ = bytes;
    if (!face->initialise(raw))
        return nullptr;
    return face;
}

std::shared_ptr<FontFace> FontFace::fromInstalledFamily(const QString& family)
{
    // Checked first because QFont substitutes another family for an unknown one. The family
    // comparison below catches a substitution that still happens.
    if (!QFontDatabase::families().contains(family))
        return nullptr;
    QFont font(family);
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);
    QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.familyName() != family)
        return nullptr;
    // The 100-pixel font only picks the face. Resetting it to the reference size makes
    // initialise() compute the same em fractions as for faces loaded from bytes.
    raw.setPixelSize(kReferenceSize);
    std::shared_ptr<FontFace> face(new FontFace);
    if (!face->initialise(raw))
        return nullptr;
    return face;
}

bool FontFace::initialise(const QRawFont& reference)
{
    static std::atomic<quint64> faces{0};
    // Serials start at 1 and are taken atomically, so faces made on different threads never share
    // one.
    serial_ = ++faces;
    reference_ = reference;
    family_ = reference.familyName();
    ascentEm_ = reference.ascent() / kReferenceSize;
    descentEm_ = reference.descent() / kReferenceSize;
    leadingEm_ = reference.leading() / kReferenceSize;
    // A face whose ascent is not positive is rejected, so neither factory returns it.
    return ascentEm_ > 0;
}

QRawFont FontFace::rawFont(qreal pixelSize) const
{
    // Sizes are keyed in thousandths of a pixel: 14.5 px is key 14500, and sizes closer than half
    // a thousandth share one cached font.
    const qint64 key = std::llround(pixelSize * 1000.0);
    auto found = sizes_.constFind(key);
    if (found != sizes_.constEnd())
        return *found;
    QRawFont sized = reference_;
    sized.setPixelSize(pixelSize);
    sizes_.insert(key, sized);
    return sized;
}

QRawFont FontFace::outlineFont(qreal pixelSize) const
{
    if (bytes_.isEmpty())
        return rawFont(pixelSize);
    const qint64 key = std::llround(pixelSize * 1000.0);
    auto found = outlineSizes_.constFind(key);
    if (found != outlineSizes_.constEnd())
        return *found;
    // This builds a new face from the file at the requested size instead of resizing reference_,
    // so the font is only ever used at that one size.
    const QRawFont own(bytes_, pixelSize, QFont::PreferNoHinting);
    outlineSizes_.insert(key, own);
    return own;
}

FontFace::Glyph FontFace::glyph(char32_t character) const
{
    auto found = glyphs_.constFind(character);
    if (found != glyphs_.constEnd())
        return *found;
    Glyph result;
    const QString text = QString::fromUcs4(&character, 1);
    const QList<quint32> indexes = reference_.glyphIndexesForString(text);
    // A character that maps to several glyphs, or to glyph 0, keeps index 0. That miss is cached
    // too, so an unsupported character is looked up once.
    if (indexes.size() == 1 && indexes.first() != 0) {
        result.index = indexes.first();
        const QList<QPointF> advances =
            reference_.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
        if (!advances.isEmpty())
            result.advanceEm = advances.first().x() / kReferenceSize;
    }
    glyphs_.insert(character, result);
    return result;
}

std::shared_ptr<FontFace> loadFaceFromFile(const QString& path, const QString& family)
{
    // Mapped, not read: the bound only keeps a device or a runaway file out.
    constexpr qint64 kMaxFontFileBytes = qint64(512) * 1024 * 1024;
    const int fd = core::openRegularFile(path, kMaxFontFileBytes);
    if (fd < 0)
        return nullptr;
    auto file = std::make_shared<QFile>();
    // When QFile cannot take the descriptor it does not own it, so it is closed here. After a
    // successful open, AutoCloseHandle closes it along with the QFile.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    if (file->size() <= 0)
        return nullptr;
    uchar* mapped = file->map(0, file->size());
    if (!mapped)
        return nullptr;
    // The bytes point into the mapping, which lives as long as the file object.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file->size());
    if (!isFontCollection(bytes)) {
        // The QFile is passed as keepAlive, so the mapping stays alive as long as the face.
        std::shared_ptr<FontFace> face = FontFace::fromBytes(bytes, file);
        return face && (family.isEmpty() || face->familyName() == family) ? face : nullptr;
    }
    const int faces = collectionFaceCount(bytes);
    for (int i = 0; i < faces; ++i) {
        // The name table tells the family without loading the face.
        if (!family.isEmpty() && collectionFaceFamily(bytes, i) != family)
            continue;
        // When no family is asked for, the first face of the collection that loads is taken.
        // Otherwise the loaded face's own family name is checked as well.
        std::shared_ptr<FontFace> face = FontFace::fromBytes(extractCollectionFace(bytes, i));
        if (face && (family.isEmpty() || face->familyName() == family))
            return face;
    }
    return nullptr;
}

const FontFamily* FontTable::family(int slot) const
{
    // Slots are numbered from 1. A slot without a regular face counts as empty, which is how slot
    // 3 reads after loading.
    if (slot < 1 || slot > kSlotCount || !slots_[slot - 1].regular)
        return nullptr;
    return &slots_[slot - 1];
}

void FontTable::setFamily(int slot, FontFamily family)
{
    if (slot >= 1 && slot <= kSlotCount)
        slots_[slot - 1] = std::move(family);
}

bool FontTable::loadCarriedFonts(const QString& fontsDirectory, QString* error)
{
    const auto path = [&](const char* name) {
        return fontsDirectory + QLatin1Char('/') + QLatin1String(name);
    };

    // Both CJK files must report the CJK family. A missing bold face leaves bold null, and only a
    // missing regular face fails the load.
    FontFamily cjk{loadFaceFromFile(path("NotoSansCJKsc-Regular.otf"), kCjkFamily),
                   loadFaceFromFile(path("NotoSansCJKsc-Bold.otf"), kCjkFamily)};
    if (!cjk.regular) {
        if (error)
            *error =
                QStringLiteral("cannot load the text font from %1").arg(path("NotoSansCJKsc-Regular.otf"));
        return false;
    }
    setFamily(1, cjk);
    setFamily(2, {loadFaceFromFile(path("Roboto-Light.ttf")), nullptr});
    // Slot 3 is cleared, so loading into a filled table does not keep an earlier face there.
    setFamily(3, {});
    setFamily(4, {loadFaceFromFile(path("LiberationSans-Regular.ttf")),
                  loadFaceFromFile(path("LiberationSans-Bold.ttf"))});

    // The title face is a system family; without it the titles take the slot-1 face rather
    // than disappearing.
    std::shared_ptr<FontFace> title = FontFace::fromInstalledFamily(kTitleFamily);
    setFamily(5, title ? FontFamily{title, nullptr} : cjk);

    // The CJK family is always the first fallback. The emoji face is added only when its file
    // loads.
    std::vector<FontFamily> fallbacks{cjk};
    if (auto emoji = loadFaceFromFile(path("NotoColorEmoji.ttf")))
        fallbacks.push_back({emoji, nullptr});
    setFallbacks(std::move(fallbacks));
    return true;
}

} // namespace kelvora::resources
