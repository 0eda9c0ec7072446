// The likes list's editing through the user editor.
#include "pages/chat/likes/likes_editor.h"

#include "editor/sample_data.h"
#include "pages/chat/likes/likes_controls.h"

namespace kelvora::pages {

using namespace likes;

namespace {

// The warning shown when confirming with an empty name box.
const QString kNameMissing = QStringLiteral("你貌似少填了什么？");

int selectedName(const core::Form& main)
{
    // The selection is checked against the list's current item count, so a selection past the end
    // reads as none (-1).
    const int row = main.selectedIndex(kNameList);
    return row >= 0 && row < main.items(kNameList).size() ? row : -1;
}

} // namespace

bool openLikesEditor(core::Form& userEditor, const core::Form& main, LikesEditorMode mode,
                     core::Random& random)
{
    // Both modes declare the name box and the random button before anything is written into them.
    userEditor.declare(user_editor::kControls);
    if (mode == LikesEditorMode::Add) {
        // Add mode always succeeds, with a random name already in the box.
        randomLikeName(userEditor, random);
        return true;
    }
    const int row = selectedName(main);
    if (row < 0)
        return false;
    userEditor.setText(user_editor::kName, main.items(kNameList).at(row));
    return true;
}

void randomLikeName(core::Form& userEditor, core::Random& random)
{
    // Does nothing on a form without the name box, so it is harmless before openLikesEditor has
    // declared it.
    if (userEditor.contains(user_editor::kName))
        userEditor.setText(user_editor::kName, editor::randomName(random));
}

bool confirmLikesEditor(const core::Form& userEditor, core::Form& main, LikesEditorMode mode,
                        core::Prompter& prompter)
{
    const QString name = userEditor.text(user_editor::kName);
    if (name.isEmpty()) {
        prompter.warn(kNameMissing);
        return false;
    }
    // The whole item list is copied, changed and written back in one setItems call.
    QStringList names = main.items(kNameList);
    if (mode == LikesEditorMode::Add) {
        names << name;
        main.setItems(kNameList, names);
        return true;
    }
    // The selection is read again at confirm time; when it has gone, nothing is replaced but true
    // is still returned.
    const int row = selectedName(main);
    if (row >= 0) {
        names[row] = name;
        main.setItems(kNameList, names);
        // Keeps the edited row selected after the list is rewritten.
        main.setSelectedIndex(kNameList, row);
    }
    return true;
}

void declareLikesEditor(core::Form& form)
{
    form.declare(kTabControls);
}

} // namespace kelvora::pages
