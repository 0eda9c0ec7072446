// Loading a picture file into a picture box.
#include "pages/picture_import.h"

#include "editor/input_checks.h"
#include "resources/file_filter.h"

namespace kelvora::pages {

bool importPictureInto(core::Form& form, const QString& box, const QString& field, Choosers& choosers,
                       core::Prompter& prompter)
{
    const QString path =
        choosers.openFile(resources::openFileRequest(QString::fromUtf16(resources::kPictureFilterText)));
    const auto picture = resources::readPictureFile(path);
    if (!picture)
        return false;
    if (const auto refusal = editor::checkPicture(*picture, field)) {
        prompter.warn(*refusal);
        return false;
    }
    form.setPicture(box, *picture);
    return true;
}

} // namespace kelvora::pages
