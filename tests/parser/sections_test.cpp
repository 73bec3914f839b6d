/*
 * Tests the section rules and row collection that walk a page run by run and open a new table
 * where a section changes. ApplySectionRules looks at the run at an index. It may close the open
 * table and open another, so tableCount goes from 1 to 2, with flags, title and header taken from
 * the title or carried over. It answers NextRun when it acts and NotTaken when it does not.
 * CollectRows moves the index past a row it stores and answers Continue. The walk state is kept in
 * the fixture, so it carries from one call to the next within a test.
 */
#include "driverfixture.h"

#include "parser/sections.h"

namespace {

class SectionTest : public DriverFixture {
protected:
    // The same TWalkState is passed to every call. A flag set by one step, such as RowsOnPage, is
    // seen by the next.
    TRuleOutcome apply(int index = 0) { return ApplySectionRules(*parser, page, index, state); }
    // This counts the open table too, so a fresh fixture gives 1 and each new table adds one.
    int tableCount() const { return static_cast<int>(parser->CompleteTables().size()); }
    TWalkState state;
};

struct TFlags {
    bool debits, credits, checks, skip, alltransactions;
};

void expectFlags(const TCompleteTable& t, const TFlags& f, const char* title)
{
    EXPECT_EQ(t.debits, f.debits) << title;
    EXPECT_EQ(t.credits, f.credits) << title;
    EXPECT_EQ(t.checks, f.checks) << title;
    EXPECT_EQ(t.skip, f.skip) << title;
    EXPECT_EQ(t.alltransactions, f.alltransactions) << title;
}

// kind is written to StatementKind before the rule runs. The same title can mean the opposite
// direction: PAYMENTS sets debits for kind 1 and credits for kind 2.
struct TTitleCase {
    const char* title;
    int kind;
    TFlags flags;
};

class SectionTitles : public SectionTest, public ::testing::WithParamInterface<TTitleCase> {};

// The title is followed by a dated run one line lower. A title with an amount on its own line is a
// summary line instead.
TEST_P(SectionTitles, OpenATableWithTheSectionsFlags)
{
    const TTitleCase& c = GetParam();
    StatementKind = c.kind;
    table().debits = true;  // the flags of the table before must not leak
    table().credits = true;
    add({{c.title, 10, 100, 150}, {"01/05", 10, 120}});
    EXPECT_EQ(apply(), TRuleOutcome::NextRun) << c.title;
    EXPECT_EQ(tableCount(), 2) << c.title;
    expectFlags(table(), c.flags, c.title);
    EXPECT_EQ(table().HeaderText, QString::fromUtf8(c.title));
}

// DAILY ENDING BALANCE sets both directions and skip. TRANSFERS and Cardholder Summary open a
// table with no flags set.
INSTANTIATE_TEST_SUITE_P(Titles, SectionTitles,
    ::testing::Values(TTitleCase {"DEPOSITS AND ADDITIONS", 1, {false, true, false, false, false}},
        TTitleCase {"ELECTRONIC WITHDRAWALS", 1, {true, false, false, false, false}},
        TTitleCase {"Purchases and Adjustments", 2, {true, false, false, false, false}},
        TTitleCase {"PAYMENTS", 1, {true, false, false, false, false}},
        TTitleCase {"PAYMENTS", 2, {false, true, false, false, false}},
        TTitleCase {"Payments and Other Credits", 2, {false, true, false, false, false}},
        TTitleCase {"CHECKS PAID", 1, {true, false, true, false, false}},
        TTitleCase {"DAILY ENDING BALANCE", 1, {true, true, false, true, false}},
        TTitleCase {"ACCOUNT ACTIVITY", 1, {false, false, false, false, true}},
        TTitleCase {"TRANSFERS", 1, {false, false, false, false, false}},
        TTitleCase {"Cardholder Summary", 2, {false, false, false, false, false}}));

// index is the run the rule is applied to. The earlier runs are only there as context.
struct TNoTitleCase {
    const char* name;
    std::vector<TRun> runs;
    int index;
};

class NoSectionTitle : public SectionTest, public ::testing::WithParamInterface<TNoTitleCase> {};

// Nothing is taken, so the open table is still the only one.
TEST_P(NoSectionTitle, LeavesTheTableAsItIs)
{
    for (const TRun& run : GetParam().runs)
        add(run);
    EXPECT_EQ(apply(GetParam().index), TRuleOutcome::NotTaken);
    EXPECT_EQ(tableCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoSectionTitle,
    ::testing::Values(
        // A summary line: the amount stands on the title's line.
        TNoTitleCase {"SummaryLine", {{"DEPOSITS AND ADDITIONS", 10, 100, 150}, {"1,234.00", 300, 100}}, 0},
        TNoTitleCase {"Count", {{"DEPOSITS 3", 10, 100, 150}}, 0},
        TNoTitleCase {"ColumnTitlesSideBySide",
            {{"x", 10, 90}, {"Deposits", 300, 100}, {"Withdrawals", 400, 100}}, 1},
        TNoTitleCase {"WithdrawalAfterDepositTitle",
            {{"Deposits", 300, 100}, {"Withdrawals", 400, 100}, {"Balance", 500, 100}}, 1},
        TNoTitleCase {"NotText", {{"01/05", 10, 100}}, 0},
        TNoTitleCase {"PlainText", {{"Coffee Shop", 10, 100}}, 0}),
    [](const ::testing::TestParamInfo<TNoTitleCase>& info) { return std::string(info.param.name); });

// The title starts at 200, right of the Amount title at 100, so it is not read as a section title.
TEST_F(SectionTest, TitleRightOfTheHeaderIsNoTitle)
{
    setHeader({{"Date", 10, 80}, {"Amount", 100, 80}});
    add({"DEPOSITS", 200, 100});
    EXPECT_EQ(apply(), TRuleOutcome::NotTaken);
}

// The page is cleared each time, so each bank code sees only the one title.
TEST_F(SectionTest, CardLayoutsWithoutSectionTitles)
{
    for (int bank : {3, 15}) {
        CurrentBankCode = bank;
        page.Texts.clear();
        add({"DEPOSITS", 10, 100});
        EXPECT_EQ(apply(), TRuleOutcome::NotTaken) << bank;
    }
}

// The totals line opens a table without a header, but with the direction of the one before.
TEST_F(SectionTest, TotalsLineClosesTheSection)
{
    table().debits = true;
    add({"Total Deposits and Additions", 10, 100, 150});
    EXPECT_EQ(apply(), TRuleOutcome::NextRun);
    EXPECT_EQ(tableCount(), 2);
    EXPECT_FALSE(table().HeaderFound());
    EXPECT_TRUE(table().debits);  // a titled flush keeps the direction
}

// The pointer is kept because apply opens a new table and table() then refers to that one.
TEST_F(SectionTest, ActivityTitleSkipsCheckTablesCollectedBefore)
{
    table().checks = true;
    TCompleteTable* checks = parser->CurrentTable();
    add({"ACCOUNT ACTIVITY", 10, 100, 100});
    apply();
    EXPECT_TRUE(checks->skip);
}

// A row is added to the activity table before CHECKS at index 2 is applied. The checks table that
// follows is marked to skip.
TEST_F(SectionTest, ChecksAfterAnActivityListingAreSkipped)
{
    add({{"ACCOUNT ACTIVITY", 10, 100, 100}, {"01/05", 10, 120}, {"CHECKS", 10, 200}, {"01/06", 10, 220}});
    apply(0);
    table().Lines.push_back(std::make_unique<TLine>());
    apply(2);
    EXPECT_TRUE(table().checks);
    EXPECT_TRUE(table().skip);
}

// The activity table holds no rows when CHECKS comes. So the checks table is not skipped.
TEST_F(SectionTest, ActivityWithoutRowsHidesNoCheckTable)
{
    add({{"ACCOUNT ACTIVITY", 10, 100, 100}, {"CHECKS", 10, 200}, {"01/06", 10, 220}});
    apply(0);
    apply(1);
    EXPECT_TRUE(table().checks);
    EXPECT_FALSE(table().skip);
}

// Runs on the title's line are joined with spaces into one run. Its width is the last right edge,
// 110 + 60 - 1 = 169, minus the first left edge, 10.
TEST_F(SectionTest, ChecksTitleTakesTheRestOfItsLine)
{
    add({{"CHECKS", 10, 100, 40}, {"PAID", 60, 100, 40}, {"(continued)", 110, 100, 60}, {"1047", 10, 120},
        {"x", 10, 140}});
    apply();
    EXPECT_EQ(values(), (QStringList {"CHECKS PAID (continued)", "1047", "x"}));
    EXPECT_EQ(page.At(0)->Width, 169 - 10);
}

// The new table loses the debit flag but keeps the section's title text.
TEST_F(SectionTest, StatementInformationEndsTheSection)
{
    table().debits = true;
    table().HeaderText = QStringLiteral("WITHDRAWALS");
    add({"Account Number: 0009127", 10, 100, 150});
    EXPECT_EQ(apply(), TRuleOutcome::NextRun);
    EXPECT_EQ(tableCount(), 2);
    EXPECT_FALSE(table().debits);
    EXPECT_EQ(table().HeaderText, QStringLiteral("WITHDRAWALS"));
}

// On page 2, before any row, the statement line opens a table that keeps debits. Once RowsOnPage
// is set, the same line clears them.
TEST_F(SectionTest, StatementInformationAtopAContinuationPageKeepsTheSection)
{
    page.Number = 2;
    table().debits = true;
    table().HeaderText = QStringLiteral("WITHDRAWALS");
    add({"Account Number: 0009127", 10, 100, 150});
    apply();
    EXPECT_EQ(tableCount(), 2);
    EXPECT_TRUE(table().debits);

    state.RowsOnPage = true;
    apply();
    EXPECT_FALSE(table().debits);
}

// The row ends at 109, so 130 is 21 points lower. That opens a table that keeps the header and
// direction, yet the answer is NotTaken.
TEST_F(SectionTest, GapBelowTheLastRowKeepsTheHeader)
{
    setHeader({{"Date", 10, 80}, {"Amount", 100, 80}});
    auto line = std::make_unique<TLine>();
    line->AddText(add({"01/05", 10, 100}));
    table().Lines.push_back(std::move(line));
    table().debits = true;
    add({"Coffee", 10, 130});  // 21 points below a row 10 high
    EXPECT_EQ(apply(1), TRuleOutcome::NotTaken);
    EXPECT_EQ(tableCount(), 2);
    EXPECT_TRUE(table().HeaderFound());
    EXPECT_TRUE(table().debits);
}

// At 129 the gap is 20 points, and the table stays open.
TEST_F(SectionTest, SmallGapKeepsTheTable)
{
    setHeader({{"Date", 10, 80}, {"Amount", 100, 80}});
    auto line = std::make_unique<TLine>();
    line->AddText(add({"01/05", 10, 100}));
    table().Lines.push_back(std::move(line));
    add({"Coffee", 10, 129});
    apply(1);
    EXPECT_EQ(tableCount(), 1);
}

// The titles repeated at 300 open a table without a header. It keeps the credits flag and the
// section text.
TEST_F(SectionTest, RepeatedHeaderOpensATableWithoutHeader)
{
    setHeader({{"Date", 10, 80}, {"Description", 100, 80}});
    table().HeaderText = QStringLiteral("DEPOSITS");
    table().credits = true;
    add({{"Date", 10, 300}, {"Description", 100, 300}});
    apply();
    EXPECT_EQ(tableCount(), 2);
    EXPECT_FALSE(table().HeaderFound());
    EXPECT_TRUE(table().credits);
    EXPECT_EQ(table().HeaderText, QStringLiteral("DEPOSITS"));
}

// FlushTable resets before each pass. With code 0 the header survives the title, with code 6 it is
// dropped.
TEST_F(SectionTest, WithdrawalTitleKeepsTheHeaderUnlessTheLayoutPrintsItsOwn)
{
    for (int bank : {0, 6}) {
        parser->FlushTable(false, QString(), false);
        setHeader({{"Date", 10, 80}, {"Amount", 100, 80}});
        CurrentBankCode = bank;
        page.Texts.clear();
        add({"WITHDRAWALS", 10, 100});
        apply();
        EXPECT_EQ(table().HeaderFound(), bank == 0) << bank;
    }
}

class RowCollectionTest : public SectionTest {
protected:
    // CollectRows moves the caller's index by reference.
    TRuleOutcome collect(int& index) { return CollectRows(*parser, page, index, state); }
};

// The loop moves i only when collect did not. Continue means collect has already moved it past a
// row.
TEST_F(RowCollectionTest, DatedRowsWithoutHeaderBecomeOneTableEach)
{
    add({{"01/05", 10, 100}, {"Coffee Shop", 60, 100, 100}, {"12.50", 300, 100},
        {"01/06", 10, 120}, {"Book Store", 60, 120, 100}, {"20.00", 300, 120},
        {"01/07", 10, 140}, {"Bakery", 60, 140, 100}, {"3.10", 300, 140}});
    int i = 0;
    while (i < page.Count()) {
        if (collect(i) != TRuleOutcome::Continue)
            ++i;
    }
    // Each row goes to the table that is open when it is met, which is then
    // closed: three tables of one row and an empty one left open.
    const auto& tables = parser->CompleteTables();
    ASSERT_EQ(tables.size(), 4u);
    for (int t = 0; t < 3; ++t) {
        const TCompleteTable& collected = *tables[t];
        ASSERT_EQ(collected.Lines.size(), 1u) << t;
        EXPECT_TRUE(collected.IsHeaderArtificial) << t;
        EXPECT_TRUE(collected.HeaderFound()) << t;
    }
    EXPECT_EQ(values(*tables[2]->Lines[0]), (QStringList {"01/07", "Bakery", "3.10"}));
    EXPECT_TRUE(tables[3]->Lines.empty());
}

// Two dates and a period text on one line are read as the statement period. The answer is NextRun
// and no row is stored.
TEST_F(RowCollectionTest, PeriodLineIsNoRow)
{
    add({{"01/05/2024", 10, 100}, {"02/04/2024", 80, 100}, {"Statement period", 160, 100, 100}});
    int i = 0;
    EXPECT_EQ(collect(i), TRuleOutcome::NextRun);
    EXPECT_TRUE(table().Lines.empty());
}

// i ends at 3, the next row's date, and the row's date is kept in LastDate for rows without one.
TEST_F(RowCollectionTest, RowsUnderTheHeaderGoToTheTable)
{
    setHeader({{"Date", 50, 80}, {"Description", 100, 80, 80}, {"Amount", 300, 80, 40}});
    add({{"01/05", 50, 100}, {"Coffee Shop", 100, 100, 80}, {"12.50", 305, 100}, {"01/06", 50, 115},
        {"Bakery", 100, 115, 80}, {"3.10", 305, 115}});
    int i = 0;
    EXPECT_EQ(collect(i), TRuleOutcome::Continue);
    EXPECT_EQ(i, 3);
    ASSERT_EQ(table().Lines.size(), 1u);
    EXPECT_EQ(values(*table().Lines[0]), (QStringList {"01/05", "Coffee Shop", "12.50"}));
    EXPECT_EQ(table().LastDate, QStringLiteral("01/05"));
}

// Index 1 is 'Coffee Shop', already part of the stored row. Collecting from there stores nothing
// new.
TEST_F(RowCollectionTest, RunsAlreadyCollectedAreNotCollectedAgain)
{
    setHeader({{"Date", 50, 80}, {"Description", 100, 80, 80}, {"Amount", 300, 80, 40}});
    add({{"01/05", 50, 100}, {"Coffee Shop", 100, 100, 80}, {"12.50", 305, 100}});
    int i = 0;
    collect(i);
    int again = 1;
    EXPECT_EQ(collect(again), TRuleOutcome::NextRun);
    EXPECT_EQ(table().Lines.size(), 1u);
}

// The date at 10 lies left of the date title at 50, and the header's left edge moves out to 10.
TEST_F(RowCollectionTest, DateLeftOfItsTitleWidensTheDateColumn)
{
    setHeader({{"Date", 50, 80}, {"Description", 100, 80, 80}, {"Amount", 300, 80, 40}});
    add({{"01/05", 10, 100}, {"Coffee Shop", 100, 100, 80}, {"12.50", 305, 100}});
    int i = 0;
    collect(i);
    EXPECT_EQ(table().Header->Left, 10);
    ASSERT_EQ(table().Lines.size(), 1u);
}

// The titles at top 80 are read as the header. i ends at 3, the first dated run, after one row is
// collected.
TEST_F(RowCollectionTest, HeaderFoundWithoutOne)
{
    add({{"Date", 50, 80}, {"Description", 100, 80, 80}, {"Amount", 300, 80, 40}, {"01/05", 50, 100},
        {"Coffee Shop", 100, 100, 80}, {"12.50", 305, 100}});
    int i = 0;
    EXPECT_EQ(collect(i), TRuleOutcome::Continue);
    EXPECT_TRUE(table().HeaderFound());
    EXPECT_EQ(i, 3);
}

}  // namespace
