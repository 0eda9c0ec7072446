// Loading a picture file into a picture box.
#include "pages/picture_import.h"

#include "editor/input_checks.h"
#include "resources/file_filter.h"

namespace kelvora::pages {

std::optional<QByteArray> importPicture(Choosers& choosers, core::Prompter& prompter, const QString& field)
{
    // A cancelled dialog and an unreadable file both end at the nullopt below without a message;
    // only a refused picture warns.
    const QString path =
        choosers.openFile(resources::openFileRequest(QString::fromUtf16(resources::kPictureFilterText)));
    auto picture = resources::readPictureFile(path);
    if (!picture)
        return std::nullopt;
    // The refusal text, which names field, is shown as it stands.
    if (const auto refusal = editor::checkPicture(*picture, field)) {
        prompter.warn(*refusal);
        return std::nullopt;
    }
    return picture;
}

bool importPictureInto(core::Form& form, const QString& box, const QString& field, Choosers& choosers,
                       core::Prompter& prompter)
{
    const auto picture = importPicture(choosers, prompter, field);
    if (!picture)
        return false;
    // The box changes only on success; otherwise it keeps its previous picture.
    form.setPicture(box, *picture);
    return true;
}

} // namespace kelvora::pages
