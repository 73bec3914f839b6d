/*
 * Checks the day-number date type: day 0 is 30 December 1899, each whole number is a day, and the
 * fraction is the time of day, for years 1 to 9999. Encoding, decoding and the Qt conversions must
 * round-trip. Failed encodes leave their output untouched, and decoding a non-finite or
 * out-of-range number gives no date and a year of 0.
 */
#include "textvalues/datetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct DayCase {
    int year, month, day;
    // Whole day number the date must encode to.
    double number;
};

class DayNumberTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayNumberTest, EncodesAndDecodes)
{
    const auto& c = GetParam();
    TDateTime date = -1;
    ASSERT_TRUE(TryEncodeDate(c.year, c.month, c.day, date));
    EXPECT_EQ(date, c.number);
    int y, m, d;
    // Before day 0 the time of day is written as a negative fraction.
    ASSERT_TRUE(DecodeDate(c.number < 0 ? c.number - 0.75 : c.number + 0.75, y, m, d));
    EXPECT_EQ(y, c.year);
    EXPECT_EQ(m, c.month);
    EXPECT_EQ(d, c.day);
    EXPECT_EQ(FromQDate(QDate(c.year, c.month, c.day)), c.number);
    EXPECT_EQ(ToQDate(c.number), QDate(c.year, c.month, c.day));
}

// 1 March 1900 is 61: 1 January is day 2, plus 31 days of January and 28 of February, since 1900
// is no leap year.
INSTANTIATE_TEST_SUITE_P(Cases, DayNumberTest, ::testing::Values(
    DayCase{1899, 12, 30, 0},
    DayCase{1899, 12, 31, 1},
    DayCase{1900, 1, 1, 2},
    DayCase{1900, 3, 1, 61},
    DayCase{2000, 2, 29, 36585},
    DayCase{2020, 1, 5, 43835},
    DayCase{1, 1, 1, -693593},
    DayCase{9999, 12, 31, 2958465}));

TEST(DateTimeTest, InvalidDatesAreReported)
{
    TDateTime date = 7;
    EXPECT_FALSE(TryEncodeDate(2023, 2, 29, date));
    EXPECT_FALSE(TryEncodeDate(2024, 13, 1, date));
    EXPECT_FALSE(TryEncodeDate(2024, 4, 31, date));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, date));
    EXPECT_FALSE(TryEncodeDate(10000, 1, 1, date));
    // The failed TryEncodeDate calls left the 7 in place, while EncodeDate reports failure as 0.
    EXPECT_EQ(date, 7);
    EXPECT_EQ(EncodeDate(2023, 2, 29), 0);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    // Month 0 has no days rather than failing.
    EXPECT_EQ(DaysInMonth(2024, 0), 0);
}

TEST(DateTimeTest, OutOfRangeValuesAreNoDate)
{
    // 2958466 is the day after 9999-12-31 and -693594 the day before 0001-01-01, so both range
    // ends are rejected one step out.
    for (double v : {std::nan(""), std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity(), 1e300, -1e300, 2958466.0, -693594.0}) {
        int y = 1, m = 1, d = 1;
        EXPECT_FALSE(DecodeDate(v, y, m, d)) << v;
        EXPECT_EQ(y, 0);
        EXPECT_FALSE(ToQDate(v).isValid());
        EXPECT_FALSE(ToQDateTime(v).isValid());
        EXPECT_EQ(YearOf(v), 0);
    }
    EXPECT_EQ(FromQDate(QDate()), 0);
}

TEST(DateTimeTest, TimeOfDayRoundTrips)
{
    const TDateTime at = EncodeDate(2020, 1, 5) + EncodeTime(13, 0, 0);
    EXPECT_NEAR(TimeOf(at), 13.0 / 24.0, 1e-9);
    EXPECT_EQ(DateOf(at), 43835);
    EXPECT_EQ(ToQDateTime(at), QDateTime(QDate(2020, 1, 5), QTime(13, 0)));
    EXPECT_NEAR(FromQDateTime(QDateTime(QDate(2020, 1, 5), QTime(13, 0))), at, 1e-9);
    // Before day 0 the fraction still counts from midnight.
    EXPECT_EQ(ToQDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    // -1.25 is day -1, 29 December 1899, plus 0.25 of a day counted forward from midnight, which
    // is 6:00.
    EXPECT_DOUBLE_EQ(FromQDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    TDateTime t = 0;
    // Hour 24 and minute 60 are out of range.
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, t));
    EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0, t));
}

TEST(DateTimeTest, TodayIsTheLocalDate)
{
    EXPECT_EQ(ToQDate(Today()), QDate::currentDate());
    // Now includes the time of day, so it is never below Today.
    EXPECT_GE(Now(), Today());
}

}  // namespace
