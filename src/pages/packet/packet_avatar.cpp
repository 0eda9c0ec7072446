// The red-packet editors' avatar buttons.
#include "pages/packet/packet_avatar.h"

#include "editor/input_checks.h"
#include "editor/sample_data.h"
#include "resources/file_filter.h"

namespace kelvora::pages::packet {

bool importAvatar(screen::Workspace& workspace, const QString& box, Choosers& choosers,
                  core::Prompter& prompter)
{
    const QString path =
        choosers.openFile(resources::openFileRequest(QString::fromUtf16(resources::kPictureFilterText)));
    const auto picture = resources::readPictureFile(path);
    if (!picture)
        return false;
    if (const auto refusal = editor::checkPicture(*picture, QStringLiteral("头像"))) {
        prompter.warn(*refusal);
        return false;
    }
    workspace.form.setPicture(box, *picture);
    return true;
}

void randomAvatar(screen::Workspace& workspace, const QString& box)
{
    workspace.form.setPicture(box, editor::randomAvatar(workspace.archive(), workspace.random));
}

} // namespace kelvora::pages::packet
