// The incoming-call editor's handlers.
#include "pages/packet/call_screen/call_screen_editor.h"

#include "pages/packet/call_screen/call_labels.h"
#include "pages/packet/call_screen/call_screen_controls.h"
#include "resources/file_filter.h"
#include "screen/compose.h"

#include <QFileInfo>

namespace kelvora::pages {

using namespace call_screen;

namespace {

const QString kNoWallpaperFile = QStringLiteral("您还未现在目录请自行选择目录");

void resetSlideText(core::Form& form)
{
    form.setText(kSlideText, callLabels(form.selectedIndex(kLanguage)).slide);
}

} // namespace

void chooseCallLanguage(screen::Workspace& workspace)
{
    resetSlideText(workspace.form);
    screen::compose(workspace, screen::ComposeMode::Page);
}

void chooseCallWallpaperOption(screen::Workspace& workspace, core::Prompter& prompter)
{
    core::Form& form = workspace.form;
    resetSlideText(form);
    // The wallpaper is drawn from the form as it is now: only "默认壁纸" unchecked without a
    // chosen picture needs a word.
    if (!form.checked(kDefaultWallpaper) && form.picture(kWallpaperPath).isEmpty()) {
        prompter.warn(kNoWallpaperFile);
        form.setChecked(kDefaultWallpaper, true);
    }
    screen::compose(workspace, screen::ComposeMode::All);
}

void pickCallWallpaper(screen::Workspace& workspace, Choosers& choosers)
{
    const QString path =
        choosers.openFile(resources::openFileRequest(QString::fromUtf16(resources::kPictureFilterText)));
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        // The picture is kept, not the path: it goes with undo steps, scenes and autosaves, and
        // stays when the file is moved or changed.
        if (const std::optional<QByteArray> bytes = resources::readPictureFile(path)) {
            core::Form& form = workspace.form;
            form.setChecked(kDefaultWallpaper, false);
            form.setPicture(kWallpaperPath, *bytes);
            form.setText(kWallpaperPath, path);
        }
    }
    screen::compose(workspace, screen::ComposeMode::All);
}

void chooseCallMode(screen::Workspace& workspace)
{
    // The bars follow the mode too (the lock screen stretches their wallpaper piece).
    screen::compose(workspace, screen::ComposeMode::All);
}

} // namespace kelvora::pages
