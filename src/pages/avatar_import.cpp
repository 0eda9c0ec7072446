// The editors' "导入" for avatars.
#include "pages/avatar_import.h"

#include "editor/input_checks.h"
#include "resources/file_filter.h"

namespace kelvora::pages {

std::optional<QByteArray> chooseAvatarFile(Choosers& choosers, core::Prompter& prompter)
{
    const QString path =
        choosers.openFile(resources::openFileRequest(QString::fromUtf16(resources::kPictureFilterText)));
    auto picture = resources::readPictureFile(path);
    if (!picture)
        return std::nullopt;
    if (const auto refusal = editor::checkPicture(*picture, QStringLiteral("头像"))) {
        prompter.warn(*refusal);
        return std::nullopt;
    }
    return picture;
}

} // namespace kelvora::pages
