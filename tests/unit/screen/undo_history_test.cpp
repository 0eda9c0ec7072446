// The undo history of a page: steps, typing grouped per field, what is no step, and its
// bounds.
#include "screen/undo_history.h"

#include "screen/workspace.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace kelvora::screen {

namespace {

struct Rows : PageDataOf<Rows> {
    QStringList rows;
    bool operator==(const Rows&) const = default;
};

const PageDataKind kRows{
    [] { return std::unique_ptr<PageData>(std::make_unique<Rows>()); },
    [](const PageData& data, QJsonObject& lists) {
        lists.insert(QStringLiteral("rows"), QJsonArray::fromStringList(static_cast<const Rows&>(data).rows));
    },
    nullptr,
};

PageState withText(PageState state, const QString& name, const QString& text)
{
    state.controls[name].text = text;
    return state;
}

PageState withRows(PageState state, const QStringList& rows)
{
    state.lists.get<Rows>(kRows).rows = rows;
    return state;
}

QString textOf(const PageState& state, const QString& name)
{
    return state.controls.value(name).text;
}

} // namespace

TEST(UndoHistory, TypingIsOneStepPerFieldAndUndoRedoWalkTheSteps)
{
    UndoHistory history;
    PageState state = withRows({}, {QStringLiteral("a"), QStringLiteral("b")});
    history.reset(state);
    // Typed key by key into A, then B, then A again: three steps.
    for (const QString& typed : {QStringLiteral("h"), QStringLiteral("hi")})
        history.record(state = withText(state, QStringLiteral("A"), typed), QStringLiteral("A"));
    history.record(state = withText(state, QStringLiteral("B"), QStringLiteral("x")), QStringLiteral("B"));
    history.record(state = withText(state, QStringLiteral("A"), QStringLiteral("hi!")), QStringLiteral("A"));
    // A list change (delete-all) and then a text set by a button, not typed.
    history.record(state = withRows(state, {}));
    history.record(state = withText(state, QStringLiteral("A"), QStringLiteral("9:41")));
    EXPECT_EQ(history.size(), 6);

    const PageState* back = history.undo();
    ASSERT_TRUE(back);
    EXPECT_EQ(textOf(*back, QStringLiteral("A")), QStringLiteral("hi!"));
    back = history.undo();
    EXPECT_EQ(back->lists.read<Rows>(kRows).rows, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    back = history.undo();
    EXPECT_EQ(textOf(*back, QStringLiteral("A")), QStringLiteral("hi"));
    back = history.undo();
    EXPECT_EQ(textOf(*back, QStringLiteral("B")), QString());
    back = history.undo();
    EXPECT_EQ(textOf(*back, QStringLiteral("A")), QString());
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.undo(), nullptr);

    EXPECT_EQ(textOf(*history.redo(), QStringLiteral("A")), QStringLiteral("hi"));
    // A change after an undo drops what could be redone, and is not merged into the typing
    // step it came back to.
    history.record(withText(history.current(), QStringLiteral("A"), QStringLiteral("hiya")),
                   QStringLiteral("A"));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.size(), 3);
}

TEST(UndoHistory, ScrollingAndChangingEditorTabsAreNoSteps)
{
    UndoHistory history;
    history.setViews({QStringLiteral("Tabs")});
    PageState state;
    state.controls[kScrollBarName].maximum = 900;
    history.reset(state);
    state.controls[kScrollBarName].value = 300;
    state.controls[QStringLiteral("Tabs")].selectedIndex = 2;
    EXPECT_FALSE(history.record(state));
    EXPECT_FALSE(history.canUndo());
    // The current step took the view over.
    EXPECT_EQ(history.current().controls.value(QStringLiteral("Tabs")).selectedIndex, 2);

    state.controls[QStringLiteral("Tabs")].selectedIndex = 1;
    state.statusBar.batteryLevel = 12;
    EXPECT_TRUE(history.record(state));
    EXPECT_TRUE(history.canUndo());
}

TEST(UndoHistory, KeepsAtMostItsStepsAndBytesDroppingTheOldest)
{
    UndoHistory history({.steps = 100, .bytes = 1024 * 1024});
    PageState state;
    history.reset(state);
    for (int i = 1; i <= 150; ++i)
        history.record(state = withText(state, QStringLiteral("A"), QString::number(i)));
    EXPECT_EQ(history.size(), 100);
    int undone = 0;
    while (history.undo())
        ++undone;
    EXPECT_EQ(undone, 99);
    EXPECT_EQ(textOf(history.current(), QStringLiteral("A")), QStringLiteral("51"));

    // Pictures of 300 KB each: a megabyte holds three steps beyond the oldest state kept.
    UndoHistory pictures({.steps = 100, .bytes = 1024 * 1024});
    pictures.reset({});
    state = {};
    for (int i = 0; i < 10; ++i) {
        state.controls[QStringLiteral("Icon")].picture = QByteArray(300 * 1024, static_cast<char>('a' + i));
        pictures.record(state);
    }
    EXPECT_LE(pictures.bytes(), 1024 * 1024);
    EXPECT_EQ(pictures.size(), 4);
    EXPECT_EQ(pictures.current().controls.value(QStringLiteral("Icon")).picture.at(0), 'j');
}

TEST(UndoHistory, AListChangeCountsWhatItChangedNotTheWholeList)
{
    PageState before = withRows({}, QStringList(1000, QString(100, QLatin1Char('x'))));
    QStringList longer = before.lists.read<Rows>(kRows).rows;
    longer.append(QStringLiteral("one more"));
    const PageState after = withRows(before, longer);
    // The copied records count an eighth of the written list; the new row itself.
    const qint64 bytes = stepBytes(before, after);
    EXPECT_GT(bytes, 100 * 1000 / 8);
    EXPECT_LT(bytes, 100 * 1000 / 4);
    // Dropping the whole list keeps the whole list alive in the step before.
    EXPECT_GT(stepBytes(before, withRows(before, {})), 100 * 1000);
}

} // namespace kelvora::screen
