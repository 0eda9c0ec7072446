// The Alipay-style chat page's set-up.
#include "pages/chat/alipay/alipay_setup.h"

#include "pages/chat/alipay/alipay_controls.h"
#include "pages/chat/alipay/alipay_editor.h"
#include "pages/chat/alipay/alipay_lists.h"
#include "pages/declared_texts.h"

namespace kelvora::pages {

using namespace alipay;

namespace {

// The first notice choice, which is also the combo's first selection and text.
const QString kGreetingNotice = QStringLiteral("以上是打招呼的内容");
// The title box's default name; the sample greeting and notice read it back from the box.
const QString kPartnerName = QStringLiteral("Liora");

// Builds one sample item. Fields other than kind, sender, text and extra keep ChatItem's defaults,
// and extra defaults to the family's no-extra value.
ChatItem sampleItem(int kind, int sender, const QString& text, const QString& extra = kAlipayNoExtra)
{
    ChatItem item;
    item.kind = kind;
    item.sender = sender;
    item.text = text;
    item.extra = extra;
    return item;
}

} // namespace

void declareAlipayEditor(core::Form& form)
{
    // The combo is filled only when it is absent, so a revisit keeps its items, selection and
    // text.
    if (!form.contains(kNoticeCombo)) {
        form.setItems(kNoticeCombo, {kGreetingNotice, QStringLiteral("钱已入袋，给对方回个话"),
                                     QStringLiteral("默默转账？给对方捎句话吧")});
        form.setSelectedIndex(kNoticeCombo, 0);
        form.setText(kNoticeCombo, kGreetingNotice);
    }
    declareTexts(form, {
                           {kTitleBox, kPartnerName},
                           {kTimeBox, QStringLiteral("中午 12:00")},
                           {kAmountBox, QStringLiteral("666.00")},
                           {kNoteBox, QStringLiteral("转账")},
                           {kVoiceBox, QStringLiteral("1")},
                           {kPacketBox, QStringLiteral("恭喜发财，万事如意！")},
                           {kPacketTypeBox, QStringLiteral("个人红包")},
                       });
    // The tabs start on the first tab only on first entry.
    if (!form.contains(kTabs))
        form.setSelectedIndex(kTabs, 0);
}

void setUpAlipayPage(screen::Workspace& workspace, core::Prompter&)
{
    core::Form& form = workspace.form;
    declareAlipayEditor(form);
    // Read after declaring, so a name already typed in the title box replaces kPartnerName in the
    // greeting and the added-contact notice.
    const QString partner = form.text(kTitleBox);
    // Replaces the whole transcript with the eight samples. The kinds and senders set here are
    // what the renderer's switch dispatches on.
    alipayLists(workspace).items = {
        sampleItem(kAlipayTime, 1, QStringLiteral("早上 11:00")),
        sampleItem(kAlipayText, 2, QStringLiteral("你好，我是%1，很高兴认识你</zfb/12/>").arg(partner)),
        sampleItem(kAlipayNotice, 1, QStringLiteral("以上是打招呼内容")),
        sampleItem(kAlipayNotice, 1, QStringLiteral("你已添加了%1，现在可以开始聊天了").arg(partner)),
        sampleItem(kAlipayTime, 1, QStringLiteral("中午 12:00")),
        sampleItem(kAlipayText, 1, QStringLiteral("%1，今天生日，发个红包呗").arg(partner)),
        sampleItem(kAlipayTransfer, 2, QStringLiteral("66666.00"), QStringLiteral("红包来了！")),
        sampleItem(kAlipayNotice, 1, QStringLiteral("钱已入袋，给对方回个话")),
    };
    // finishTwoSidedSetUp completes this chat family's set-up once the transcript is in place.
    finishTwoSidedSetUp(workspace, kAlipayChat);
}

} // namespace kelvora::pages
