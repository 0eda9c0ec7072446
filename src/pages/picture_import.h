// "载入" / "导入" buttons that put a picture file into a picture box: the open-file dialog for
// pictures, the file read and checked.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "pages/choosers.h"

#include <QByteArray>
#include <optional>

namespace kelvora::pages {

// The picture chosen in an open-file dialog for pictures; nullopt when cancelled or
// unreadable, and after a message naming `field` when it cannot be drawn.
std::optional<QByteArray> importPicture(Choosers& choosers, core::Prompter& prompter, const QString& field);

// importPicture into the picture box `box`; true when a picture went in.
bool importPictureInto(core::Form& form, const QString& box, const QString& field, Choosers& choosers,
                       core::Prompter& prompter);

} // namespace kelvora::pages
