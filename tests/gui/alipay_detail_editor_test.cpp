// The editors of the transfer-details and bank-transfer pages through their buttons: fields
// filled, pictures imported and drawn, the fields each page type shows, the preview redrawn.
#include "gui_fixture.h"

#include "app/editor_tab.h"
#include "app/main_form.h"
#include "app/picture_box.h"
#include "pages/payment/bank_transfer/bank_transfer_controls.h"
#include "pages/payment/mock_up_notice.h"
#include "pages/payment/transfer_details/transfer_details_controls.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace kelvora::test {

namespace details = pages::transfer_details;
namespace card = pages::transfer_details::bank_card;
namespace bank = pages::bank_transfer;
namespace transfer = pages::bank_transfer::transfer;

// Adds helpers over ShellTest that stage a picture for the file chooser and read editor fields by
// object name; folder, choosers, workspace, widget and preview come from the inherited fixture.
class AlipayDetailEditorTest : public ShellTest {
protected:
    // A picture file the open-file dialog will choose.
    void chooseSolidPicture(QColor colour)
    {
        // The next import button's open-file dialog returns this path, so each import test writes
        // a fresh 120 × 120 solid PNG of its own colour here first.
        const QString path = QDir(folder.path()).filePath(QStringLiteral("picture.png"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(solidPng(QSize(120, 120), colour));
        choosers.files = {path};
    }
    QString text(const QString& name) { return widget<QLineEdit>(name)->text(); }
    QByteArray picture(const QString& name) { return workspace->form.picture(name); }
    // isVisibleTo the widget's own window tells whether the current page type shows the field,
    // even while the window itself is not on screen.
    bool shown(const QString& name) { return widget(name)->isVisibleTo(widget(name)->window()); }
};

TEST_F(AlipayDetailEditorTest, TransferDetailsButtonsFillTheirFieldsAndRedraw)
{
    choosePage(3);
    ASSERT_EQ(workspace->pageType, 3);
    EXPECT_FALSE(shown(details::kPayment));
    EXPECT_EQ(text(details::kAmount), QStringLiteral("1314.00"));
    EXPECT_EQ(widget<QComboBox>(details::kMembership)->currentText(), QStringLiteral("大众会员"));

    QImage before = preview();
    const QString name = text(details::kName);
    // A random name can repeat the current one, so the button is clicked up to five times until
    // the text changes.
    for (int i = 0; i < 5 && text(details::kName) == name; ++i)
        click(details::kRandomName);
    EXPECT_NE(text(details::kName), name);
    EXPECT_EQ(preview(), before); // a name waits for the next composition

    const QString account = text(details::kAccount);
    click(details::kRandomAccount);
    EXPECT_NE(text(details::kAccount), account);
    // Unlike the name, a new account redraws at once, so the preview differs from the one taken
    // before the name clicks.
    EXPECT_NE(preview(), before);

    before = preview();
    chooseSolidPicture(QColor(20, 200, 120));
    click(details::kImportAvatar);
    // The stored picture must be the chosen file's bytes unchanged, compared against solidPng made
    // again with the same size and colour.
    EXPECT_EQ(picture(details::kAvatar), solidPng(QSize(120, 120), QColor(20, 200, 120)));
    EXPECT_NE(preview(), before);

    // Clearing first means the button must fill an empty field rather than leave an old value
    // standing.
    widget<QLineEdit>(details::kCreated)->clear();
    click(details::kSmartTime);
    EXPECT_FALSE(text(details::kCreated).isEmpty());

    choosePage(4);
    // Page 4 uses the same editor as page 3 but shows the payment field that page 3 hid.
    EXPECT_TRUE(shown(details::kPayment));
    EXPECT_TRUE(shown(details::kPaymentLabel));
}

TEST_F(AlipayDetailEditorTest, BankCardDetailsWarnTakeTheTimesAndImportTheBankPicture)
{
    choosePage(18);
    ASSERT_EQ(workspace->pageType, 18);
    const auto messages = messageTexts();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), QString::fromUtf16(pages::kMockUpNotice));
    EXPECT_FALSE(picture(card::kIcon).isEmpty()); // the bank emblem

    // All three times are cleared so the button's fill, not earlier text, is checked: processing
    // takes the paid time and arrival is prefixed with "预计 ".
    for (const QString& field : {card::kPaidTime, card::kProcessingTime, card::kArrivedTime})
        widget<QLineEdit>(field)->clear();
    click(card::kProgressTimes);
    EXPECT_EQ(text(card::kProcessingTime), text(card::kPaidTime));
    EXPECT_TRUE(text(card::kArrivedTime).startsWith(QStringLiteral("预计 ")));

    const QImage before = preview();
    chooseSolidPicture(QColor(200, 120, 20));
    click(card::kImportIcon);
    EXPECT_EQ(picture(card::kIcon), solidPng(QSize(120, 120), QColor(200, 120, 20)));
    EXPECT_NE(preview(), before);
}

TEST_F(AlipayDetailEditorTest, BankTransferDirectionHidesTheCardFieldsAndRedraws)
{
    choosePage(7);
    ASSERT_EQ(workspace->pageType, 7);
    EXPECT_EQ(messageTexts().back(), QString::fromUtf16(pages::kMockUpNotice));
    for (const QString& name : bank::kPayingFields)
        EXPECT_TRUE(shown(name)) << name.toStdString();

    const QImage before = preview();
    auto* direction = widget<QComboBox>(bank::kDirection);
    direction->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so it
    // is emitted by hand to run the editor's direction handler.
    Q_EMIT direction->activated(1);
    for (const QString& name : bank::kPayingFields)
        EXPECT_FALSE(shown(name)) << name.toStdString();
    EXPECT_TRUE(shown(bank::kBank));
    EXPECT_NE(preview(), before);

    widget<QLineEdit>(bank::kArrivedTime)->clear();
    click(bank::kProgressTimes);
    EXPECT_TRUE(text(bank::kArrivedTime).startsWith(QStringLiteral("预计 ")));
}

TEST_F(AlipayDetailEditorTest, TransferRandomAvatarGoesIntoEveryEditorsBox)
{
    // Building the page 3 editor first lets the check below see the page 11 random avatar copied
    // into that editor's avatar box as well.
    choosePage(3); // builds the "3/4" editor with its picture box
    choosePage(11);
    ASSERT_EQ(workspace->pageType, 11);
    EXPECT_TRUE(shown(transfer::kPayment));
    EXPECT_EQ(text(transfer::kReason), QStringLiteral("Kelvora"));

    QImage before = preview();
    QByteArray avatar = picture(transfer::kIcon);
    // The same retry as for names, since a random avatar may repeat the current one.
    for (int i = 0; i < 5 && picture(transfer::kIcon) == avatar; ++i)
        click(transfer::kRandomAvatar);
    ASSERT_NE(picture(transfer::kIcon), avatar);
    EXPECT_EQ(picture(details::kAvatar), picture(transfer::kIcon));
    EXPECT_NE(preview(), before);

    before = preview();
    const QString account = text(transfer::kAccount);
    click(transfer::kRandomAccount);
    EXPECT_NE(text(transfer::kAccount), account);
    EXPECT_NE(preview(), before);

    choosePage(10);
    // Page 10 shares the page 11 editor but hides its payment and kind fields.
    EXPECT_FALSE(shown(transfer::kPayment));
    EXPECT_FALSE(shown(transfer::kKind));
}

} // namespace kelvora::test
