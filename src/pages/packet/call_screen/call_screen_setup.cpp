// The incoming-call screen: defaults and set-up.
#include "pages/packet/call_screen/call_screen_setup.h"

#include "pages/declared_texts.h"
#include "pages/packet/call_screen/call_screen_controls.h"

namespace kelvora::pages {

using namespace call_screen;

// Fills in only the defaults this editor's controls need; the Form keeps any value the user has
// already set.
void declareCallScreenEditor(core::Form& form)
{
    declareTexts(form, {
                           {kCallerName, QStringLiteral("Kelvora")},
                           {kSecondLine, QStringLiteral("广东 清远")},
                           {kSlideText, QStringLiteral("滚动一下即可接听")},
                           {kWallpaperPath, QString()},
                       });
    // The items, the selection and the text are set together, so the combo's shown text matches
    // index 0 and callLabels reads row 0.
    if (!form.contains(kLanguage)) {
        form.setItems(kLanguage, {QStringLiteral("中文"), QStringLiteral("香港"), QStringLiteral("English")});
        form.setSelectedIndex(kLanguage, 0);
        form.setText(kLanguage, QStringLiteral("中文"));
    }
    // Only the lock button's presence is tested; once it exists, the mode pair keeps whatever the
    // user chose.
    if (!form.contains(kLockMode))
        form.checkRadio(kLockMode, kModeButtons);
    if (!form.contains(kSharpWallpaper))
        form.checkRadio(kSharpWallpaper, kWallpaperModeButtons);
    // A fresh Form shows the bundled picture, because callWallpaper reads this check before it
    // looks at the path box.
    if (!form.contains(kDefaultWallpaper))
        form.setChecked(kDefaultWallpaper, true);
}

void setUpCallScreenPage(screen::Workspace& workspace, core::Prompter&)
{
    declareCallScreenEditor(workspace.form);
}

} // namespace kelvora::pages
