// Importing an avatar.
#include "pages/avatar_import.h"

#include "editor/input_checks.h"
#include "resources/file_filter.h"

namespace kelvora::pages {

namespace {

const QString kAvatarField = QStringLiteral("头像");

} // namespace

std::optional<QByteArray> importAvatar(Choosers& choosers, core::Prompter& prompter)
{
    const QString path =
        choosers.openFile(resources::openFileRequest(QString::fromUtf16(resources::kPictureFilterText)));
    auto picture = resources::readPictureFile(path);
    if (!picture)
        return std::nullopt;
    if (const auto refusal = editor::checkPicture(*picture, kAvatarField)) {
        prompter.warn(*refusal);
        return std::nullopt;
    }
    return picture;
}

} // namespace kelvora::pages
