// The two-sided chats' editor tabs.
#include "app/tabs/two_sided_chat_tab.h"

#include "pages/chat/chat_background.h"
#include "pages/chat/wechat/wechat_editor.h" // pickPicturePath: the chat pages share it
#include "screen/compose.h"

#include <QTreeWidget>

namespace kelvora::app {

// This is called from the template constructor once EditorTab is built and chat_ is bound. chat_
// is a reference, so the traits passed in must outlive the tab, and every control name comes from
// those traits.
void TwoSidedChatTab::connectChat()
{
    const pages::TwoSidedControls& names = chat_.controls;
    // The 1 and 2 tell addItem whether the own side or the other side sends. The screen is
    // recomposed only when addItem returns true.
    onButton(names.ownSend, [this] {
        if (chat_.addItem(workspace(), prompter(), 1))
            recompose();
    });
    onButton(names.otherSend, [this] {
        if (chat_.addItem(workspace(), prompter(), 2))
            recompose();
    });
    // Clearing recomposes only when clearTwoSidedItems returns true.
    onButton(names.clearList, [this] {
        if (pages::clearTwoSidedItems(workspace(), chat_, prompter()))
            recompose();
    });
    // Refresh rebuilds the list only and doesn't recompose.
    onButton(names.refreshList, [this] { pages::refreshTwoSidedList(workspace(), chat_); });
    // The chosen path goes to the picture box named in the traits.
    onButton(names.picturePathButton,
             [this] { pages::pickPicturePath(workspace().form, chat_.controls.pictureBox, choosers()); });
    // true selects the own avatar and false the other's, both here and in the random buttons
    // below.
    onButton(names.importOwn,
             [this] { pages::importTwoSidedAvatar(workspace(), chat_, choosers(), prompter(), true); });
    onButton(names.importOther,
             [this] { pages::importTwoSidedAvatar(workspace(), chat_, choosers(), prompter(), false); });
    onComposingButton(names.randomOwn, [this] { pages::randomTwoSidedAvatar(workspace(), chat_, true); });
    onComposingButton(names.randomOther, [this] { pages::randomTwoSidedAvatar(workspace(), chat_, false); });
    // The stranger button calls compose directly rather than recompose.
    onComposingButton(names.stranger, [this] { screen::compose(workspace(), screen::ComposeMode::All); });

    // The background's control names come from the chat's family, so each two-sided tab binds its
    // own set.
    const pages::BackgroundControls background = pages::backgroundControls(chat_.background.family);
    onComposingButton(background.defaultColour,
                      [this] { pages::chooseTwoSidedDefaultBackground(workspace(), chat_); });
    onComposingButton(background.chosenColour,
                      [this] { pages::chooseTwoSidedBackgroundColour(workspace(), chat_, choosers()); });
    onComposingButton(background.chosenPicture,
                      [this] { pages::chooseTwoSidedBackgroundPicture(workspace(), chat_, choosers()); });

    // Emoji targets 1 and 2 are the message and the title; the QQ tab uses 3 for the name.
    onButton(names.messageEmoji, [this] { Q_EMIT emojiRequested(1); });
    onButton(names.titleEmoji, [this] { Q_EMIT emojiRequested(2); });

    // When no tree widget has that name, right click deletes nothing. Otherwise it deletes the
    // selected item and recomposes only on success.
    if (auto* items = binder().widgetAs<QTreeWidget>(names.itemList)) {
        connect(items, &QTreeWidget::customContextMenuRequested, this, [this] {
            if (pages::deleteSelectedTwoSidedItem(workspace(), chat_, prompter()))
                recompose();
        });
    }
}

void TwoSidedChatTab::recompose()
{
    // The screen is composed before composed is emitted, so listeners see the new screen.
    screen::compose(workspace(), screen::ComposeMode::All);
    Q_EMIT composed();
}

} // namespace kelvora::app
