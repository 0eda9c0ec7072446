// The bill list, transfer receipt and payment success screens as kelvora-cli renders them, each
// as choosing it sets it up, against the reference pictures under tests/data/reference.
// Regenerate them on purpose with KELVORA_UPDATE_REFERENCES=1.
#include "cli_fixture.h"
#include "support/test_support.h"

#include <QImage>

namespace kelvora::test {
namespace {

// Glyph edges may round differently with another FreeType; a moved or missing piece changes
// far more pixels than this.
constexpr PictureTolerance kScreenTolerance{16, 1000};

class PaymentReferences : public CliTest {};

TEST_F(PaymentReferences, BillListReceiptAndPaymentSuccessAsSetUp)
{
    const struct {
        int page;
        int device;
        const char* name;
    } screens[] = {{15, 2, "bill_list_sample_device2"},
                   {2, 0, "transfer_receipt_sample_device0"},
                   {28, 1, "payment_success_device1"}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        const CliRun result =
            run(QStringList{QStringLiteral("render"), QStringLiteral("--page"), QString::number(s.page),
                            QStringLiteral("--device"), QString::number(s.device), QStringLiteral("-o"),
                            path("screen.png")} +
                fixed);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(
            matchesReference(QImage(path("screen.png")), QString::fromLatin1(s.name), kScreenTolerance));
    }
}

} // namespace
} // namespace kelvora::test
