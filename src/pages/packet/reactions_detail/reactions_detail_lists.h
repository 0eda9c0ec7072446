// The red-packet detail with reactions: the claimed shares.
#pragma once

#include "screen/page_context.h"
#include "screen/page_data.h"
#include "screen/workspace.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kelvora::pages {

// What a share shows beside its claimer.
enum ClaimFlag : int {
    kClaimMine = 1,        // "我"
    kClaimHeart = 2,       // "爱心"
    kClaimBrokenHeart = 4, // "心碎"
    kClaimBestLuck = 8,    // "手气最佳"
};

struct ReactionClaim {
    QByteArray avatar; // the picture file's bytes, checked to decode when the share was added
    QString name;
    QString time;
    int flags = 0; // a sum of ClaimFlag values
    QString amount;

    bool operator==(const ReactionClaim&) const = default;
};

struct ReactionClaimLists : screen::PageDataOf<ReactionClaimLists> {
    std::vector<ReactionClaim> claims;

    bool operator==(const ReactionClaimLists&) const = default;
};

// How the workspace and scene files make, write and read the shares ("reactionClaims").
extern const screen::PageDataKind kReactionClaimData;

inline ReactionClaimLists& reactionClaimLists(screen::Workspace& workspace)
{
    return workspace.data.get<ReactionClaimLists>(kReactionClaimData);
}
inline const ReactionClaimLists& reactionClaimLists(const screen::PageContext& context)
{
    return context.data.read<ReactionClaimLists>(kReactionClaimData);
}

} // namespace kelvora::pages
