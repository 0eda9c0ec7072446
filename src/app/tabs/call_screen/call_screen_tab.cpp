// The incoming-call editor's tab.
#include "app/tabs/call_screen/call_screen_tab.h"

#include "pages/packet/call_screen/call_screen_controls.h"
#include "pages/packet/call_screen/call_screen_editor.h"
#include "pages/packet/call_screen/call_screen_setup.h"
#include "ui_call_screen_tab.h"

#include <QComboBox>

namespace kelvora::app {

using namespace pages::call_screen;

// The page's first texts win over the widgets' own state.
CallScreenTab::CallScreenTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::CallScreenTab>,
                {pages::declareCallScreenEditor, kTabControls})
{
    // The three wallpaper options share one handler. It gets no option argument, so it works from
    // the workspace's state.
    for (const QString& option : {kDefaultWallpaper, kBlurredWallpaper, kSharpWallpaper})
        onComposingButton(option, [this] { pages::chooseCallWallpaperOption(workspace(), prompter()); });
    // Picking a picture file is a separate composing button with the choosers.
    onComposingButton(kPickWallpaper, [this] { pages::pickCallWallpaper(workspace(), choosers()); });
    // Both modes share one handler in the same way.
    for (const QString& mode : {kLockMode, kUnlockedMode})
        onComposingButton(mode, [this] { pages::chooseCallMode(workspace()); });
    // activated fires whenever the user chooses an item, even the current one.
    if (auto* language = binder.widgetAs<QComboBox>(kLanguage))
        connect(language, &QComboBox::activated, this, [this] {
            pages::chooseCallLanguage(workspace());
            // The tab emits composed itself after the handler, since this combo box is not wired
            // through onComposingButton.
            Q_EMIT composed();
        });
}

} // namespace kelvora::app
