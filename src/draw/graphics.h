// Graphics: a drawing context over one layer picture, with the state GDI+ keeps on a
// graphics object (world transform, clip, smoothing, interpolation, text hint) and an RAII
// save guard. All coordinates are layer pixels.
//
// Pixel centres. GDI+'s default pixel-offset mode puts the centre of pixel (i, j) on the whole
// coordinate (i, j); Qt puts it on (i + 0.5, j + 0.5). Vector geometry (fills, lines, paths)
// is therefore shifted by half a pixel before it reaches QPainter, so a 1-px line at y = 127
// lights row 127 alone. Without anti-aliasing the shift is 1/64 px short of a half: Qt's
// aliased fill takes a pixel whose centre lies exactly on the right or bottom edge and drops
// one on the left or top edge, GDI+ the opposite, and the short shift turns Qt's rule into
// GDI+'s. Strokes are turned into outlines and filled, so lines and fills share that rule.
// Pictures and text are not shifted: a picture drawn at its natural size at whole
// coordinates lands exactly on the pixel grid.
//
// Device pixel ratio. A layer of the three-pixels-a-point models carries a device pixel ratio
// of 1.5: layer pixels stay design pixels, QPainter draws text and paths at the output
// resolution. There a GDI+ pixel centre means nothing, so geometry is not shifted; instead
// the edges of axis-aligned fills and strokes, and of pictures drawn without rotation, are
// rounded to whole output pixels, so hairlines and fills stay sharp and abut without seams.
// Pictures of the page archive are drawn from their finer variants there when the Graphics
// knows the archive's pictures (setFinerPictures): a piece is not scaled up by 1.5.
#pragma once

#include "draw/rect.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

class QGlyphRun;

namespace kelvora::resources {
class PictureCache;
}

namespace kelvora::draw {

enum class SmoothingMode { Default = 0, HighSpeed = 1, HighQuality = 2, None = 3, AntiAlias = 4 };
enum class InterpolationMode {
    Default = 0,
    LowQuality = 1,
    HighQuality = 2,
    Bilinear = 3,
    Bicubic = 4,
    NearestNeighbor = 5,
    HighQualityBilinear = 6,
    HighQualityBicubic = 7
};
enum class TextRenderingHint {
    SystemDefault = 0,
    SingleBitPerPixelGridFit = 1,
    SingleBitPerPixel = 2,
    AntiAliasGridFit = 3,
    AntiAlias = 4,
    ClearTypeGridFit = 5
};
// Only the modes that place pixel centres differently matter: Half and HighQuality shift
// geometry by half a pixel, as Qt already does.
enum class PixelOffsetMode { Default = 0, HighSpeed = 1, HighQuality = 2, None = 3, Half = 4 };
enum class CompositingQuality {
    Default = 0,
    HighSpeed = 1,
    HighQuality = 2,
    GammaCorrected = 3,
    AssumeLinear = 4
};

// The QColor of a GDI+ ARGB value (alpha included, nothing adjusted).
QColor toQColor(Argb argb);

class Graphics {
public:
    // Draws into `target`, which must outlive the Graphics. The target is converted to
    // ARGB32_Premultiplied first if it is in another format. Over a null picture the
    // Graphics is inert: every drawing call does nothing.
    explicit Graphics(QImage& target);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    QImage& image() { return target_; }
    const QImage& image() const { return target_; }
    int width() const { return target_.width(); }
    int height() const { return target_.height(); }
    // Output pixels per layer pixel: the target's device pixel ratio.
    qreal scale() const { return scale_; }

    // Where pictures drawn at a scale above 1 find their finer variants; null (the default):
    // they are scaled up. `pictures` must outlive the Graphics.
    void setFinerPictures(const resources::PictureCache* pictures) { finer_ = pictures; }
    const resources::PictureCache* finerPictures() const { return finer_; }

    // Quality settings (the defaults of a fresh GDI+ graphics).
    void setSmoothingMode(SmoothingMode mode) { state_.smoothing = mode; }
    SmoothingMode smoothingMode() const { return state_.smoothing; }
    void setInterpolationMode(InterpolationMode mode) { state_.interpolation = mode; }
    InterpolationMode interpolationMode() const { return state_.interpolation; }
    void setTextRenderingHint(TextRenderingHint hint) { state_.textHint = hint; }
    TextRenderingHint textRenderingHint() const { return state_.textHint; }
    void setPixelOffsetMode(PixelOffsetMode mode) { state_.pixelOffset = mode; }
    PixelOffsetMode pixelOffsetMode() const { return state_.pixelOffset; }
    // Kept for completeness; Qt composites in sRGB space whatever the value.
    void setCompositingQuality(CompositingQuality quality) { state_.compositing = quality; }
    CompositingQuality compositingQuality() const { return state_.compositing; }

    bool antialiasShapes() const;
    bool antialiasText() const;
    bool smoothPictures() const;

    // World transform. As in GDI+, translate/rotate/scale are prepended: they act on the
    // coordinates given to later calls before the existing transform does.
    void resetTransform() { state_.world = QTransform(); }
    void translate(qreal dx, qreal dy) { state_.world.translate(dx, dy); }
    void rotate(qreal degrees) { state_.world.rotate(degrees); }
    void scale(qreal sx, qreal sy) { state_.world.scale(sx, sy); }
    const QTransform& transform() const { return state_.world; }
    void setTransform(const QTransform& world) { state_.world = world; }

    // Clip. Rectangles are mapped through the current world transform when given, and kept
    // in layer pixels afterwards (a later transform does not move them).
    void setClip(const RectF& rect);
    void intersectClip(const RectF& rect);
    void excludeClip(const RectF& rect);
    void resetClip() { state_.clip.reset(); }
    bool hasClip() const { return state_.clip.has_value(); }
    // The bounds of the clip in layer pixels; none without a clip.
    std::optional<QRectF> clipBounds() const
    {
        return state_.clip ? std::optional<QRectF>(state_.clip->boundingRect()) : std::nullopt;
    }

    // Fills the whole layer with a colour, replacing what was there (alpha included).
    void clear(Argb argb);

    // Vector primitives: shifted by half a pixel (see the file comment). Brushes are placed
    // in the same shifted space, as GDI+ places them with the shape.
    void fillPath(const QPainterPath& path, const QBrush& brush);
    void fillRect(const QRectF& rect, const QBrush& brush);
    void strokePath(const QPainterPath& path, const QPen& pen);
    void drawLine(const QPointF& from, const QPointF& to, const QPen& pen);

    // Fills `path` with `brush` placed as a picture is: not shifted, so a texture brush whose
    // transform puts texel (0, 0) at a whole coordinate copies onto the pixel grid exactly
    // (round avatars). `opacity` multiplies the alpha.
    void fillPathAsPicture(const QPainterPath& path, const QBrush& brush, qreal opacity = 1.0);

    // The `source` part of a picture into `destination`, through the world transform, with
    // the interpolation mode deciding the sampling. `opacity` multiplies the alpha.
    void drawImage(const QRectF& destination, const QImage& picture, QRectF source, qreal opacity = 1.0);
    void drawImage(const QRectF& destination, const QImage& picture)
    {
        drawImage(destination, picture, QRectF(0, 0, picture.width(), picture.height()));
    }

    // Glyphs at their positions in world coordinates, in one colour.
    void drawGlyphRun(const QPointF& origin, const QGlyphRun& run, const QColor& colour);
    // Text given as its glyph outlines, filled with the text's anti-aliasing.
    void fillTextOutline(const QPainterPath& outline, const QColor& colour);

    // Saves the whole state and restores it when the guard goes out of scope.
    class SaveGuard;

private:
    struct State {
        QTransform world;
        std::optional<QPainterPath> clip; // in layer pixels
        SmoothingMode smoothing = SmoothingMode::None;
        InterpolationMode interpolation = InterpolationMode::Bilinear;
        TextRenderingHint textHint = TextRenderingHint::SystemDefault;
        PixelOffsetMode pixelOffset = PixelOffsetMode::None;
        CompositingQuality compositing = CompositingQuality::Default;
    };

    friend class SaveGuard;

    bool active() const { return painter_.isActive(); }
    bool scaled() const { return scale_ != 1.0; }
    void applyForVector();
    void applyForPicture();
    void applyClip();

    QImage& target_;
    qreal scale_ = 1.0; // the target's device pixel ratio
    const resources::PictureCache* finer_ = nullptr;
    QPainter painter_;
    State state_;
};

class Graphics::SaveGuard {
public:
    explicit SaveGuard(Graphics& g) : g_(g), saved_(g.state_) {}
    ~SaveGuard() { g_.state_ = saved_; }
    SaveGuard(const SaveGuard&) = delete;
    SaveGuard& operator=(const SaveGuard&) = delete;

private:
    Graphics& g_;
    Graphics::State saved_;
};

} // namespace kelvora::draw
