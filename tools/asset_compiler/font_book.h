// The carried fonts the baked texts of the pieces are drawn with, by short name, and the
// one-line text drawing the title bars and labels need.
#pragma once

#include <QColor>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <memory>

class QPainter;

namespace kelvora::resources {
class FontFace;
}

namespace kelvora::assets {

class FontBook {
public:
    explicit FontBook(QString fontsDirectory) : directory_(std::move(fontsDirectory)) {}

    // "cjk" (Noto Sans CJK SC), "cjk-bold", "sans" (Liberation Sans), "sans-bold", "light"
    // (Roboto Light) at a pixel size; an invalid font for an unknown name or a missing file.
    QRawFont font(const QString& name, qreal pixelSize) const;
    // The path of a carried font file.
    QString filePath(const QString& fileName) const { return directory_ + QLatin1Char('/') + fileName; }

private:
    const resources::FontFace* face(const QString& name) const;

    QString directory_;
    mutable QHash<QString, std::shared_ptr<resources::FontFace>> faces_;
};

enum class TextAlign { Left, Centre, Right };

// Width of one line of text (advances, kerned).
qreal textAdvance(const QRawFont& font, const QString& text);

// Draws one line: x is its left edge, centre or right edge by `align`; y is the baseline
// when `yIsBaseline`, else the centre of the line box (ascent + descent), as a line laid out
// centred in a box would sit.
void drawTextLine(QPainter& painter, const QRawFont& font, const QString& text, qreal x, qreal y,
                  TextAlign align, bool yIsBaseline, const QColor& colour);

} // namespace kelvora::assets
