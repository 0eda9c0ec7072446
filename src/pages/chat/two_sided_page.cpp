// What the two-sided chat pages draw with.
#include "pages/chat/two_sided_page.h"

#include "pages/chat/chat_page.h"

namespace kelvora::pages {

// Both avatars are decoded once here, from the pictures the form holds in the family's own and
// other avatar controls, through the caches' user pictures, and reused for every item drawn.
TwoSidedDrawing::TwoSidedDrawing(const screen::PageContext& context, screen::RenderCaches& caches,
                                 const TwoSidedChatTraits& chat)
    : context(context), emoji(chatEmoji(context)), caches(caches),
      ownAvatar(caches.userPictures.picture(context.form.picture(chat.controls.ownAvatar))),
      otherAvatar(caches.userPictures.picture(context.form.picture(chat.controls.otherAvatar)))
{
}

} // namespace kelvora::pages
