// The item editor window.
#include "app/item_editor_window.h"

#include "app/widget_lookup.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_editor.h"
#include "ui_item_editor_window.h"

#include <QCloseEvent>

namespace kelvora::app {

using namespace pages::wechat::item_editor;

// editor_ is declared before binder_, so its form already exists when binder_ is built on it.
ItemEditorWindow::ItemEditorWindow(const Session& session, int row, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), ui_(std::make_unique<Ui::ItemEditorWindow>()),
      binder_(editor_.form)
{
    ui_->setupUi(this);
    // Opening the row comes before bind(), so the binder meets the form as open() left it.
    opened_ = editor_.open(session_.workspace, row);
    binder_.bind(this);
    // Only the height follows the content; the width stays at 324.
    setFixedWidth(324);
    adjustSize();

    connect(&binder_, &FormBinder::edited, this, [this](const QString& name) {
        // Edits of fields other than the kind need no regrouping.
        if (name != kKind)
            return;
        editor_.chooseKind(editor_.form.selectedIndex(kKind));
        adjustSize(); // one group shows at a time
    });
    onClicked(this, QStringLiteral("按钮3"), this, [this] { editor_.pickPicture(session_.choosers); });
    onClicked(this, QStringLiteral("按钮1"), this, [this] { confirm(); });
    // Both picture buttons ask for the emoji picker with the same target, 5.
    onClicked(this, QStringLiteral("图形按钮1"), this, [this] { Q_EMIT emojiRequested(5); });
    onClicked(this, QStringLiteral("图形按钮4"), this, [this] { Q_EMIT emojiRequested(5); });
    onClicked(this, QStringLiteral("按钮_接收询问"), this,
              [this] { pages::explainPacketNotice(session_.prompter); });
}

ItemEditorWindow::~ItemEditorWindow() = default;

void ItemEditorWindow::confirm()
{
    // A StaysOpen outcome keeps the window and sends nothing. Any other outcome emits composed()
    // before the window closes.
    if (editor_.confirm(session_.workspace, session_.prompter) == pages::WeChatItemEditor::Outcome::StaysOpen)
        return;
    Q_EMIT composed();
    close();
}

void ItemEditorWindow::closeEvent(QCloseEvent* event)
{
    // Every close is accepted, whether it comes from confirm() or from the window frame, and each
    // one emits closed().
    event->accept();
    Q_EMIT closed();
}

} // namespace kelvora::app
