// Deleting rows asks on every page, in the same words: a "no" keeps the row, a "yes" takes it;
// emptying a list asks too.
#include "gui_fixture.h"

#include "pages/list_questions.h"

namespace kelvora::test {

using ListQuestionsTest = ShellTest;

TEST_F(ListQuestionsTest, EveryPageAsksTheSameQuestionBeforeARowGoes)
{
    // A null deleteAll skips the empty-list check, and a null add means the page already has rows.
    struct Case {
        int page;
        const char16_t* list;
        const char16_t* deleteRow;
        const char16_t* deleteAll;
        const char16_t* add; // fills a list the set-up leaves empty
    };
    const Case cases[] = {
        {9, u"list_9", u"按钮16", u"按钮_9_Alldispose", nullptr},
        {15, u"list_15", u"按钮_15_删除项目", u"按钮_15_全部删除", nullptr},
        {19, u"List_19", u"按钮21", nullptr, u"按钮18"},
        {20, u"List_20", u"按钮24", nullptr, u"按钮34"},
        {23, u"list_23", u"按钮_23_deleteitme", u"按钮_23_Alldispose", u"按钮10"},
        {24, u"List_24", u"按钮_23_deleteitme1", u"按钮_23_Alldispose1", nullptr},
        {25, u"List_25", u"按钮_23_deleteitme2", u"按钮_23_Alldispose2", nullptr},
        {26, u"list_26", u"按钮_23_deleteitme3", u"按钮_23_Alldispose3", u"按钮27"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        choosePage(c.page);
        const QString list = QString::fromUtf16(c.list);
        // Add rows until there are at least two, so one stays after the single delete and the
        // empty-list step still has something to remove.
        while (c.add && workspace->form.items(list).size() < 2)
            click(QString::fromUtf16(c.add));
        const qsizetype rows = workspace->form.items(list).size();
        ASSERT_GT(rows, 1);

        // Select the first row so the delete button has a row to act on.
        workspace->form.setSelectedIndex(list, 0);
        prompter.messages.clear();
        // One queued answer per question; false answers no.
        prompter.answers = {false};
        click(QString::fromUtf16(c.deleteRow));
        // Exactly one question per click, with the shared wording and a warning icon on every
        // page.
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, pages::kDeleteRowQuestion);
        EXPECT_EQ(prompter.messages[0].icon, core::PromptIcon::Warning);
        EXPECT_EQ(workspace->form.items(list).size(), rows) << "a no kept the row";

        // Select the first row again before the delete that is answered yes.
        workspace->form.setSelectedIndex(list, 0);
        prompter.answers = {true};
        click(QString::fromUtf16(c.deleteRow));
        // The yes removes exactly one row.
        EXPECT_EQ(workspace->form.items(list).size(), rows - 1);

        if (!c.deleteAll)
            continue;
        prompter.messages.clear();
        // The empty-list button must also ask its shared question once, and a no leaves the
        // remaining rows.
        prompter.answers = {false};
        click(QString::fromUtf16(c.deleteAll));
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, pages::kDeleteAllRowsQuestion);
        EXPECT_EQ(workspace->form.items(list).size(), rows - 1);
        prompter.answers = {true};
        click(QString::fromUtf16(c.deleteAll));
        // Answering yes leaves the list with no rows.
        EXPECT_TRUE(workspace->form.items(list).isEmpty());
    }
}

} // namespace kelvora::test
