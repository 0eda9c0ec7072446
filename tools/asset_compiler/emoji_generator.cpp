// "emoji": one numbered emoji of a chat set, drawn in colour from the carried emoji font and
// fitted, centred, into a transparent square. The manifest's "glyphs" table maps each
// number to the Unicode emoji closest to that set's face.
#include "generators.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QJsonArray>
#include <QPainter>
#include <QRawFont>

namespace kelvora::assets {

namespace {

constexpr int kStrikeSize = 109; // the colour font's bitmap strike: drawn unscaled, then fitted
constexpr int kScratch = 168;

// The family name of the font file, registered once with the application's font database.
QString registeredFamily(const QString& path)
{
    static QHash<QString, QString> families;
    const auto found = families.constFind(path);
    if (found != families.constEnd())
        return *found;
    QFile file(path);
    QString family;
    if (file.open(QIODevice::ReadOnly)) {
        const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
        family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    families.insert(path, family);
    return family;
}

// The pen a glyph outline would be filled with: a colour glyph brings its own colours, so a
// piece made only of this one was not drawn in colour.
constexpr QRgb kOutlinePen = 0xFF010203;

// Whether the font has a glyph of its own for every character (joiners and the emoji
// presentation selector aside).
bool fontCovers(const QFont& font, const QString& glyph)
{
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t character : glyph.toUcs4()) {
        if (character != 0xFE0F && character != 0x200D && !raw.supportsCharacter(character))
            return false;
    }
    return true;
}

} // namespace

bool emojiPiece(const PieceSpec& spec, const Toolkit& toolkit, QImage& canvas, QString* error)
{
    const QJsonArray glyphs = spec.params.value(QStringLiteral("glyphs")).toArray();
    // A table longer or shorter than the set would leave numbers without their face.
    if (glyphs.size() != spec.count) {
        *error = QStringLiteral("the glyph table holds %1 emoji for a set of %2")
                     .arg(glyphs.size())
                     .arg(spec.count);
        return false;
    }
    const QString glyph = glyphs.at(spec.index - 1).toString();
    if (glyph.isEmpty()) {
        *error = QStringLiteral("no glyph for number %1 in the table").arg(spec.index);
        return false;
    }
    const QString family = registeredFamily(toolkit.fonts.filePath(
        spec.params.value(QStringLiteral("font")).toString(QStringLiteral("NotoColorEmoji.ttf"))));
    if (family.isEmpty()) {
        *error = QStringLiteral("the emoji font does not load");
        return false;
    }

    QImage scratch(kScratch, kScratch, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        QFont font(family);
        font.setPixelSize(kStrikeSize);
        // Without merging a glyph the font lacks draws nothing instead of some other font's
        // outline, and the colour check below reports it.
        font.setStyleStrategy(QFont::NoFontMerging);
        font.setHintingPreference(QFont::PreferNoHinting);
        if (!fontCovers(font, glyph)) {
            *error = QStringLiteral("%1 has no glyph for %2 (number %3)").arg(family, glyph).arg(spec.index);
            return false;
        }
        painter.setFont(font);
        painter.setPen(QColor::fromRgba(kOutlinePen));
        painter.drawText(QRect(0, 0, kScratch, kScratch), Qt::AlignCenter, glyph);
    }

    QRect inked;
    bool colourful = false;
    for (int y = 0; y < kScratch; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < kScratch; ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            inked |= QRect(x, y, 1, 1);
            colourful = colourful || (qAlpha(row[x]) == 255 && row[x] != kOutlinePen);
        }
    }
    if (inked.isEmpty() || !colourful) {
        *error = QStringLiteral("emoji %1 (number %2) is not drawn in colour by %3")
                     .arg(glyph)
                     .arg(spec.index)
                     .arg(family);
        return false;
    }

    // The font's own art uses the preview's key red in places (a thermometer, a flag): move it
    // off the key here, so the compiler's warning stays about our own drawings.
    for (int y = 0; y < kScratch; ++y) {
        auto* row = reinterpret_cast<QRgb*>(scratch.scanLine(y));
        for (int x = 0; x < kScratch; ++x) {
            if (row[x] == 0xFFFF0000)
                row[x] = 0xFFFE0000;
        }
    }

    const int margin = spec.params.value(QStringLiteral("margin")).toInt(2);
    const QSize room = spec.size - QSize(2 * margin, 2 * margin);
    const QImage fitted = scratch.copy(inked).scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&canvas);
    painter.drawImage((canvas.width() - fitted.width()) / 2, (canvas.height() - fitted.height()) / 2, fitted);
    return true;
}

} // namespace kelvora::assets
