// Form: controls by name, defaults for missing ones, one change signal per real change.
#include "core/form.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace kelvora::core {
namespace {

// A name never set reads as empty text and index -1 and is not added by reading; setText adds the
// control.
TEST(Form, MissingControlsReadAsDefaultsAndSettersCreateThem)
{
    Form form;
    EXPECT_FALSE(form.contains(QStringLiteral("编辑框78")));
    EXPECT_EQ(form.text(QStringLiteral("编辑框78")), QString());
    EXPECT_EQ(form.selectedIndex(QStringLiteral("组合框10")), -1);

    form.setText(QStringLiteral("编辑框78"), QStringLiteral("张三"));
    EXPECT_TRUE(form.contains(QStringLiteral("编辑框78")));
    EXPECT_EQ(form.text(QStringLiteral("编辑框78")), QStringLiteral("张三"));
}

// The second identical setText is not counted; each signal carries the control's name as its first
// argument.
TEST(Form, ChangedFiresOncePerRealChange)
{
    Form form;
    QSignalSpy spy(&form, &Form::changed);
    form.setText(QStringLiteral("a"), QStringLiteral("x"));
    form.setText(QStringLiteral("a"), QStringLiteral("x")); // same value: no signal
    form.setChecked(QStringLiteral("b"), true);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("a"));
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("b"));
}

TEST(Form, ReplacingAllControlsSignalsExactlyTheOnesThatDiffer)
{
    Form form;
    form.setText(QStringLiteral("kept"), QStringLiteral("x"));
    form.setText(QStringLiteral("changed"), QStringLiteral("old"));
    form.setText(QStringLiteral("gone"), QStringLiteral("y"));
    // declare adds a control in its default state, so its later removal matches a fresh control
    // and must not signal.
    form.declare(QStringLiteral("goneButFresh"));
    QHash<QString, Control> next;
    next[QStringLiteral("kept")].text = QStringLiteral("x");
    next[QStringLiteral("changed")].text = QStringLiteral("new");
    next[QStringLiteral("added")].checked = true;
    // A default Control equals a missing one, so adding it signals nothing. Of the six names, only
    // "added", "changed" and "gone" differ.
    next[QStringLiteral("addedFresh")] = Control{};

    QSignalSpy spy(&form, &Form::changed);
    form.replaceControls(next);
    // The signal order is not relied on, so the names are sorted before comparing.
    QStringList signalled;
    for (const auto& arguments : spy)
        signalled << arguments.at(0).toString();
    signalled.sort();
    // A control that goes away reads as a fresh one: its widget must show that.
    EXPECT_EQ(signalled,
              (QStringList{QStringLiteral("added"), QStringLiteral("changed"), QStringLiteral("gone")}));
    // The controls afterwards are exactly `next`: "gone" and "goneButFresh" are dropped.
    EXPECT_EQ(form.controls(), next);
    EXPECT_FALSE(form.contains(QStringLiteral("gone")));
}

TEST(Form, NumbersSlidersAndRadioGroups)
{
    Form form;
    struct Case {
        const char* text;
        int number;
    };
    // Surrounding spaces are trimmed, but the whole text must be an integer: "12a" gives 0, not
    // 12, and so do "" and "abc".
    for (const Case c : {Case{"12", 12}, Case{" -3 ", -3}, Case{"", 0}, Case{"abc", 0}, Case{"12a", 0}}) {
        form.setText(QStringLiteral("编辑框11"), QString::fromUtf8(c.text));
        EXPECT_EQ(form.number(QStringLiteral("编辑框11")), c.number) << c.text;
    }

    // Values are clamped to the range: 500 becomes 300, and narrowing the range to 0–100 then
    // moves 300 to 100.
    form.setRange(QStringLiteral("Scroll"), 0, 300);
    form.setValue(QStringLiteral("Scroll"), 500);
    EXPECT_EQ(form.value(QStringLiteral("Scroll")), 300);
    form.setRange(QStringLiteral("Scroll"), 0, 100); // a shrinking range pulls the value in
    EXPECT_EQ(form.value(QStringLiteral("Scroll")), 100);

    const QStringList group{QStringLiteral("单选框_1_默认颜色"), QStringLiteral("单选框_1_指定颜色"),
                            QStringLiteral("单选框_1_指定图片")};
    // Checking one member of the list unchecks the others, so after checking the first and then
    // the third, only the third reads true.
    form.checkRadio(group[0], group);
    form.checkRadio(group[2], group);
    EXPECT_FALSE(form.checked(group[0]));
    EXPECT_FALSE(form.checked(group[1]));
    EXPECT_TRUE(form.checked(group[2]));
}

} // namespace
} // namespace kelvora::core
