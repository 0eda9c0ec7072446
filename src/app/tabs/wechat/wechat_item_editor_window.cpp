// The WeChat item editor window.
#include "app/tabs/wechat/wechat_item_editor_window.h"

#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_editor.h"
#include "ui_wechat_item_editor_window.h"

namespace kelvora::app {

using namespace pages::wechat::item_editor;

// binder_ is built over editor_.form; this works only because editor_ is declared before binder_
// and is therefore constructed first.
WeChatItemEditorWindow::WeChatItemEditorWindow(const Session& session, int row, QWidget* owner)
    : EditorWindow(owner), session_(session), ui_(std::make_unique<Ui::WeChatItemEditorWindow>()),
      binder_(editor_.form)
{
    ui_->setupUi(this);
    // The shell waits while an item is edited.
    setWindowModality(Qt::WindowModal);
    // A row without an item leaves opened_ false, and the owner then discards the window without
    // showing it.
    opened_ = editor_.open(session_.workspace, row);
    binder_.bind(this);
    binder_.require(kControls);
    // WeChatTab halves this 324 px width (162) when it centres the window on the main window.
    setFixedWidth(324);
    adjustSize();

    connect(&binder_, &FormBinder::edited, this, [this](const QString& name) {
        // Only a change of the kind control regroups the fields; every other edit is ignored here.
        if (name != kKind)
            return;
        editor_.chooseKind(editor_.form.selectedIndex(kKind));
        adjustSize(); // one group shows at a time
    });
    binder_.onClicked(kPickPicture, this, [this] { editor_.pickPicture(session_.choosers); });
    binder_.onClicked(kConfirm, this, [this] { confirm(); });
    // Both emoji buttons ask for target 5; the tab tells the text field from the notice field by
    // which group is visible.
    binder_.onClicked(kTextEmoji, this, [this] { Q_EMIT emojiRequested(5); });
    binder_.onClicked(kNoticeEmoji, this, [this] { Q_EMIT emojiRequested(5); });
    binder_.onClicked(kNoticeHelp, this, [this] { pages::explainPacketNotice(session_.prompter); });
}

WeChatItemEditorWindow::~WeChatItemEditorWindow() = default;

void WeChatItemEditorWindow::confirm()
{
    // StaysOpen keeps the window and emits nothing; any other outcome asks for a redraw and then
    // closes the window.
    if (editor_.confirm(session_.workspace, session_.prompter) == pages::WeChatItemEditor::Outcome::StaysOpen)
        return;
    Q_EMIT composed();
    close();
}

} // namespace kelvora::app
