// Carried fonts by short name, and one-line text drawing with glyph runs (no system fonts).
#include "font_book.h"

#include "resources/font_table.h"

#include <QGlyphRun>
#include <QPainter>

namespace kelvora::assets {

namespace {

// Maps a short name to a carried font file. family picks the face inside a collection file.
struct FaceFile {
    const char* name;
    const char* file;
    const char* family; // the face of a collection; empty for a plain font file
};

// "cjk" and "cjk-bold" share a family name but are separate files, so each name loads its own
// face.
const FaceFile kFaces[] = {
    {"cjk", "NotoSansCJKsc-Regular.otf", "Noto Sans CJK SC"},
    {"cjk-bold", "NotoSansCJKsc-Bold.otf", "Noto Sans CJK SC"},
    {"sans", "LiberationSans-Regular.ttf", ""},
    {"sans-bold", "LiberationSans-Bold.ttf", ""},
    {"light", "Roboto-Light.ttf", ""},
};

} // namespace

// Results are cached in faces_, misses included: an unknown name stores a null pointer, so later
// calls return it without scanning kFaces again.
const resources::FontFace* FontBook::face(const QString& name) const
{
    const auto cached = faces_.constFind(name);
    if (cached != faces_.constEnd())
        return cached->get();
    std::shared_ptr<resources::FontFace> loaded;
    for (const FaceFile& entry : kFaces) {
        if (name == QLatin1String(entry.name))
            loaded =
                resources::loadFaceFromFile(filePath(QLatin1String(entry.file)), QLatin1String(entry.family));
    }
    faces_.insert(name, loaded);
    return loaded.get();
}

QRawFont FontBook::font(const QString& name, qreal pixelSize) const
{
    // Without a face the default QRawFont is returned, which is invalid.
    const resources::FontFace* found = face(name);
    return found ? found->rawFont(pixelSize) : QRawFont();
}

qreal textAdvance(const QRawFont& font, const QString& text)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    qreal width = 0;
    for (const QPointF& advance : font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances))
        width += advance.x();
    return width;
}

void drawTextLine(QPainter& painter, const QRawFont& font, const QString& text, qreal x, qreal y,
                  TextAlign align, bool yIsBaseline, const QColor& colour)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    qreal width = 0;
    for (const QPointF& advance : advances)
        width += advance.x();
    qreal left = x;
    if (align == TextAlign::Centre)
        left = x - width / 2;
    else if (align == TextAlign::Right)
        left = x - width;
    // With ascent 20 and descent 6, the baseline goes to y + 7, so the line box from baseline − 20
    // to baseline + 6 runs from y − 13 to y + 13 and is centred on y.
    const qreal baseline = yIsBaseline ? y : y + (font.ascent() - font.descent()) / 2;

    // Positions are relative to the run's origin; drawGlyphRun shifts them all by (left,
    // baseline).
    QList<QPointF> positions;
    qreal pen = 0;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(pen, 0));
        pen += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    // save and restore keep the caller's pen as it was.
    painter.save();
    painter.setPen(colour);
    painter.drawGlyphRun(QPointF(left, baseline), run);
    painter.restore();
}

} // namespace kelvora::assets
