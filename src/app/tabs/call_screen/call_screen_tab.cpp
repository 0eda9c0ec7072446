// The incoming-call editor's tab.
#include "app/tabs/call_screen/call_screen_tab.h"

#include "pages/packet/call_screen/call_screen_controls.h"
#include "pages/packet/call_screen/call_screen_editor.h"
#include "pages/packet/call_screen/call_screen_setup.h"
#include "ui_call_screen_tab.h"

#include <QComboBox>

namespace kelvora::app {

using namespace pages::call_screen;

CallScreenTab::CallScreenTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent), ui_(std::make_unique<Ui::CallScreenTab>())
{
    ui_->setupUi(this);
    // The page's first texts win over the widgets' own state.
    pages::declareCallScreenEditor(session.workspace.form);
    bindControls(kTabControls);

    screen::Workspace* workspace = &session.workspace;
    core::Prompter* prompter = &session.prompter;
    pages::Choosers* choosers = &session.choosers;
    for (const QString& option : {kDefaultWallpaper, kBlurredWallpaper, kSharpWallpaper})
        onComposingButton(option, [=] { pages::chooseCallWallpaperOption(*workspace, *prompter); });
    onComposingButton(kPickWallpaper, [=] { pages::pickCallWallpaper(*workspace, *choosers); });
    for (const QString& mode : {kLockMode, kUnlockedMode})
        onComposingButton(mode, [=] { pages::chooseCallMode(*workspace); });
    if (auto* language = binder.widgetAs<QComboBox>(kLanguage))
        connect(language, &QComboBox::activated, this, [=, this] {
            pages::chooseCallLanguage(*workspace);
            Q_EMIT composed();
        });
}

CallScreenTab::~CallScreenTab() = default;

} // namespace kelvora::app
