// The checked fields of the editors, through their edit boxes: text a field's check refuses
// never reaches the page (the picture keeps the last good value), leaving the box says what
// the field takes and puts the good value back, and a good value is drawn at once.
#include "gui_fixture.h"

#include "app/output_directory.h"
#include "screen/page_module.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <climits>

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
        {2, u"编辑框29", u"2026-13-45 99:99:99", u"转款时间", u"2026-12-14 08:00:00"},
        {7, u"编辑框31", u"abc", u"交易金额", u"88"},
        {9, u"编辑框50", u"abc", u"金额", u"0.5"},
        {16, u"编辑框109", u"12.345", u"金额", u"123456789.99"},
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

// The caption the user reads beside a field: the label that names it as its buddy, else the
// nearest label on its left, level with it.
QString captionOf(const QWidget* field)
{
    const QWidget* window = field->window();
    const auto stripped = [](QString caption) {
        return caption.remove(QRegularExpression(QStringLiteral("[:：\\s]")));
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == field)
            return stripped(label->text());
    }
    const QRect at(field->mapTo(window, QPoint(0, 0)), field->size());
    const QLabel* nearest = nullptr;
    int gap = INT_MAX;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty())
            continue;
        const QRect box(label->mapTo(window, QPoint(0, 0)), label->size());
        const bool level = box.top() < at.bottom() && box.bottom() > at.top();
        if (level && box.right() <= at.left() + 2 && at.left() - box.right() < gap) {
            gap = at.left() - box.right();
            nearest = label;
        }
    }
    return nearest ? stripped(nearest->text()) : QString();
}

TEST_F(FieldChecksTest, EveryMessageNamesTheFieldByItsCaption)
{
    for (const screen::PageModule* module : workspace->catalogue().modules()) {
        if (module->fieldChecks.empty())
            continue;
        choosePage(module->editorOf != 0 ? module->editorOf : module->pageType);
        mainWindow()->resize(1400, 900);
        QApplication::processEvents();
        for (const editor::FieldCheck& check : module->fieldChecks) {
            auto* field = widget<QLineEdit>(*check.control);
            ASSERT_NE(field, nullptr) << check.control->toStdString();
            // Fields on a hidden tab are laid out once their tab shows.
            for (QWidget* up = field->parentWidget(); up; up = up->parentWidget()) {
                if (auto* tabs = qobject_cast<QTabWidget*>(
                        up->parentWidget() ? up->parentWidget()->parentWidget() : nullptr);
                    tabs && tabs->indexOf(up) >= 0)
                    tabs->setCurrentWidget(up);
            }
            QApplication::processEvents();
            const QString caption = captionOf(field);
            // A count written before its unit ("[ ] 个") has no caption: the message describes it.
            if (caption.isEmpty())
                continue;
            EXPECT_EQ(caption, QString::fromUtf16(check.label))
                << "page " << module->pageType << " " << check.control->toStdString()
                << ": the caption reads \"" << caption.toStdString() << "\", the message names \""
                << QString::fromUtf16(check.label).toStdString() << "\"";
        }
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
