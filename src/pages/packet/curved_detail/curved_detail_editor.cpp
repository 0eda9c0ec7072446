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

const QString kNothingSelected = QStringLiteral("您未选择项目!list_24");

void recompose(screen::Workspace& workspace)
{
    screen::compose(workspace, screen::ComposeMode::Page);
}

} // namespace

void recomposeCurvedDetail(screen::Workspace& workspace)
{
    recompose(workspace);
}

QString claimListRow(const PacketClaim& claim)
{
    return listViewRow({claim.name, claim.time, claim.amount,
                        claim.avatar.isEmpty() ? QStringLiteral("无数据") : QStringLiteral("有数据")});
}

void refreshClaimList(screen::Workspace& workspace)
{
    QStringList rows;
    for (const PacketClaim& claim : curvedDetailLists(workspace).claims)
        rows.push_back(claimListRow(claim));
    workspace.form.setItems(kClaimList, rows);
    workspace.form.setSelectedIndex(kClaimList, -1);
}

void addClaim(screen::Workspace& workspace)
{
    const core::Form& form = workspace.form;
    curvedDetailLists(workspace).claims.push_back({.avatar = form.picture(kClaimIcon),
                                                   .name = form.text(kClaimName),
                                                   .time = form.text(kClaimTime),
                                                   .amount = form.text(kClaimAmount)});
    refreshClaimList(workspace);
    recompose(workspace);
}

void deleteSelectedClaim(screen::Workspace& workspace, core::Prompter& prompter)
{
    auto& claims = curvedDetailLists(workspace).claims;
    const int row = packet::selectedListRow(workspace.form, kClaimList, static_cast<int>(claims.size()));
    if (row < 0) {
        prompter.warn(kNothingSelected);
        return;
    }
    claims.erase(claims.begin() + row);
    packet::removeListRow(workspace.form, kClaimList, row);
    recompose(workspace);
}

void deleteAllClaims(screen::Workspace& workspace)
{
    curvedDetailLists(workspace).claims.clear();
    refreshClaimList(workspace);
    recompose(workspace);
}

void importSenderAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter)
{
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
