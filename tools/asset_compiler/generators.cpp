// The registry of generators by the name manifests use.
#include "generators.h"

namespace kelvora::assets {

// Names are matched case-sensitively against a fixed table of four. An unknown name gives nullptr,
// which callers must check before calling the result.
Generator findGenerator(const QString& name)
{
    struct Registered {
        const char* name;
        Generator generator;
    };
    static const Registered kGenerators[] = {
        {"compose", composePiece},
        {"emoji", emojiPiece},
        {"avatar", avatarPiece},
        {"wallpaper", wallpaperPiece},
    };
    for (const Registered& entry : kGenerators) {
        if (name == QLatin1String(entry.name))
            return entry.generator;
    }
    return nullptr;
}

} // namespace kelvora::assets
