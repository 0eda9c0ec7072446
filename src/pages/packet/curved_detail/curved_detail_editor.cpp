// The QQ red-packet detail editor's handlers.
#include "pages/packet/curved_detail/curved_detail_editor.h"

#include "pages/chat/chat_list_view.h"
#include "pages/packet/curved_detail/curved_detail_controls.h"
#include "pages/packet/packet_avatar.h"
#include "pages/packet/packet_editor.h"
#include "screen/compose.h"

namespace kelvora::pages {

using namespace curved_detail;

namespace {

// The warning "删除指定" shows when the list view names no share. kClaimListEditor keeps a reference
// to this string, so it is defined first in this file.
const QString kNothingSelected = QStringLiteral("您未选择项目!list_24");

void recompose(screen::Workspace& workspace)
{
    screen::compose(workspace, screen::ComposeMode::Page);
}

// The records hook looks the shares up in the workspace's page data on every call, so each button
// acts on the page's current CurvedDetailLists rather than on a copy.
const packet::RecordListEditor<PacketClaim> kClaimListEditor{
    .records = [](screen::Workspace& workspace) -> std::vector<PacketClaim>& {
        return curvedDetailLists(workspace).claims;
    },
    .view = kClaimList,
    .row = claimListRow,
    .nothingSelected = kNothingSelected,
};

} // namespace

void recomposeCurvedDetail(screen::Workspace& workspace)
{
    recompose(workspace);
}

QString claimListRow(const PacketClaim& claim)
{
    // The last column only says whether the share has avatar bytes; the picture itself is not
    // shown in the list view.
    return listViewRow({claim.name, claim.time, claim.amount,
                        claim.avatar.isEmpty() ? QStringLiteral("无数据") : QStringLiteral("有数据")});
}

void refreshClaimList(screen::Workspace& workspace)
{
    kClaimListEditor.refresh(workspace);
}

void addClaim(screen::Workspace& workspace)
{
    const core::Form& form = workspace.form;
    // The next-share fields are read at click time. Their picture box holds whatever
    // importClaimAvatar or randomClaimAvatar last put there. add itself rebuilds the rows, clears
    // the selection and recomposes.
    kClaimListEditor.add(workspace, {.avatar = form.picture(kClaimIcon),
                                     .name = form.text(kClaimName),
                                     .time = form.text(kClaimTime),
                                     .amount = form.text(kClaimAmount)});
}

void deleteSelectedClaim(screen::Workspace& workspace, core::Prompter& prompter)
{
    kClaimListEditor.deleteSelected(workspace, prompter);
}

void deleteAllClaims(screen::Workspace& workspace, core::Prompter& prompter)
{
    kClaimListEditor.deleteAll(workspace, prompter);
}

void importSenderAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter)
{
    // The page is recomposed even when the dialog was cancelled, because the result of
    // importAvatar is not consulted here.
    packet::importAvatar(workspace, kSenderIcon, choosers, prompter);
    recompose(workspace);
}

void randomSenderAvatar(screen::Workspace& workspace)
{
    packet::randomAvatar(workspace, kSenderIcon);
    recompose(workspace);
}

void importClaimAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter)
{
    packet::importAvatar(workspace, kClaimIcon, choosers, prompter);
    recompose(workspace);
}

void randomClaimAvatar(screen::Workspace& workspace)
{
    packet::randomAvatar(workspace, kClaimIcon);
    recompose(workspace);
}

} // namespace kelvora::pages
