// The editors' "导入" for avatars: a picture file chosen by the user, refused with a message when
// it cannot be drawn as an avatar.
#pragma once

#include "core/prompter.h"
#include "pages/choosers.h"

#include <QByteArray>
#include <optional>

namespace kelvora::pages {

// The picture of an open-file dialog for pictures; nullopt when cancelled or unreadable, and
// after saying so when it cannot be drawn as an avatar.
std::optional<QByteArray> chooseAvatarFile(Choosers& choosers, core::Prompter& prompter);

} // namespace kelvora::pages
