// Importing an avatar.
#include "pages/avatar_import.h"

#include "pages/picture_import.h"

namespace kelvora::pages {

std::optional<QByteArray> importAvatar(Choosers& choosers, core::Prompter& prompter)
{
    // The Chinese word is the kind of picture, passed on to importPicture.
    return importPicture(choosers, prompter, QStringLiteral("头像"));
}

} // namespace kelvora::pages
