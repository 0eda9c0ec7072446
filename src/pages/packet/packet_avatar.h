// The red-packet editors' avatar buttons: "导入" reads a picture file into a picture box,
// "随机" puts one of the archive's avatars there.
#pragma once

#include "core/prompter.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

#include <QString>

namespace kelvora::pages::packet {

// Asks for a picture file and puts it into the picture box `box`. A cancelled dialog or an
// unreadable file changes nothing; a file that cannot be drawn as an avatar is refused with a
// message and changes nothing. True when the box took the picture.
bool importAvatar(screen::Workspace& workspace, const QString& box, Choosers& choosers,
                  core::Prompter& prompter);

// A random avatar of the page archive into the picture box `box`.
void randomAvatar(screen::Workspace& workspace, const QString& box);

} // namespace kelvora::pages::packet
