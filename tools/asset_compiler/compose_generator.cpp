// "compose": a piece described as a background and a list of drawing steps (rectangles,
// SVG icons, one-line texts in the carried fonts). Title bars, network-type labels and the
// about card are made this way, so their layout lives in the manifests.
#include "expression.h"
#include "generators.h"
#include "manifest.h"
#include "svg_render.h"

#include <QDir>
#include <QJsonArray>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kelvora::assets {

namespace {

// Bundles one resolved op with its piece, toolkit and error slot so the draw functions share one
// parser. It holds references to the spec and toolkit, so it must not outlive the loop in
// composePiece that builds it.
struct Step {
    const PieceSpec& spec;
    const Toolkit& toolkit;
    QJsonObject op;
    QString* error;

    bool fail(const QString& why) const
    {
        // Adds the op's name to the reason so the message shows which step failed; nothing is
        // stored when error is null.
        if (error)
            *error = QStringLiteral("%1 (step \"%2\")").arg(why, op.value(QStringLiteral("op")).toString());
        return false;
    }
    std::optional<double> number(const char* key) const
    {
        // Values go through evaluateCoordinate with the piece's width and height, so a coordinate
        // may depend on the size of the piece.
        return evaluateCoordinate(op.value(QLatin1String(key)), spec.size.width(), spec.size.height());
    }
    std::optional<QRectF> rect() const
    {
        const QJsonArray r = op.value(QStringLiteral("rect")).toArray();
        const double w = spec.size.width();
        const double h = spec.size.height();
        // All four entries are read before the size is checked; an array with any count other than
        // four, five included, is rejected.
        const auto x = evaluateCoordinate(r.at(0), w, h);
        const auto y = evaluateCoordinate(r.at(1), w, h);
        const auto rw = evaluateCoordinate(r.at(2), w, h);
        const auto rh = evaluateCoordinate(r.at(3), w, h);
        if (r.size() != 4 || !x || !y || !rw || !rh)
            return std::nullopt;
        return QRectF(*x, *y, *rw, *rh);
    }
    // A colour, or the piece's own ink for the word "ink" (so one step list serves the black
    // and the white variant).
    std::optional<QColor> colour(const char* key) const
    {
        const QString text = op.value(QLatin1String(key)).toString();
        // Only the exact word "ink" maps to the piece's ink; any other text must parse as a
        // colour.
        if (text == QLatin1String("ink"))
            return spec.ink;
        return parseColour(text);
    }
};

// An op with the keys of its named style under its own.
QJsonObject resolveStyle(const PieceSpec& spec, const QJsonObject& op)
{
    const QString styleName = op.value(QStringLiteral("style")).toString();
    if (styleName.isEmpty())
        return op;
    // Starts from the style's keys and then writes the op's own keys over them, so the op wins;
    // style {fill, radius 4} with op {fill "ink"} gives fill ink and radius 4. A style name not in
    // spec.styles gives an empty start, leaving the op alone.
    QJsonObject resolved = spec.styles.value(styleName).toObject();
    for (auto it = op.constBegin(); it != op.constEnd(); ++it)
        resolved.insert(it.key(), it.value());
    return resolved;
}

bool drawRect(QPainter& painter, const Step& step)
{
    const auto rect = step.rect();
    if (!rect)
        return step.fail(QStringLiteral("\"rect\" must be four coordinates"));
    // With the default radius of 0 the corners are square and antialiasing is off, so the fill
    // edges land on whole pixels.
    const double radius = step.number("radius").value_or(0);
    const auto fill = step.colour("fill");
    const auto stroke = step.colour("stroke");
    // A rectangle fails only when neither colour parses.
    if (!fill && !stroke)
        return step.fail(QStringLiteral("a rectangle needs \"fill\" or \"stroke\""));
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(*rect, radius, radius);
    else
        path.addRect(*rect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    if (fill)
        painter.fillPath(path, *fill);
    if (stroke) {
        // The stroke width defaults to 1.
        const double width = step.number("strokeWidth").value_or(1);
        // Inset by half the pen so a 1-px outline lands on whole pixels inside the rectangle.
        QPainterPath outline;
        // For example, rect (0, 0, 10, 10) with width 1 gives an outline at (0.5, 0.5, 9, 9), so
        // the pen covers exactly 0 to 10.
        const QRectF inner = rect->adjusted(width / 2, width / 2, -width / 2, -width / 2);
        if (radius > 0)
            outline.addRoundedRect(inner, radius, radius);
        else
            outline.addRect(inner);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.strokePath(outline, QPen(*stroke, width));
    }
    painter.restore();
    return true;
}

bool drawSvgStep(QPainter& painter, const Step& step)
{
    const auto rect = step.rect();
    if (!rect)
        return step.fail(QStringLiteral("\"rect\" must be four coordinates"));
    // The "file" path is taken relative to the piece's folder.
    const QString path = QDir(step.spec.folder).filePath(step.op.value(QStringLiteral("file")).toString());
    std::optional<QColor> ink;
    // An ink given but not parsable is an error; with no "ink" key the icon is drawn with nullopt
    // and keeps its own colours.
    if (step.op.contains(QStringLiteral("ink"))) {
        ink = step.colour("ink");
        if (!ink)
            return step.fail(QStringLiteral("\"ink\" must be #RRGGBB"));
    }
    return drawSvgFile(painter, path, *rect, ink, step.error);
}

bool drawTextStep(QPainter& painter, const Step& step)
{
    const QString text = step.op.value(QStringLiteral("text")).toString();
    // The font defaults to "cjk"; further down, any "align" other than "centre" or "right" draws
    // left-aligned.
    const QString fontName = step.op.value(QStringLiteral("font")).toString(QStringLiteral("cjk"));
    const auto em = step.number("em");
    const auto x = step.number("x");
    const auto y = step.number("y");
    const auto ink = step.colour("ink");
    if (text.isEmpty() || !em || !x || !y || !ink)
        return step.fail(QStringLiteral("a text needs \"text\", \"em\", \"x\", \"y\" and \"ink\""));
    // The font is asked for at the em size from the toolkit's fonts; an unknown name gives an
    // invalid font.
    const QRawFont font = step.toolkit.fonts.font(fontName, *em);
    if (!font.isValid())
        return step.fail(QStringLiteral("no carried font \"%1\"").arg(fontName));
    const QString alignName = step.op.value(QStringLiteral("align")).toString(QStringLiteral("left"));
    const TextAlign align = alignName == QLatin1String("centre")  ? TextAlign::Centre
                            : alignName == QLatin1String("right") ? TextAlign::Right
                                                                  : TextAlign::Left;
    // "baseline" counts as false when absent.
    drawTextLine(painter, font, text, *x, *y, align, step.op.value(QStringLiteral("baseline")).toBool(),
                 *ink);
    return true;
}

bool fillBackground(QPainter& painter, const PieceSpec& spec, QString* error)
{
    const QJsonValue background = spec.params.value(QStringLiteral("background"));
    const QRectF all(QPointF(0, 0), QSizeF(spec.size));
    // With no background key, the canvas is left as it came in.
    if (background.isUndefined())
        return true;
    if (background.isString()) {
        const auto colour = parseColour(background.toString());
        if (!colour) {
            if (error)
                *error = QStringLiteral("\"background\" must be a colour or a gradient");
            return false;
        }
        painter.fillRect(all, *colour);
        return true;
    }
    // A value that is neither a string nor an object becomes an empty object and fails on the
    // missing colours.
    const QJsonObject gradient = background.toObject();
    const auto from = parseColour(gradient.value(QStringLiteral("from")).toString());
    const auto to = parseColour(gradient.value(QStringLiteral("to")).toString());
    if (!from || !to) {
        if (error)
            *error = QStringLiteral("a gradient background needs \"from\" and \"to\" colours");
        return false;
    }
    // Only the exact text "horizontal" runs the gradient left to right; anything else runs it top
    // to bottom.
    const bool across = gradient.value(QStringLiteral("direction")).toString() == QLatin1String("horizontal");
    QLinearGradient linear(all.topLeft(), across ? all.topRight() : all.bottomLeft());
    linear.setColorAt(0, *from);
    linear.setColorAt(1, *to);
    painter.fillRect(all, linear);
    return true;
}

} // namespace

bool composePiece(const PieceSpec& spec, const Toolkit& toolkit, QImage& canvas, QString* error)
{
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The background is painted before the squeeze, so it always fills the whole canvas.
    if (!fillBackground(painter, spec, error))
        return false;
    // A horizontal squeeze for pictures the page stretches wider than they are drawn.
    painter.scale(spec.params.value(QStringLiteral("scaleX")).toDouble(1), 1);
    // Steps draw in list order, each over the ones before; an entry that is not an object becomes
    // an empty op and fails as an unknown step.
    for (const QJsonValue& value : spec.params.value(QStringLiteral("ops")).toArray()) {
        const Step step{spec, toolkit, resolveStyle(spec, value.toObject()), error};
        const QString kind = step.op.value(QStringLiteral("op")).toString();
        bool ok = false;
        if (kind == QLatin1String("rect"))
            ok = drawRect(painter, step);
        else if (kind == QLatin1String("svg"))
            ok = drawSvgStep(painter, step);
        else if (kind == QLatin1String("text"))
            ok = drawTextStep(painter, step);
        else
            ok = step.fail(QStringLiteral("unknown step"));
        // The first failing step stops the piece; the step has already written its reason.
        if (!ok)
            return false;
    }
    return true;
}

} // namespace kelvora::assets
