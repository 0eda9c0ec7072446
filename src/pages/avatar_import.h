// Importing an avatar: the open-file dialog for pictures, the file read and checked.
#pragma once

#include "core/prompter.h"
#include "pages/choosers.h"

#include <QByteArray>
#include <optional>

namespace kelvora::pages {

// The picture chosen in an open-file dialog for pictures; nullopt when cancelled or
// unreadable, and after saying so when it cannot be drawn as an avatar.
std::optional<QByteArray> importAvatar(Choosers& choosers, core::Prompter& prompter);

} // namespace kelvora::pages
