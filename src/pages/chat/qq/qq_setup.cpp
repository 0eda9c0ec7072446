// The QQ-style chat page's set-up.
#include "pages/chat/qq/qq_setup.h"

#include "pages/chat/qq/qq_bubble_styles.h"
#include "pages/chat/qq/qq_controls.h"
#include "pages/chat/qq/qq_editor.h"
#include "pages/chat/qq/qq_lists.h"
#include "pages/declared_texts.h"

namespace kelvora::pages {

using namespace qq;

namespace {

const QString kSafetyNotice = QStringLiteral("如果聊天中有涉及财产的操作，请先视频电话核实好友身份。");
const QString kPartnerName = QStringLiteral("Quorvel");

// Builds one transcript item from its five fields. `extra` defaults to empty and `option` to 0;
// the sample messages and voices pass 1 or 3 as `option`.
ChatItem sampleItem(int kind, int sender, const QString& text, const QString& extra = {}, int option = 0)
{
    ChatItem item;
    item.kind = kind;
    item.sender = sender;
    item.text = text;
    item.extra = extra;
    item.option = option;
    return item;
}

} // namespace

// Each combo and the tabs are filled only when `form.contains` reports them absent, so a user's
// earlier entries and selections survive a re-entry. The texts go through `declareTexts`.
void declareQqEditor(core::Form& form)
{
    if (!form.contains(kNoticeCombo)) {
        form.setItems(kNoticeCombo, {kSafetyNotice});
        form.setSelectedIndex(kNoticeCombo, 0);
        form.setText(kNoticeCombo, kSafetyNotice);
    }
    // Both style boxes take the same `qqBubbleStyleNames` list and start on its first entry.
    for (const QString& styles : {kTextStyle, kVoiceStyle}) {
        if (!form.contains(styles)) {
            form.setItems(styles, qqBubbleStyleNames());
            form.setSelectedIndex(styles, 0);
        }
    }
    declareTexts(form, {
                           {kVoiceBox, QStringLiteral("60")},
                           {kPacketBox, QStringLiteral("恭喜发财")},
                           {kNameBox, kPartnerName},
                           {kAmountBox, QStringLiteral("520.00")},
                           {kNoteBox, QStringLiteral("QQ转账")},
                           {kViewAmount, QStringLiteral("1314.00")},
                           {kViewGreeting, QStringLiteral("恭喜发财")},
                           {kTitleBox, kPartnerName},
                       });
    if (!form.contains(kTabs))
        form.setSelectedIndex(kTabs, 0);
}

// The prompter is not used. Order matters here: the controls are declared, then the sample
// transcript replaces whatever `items` held, then `finishTwoSidedSetUp` builds the list rows from
// those items.
void setUpQqPage(screen::Workspace& workspace, core::Prompter&)
{
    core::Form& form = workspace.form;
    declareQqEditor(form);
    auto& items = qqLists(workspace).items;
    // The first notice takes the status bar's time at set-up, so it matches the bar as it stands
    // then. Sender 1 is "me" and 2 the other side.
    items = {
        sampleItem(kQqNotice, 1, workspace.statusBar.time, QStringLiteral("无黑框")),
        sampleItem(kQqText, 1, QStringLiteral("周末一起去爬山吗</qq/14/>"), {}, 1),
        sampleItem(kQqNotice, 1, kSafetyNotice, QStringLiteral("带黑框")),
        sampleItem(kQqPoke, 1, QStringLiteral("抖动")),
        sampleItem(kQqText, 2, QStringLiteral("好呀，我带零食</qq/22/>"), {}, 3),
        sampleItem(kQqRedPacket, 2, QStringLiteral("恭喜发财"), QStringLiteral("已拆")),
        sampleItem(kQqPacketNotice, 2, kPartnerName),
        sampleItem(kQqVoice, 1, QStringLiteral("60"), QStringLiteral("正常"), 1),
        sampleItem(kQqVoice, 2, QStringLiteral("42"), QStringLiteral("正常"), 3),
    };
    // This must come after the assignment above, since it builds one list row per item and assigns
    // the random avatars.
    finishTwoSidedSetUp(workspace, kQqChat);
    // Unlike `declareQqEditor`, which leaves existing boxes alone, these two lines reset both
    // style boxes to the first style on every set-up.
    form.setSelectedIndex(kTextStyle, 0);
    form.setSelectedIndex(kVoiceStyle, 0);
    // Chosen from the home page the chat shows as itself, whatever view was left checked.
    form.setChecked(kPacketView, false);
}

} // namespace kelvora::pages
