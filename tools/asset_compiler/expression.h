// Coordinates in manifests: a number, or a small expression over the piece's width W and
// height H ("W-72", "W/2", "(H-43)/2+43"), so one description serves the 640 and 750 bars.
#pragma once

#include <QJsonValue>
#include <optional>

namespace kelvora::assets {

std::optional<double> evaluateCoordinate(const QJsonValue& value, double width, double height);

} // namespace kelvora::assets
