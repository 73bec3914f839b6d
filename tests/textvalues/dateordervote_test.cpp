/*
 * Checks DateOrderVoteOf, which votes day-first or month-first only when a lone numeric date can
 * be read just one way, and IsPlainDottedDayMonth, which recognises a bare day.month pair. The
 * Telling cases decide by a field above 12. The Silent cases give None because both orders fit, a
 * field is out of range, separators are mixed, the year is incomplete, or the date sits in longer
 * text.
 */
#include "textvalues/dateordervote.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

struct VoteCase {
    const char16_t* text;
    TDateOrderVote vote;
};

class DateOrderVoteTest : public ::testing::TestWithParam<VoteCase> {};

TEST_P(DateOrderVoteTest, OnlyADayAbove12Votes)
{
    const QString text = QString::fromUtf16(GetParam().text);
    // Prints the text on failure, since VoteCase has no printer of its own.
    EXPECT_EQ(DateOrderVoteOf(text), GetParam().vote) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Telling, DateOrderVoteTest, ::testing::Values(
    VoteCase{u"25/12/2024", TDateOrderVote::DayFirst},
    VoteCase{u"25.12.24", TDateOrderVote::DayFirst},
    VoteCase{u"25-12-24", TDateOrderVote::DayFirst},
    VoteCase{u"25.12.", TDateOrderVote::DayFirst},
    VoteCase{u"14/10", TDateOrderVote::DayFirst},
    VoteCase{u"12/25/2024", TDateOrderVote::MonthFirst},
    VoteCase{u"1/31/24", TDateOrderVote::MonthFirst},
    VoteCase{u" 07/13 ", TDateOrderVote::MonthFirst}));

// With a trailing dot ('25.12.') a pair votes, but the same shape with a slash and trailing
// separator ('25/12/') stays silent.
INSTANTIATE_TEST_SUITE_P(Silent, DateOrderVoteTest, ::testing::Values(
    // Either order reads these.
    VoteCase{u"05/07/2024", TDateOrderVote::None},
    VoteCase{u"12/12/12", TDateOrderVote::None},
    // A day and month joined by one dot may be an amount.
    VoteCase{u"31.12", TDateOrderVote::None},
    // Month names, years first, fields out of range, mixed separators.
    VoteCase{u"Jan 15, 2024", TDateOrderVote::None},
    VoteCase{u"15 JAN 2024", TDateOrderVote::None},
    VoteCase{u"2024-12-25", TDateOrderVote::None},
    VoteCase{u"32/12/2024", TDateOrderVote::None},
    VoteCase{u"13/13/2024", TDateOrderVote::None},
    VoteCase{u"25/12-2024", TDateOrderVote::None},
    VoteCase{u"25/12/202", TDateOrderVote::None},
    VoteCase{u"25/12/", TDateOrderVote::None},
    // Descriptions that end in a date are no dates.
    VoteCase{u"TRANSFER 25/12", TDateOrderVote::None},
    VoteCase{u"1,234.56", TDateOrderVote::None},
    VoteCase{u"", TDateOrderVote::None}));

// '14.13' and '32.10' fail on range; '14.10.', '14.10.24', '.10', '14.' and '140.10' fail on
// shape, so only a day, one dot and a month count.
TEST(PlainDottedDayMonth, ADayAndAMonthJoinedByOneDot)
{
    const struct {
        const char16_t* text;
        bool dayMonth;
    } cases[] = {{u"14.10", true}, {u"1.2", true}, {u"31.12", true}, {u"14.13", false}, {u"32.10", false},
        {u"0.50", false}, {u"14.10.", false}, {u"14.10.24", false}, {u"1,234.56", false}, {u"140.10", false},
        {u".10", false}, {u"14.", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsPlainDottedDayMonth(QString::fromUtf16(c.text)), c.dayMonth) << QString::fromUtf16(c.text).toStdString();
}

}  // namespace
