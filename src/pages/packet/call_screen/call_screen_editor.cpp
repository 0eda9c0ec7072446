// The incoming-call editor's handlers.
#include "pages/packet/call_screen/call_screen_editor.h"

#include "pages/packet/call_screen/call_labels.h"
#include "pages/packet/call_screen/call_screen_controls.h"
#include "resources/file_filter.h"
#include "resources/image_loader.h"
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
    const QString path = form.text(kWallpaperPath);
    if (form.checked(kDefaultWallpaper)) {
        screen::prepareWallpaper(workspace, workspace.pictures().picture(screen::kDefaultWallpaperPath));
    } else if (!path.isEmpty()) {
        screen::prepareWallpaper(workspace, resources::loadImageFromFile(path));
    } else {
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
        core::Form& form = workspace.form;
        form.setChecked(kDefaultWallpaper, false);
        screen::prepareWallpaper(workspace, resources::loadImageFromFile(path));
        form.setText(kWallpaperPath, path);
    }
    screen::compose(workspace, screen::ComposeMode::All);
}

void chooseCallMode(screen::Workspace& workspace)
{
    // The bars follow the mode too (the lock screen stretches their wallpaper piece).
    screen::compose(workspace, screen::ComposeMode::All);
}

} // namespace kelvora::pages
