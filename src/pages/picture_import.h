// "载入" / "导入" buttons that put a picture file into a picture box: the open-file dialog for
// pictures, then the file's bytes into the box.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "pages/choosers.h"

namespace kelvora::pages {

// True when a picture went into `box`. A cancelled dialog or an unreadable file changes
// nothing; a file that cannot be drawn as a picture is refused with a message naming `field`.
bool importPictureInto(core::Form& form, const QString& box, const QString& field, Choosers& choosers,
                       core::Prompter& prompter);

} // namespace kelvora::pages
