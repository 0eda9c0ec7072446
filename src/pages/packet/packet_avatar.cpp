// The red-packet editors' avatar buttons.
#include "pages/packet/packet_avatar.h"

#include "editor/sample_data.h"
#include "pages/avatar_import.h"

namespace kelvora::pages::packet {

bool importAvatar(screen::Workspace& workspace, const QString& box, Choosers& choosers,
                  core::Prompter& prompter)
{
    // The box changes only when the import produced a picture, and the result tells whether it
    // did.
    const auto picture = pages::importAvatar(choosers, prompter);
    if (picture)
        workspace.form.setPicture(box, *picture);
    return picture.has_value();
}

void randomAvatar(screen::Workspace& workspace, const QString& box)
{
    // The avatar is drawn from the workspace's archive using its random generator.
    workspace.form.setPicture(box, editor::randomAvatar(workspace.archive(), workspace.random));
}

} // namespace kelvora::pages::packet
