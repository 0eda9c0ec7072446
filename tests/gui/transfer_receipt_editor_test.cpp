// The transfer receipt's editor tab: who received shows or hides the name and redraws the
// screen at once; the time button fills both times from the clock.
#include "gui_fixture.h"

#include "pages/payment/transfer_receipt/transfer_receipt_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace kelvora::test {

using namespace pages::transfer_receipt;

class TransferReceiptEditorTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Every test starts on page 2; a fatal failure in SetUp keeps the test body from running,
        // so no widget lookup happens on the wrong page.
        choosePage(2);
        ASSERT_EQ(workspace->pageType, 2);
    }
};

TEST_F(TransferReceiptEditorTest, ReceiverChoiceShowsTheNameAndRedrawsAndTheTimeButtonFillsBothTimes)
{
    EXPECT_TRUE(widget<QRadioButton>(kOwnReceipt)->isChecked());
    EXPECT_FALSE(widget<QLineEdit>(kName)->isVisibleTo(mainWindow()));
    EXPECT_EQ(widget<QLineEdit>(kAmount)->text(), QStringLiteral("100.00"));
    EXPECT_EQ(widget<QLineEdit>(kTransferTime)->text(), QStringLiteral("2017-08-09 09:41:00"));
    // Only the receipt time's prefix is fixed, down to the tens digit of the minutes, so any later
    // minute in that ten still passes.
    EXPECT_TRUE(widget<QLineEdit>(kReceiptTime)->text().startsWith(QStringLiteral("2017-08-09 09:4")));

    // Each receiver switch is compared with a picture taken just before it, so both directions
    // must redraw the preview.
    QImage before = preview();
    click(kOtherReceipt);
    EXPECT_TRUE(widget<QLineEdit>(kName)->isVisibleTo(mainWindow()));
    EXPECT_EQ(widget<QLabel>(kNameLabel)->text(), QStringLiteral("对面名字："));
    EXPECT_EQ(widget<QLineEdit>(kName)->text(), QStringLiteral("Kelvora"));
    EXPECT_NE(preview(), before);

    before = preview();
    click(kOwnReceipt);
    EXPECT_FALSE(widget<QLineEdit>(kName)->isVisibleTo(mainWindow()));
    EXPECT_NE(preview(), before);

    // Both times are emptied first so the button has to refill them: the transfer time returns to
    // its fixed value, and the receipt time only has to be non-empty.
    widget<QLineEdit>(kTransferTime)->clear();
    widget<QLineEdit>(kReceiptTime)->clear();
    click(kSmartTime);
    EXPECT_EQ(widget<QLineEdit>(kTransferTime)->text(), QStringLiteral("2017-08-09 09:41:00"));
    EXPECT_FALSE(widget<QLineEdit>(kReceiptTime)->text().isEmpty());
    // No message box may have been shown by any step of the test.
    EXPECT_TRUE(messageTexts().empty());
}

} // namespace kelvora::test
