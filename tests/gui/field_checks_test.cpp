// The checked fields of the editors, through their edit boxes: text a field's check refuses
// never reaches the page (the picture keeps the last good value), leaving the box says what
// the field takes and puts the good value back, and a good value is drawn at once.
#include "gui_fixture.h"

#include "app/output_directory.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

namespace kelvora::test {

class FieldChecksTest : public ShellTest {
protected:
    // Types `text` over the box's text, as a user selecting it all and typing does.
    void typeOver(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        box->insert(text); // typing, for any script (key clicks are Latin only)
    }
};

TEST_F(FieldChecksTest, RefusedTextKeepsTheLastGoodValueAndLeavingTheBoxSaysWhy)
{
    struct Case {
        int page;
        const char16_t* control;
        const char16_t* refused;
        const char16_t* field; // named by the message
        const char16_t* good;
    };
    const Case cases[] = {
        {2, u"编辑框28", u"-5", u"金额", u"123456.78"},
        {2, u"编辑框29", u"2026-13-45 99:99:99", u"转账时间", u"2026-12-14 08:00:00"},
        {7, u"编辑框31", u"abc", u"交易金额", u"88"},
        {9, u"编辑框50", u"abc", u"金额", u"0.5"},
        {16, u"编辑框109", u"12.345", u"红包金额", u"123456789.99"},
        {18, u"编辑框86", u"25:99", u"付款成功", u"昨天 23:59"},
        {24, u"编辑框130", u"1,000", u"总金额", u"1000"},
        {24, u"编辑框131", u"2.5", u"红包个数", u"3"},
        {15, u"编辑框66", u"+-3", u"金额", u"-12.50"},
    };
    for (const Case& c : cases) {
        const QString control = QString::fromUtf16(c.control);
        SCOPED_TRACE(QStringLiteral("page %1 %2").arg(c.page).arg(control).toStdString());
        choosePage(c.page);
        auto* box = widget<QLineEdit>(control);
        ASSERT_NE(box, nullptr);
        const QString before = workspace->form.text(control);
        const QImage shown = preview();
        prompter.messages.clear();

        typeOver(box, QString::fromUtf16(c.refused));
        EXPECT_EQ(workspace->form.text(control), before) << "refused text reached the page";
        EXPECT_EQ(preview(), shown);

        QTest::keyClick(box, Qt::Key_Return); // leaves the field as moving the focus does
        ASSERT_EQ(messageTexts().size(), 1u);
        EXPECT_TRUE(messageTexts().front().contains(QString::fromUtf16(c.field)))
            << messageTexts().front().toStdString();
        EXPECT_EQ(box->text(), before);

        typeOver(box, QString::fromUtf16(c.good));
        EXPECT_EQ(workspace->form.text(control), QString::fromUtf16(c.good));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(messageTexts().size(), 1u) << "a good value was refused";
    }
}

TEST_F(FieldChecksTest, ExportingFromARefusedFieldStopsAtItsMessage)
{
    choosePage(2);
    const QDir out(folder.filePath(QStringLiteral("out")));
    ASSERT_TRUE(out.mkpath(QStringLiteral(".")));
    workspace->settings.write(app::kOutputSection, app::kOutputKey, out.path());
    auto* box = widget<QLineEdit>(QStringLiteral("编辑框28"));
    mainWindow()->activateWindow();
    QApplication::setActiveWindow(mainWindow());
    box->setFocus();
    if (QApplication::focusWidget() != box)
        GTEST_SKIP() << "the platform gives no keyboard focus";
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("abc"));
    prompter.messages.clear();
    click(QStringLiteral("按钮6"));
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_TRUE(messageTexts().front().contains(QStringLiteral("金额")));
    EXPECT_EQ(box->text(), QStringLiteral("100.00"));
    EXPECT_TRUE(out.isEmpty()) << "exported with a refused value";
}

} // namespace kelvora::test
