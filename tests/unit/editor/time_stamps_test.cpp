// Time stamps of the editors' time buttons: field padding and calendar carries.
#include "editor/time_stamps.h"

#include <gtest/gtest.h>

namespace kelvora::editor {
namespace {

// The moment is built in UTC so the expected texts do not depend on the local time zone.
QDateTime at(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

struct StampCase {
    QDateTime when;
    QString full;
    QString fullWithSeconds;
    QString shortForm;
    QString arrival;
};

class Stamps : public testing::TestWithParam<StampCase> {};

// Month, day, hour, minute and second are padded to two digits, but the year is not: year 987
// stays "987". The short form drops the year, and the arrival text wraps the short form in fixed
// words.
TEST_P(Stamps, FormatFieldsWithTwoDigitsButTheYear)
{
    const StampCase& c = GetParam();
    EXPECT_EQ(fullStamp(c.when), c.full);
    EXPECT_EQ(fullStampWithSeconds(c.when), c.fullWithSeconds);
    EXPECT_EQ(shortStamp(c.when), c.shortForm);
    EXPECT_EQ(expectedArrival(c.when), c.arrival);
}

INSTANTIATE_TEST_SUITE_P(
    Times, Stamps,
    testing::Values(StampCase{at(2017, 1, 5, 9, 5, 7), "2017-01-05 09:05", "2017-01-05 09:05:07",
                              "01-05 09:05", "预计 01-05 09:05 之前"},
                    StampCase{at(2023, 12, 31, 23, 59, 59), "2023-12-31 23:59", "2023-12-31 23:59:59",
                              "12-31 23:59", "预计 12-31 23:59 之前"},
                    StampCase{at(987, 10, 1, 0, 0, 0), "987-10-01 00:00", "987-10-01 00:00:00", "10-01 00:00",
                              "预计 10-01 00:00 之前"}));

struct LaterCase {
    QDateTime now;
    int delaySeconds;
    TransferReceiptTimes transfer;
    ArrivalTimes arrival;
};

class ButtonFills : public testing::TestWithParam<LaterCase> {};

// transferReceiptTimes gives the current time with seconds, and that time plus the delay;
// arrivalTimes gives the short stamp of the current time twice and an arrival two hours later,
// with seconds dropped. The rows carry across day, month, year and leap day: 2017-12-31 23:59:30
// plus 90 s is 2018-01-01 00:01:00, 2016-02-28 23:59:45 plus 45 s is 2016-02-29 00:00:30, and
// 2017-02-28 22:15 plus two hours is 03-01 00:15.
TEST_P(ButtonFills, LaterTimesCarryThroughTheCalendar)
{
    const LaterCase& c = GetParam();
    EXPECT_EQ(transferReceiptTimes(c.now, c.delaySeconds), c.transfer);
    EXPECT_EQ(arrivalTimes(c.now), c.arrival);
}

INSTANTIATE_TEST_SUITE_P(Times, ButtonFills,
                         testing::Values(LaterCase{at(2017, 3, 8, 10, 20, 50),
                                                   60,
                                                   {"2017-03-08 10:20:50", "2017-03-08 10:21:50"},
                                                   {"03-08 10:20", "03-08 10:20", "预计 03-08 12:20 之前"}},
                                         LaterCase{at(2016, 12, 31, 23, 30),
                                                   30,
                                                   {"2016-12-31 23:30:00", "2016-12-31 23:30:30"},
                                                   {"12-31 23:30", "12-31 23:30", "预计 01-01 01:30 之前"}},
                                         LaterCase{at(2017, 12, 31, 23, 59, 30),
                                                   90,
                                                   {"2017-12-31 23:59:30", "2018-01-01 00:01:00"},
                                                   {"12-31 23:59", "12-31 23:59", "预计 01-01 01:59 之前"}},
                                         LaterCase{at(2016, 2, 28, 23, 59, 45),
                                                   45,
                                                   {"2016-02-28 23:59:45", "2016-02-29 00:00:30"},
                                                   {"02-28 23:59", "02-28 23:59", "预计 02-29 01:59 之前"}},
                                         LaterCase{at(2017, 2, 28, 22, 15),
                                                   30,
                                                   {"2017-02-28 22:15:00", "2017-02-28 22:15:30"},
                                                   {"02-28 22:15", "02-28 22:15", "预计 03-01 00:15 之前"}}));

// With a fixed clock and a Random seeded with 3, 500 calls must keep the transfer time at the
// clock's current time and must reach a receipt delay of both 30 and 90 seconds, with none outside
// that range.
TEST(TransferReceiptTimes, DelayFromRandomStaysWithin30To90Seconds)
{
    const QDateTime now = at(2017, 1, 5, 9, 5, 7);
    const core::FixedClock clock(now);
    core::Random random(3);
    int shortest = 1000, longest = -1;
    for (int i = 0; i < 500; ++i) {
        const TransferReceiptTimes times = transferReceiptTimes(clock, random);
        ASSERT_EQ(times.transfer, "2017-01-05 09:05:07");
        // fromString yields local time; switching the spec to UTC keeps the same wall time, so
        // secsTo compares it with the UTC start.
        QDateTime receipt = QDateTime::fromString(times.receipt, "yyyy-MM-dd HH:mm:ss");
        receipt.setTimeSpec(Qt::UTC);
        const qint64 delay = now.secsTo(receipt);
        shortest = std::min<int>(shortest, delay);
        longest = std::max<int>(longest, delay);
    }
    EXPECT_EQ(shortest, 30);
    EXPECT_EQ(longest, 90);
}

} // namespace
} // namespace kelvora::editor
