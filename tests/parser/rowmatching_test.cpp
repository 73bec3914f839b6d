/*
 * Tests how a table cuts a page of positioned runs into rows with FindLine, and how FirstInLine
 * decides whether a row starts at a given run. FindLineTest gives the table a three-column header
 * and calls FindLine from an index. FindLine returns the row's runs and moves that index on. The
 * tests check what ends a row, how runs are joined or split, and when the header itself is
 * rewritten. The FirstInLine cases also check that asking the question leaves the page unchanged.
 */
#include "tablefixture.h"

namespace {

// Header 'Date' (left 50, width 30), 'Description' (left 100, width 80),
// 'Amount' (left 300, width 40); runs 10 high.
class FindLineTest : public TableFixture {
protected:
    // The argument order matches TRun (value, left, top, width), so each title sits at top 80,
    // above the rows the tests place at top 100 and lower.
    void SetUp() override
    {
        TableFixture::SetUp();
        setHeader({{"Date", 50, 80, 30}, {"Description", 100, 80, 80}, {"Amount", 300, 80, 40}});
    }

    // FindLine takes the index by reference. Keeping it in m_index lets a test see where the row
    // stopped. That is the next unread run when a later run ends the row, or the last run when the
    // page runs out.
    std::unique_ptr<TLine> findLineAt(int index)
    {
        m_index = index;
        return table->FindLine(page, page.At(index), m_index);
    }

    TPage page;
    int m_index = 0;
};

// The second date is 15 points lower and lies in the date column, so it starts a new row. m_index
// stops on it at 3.
TEST_F(FindLineTest, DateBelowTheRowStartsTheNextRow)
{
    addRuns(page, {{"01/05", 50, 100}, {"Coffee Shop", 100, 100}, {"12.50", 305, 100},
        {"01/06", 50, 115}});
    auto row = findLineAt(0);
    EXPECT_EQ(values(row->Texts), QStringList({"01/05", "Coffee Shop", "12.50"}));
    EXPECT_EQ(m_index, 3);
    EXPECT_EQ(page.At(m_index)->Value(), QStringLiteral("01/06"));
}

// The run at top 112 lies under the description title, one line below the row. Its text is added
// to the description with a space, and the row ends at the next date, index 4.
TEST_F(FindLineTest, SecondDescriptionLineJoinsTheRow)
{
    addRuns(page, {{"01/05", 50, 100}, {"Coffee Shop", 100, 100}, {"12.50", 305, 100},
        {"Seattle WA", 100, 112}, {"01/06", 50, 125}});
    auto row = findLineAt(0);
    EXPECT_EQ(values(row->Texts), QStringList({"01/05", "Coffee Shop Seattle WA", "12.50"}));
    EXPECT_EQ(m_index, 4);
}

// The totals run lies only one line lower, yet still ends the row. It starts at 40, left of the
// date title, and its width 60 crosses into the description column.
TEST_F(FindLineTest, TotalsLineBelowEndsTheRow)
{
    addRuns(page, {{"01/05", 50, 100}, {"Coffee Shop", 100, 100}, {"12.50", 305, 100},
        {"TOTAL DEBITS", 40, 112, 60}});
    auto row = findLineAt(0);
    EXPECT_EQ(values(row->Texts), QStringList({"01/05", "Coffee Shop", "12.50"}));
    EXPECT_EQ(m_index, 3);
}

// The row ends at 110, and the next run starts 20 points lower at 130. A gap that large is not
// taken into the row.
TEST_F(FindLineTest, GapOfMoreThanOneLineEndsTheRow)
{
    addRuns(page, {{"01/05", 50, 100}, {"Coffee Shop", 100, 100}, {"12.50", 305, 100},
        {"Footnote", 150, 130}});
    auto row = findLineAt(0);
    EXPECT_EQ(row->Texts.size(), 3u);
    EXPECT_EQ(m_index, 3);
}

// The first call returns the title runs as a row with no date and stops at index 3. The second
// call, made from there, builds the real row.
TEST_F(FindLineTest, TitleLinesOverTheFirstRowStayARowOfTheirOwn)
{
    // Title lines printed in the date column, the second overlapping the
    // first dated row: the date starts the real row.
    addRuns(page, {{"Statement of account", 50, 100, 60}, {"Private customers", 130, 100, 90},
        {"Current account", 50, 112, 60}, {"01/05", 50, 116}, {"Coffee", 100, 116},
        {"12.50", 305, 116}});
    auto titleRow = findLineAt(0);
    for (const TTextElement* run : titleRow->Texts)
        EXPECT_FALSE(run->isDate());
    EXPECT_EQ(m_index, 3);
    ASSERT_EQ(page.At(m_index)->Value(), QStringLiteral("01/05"));
    auto row = findLineAt(m_index);
    EXPECT_EQ(values(row->Texts), QStringList({"01/05", "Coffee", "12.50"}));
}

// Only one run follows the start, so the index stays at 1. The missing description and amount
// columns are filled with empty values.
TEST_F(FindLineTest, LastRunOfThePageMakesARowOfItsOwn)
{
    addRuns(page, {{"Header text", 100, 50}, {"01/05", 50, 100}});
    auto row = findLineAt(1);
    // The date column is filled, the others get placeholders.
    EXPECT_EQ(values(row->Texts), QStringList({"01/05", "", ""}));
    EXPECT_EQ(m_index, 1);
}

// rowValues is the expected row, and pageValues the page afterwards. The sign run disappears from
// the page as well as from the row.
struct TSignCase {
    const char* name;
    std::vector<TRun> runs;
    QStringList rowValues;
    QStringList pageValues;
};

class SignRepair : public FindLineTest, public ::testing::WithParamInterface<TSignCase> {};

// In the trailing cases the sign starts one or two points after the amount ends at 325. A trailing
// CR is turned into a leading minus.
TEST_P(SignRepair, JoinsTheSignIntoItsAmount)
{
    for (const TRun& run : GetParam().runs)
        addRun(page, run);
    auto row = findLineAt(0);
    EXPECT_EQ(values(row->Texts), GetParam().rowValues);
    EXPECT_EQ(values(page), GetParam().pageValues);
}

INSTANTIATE_TEST_SUITE_P(Signs, SignRepair,
    ::testing::Values(
        TSignCase{"TrailingMinus",
            {{"01/05", 50, 100}, {"Coffee", 100, 100}, {"12.50", 305, 100, 20}, {"-", 326, 100, 4}},
            {"01/05", "Coffee", "-12.50"}, {"01/05", "Coffee", "-12.50"}},
        TSignCase{"TrailingCR",
            {{"01/05", 50, 100}, {"Refund", 100, 100}, {"12.50", 305, 100, 20}, {"CR", 327, 100, 10}},
            {"01/05", "Refund", "-12.50"}, {"01/05", "Refund", "-12.50"}},
        TSignCase{"LeadingMinus",
            {{"01/05", 50, 100}, {"Coffee", 100, 100}, {"-", 300, 100, 4}, {"12.50", 305, 100, 20}},
            {"01/05", "Coffee", "-12.50"}, {"01/05", "Coffee", "-12.50"}}),
    [](const ::testing::TestParamInfo<TSignCase>& info) { return std::string(info.param.name); });

// The joined run's width is the sum of the two widths, 4 + 20 = 24. The one-point gap between 304
// and 305 is not counted.
TEST_F(FindLineTest, LeadingMinusAddsTheWidths)
{
    addRuns(page, {{"01/05", 50, 100}, {"Coffee", 100, 100}, {"-", 300, 100, 4}, {"12.50", 305, 100, 20}});
    auto row = findLineAt(0);
    ASSERT_EQ(row->Texts.size(), 3u);
    EXPECT_EQ(row->Texts[2]->Width, 24);
}

// 'JAN' ends at 65 and '05' starts at 66 on the same line. They become one run 'JAN 05', and the
// page shrinks by one run.
TEST_F(FindLineTest, MonthAndDayOnOneLineBecomeOneRun)
{
    addRuns(page, {{"JAN", 50, 100, 15}, {"05", 66, 100, 10}, {"Coffee", 100, 100}, {"12.50", 305, 100},
        {"JAN", 50, 115, 15}, {"Coffee", 66, 115}});
    auto row = findLineAt(0);
    EXPECT_EQ(values(row->Texts), QStringList({"JAN 05", "Coffee", "12.50"}));
    EXPECT_TRUE(row->Texts[0]->isDate());
    // 'JAN' followed by a word stays as it is.
    EXPECT_EQ(values(page), QStringList({"JAN 05", "Coffee", "12.50", "JAN", "Coffee"}));
}

// The four runs become three on the page. With no date in the date column, that column gets an
// empty value.
TEST_F(FindLineTest, MonthAndDayInsideTheRowBecomeOneRun)
{
    addRuns(page, {{"Coffee", 100, 100}, {"JAN", 200, 100, 15}, {"05", 216, 100, 10},
        {"12.50", 305, 100}});
    auto row = findLineAt(0);
    ASSERT_EQ(page.Count(), 3);
    // The joined date lies under the description title and joins it.
    EXPECT_EQ(values(row->Texts), QStringList({"", "Coffee JAN 05", "12.50"}));
}

// The width is split by characters: the date takes 10 of the run's 17 characters.
TEST_F(FindLineTest, DateGluedToTheFirstRunIsSplitOff)
{
    addRuns(page, {{"01/05/2020 Coffee", 50, 100, 68}, {"12.50", 305, 100}});
    ASSERT_TRUE(page.At(0)->isText());
    auto row = findLineAt(0);
    EXPECT_EQ(values(row->Texts), QStringList({"01/05/2020", "Coffee", "12.50"}));
    EXPECT_EQ(row->Texts[0]->Width, 40);  // 68 x 10 div 17
    EXPECT_EQ(row->Texts[0]->Left, 50);
    // The rest takes the place of the description title.
    EXPECT_EQ(row->Texts[1]->Left, 100);
    EXPECT_EQ(row->Texts[1]->Width, 80);
    // The date run belongs to the row, not to the page.
    EXPECT_EQ(page.Count(), 2);
}

// The amount takes 5 of the 12 characters, so the rest starts at 100 + 25 = 125. The row's order
// is not checked, only its contents.
TEST_F(FindLineTest, AmountGluedToADescriptionIsSplitIntoThePage)
{
    // Two titles: the row is not arranged under the header afterwards.
    setHeader({{"Date", 50, 80, 30}, {"Description", 100, 80, 80}});
    addRuns(page, {{"01/05", 50, 100}, {"12.50 Coffee", 100, 100, 60}, {"Next", 50, 140}});
    auto row = findLineAt(0);
    ASSERT_EQ(page.Count(), 4);
    EXPECT_EQ(values(page), QStringList({"01/05", "12.50", "Coffee", "Next"}));
    const TTextElement* amount = page.At(1);
    const TTextElement* rest = page.At(2);
    EXPECT_EQ(amount->Left, 100);
    EXPECT_EQ(amount->Width, 25);  // 60 x 5 div 12
    EXPECT_EQ(rest->Left, 125);
    EXPECT_EQ(values(row->Texts).size(), 3);
    EXPECT_TRUE(values(row->Texts).contains(QStringLiteral("12.50")));
    EXPECT_TRUE(values(row->Texts).contains(QStringLiteral("Coffee")));
}

// The second date's top, 106, falls inside the first row's 100 to 110 band. The row stops at index
// 4 with four runs.
TEST_F(FindLineTest, DatedRowBelowABalanceEndsTheRow)
{
    setHeader({{"Date", 50, 80, 30}, {"Description", 100, 80, 80}, {"Amount", 300, 80, 40},
        {"Balance", 400, 80, 40}});
    // The next date stands right of the date title, so only the balance rule
    // can end the row.
    addRuns(page, {{"01/05", 50, 100}, {"Coffee", 100, 100}, {"12.50", 305, 100},
        {"100.00", 405, 100}, {"01/06", 85, 106, 10, 4}});
    // Nothing else on the page follows the second date, so any stop at 4 must come from the
    // balance rule.
    auto row = findLineAt(0);
    EXPECT_EQ(m_index, 4);
    EXPECT_EQ(row->Texts.size(), 4u);
}

// The filled-in date is a new run placed at the header's left. It carries its year, checked below
// as 2020.
TEST_F(FindLineTest, RowWithoutDateTakesTheLastDate)
{
    table->LastDate = QStringLiteral("01/04");
    addRuns(page, {{"Coffee", 100, 100}, {"12.50", 305, 100}});
    auto row = findLineAt(0);
    EXPECT_EQ(values(row->Texts), QStringList({"01/04", "Coffee", "12.50"}));
    EXPECT_EQ(row->Texts[0]->Left, table->Header->Left);
    EXPECT_EQ(row->Texts[0]->Year(), 2020);
}

// One title spanning 50 to 180 covers both the date and the description. It is split into DATE and
// MEMO, and MEMO starts at 76, one past the date's right edge 50 + 25 = 75.
TEST_F(FindLineTest, ShortDescriptionTitleMakesRoomForADateColumn)
{
    setHeader({{"Details", 50, 80, 130}, {"Amount", 300, 80, 40}});
    addRuns(page, {{"01/05", 50, 100, 25}, {"Coffee", 90, 100}, {"12.50", 305, 100}});
    auto row = findLineAt(0);
    EXPECT_EQ(values(table->Header->Texts), QStringList({"DATE", "MEMO", "Amount"}));
    EXPECT_EQ(table->Header->Texts[1]->Left, 76);
    EXPECT_EQ(values(row->Texts), QStringList({"01/05", "Coffee", "12.50"}));
}

// Bank code 5 ends the row right after its amount. 'Seattle', placed after the amount on the same
// line, is left for the next row.
TEST_F(FindLineTest, BankFiveEndsTheRowAfterItsAmount)
{
    CurrentBankCode = 5;
    addRuns(page, {{"01/05", 50, 100}, {"Coffee", 100, 100}, {"12.50", 305, 100},
        {"Seattle", 100, 100}});
    auto row = findLineAt(0);
    EXPECT_EQ(values(row->Texts), QStringList({"01/05", "Coffee", "12.50"}));
    EXPECT_EQ(m_index, 3);
}

// Here the amount column comes before the description. The row goes on past the amount and takes
// 'Coffee'.
TEST_F(FindLineTest, BankFiveKeepsGoingWhenTheDescriptionFollowsTheAmount)
{
    CurrentBankCode = 5;
    setHeader({{"Date", 50, 80, 30}, {"Amount", 100, 80, 40}, {"Description", 200, 80, 80}});
    addRuns(page, {{"01/05", 50, 100}, {"12.50", 105, 100}, {"Coffee", 200, 100}});
    auto row = findLineAt(0);
    EXPECT_EQ(values(row->Texts), QStringList({"01/05", "12.50", "Coffee"}));
}

// An 'Amount' title is added to the header at the left of the row's amount, 305.
TEST_F(FindLineTest, HeaderWithoutAmountGetsOneFromTheRow)
{
    setHeader({{"Date", 50, 80, 30}, {"Description", 100, 80, 80}});
    addRuns(page, {{"01/05", 50, 100}, {"Coffee", 100, 100}, {"12.50", 305, 100, 20}});
    auto row = findLineAt(0);
    EXPECT_EQ(values(table->Header->Texts), QStringList({"Date", "Description", "Amount"}));
    EXPECT_EQ(table->Header->Texts[2]->Left, 305);
    EXPECT_EQ(row->Texts.size(), 3u);
}

// With no titles, every run on the row's line is taken in page order, even the one at 500. The
// date one line lower is not.
TEST_F(FindLineTest, WithoutHeaderEveryRunOfTheLineIsTaken)
{
    table->Header->Clear();
    addRuns(page, {{"01/05", 50, 100}, {"Coffee", 100, 100}, {"12.50", 305, 100},
        {"Far right", 500, 100}, {"01/06", 50, 115}});
    auto row = findLineAt(0);
    EXPECT_EQ(values(row->Texts), QStringList({"01/05", "Coffee", "12.50", "Far right"}));
}

// Splitting the glued runs adds runs to the page, so the loop rereads Count on each pass. It moves
// the index itself when FindLine leaves it in place, and caps the calls at 10000, so a run that
// never advances shows up as a failure, not a hang.
TEST_F(FindLineTest, ManyGluedDatesAndSignsNeverLoop)
{
    for (int n = 0; n < 300; ++n) {
        addRun(page, {"01/05 01/06 01/07 12.50 x", 100, 100 + n, 90});
        addRun(page, {"-", 200, 100 + n, 4});
    }
    int index = 0;
    int rows = 0;
    while (index < page.Count() - 1 && rows < 10000) {
        TTextElement* first = page.At(index);
        const int before = index;
        auto row = table->FindLine(page, first, index);
        ASSERT_FALSE(row->Texts.empty());
        if (index == before)
            ++index;
        ++rows;
    }
    EXPECT_LT(rows, 10000);
}

// The index 7 lies past the three runs. FindLine uses the position of the run it was given, and
// ends at 2, the last run.
TEST_F(FindLineTest, FirstNotAtTheGivenIndexIsLookedUp)
{
    addRuns(page, {{"01/05", 50, 100}, {"Coffee", 100, 100}, {"12.50", 305, 100}});
    int index = 7;
    auto row = table->FindLine(page, page.At(0), index);
    EXPECT_EQ(row->Texts.size(), 3u);
    EXPECT_EQ(index, 2);
}

// Uses the fixture's header as it stands, without FindLineTest's three titles.
class FirstInLineTest : public TableFixture {
protected:
    TPage page;
};

struct TFirstCase {
    const char* name;
    std::vector<TRun> runs;
    int index;
    bool expected;
};

class FirstInLineCase : public FirstInLineTest, public ::testing::WithParamInterface<TFirstCase> {};

TEST_P(FirstInLineCase, DecidesWhetherARowStartsHere)
{
    for (const TRun& run : GetParam().runs)
        addRun(page, run);
    const int index = GetParam().index;
    const QStringList before = values(page);
    // The page is compared before and after, so FirstInLine must only read the runs.
    EXPECT_EQ(table->FirstInLine(page, page.At(index), index), GetParam().expected);
    EXPECT_EQ(values(page), before);
}

// A run to the left on the same line blocks a row start, but a run on a higher line does not. A
// plain number is not a date, and a date alone on its line starts no row.
INSTANTIATE_TEST_SUITE_P(Rows, FirstInLineCase,
    ::testing::Values(
        TFirstCase{"DateDescriptionAmount", {{"01/05", 50, 100}, {"Coffee", 100, 100}, {"12.50", 305, 100}}, 0, true},
        TFirstCase{"DateAndDescription", {{"01/05", 50, 100}, {"Coffee", 100, 100}}, 0, true},
        TFirstCase{"NumberAndDescription", {{"1234", 50, 100}, {"Coffee", 100, 100}}, 0, false},
        TFirstCase{"RunToItsLeft", {{"Note", 10, 100}, {"01/05", 50, 100}, {"Coffee", 100, 100}, {"12.50", 305, 100}}, 1, false},
        TFirstCase{"BelowThePreviousLine", {{"Note", 10, 80}, {"01/05", 50, 100}, {"Coffee", 100, 100}, {"12.50", 305, 100}}, 1, true},
        TFirstCase{"AloneOnItsLine", {{"01/05", 50, 100}, {"Coffee", 100, 120}}, 0, false}),
    [](const ::testing::TestParamInfo<TFirstCase>& info) { return std::string(info.param.name); });

// An index past the one run and a null run both answer false.
TEST_F(FirstInLineTest, OutOfRangeIsNoRow)
{
    addRuns(page, {{"01/05", 50, 100}});
    EXPECT_FALSE(table->FirstInLine(page, page.At(0), 5));
    EXPECT_FALSE(table->FirstInLine(page, nullptr, 0));
}

}  // namespace
