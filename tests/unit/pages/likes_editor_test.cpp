// The likes list through the user editor's modes 2 and 3, and the page-less editors' fields.
#include "core/form.h"
#include "core/prompter.h"
#include "core/random.h"
#include "pages/chat/likes/likes_editor.h"
#include "pages/payment/card_wall/editor_only_pages.h"

#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::likes_editor_test {
namespace {

const QString kList = QStringLiteral("列表框2");
const QString kName = QStringLiteral("编辑框1");

// The test runs in three stages. First, Add mode starts with a random name, and Edit mode refuses
// to open while nothing is selected. Next, an empty name is refused with one warning and no entry.
// Last, two adds give the list a and b, and editing the selected second entry to c replaces it in
// place, giving a and c.
TEST(LikesEditor, AnEmptyNameIsRefusedAndOtherwiseAddedOrReplaced)
{
    core::Form main;
    core::Form window;
    // The generator is seeded with a fixed value, so the random starting name is the same on every
    // run.
    core::Random random(4);
    core::ScriptedPrompter prompter;
    // The list is declared on the main form before any editor opens, and it starts with no
    // entries, which the empty-list check after the refusal relies on.
    declareLikesEditor(main);

    EXPECT_TRUE(openLikesEditor(window, main, LikesEditorMode::Add, random));
    EXPECT_FALSE(window.text(kName).isEmpty()) << "a random name to start with";
    // Edit mode needs a selected list entry, and the list is still empty here, so the editor does
    // not open.
    EXPECT_FALSE(openLikesEditor(window, main, LikesEditorMode::Edit, random)) << "nothing selected to edit";

    window.setText(kName, QString());
    EXPECT_FALSE(confirmLikesEditor(window, main, LikesEditorMode::Add, prompter));
    // The scripted prompter records prompts instead of showing them, so the refusal can be checked
    // as exactly one warning with its text and icon.
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("你貌似少填了什么？"));
    EXPECT_EQ(prompter.messages[0].icon, core::PromptIcon::Warning);
    EXPECT_TRUE(main.items(kList).isEmpty());

    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b")}) {
        window.setText(kName, name);
        EXPECT_TRUE(confirmLikesEditor(window, main, LikesEditorMode::Add, prompter));
    }
    // Index 1 is the second entry, b, which Edit mode loads into the name field.
    main.setSelectedIndex(kList, 1);
    EXPECT_TRUE(openLikesEditor(window, main, LikesEditorMode::Edit, random));
    EXPECT_EQ(window.text(kName), QStringLiteral("b"));
    window.setText(kName, QString());
    // Edit mode also refuses an empty name, so the entry stays b until c is confirmed.
    EXPECT_FALSE(confirmLikesEditor(window, main, LikesEditorMode::Edit, prompter));
    window.setText(kName, QStringLiteral("c"));
    EXPECT_TRUE(confirmLikesEditor(window, main, LikesEditorMode::Edit, prompter));
    EXPECT_EQ(main.items(kList), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
}

// A text set before the fields are declared is kept, while the untouched fields get their first
// values.
TEST(EditorOnlyPages, FirstValuesStayAndTheSliderShowsItsShare)
{
    core::Form form;
    form.setText(QStringLiteral("编辑框57"), QStringLiteral("typed"));
    declareEditorOnlyFields(form);
    EXPECT_EQ(form.text(QStringLiteral("编辑框57")), QStringLiteral("typed"));
    EXPECT_EQ(form.text(QStringLiteral("编辑框23")), QStringLiteral("1,314.00"));
    EXPECT_EQ(form.text(QStringLiteral("标签35")), QStringLiteral("20%"));

    const QString slider = QStringLiteral("滑块条2");
    struct Case {
        int maximum;
        int value;
        const char* label;
    };
    // The label is value over maximum as a whole percent, rounded down: 2 of 3 gives 66 rather
    // than 67, 50 of 200 gives 25, and a maximum of 0 gives 0% instead of dividing by zero.
    for (const Case& c : {Case{100, 0, "0%"}, Case{100, 100, "100%"}, Case{200, 50, "25%"}, Case{3, 2, "66%"},
                          Case{0, 0, "0%"}}) {
        form.setRange(slider, 0, c.maximum);
        form.setValue(slider, c.value);
        showTransferShare(form);
        EXPECT_EQ(form.text(QStringLiteral("标签35")), QString::fromLatin1(c.label))
            << c.maximum << "/" << c.value;
    }
}

} // namespace
} // namespace kelvora::pages::likes_editor_test
