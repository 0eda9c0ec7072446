// "avatar": sample avatar number n, a seeded picture of one motif. The motifs take turns so
// neighbouring numbers differ; the seed picks colours, expressions and shapes.
#include "avatar_motifs.h"
#include "generators.h"

#include <QPainter>

namespace kelvora::assets {

bool avatarPiece(const PieceSpec& spec, const Toolkit&, QImage& canvas, QString* error)
{
    static const AvatarMotif kMotifs[] = {paintBlobFace, paintCat,  paintLandscape, paintBear,
                                          paintPattern,  paintBird, paintFlower};
    constexpr int kMotifCount = static_cast<int>(std::size(kMotifs));
    if (spec.index < 1) {
        *error = QStringLiteral("an avatar entry must be counted (its {n} picks the picture)");
        return false;
    }
    const auto seed = static_cast<std::uint64_t>(spec.params.value(QStringLiteral("seed")).toInteger(1));
    Dice dice(seed * 1000003u + static_cast<std::uint64_t>(spec.index));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(canvas.width() / 100.0, canvas.height() / 100.0);
    painter.setPen(Qt::NoPen);
    kMotifs[(spec.index - 1) % kMotifCount](painter, dice);
    return true;
}

} // namespace kelvora::assets
