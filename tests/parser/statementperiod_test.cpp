/*
 * Tests ApplyPeriodRules, which reads a statement period or year from the run at a given index,
 * and ApplyHeaderYearRule, which takes a year printed left of a table header. Results land in the
 * table's fromdate and todate, in the shared TDateHelper year, and in the walk state's
 * StatementYearFound flag. Once that flag is set, later years and dates in text are ignored. A
 * check for 2020 marks that no year was taken.
 */
#include "driverfixture.h"

#include "parser/statementperiod.h"

namespace {

class PeriodTest : public DriverFixture {
protected:
    // Applies the rules to the run at index, using this test's walk state, which starts with no
    // year found.
    TRuleOutcome apply(int index = 0) { return ApplyPeriodRules(page, index, table(), state); }
    TWalkState state;
};

TEST_F(PeriodTest, RangeInOneTextRunSetsTheYear)
{
    // A range within one run sets only the year; the table's period stays 0.
    add({"Nov 01 2016-Nov 30 2016", 10, 100, 150});
    apply();
    EXPECT_EQ(TDateHelper::StatementYear(), 2016);
    EXPECT_TRUE(state.StatementYearFound);
    EXPECT_EQ(table().fromdate, 0);
}

TEST_F(PeriodTest, RangeAcrossAYearChangeSetsThePeriod)
{
    add({"12/15/2016 TO 01/14/2017", 10, 100, 150});
    // Across a year change the period is set, the year comes from its start, and the run is
    // consumed.
    EXPECT_EQ(apply(), TRuleOutcome::NextRun);
    EXPECT_EQ(DateOf(table().fromdate), date(2016, 12, 15));
    EXPECT_EQ(DateOf(table().todate), date(2017, 1, 14));
    EXPECT_EQ(TDateHelper::StatementYear(), 2016);
}

TEST_F(PeriodTest, YearLaterThanTheYearSettingIsNotTaken)
{
    TDateHelper::SetCurrentYear(2030);
    // With the current year set to 2030, a 2031 range is refused and the year stays unchanged.
    add({"Nov 01 2031-Nov 30 2031", 10, 100, 150});
    EXPECT_EQ(apply(), TRuleOutcome::NotTaken);
    EXPECT_EQ(TDateHelper::StatementYear(), 2020);
    EXPECT_FALSE(state.StatementYearFound);
}

TEST_F(PeriodTest, YearAfterAsOfInText)
{
    add({"Balance as of 12/31/2015", 10, 100, 150});
    EXPECT_EQ(apply(), TRuleOutcome::NotTaken);
    EXPECT_EQ(TDateHelper::StatementYear(), 2015);
    EXPECT_TRUE(state.StatementYearFound);
}

TEST_F(PeriodTest, YearInTextOnlyBeforeTheYearIsFound)
{
    state.StatementYearFound = true;
    add({"Balance as of 12/31/2015", 10, 100, 150});
    apply();
    EXPECT_EQ(TDateHelper::StatementYear(), 2020);
}

TEST_F(PeriodTest, TwoDateRunsFarApartFormAPeriod)
{
    // Two date runs on one line, 70 apart, form a period.
    add({{"12/15/2016", 10, 100}, {"01/14/2017", 80, 100}});
    EXPECT_EQ(apply(), TRuleOutcome::NotTaken);  // the walk goes on with the run
    EXPECT_EQ(DateOf(table().fromdate), date(2016, 12, 15));
    EXPECT_EQ(DateOf(table().todate), date(2017, 1, 14));
    EXPECT_EQ(TDateHelper::StatementYear(), 2016);
    EXPECT_TRUE(state.StatementYearFound);
}

TEST_F(PeriodTest, PeriodEndMayBeTheRunAfterNext)
{
    // The word between the dates is passed over to reach the end date.
    add({{"04/28/2023", 10, 100}, {"through", 80, 100}, {"05/26/2023", 130, 100}});
    apply();
    EXPECT_EQ(TDateHelper::StatementYear(), 2023);
}

TEST_F(PeriodTest, DatesOnlyDaysApartAreNoPeriod)
{
    // Each date alone holds no range marker, so nothing is learnt.
    add({{"05/04/2023", 10, 100}, {"05/14/2023", 80, 100}});
    apply();
    EXPECT_EQ(TDateHelper::StatementYear(), 2020);
    EXPECT_FALSE(state.StatementYearFound);
}

TEST_F(PeriodTest, DatesAreIgnoredOnceTheYearIsFound)
{
    state.StatementYearFound = true;
    add({{"12/15/2016", 10, 100}, {"01/14/2017", 80, 100}});
    apply();
    EXPECT_EQ(table().fromdate, 0);
    EXPECT_EQ(TDateHelper::StatementYear(), 2020);
}

TEST_F(PeriodTest, NumbersAreIgnored)
{
    // A bare year is not taken as a date.
    add({"2016", 10, 100});
    EXPECT_EQ(apply(), TRuleOutcome::NotTaken);
    EXPECT_EQ(TDateHelper::StatementYear(), 2020);
}

class HeaderYearTest : public DriverFixture {};

struct THeaderYear {
    const char* text;
    int left;
    int year;
};

class HeaderYearCases : public HeaderYearTest, public ::testing::WithParamInterface<THeaderYear> {};

TEST_P(HeaderYearCases, YearAtTheHeadersLeft)
{
    setHeader({{"Date", 50, 80}, {"Description", 100, 80, 80}});
    TTextElement* h = add({GetParam().text, GetParam().left, 100});
    ApplyHeaderYearRule(*h, table());
    EXPECT_EQ(TDateHelper::StatementYear(), GetParam().year) << GetParam().text;
}

// Years from 2000 to 2100 are taken; 1999, 2101, a run at left 79 and text with a letter are not.
INSTANTIATE_TEST_SUITE_P(Cases, HeaderYearCases,
    ::testing::Values(THeaderYear {"2016", 10, 2016}, THeaderYear {"2000", 10, 2000},
        THeaderYear {"2100", 10, 2100}, THeaderYear {"2101", 10, 2020}, THeaderYear {"1999", 10, 2020},
        THeaderYear {"2016", 79, 2020},   // at the first title's right edge: too far right
        THeaderYear {"Y2016", 10, 2020}));

TEST_F(HeaderYearTest, NeedsTwoTitles)
{
    // With only one title, no year is taken.
    setHeader({{"Date", 50, 80}});
    TTextElement* h = add({"2016", 10, 100});
    ApplyHeaderYearRule(*h, table());
    EXPECT_EQ(TDateHelper::StatementYear(), 2020);
}

}  // namespace
