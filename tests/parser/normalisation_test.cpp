/*
 * Tests the page clean-up done before parsing. AlignPage snaps run tops onto their neighbours'
 * line and trims amount boxes that overlap a date. ApplyElementMerges joins neighbouring runs into
 * one, as a reader would read them. DriverFixture supplies the page, the parser with its current
 * table, and the add and values helpers. ApplyElementMerges starts at a page index and returns a
 * TMergeOutcome, where ExamineAgain means the same position should be looked at again after a
 * merge that changed the table.
 */
#include "driverfixture.h"

#include "parser/normalisation.h"

namespace {

class AlignPageTest : public DriverFixture {};

// The tops of three runs before and after AlignPage, and whether it should report a change.
struct TTops {
    int h, v, g;
    int hAfter, vAfter, gAfter;
    bool changed;
};

class AlignTops : public AlignPageTest, public ::testing::WithParamInterface<TTops> {};

TEST_P(AlignTops, SnapsARunOffTheLineOfItsNeighbours)
{
    const TTops& c = GetParam();
    // Lefts 10, 50 and 90 place the runs in reading order along one line.
    TTextElement* h = add({"a", 10, c.h});
    TTextElement* v = add({"b", 50, c.v});
    TTextElement* g = add({"c", 90, c.g});
    EXPECT_EQ(AlignPage(page), c.changed);
    EXPECT_EQ(h->Top, c.hAfter);
    EXPECT_EQ(v->Top, c.vAfter);
    EXPECT_EQ(g->Top, c.gAfter);
}

// A top within two of the other runs' top is pulled onto theirs. A gap of three is left as a
// separate line.
INSTANTIATE_TEST_SUITE_P(Cases, AlignTops,
    ::testing::Values(TTops {100, 101, 100, 100, 100, 100, true},  // middle run off by one
        TTops {100, 102, 100, 100, 100, 100, true},                // off by two
        TTops {100, 103, 100, 100, 103, 100, false},               // three is another line
        TTops {101, 100, 100, 100, 100, 100, true},                // first run off
        TTops {100, 100, 102, 100, 100, 100, true},                // last run off
        TTops {100, 100, 100, 100, 100, 100, false}));

TEST_F(AlignPageTest, AmountBoxThatEnclosesADateStartsAfterIt)
{
    // The amount box runs from 300 to 401 and encloses the date at 320 to 361, so its left moves
    // to 362, just past the date.
    TTextElement* amount = add({"1,234.50", 300, 100, 101});
    add({"01/05", 320, 100, 41});
    // A third run is needed, because a page with fewer than three runs is left alone.
    add({"x", 500, 200});
    EXPECT_TRUE(AlignPage(page));
    EXPECT_EQ(amount->Left, 362);
}

TEST_F(AlignPageTest, FewerThanThreeRunsChangeNothing)
{
    add({"a", 10, 100});
    add({"b", 50, 101});
    EXPECT_FALSE(AlignPage(page));
    EXPECT_EQ(page.At(1)->Top, 101);
}

class MergeTest : public DriverFixture {
protected:
    // Merges from the given index, by default the first run.
    TMergeOutcome merge(int index = 0) { return ApplyElementMerges(*parser, page, index); }
};

struct TMergeCase {
    const char* name;
    std::vector<TRun> runs;
    QStringList expected;
    // Bank code in force for the case. Zero unless a case sets it.
    int bank = 0;
};

class MergeCases : public MergeTest, public ::testing::WithParamInterface<TMergeCase> {};

TEST_P(MergeCases, JoinsRunsAsAReaderSeesThem)
{
    // The bank code is set before the runs are added, so bank-specific merges apply.
    CurrentBankCode = GetParam().bank;
    for (const TRun& run : GetParam().runs)
        add(run);
    // Every case must finish in one call with Done.
    EXPECT_EQ(merge(), TMergeOutcome::Done);
    EXPECT_EQ(values(), GetParam().expected);
}

// Day, month and year join, but 2150 is too late to count as a year. A gap of 12 between tops
// blocks day-month joins, while a split title still joins at a top offset of 1 but not 2. A
// trailing minus moves to the front, a range word after both dates is moved between them, and only
// bank 14 turns dotted day.month values into slashes.
INSTANTIATE_TEST_SUITE_P(Cases, MergeCases,
    ::testing::Values(
        TMergeCase {"DayMonthYear", {{"31", 10, 100}, {"DEC", 30, 100}, {"2016", 60, 100}},
            {"31 DEC 2016"}},
        TMergeCase {"YearOutOfRangeStays", {{"31", 10, 100}, {"DEC", 30, 100}, {"2150", 60, 100}},
            {"31 DEC", "2150"}},
        TMergeCase {"DayMonthOnAnotherLine", {{"31", 10, 100}, {"DEC", 30, 112}}, {"31", "DEC"}},
        TMergeCase {"MonthDay", {{"DEC", 10, 100}, {"31", 40, 100}}, {"DEC 31"}},
        TMergeCase {"MonthDayOnAnotherLine", {{"DEC", 10, 100}, {"31", 40, 112}}, {"DEC", "31"}},
        TMergeCase {"MonthFollowedByText", {{"JAN", 10, 100}, {"Coffee", 40, 100}}, {"JAN", "Coffee"}},
        TMergeCase {"TrailingMinus", {{"125.00", 10, 100}, {"-", 45, 100}}, {"-125.00"}},
        TMergeCase {"DateRange", {{"01/05/2017", 10, 100}, {"TO", 80, 100}, {"01/31/2017", 100, 100}},
            {"01/05/2017 TO 01/31/2017"}},
        TMergeCase {"DateRangeWordAfterTheDates",
            {{"01/05/2017", 10, 100}, {"01/31/2017", 80, 100}, {"TO", 150, 100}},
            {"01/05/2017 TO 01/31/2017"}},
        TMergeCase {"EqualsSignsRemoved", {{"=Total=", 10, 100}}, {"Total"}},
        TMergeCase {"CheckNumberTitle", {{"Check", 10, 100}, {"#", 45, 100}}, {"Check #"}},
        TMergeCase {"DailyBalanceTitle", {{"Daily", 10, 100}, {"Balance", 45, 100}}, {"Daily Balance"}},
        TMergeCase {"SplitSureTitle", {{"Descrip", 10, 100}, {"tion", 45, 101}}, {"Descrip tion"}},
        TMergeCase {"SplitTitleOnAnotherLine", {{"Descrip", 10, 100}, {"tion", 45, 102}},
            {"Descrip", "tion"}},
        TMergeCase {"BalanceForward", {{"Balance", 10, 100}, {"forward", 45, 100}}, {"Balance forward"}},
        TMergeCase {"MonthNameAndNumber", {{"March", 10, 100}, {"15", 45, 100}}, {"March 15"}},
        TMergeCase {"BankFourteenDottedDate", {{"15.03", 10, 100}, {"16.03", 60, 100}}, {"15/03", "16/03"},
            14},
        TMergeCase {"OtherBanksKeepDottedNumbers", {{"15.03", 10, 100}}, {"15.03"}},
        TMergeCase {"BankOneRepeatedRun", {{"AB1234567XAB", 10, 100}}, {"AB1234"}, 1}),
    [](const ::testing::TestParamInfo<TMergeCase>& info) { return std::string(info.param.name); });

TEST_F(MergeTest, JoinedRunReachesTheRightEdgeOfWhatItTook)
{
    TTextElement* h = add({"Daily", 10, 100, 30});
    add({"Balance", 45, 100, 40});
    merge();
    // The joined run keeps its left at 10 and grows from width 30 to 74, so it covers Balance.
    EXPECT_EQ(h->Width, 84 - 10);
}

TEST_F(MergeTest, DayMonthJoinKeepsTheWidth)
{
    TTextElement* h = add({"31", 10, 100, 12});
    add({"DEC", 30, 100});
    merge();
    // A day-month join keeps the day run's width of 12 and leaves it reading as a date.
    EXPECT_EQ(h->Width, 12);
    EXPECT_TRUE(h->isDate());
}

TEST_F(MergeTest, JoinedRunsStayAliveInTheArena)
{
    add({"31", 10, 100});
    TTextElement* month = add({"DEC", 30, 100});
    // The arena grows by one, and the month run it absorbed stays readable, so pointers to
    // absorbed runs remain valid.
    const int held = parser->Arena().size();
    merge();
    EXPECT_EQ(parser->Arena().size(), held + 1);
    EXPECT_EQ(month->Value(), QStringLiteral("DEC"));  // still readable
}

TEST_F(MergeTest, PeriodBeforeAnyRowOpensANewTable)
{
    // A statement period met before any row is stored makes the parser start a new current table.
    add({{"01/05/2017", 10, 100}, {"TO", 80, 100}, {"01/31/2017", 100, 100}});
    const TCompleteTable* before = parser->CurrentTable();
    merge();
    EXPECT_NE(parser->CurrentTable(), before);
}

TEST_F(MergeTest, PeriodAfterRowsKeepsTheTable)
{
    // With one line already in the table, the same period leaves the current table in place.
    table().Lines.push_back(std::make_unique<TLine>());
    add({{"01/05/2017", 10, 100}, {"TO", 80, 100}, {"01/31/2017", 100, 100}});
    const TCompleteTable* before = parser->CurrentTable();
    merge();
    EXPECT_EQ(parser->CurrentTable(), before);
}

TEST_F(MergeTest, TransactionDetailsTitleOpensATableAndIsExaminedAgain)
{
    // All three flags are set first, to show which ones the titled flush resets.
    table().skip = true;
    table().credits = true;
    table().debits = true;
    add({{"Transaction", 10, 100}, {"details", 70, 100}, {"x", 10, 120}});
    EXPECT_EQ(merge(), TMergeOutcome::ExamineAgain);
    EXPECT_EQ(values(), (QStringList {"Transaction details", "x"}));
    EXPECT_EQ(table().HeaderText, QStringLiteral("Transaction details"));
    EXPECT_FALSE(table().skip);
    EXPECT_FALSE(table().credits);
    EXPECT_TRUE(table().debits);  // a titled flush carries the money direction
    // Examined again, the joined title is no longer a pair to join.
    EXPECT_EQ(merge(), TMergeOutcome::Done);
}

TEST_F(MergeTest, LastRunOfThePageIsLeftAlone)
{
    add({{"x", 10, 90}, {"31", 10, 100}});
    // Index 1 is the last run. With nothing after it, the page stays as it was.
    EXPECT_EQ(merge(1), TMergeOutcome::Done);
    EXPECT_EQ(values(), (QStringList {"x", "31"}));
}

}  // namespace
