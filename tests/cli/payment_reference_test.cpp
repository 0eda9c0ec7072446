// The transfer receipt and payment success screens as choosing them sets them up, and a bill
// list of amounts typed every way, as kelvora-cli renders them, against the reference pictures
// under tests/data/reference. Regenerate them on purpose with KELVORA_UPDATE_REFERENCES=1.
#include "cli_fixture.h"
#include "support/test_support.h"

#include <QImage>

namespace kelvora::test {
namespace {

class PaymentReferences : public CliTest {
protected:
    // Renders with kelvora-cli; a null picture (and a test failure) when the command fails.
    QImage render(const QStringList& args)
    {
        const CliRun result = run(QStringList{QStringLiteral("render")} + args +
                                  QStringList{QStringLiteral("-o"), path("screen.png")} + fixed);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return QImage(path("screen.png"));
    }
};

TEST_F(PaymentReferences, ReceiptAndPaymentSuccessAsSetUp)
{
    const struct {
        int page;
        int device;
        const char* name;
    } screens[] = {{2, 0, "transfer_receipt_sample_device0"}, {28, 1, "payment_success_device1"}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        const QImage screen = render({QStringLiteral("--page"), QString::number(s.page),
                                      QStringLiteral("--device"), QString::number(s.device)});
        EXPECT_TRUE(matchesReference(screen, QString::fromLatin1(s.name), kScreenTolerance));
    }
}

// Amounts with signs, separators, no number at all and too many digits, long notes and an
// entry without avatar. (The entries carry no badge: those pieces come with the detail pages.)
TEST_F(PaymentReferences, BillListOfAmountsTypedEveryWay)
{
    const QImage screen = render(
        {QStringLiteral("--scene"), testDataPath(QStringLiteral("scenes/bill_list_typed_amounts.json"))});
    EXPECT_TRUE(matchesReference(screen, QStringLiteral("bill_list_typed_amounts"), kScreenTolerance));
}

} // namespace
} // namespace kelvora::test
