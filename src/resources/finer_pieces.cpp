// Names of finer variants.
#include "resources/finer_pieces.h"

namespace kelvora::resources {

// The name's last dot and last backslash decide where "@3x" goes.
QString finerName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype folder = name.lastIndexOf(QLatin1Char('\\'));
    // A name with no dot, a dot only in a folder, or a leading dot gets "@3x" appended: "a.b\\c"
    // gives "a.b\\c@3x".
    if (dot <= folder + 1)
        return name + QStringLiteral("@3x");
    return name.left(dot) + QStringLiteral("@3x") + name.mid(dot);
}

} // namespace kelvora::resources
