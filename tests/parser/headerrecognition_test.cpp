/*
 * Checks how column titles and header rows are recognised on a statement page. HeaderMatch judges
 * one text on its own. HeaderMatchSure judges a text together with the text after it, a bank code
 * and the last section title. FindHeader scans a page from a given run, writes the titles it
 * accepts into table->Header->Texts and moves the index it is handed to where the rows begin.
 * TableFixture supplies the table and the helpers that add runs, each given as text, left, top and
 * an optional width.
 */
#include "parser/headerrecognition.h"

#include "tablefixture.h"

namespace {

// Listed titles match as whole words. A near spelling such as Amounts, a page footer and an empty
// text do not.
TEST(HeaderMatch, NamesColumnTitles)
{
    EXPECT_TRUE(HeaderMatch(QStringLiteral("Date")));
    EXPECT_TRUE(HeaderMatch(QStringLiteral("Withdrawals")));
    EXPECT_TRUE(HeaderMatch(QStringLiteral("Account")));
    EXPECT_TRUE(HeaderMatch(QStringLiteral("Amount")));
    EXPECT_FALSE(HeaderMatch(QStringLiteral("Amounts")));
    EXPECT_FALSE(HeaderMatch(QStringLiteral("Page 1 of 2")));
    EXPECT_FALSE(HeaderMatch(QString()));
    // Long texts are sentences, not titles.
    const QString longText = QStringLiteral("Date ") + QString(41, u'x');
    // "Date " is 5 characters, and 41 filler characters bring it to 46. That is one past the 45
    // that still match.
    EXPECT_EQ(longText.size(), 46);
    EXPECT_FALSE(HeaderMatch(longText));
    EXPECT_TRUE(HeaderMatch(longText.left(45)));
}

// A candidate title, the text that follows it, the bank code, the most recent section title, and
// whether a header row should be judged to start.
struct TSureCase {
    const char* s;
    const char* next;
    int bank;
    const char* lastHeader;
    bool expected;
};

class HeaderMatchSureCase : public ::testing::TestWithParam<TSureCase> {};

TEST_P(HeaderMatchSureCase, DecidesWhetherAHeaderRowStarts)
{
    const TSureCase& c = GetParam();
    EXPECT_EQ(HeaderMatchSure(QString::fromUtf8(c.s), QString::fromUtf8(c.next), c.bank,
                  QString::fromUtf8(c.lastHeader)),
        c.expected)
        << c.s << " / " << c.next;
}

// Check titles are sure only under a check section title such as CHECKS PAID, not under DEPOSITS.
// Withdrawal and Deposit are sure as a pair in either order, but Withdrawal beside Balance is not.
// Balance alone is sure only with bank code 11.
INSTANTIATE_TEST_SUITE_P(Titles, HeaderMatchSureCase,
    ::testing::Values(TSureCase{"Date", "", 0, "", true},
        TSureCase{"Posting Date", "Description", 0, "", true},
        TSureCase{"Description", "", 0, "", true}, TSureCase{"Amount", "", 0, "", true},
        TSureCase{"Withdrawal", "Deposit", 0, "", true},
        TSureCase{"Deposit", "Withdrawal", 0, "", true},
        TSureCase{"Withdrawal", "Balance", 0, "", false},
        TSureCase{"Check", "Amount", 0, "CHECKS PAID", true},
        TSureCase{"Check", "Amount", 0, "ELECTRONIC WITHDRAWALS", false},
        TSureCase{"CHECK NO.", "DATE PAID", 0, "CHECKS PAID", true},
        TSureCase{"Serial No.", "Amount", 0, "Checks and Substitute Checks", true},
        TSureCase{"CHECK NO.", "DATE PAID", 0, "DEPOSITS", false},
        TSureCase{"Balance", "", 11, "", true}, TSureCase{"Balance", "", 0, "", false},
        TSureCase{"Coffee Shop", "12.50", 0, "", false}, TSureCase{"", "", 0, "", false}));

// The limit here is 30 characters: "Date" plus 26 spaces passes and one more space fails. A
// 31-character Withdrawal fails even with Deposit after it.
TEST(HeaderMatchSureLength, ThirtyOneCharactersAreNeverSure)
{
    const QString thirty = QStringLiteral("Date") + QString(26, u' ');
    EXPECT_TRUE(HeaderMatchSure(thirty, QString(), 0, QString()));
    EXPECT_FALSE(HeaderMatchSure(thirty + u' ', QString(), 0, QString()));
    // Not even as a debit and credit pair.
    EXPECT_FALSE(HeaderMatchSure(QStringLiteral("Withdrawal") + QString(21, u' '),
        QStringLiteral("Deposit"), 0, QString()));
}

// The scan reads a title together with the run after it, so every page
// below has a row under its header.
class FindHeaderTest : public TableFixture {
protected:
    // Stores the start index in m_index and passes the run at that index. FindHeader updates
    // m_index in place, so tests read it afterwards to see where the scan resumed.
    bool findAt(int index)
    {
        m_index = index;
        return FindHeader(*table, page, page.At(index), m_index);
    }
    // Header title texts in column order.
    QStringList titles() const { return values(table->Header->Texts); }

    TPage page;
    int m_index = 0;
};

TEST_F(FindHeaderTest, BuildsTheHeaderRowAndResumesAfterIt)
{
    addRuns(page, {{"Date", 50, 80}, {"Description", 100, 80, 80}, {"Withdrawals", 300, 80, 60},
        {"Deposits", 400, 80, 50}, {"Balance", 500, 80, 50}, {"05/01", 50, 100},
        {"Coffee", 100, 100}, {"12.50", 310, 100}});
    ASSERT_TRUE(findAt(0));
    // Any title holding DESCRIPTION is cut down to that word.
    EXPECT_EQ(titles(), QStringList({"Date", "DESCRIPTION", "Withdrawals", "Deposits", "Balance"}));
    // The five titles fill indexes 0 to 4, so the scan resumes at 5, the date of the first row.
    EXPECT_EQ(m_index, 5);
    EXPECT_EQ(table->HeaderMap(), 63);
    // A normal transaction header leaves the table's skip flag clear.
    EXPECT_FALSE(table->skip);
}

TEST_F(FindHeaderTest, StackedTitlesOfOneColumnBecomeOne)
{
    addRuns(page, {{"DATE", 50, 80}, {"DESCRIPTION", 100, 80, 80}, {"AMOUNT", 300, 80, 40},
        {"POSTED", 50, 92}, {"01/05", 50, 110}});
    ASSERT_TRUE(findAt(0));
    // POSTED sits 12 below DATE at the same left, so it is appended to DATE's title. The scan then
    // resumes at 4, the row's date.
    EXPECT_EQ(titles(), QStringList({"DATE POSTED", "DESCRIPTION", "AMOUNT"}));
    EXPECT_EQ(m_index, 4);
    // The lower title line is emptied, not removed from the page.
    EXPECT_EQ(page.Count(), 5);
    EXPECT_EQ(page.At(3)->Value(), QString());
}

TEST_F(FindHeaderTest, RepeatedAmountTitlesStayTwoColumns)
{
    addRuns(page, {{"Date", 50, 80}, {"Description", 100, 80, 80}, {"Amount", 300, 80},
        {"Amount", 400, 80}, {"Balance", 500, 80}, {"01/05", 50, 100}});
    ASSERT_TRUE(findAt(0));
    // The second Amount keeps its own column under a suffixed name, so the two titles stay
    // distinct.
    EXPECT_EQ(titles(), QStringList({"Date", "DESCRIPTION", "AMOUNT", "AMOUNT #3", "Balance"}));
}

TEST_F(FindHeaderTest, CreditBesideAnAmountTakesNoRole)
{
    addRuns(page, {{"Date", 50, 80}, {"Description", 100, 80, 80}, {"Amount", 300, 80},
        {"Credit", 400, 80}, {"01/05", 50, 100}});
    ASSERT_TRUE(findAt(0));
    // Credit next to an Amount column is kept as a column titled NOISE, not as a credit column.
    EXPECT_EQ(titles(), QStringList({"Date", "DESCRIPTION", "AMOUNT", "NOISE"}));
}

TEST_F(FindHeaderTest, DueDateTableIsSkipped)
{
    addRuns(page, {{"Due Date", 50, 80, 80}, {"Minimum Payment", 300, 80, 80},
        {"06/01/2020", 50, 100}});
    ASSERT_TRUE(findAt(0));
    // A due-date table still counts as a header found, but the table is flagged to be skipped.
    EXPECT_TRUE(table->skip);
}

TEST_F(FindHeaderTest, TitlePairsPrintedApartAreJoined)
{
    addRuns(page, {{"Date", 50, 80}, {"Description", 100, 80, 80}, {"Money", 300, 80, 25},
        {"out", 326, 80, 15}, {"Money", 400, 80, 25}, {"in", 426, 80, 10}, {"Balance", 500, 80},
        {"01/05", 50, 100}});
    ASSERT_TRUE(findAt(0));
    EXPECT_EQ(titles(), QStringList({"Date", "DESCRIPTION", "Money out", "Money in", "Balance"}));
    // From the first run's left to the second run's right.
    EXPECT_EQ(table->Header->Texts[2]->Width, 40);
    // Both joined pairs each drop one run, so the eight runs added become six.
    EXPECT_EQ(page.Count(), 6);
}

TEST_F(FindHeaderTest, TrailingMarkWidensItsTitle)
{
    addRuns(page, {{"Date", 50, 80}, {"Description", 100, 80, 80}, {"Amount", 300, 80, 40},
        {"\xe2\x80\xa0", 341, 80, 5}, {"01/05", 50, 100}});
    ASSERT_TRUE(findAt(0));
    EXPECT_EQ(titles(), QStringList({"Date", "DESCRIPTION", "AMOUNT"}));
    // The separate mark run is absorbed, so the page drops from five runs to four and the Amount
    // title grows from width 40 to 45.
    EXPECT_EQ(table->Header->Texts[2]->Width, 45);
    EXPECT_EQ(page.Count(), 4);
}

TEST_F(FindHeaderTest, TitlesInOtherScriptsAreNoMarks)
{
    addRuns(page, {{"\xd0\x94\xd0\xb0\xd1\x82\xd0\xb0", 50, 80},  // Дата
        {"\xd0\x9e\xd0\xbf\xd0\xb8\xd1\x81\xd0\xb0\xd0\xbd\xd0\xb8\xd0\xb5", 100, 80, 80},  // Описание
        {"\xd0\xa0\xd0\xb0\xd1\x81\xd1\x85\xd0\xbe\xd0\xb4", 300, 80, 40},  // Расход
        {"\xd0\x9f\xd1\x80\xd0\xb8\xd1\x85\xd0\xbe\xd0\xb4", 400, 80, 40},  // Приход
        {"01/05", 50, 100}});
    ASSERT_TRUE(findAt(0));
    // Nothing was taken off the page as a mark; the description title the
    // lists do not know is made up.
    EXPECT_EQ(page.Count(), 5);
    EXPECT_EQ(titles().size(), 4);
    EXPECT_TRUE(titles().contains(QStringLiteral("Description")));
    EXPECT_EQ(table->HeaderMap(), 48 | 1 | 2 | 4);
}

TEST_F(FindHeaderTest, TitleSplitInsideAWordIsJoined)
{
    addRuns(page, {{"Trans", 50, 80, 20}, {"Date", 71, 80, 20}, {"Description", 100, 80, 80},
        {"Amount", 300, 80}, {"01/05", 50, 100}});
    ASSERT_TRUE(findAt(0));
    // Trans ends at 70 and Date begins at 71, so the two runs form one title.
    EXPECT_EQ(titles().first(), QStringLiteral("Trans Date"));
}

TEST_F(FindHeaderTest, DatePartAboveTheHeaderJoinsItsTitle)
{
    addRuns(page, {{"Posting", 50, 70}, {"Date", 50, 80}, {"Description", 100, 80, 80},
        {"Amount", 300, 80}, {"01/05", 50, 100}});
    // The scan starts at Date, index 1. Posting, just above it at the same left, joins the date
    // title.
    ASSERT_TRUE(findAt(1));
    EXPECT_EQ(titles(), QStringList({"Posting Date", "DESCRIPTION", "AMOUNT"}));
}

TEST_F(FindHeaderTest, HeaderWithoutDescriptionGetsOne)
{
    addRuns(page, {{"Date", 50, 80}, {"Amount", 300, 80}, {"01/05", 50, 100}});
    ASSERT_TRUE(findAt(0));
    EXPECT_EQ(titles(), QStringList({"Date", "Description", "AMOUNT"}));
    // The description column that is made up is placed at left 80 between the Date and Amount
    // titles.
    EXPECT_EQ(table->Header->Texts[1]->Left, 80);
}

TEST_F(FindHeaderTest, IncompleteHeaderIsDroppedButRemembersDebitAndCredit)
{
    addRuns(page, {{"Debits", 300, 80, 60}, {"Credits", 400, 80, 50}, {"Balance", 500, 80},
        {"05/01", 50, 100}});
    EXPECT_FALSE(findAt(0));
    // No header is kept and the index is left at its start. The debit and credit title runs are
    // still stored on the table.
    EXPECT_EQ(m_index, 0);
    EXPECT_TRUE(table->Header->Texts.empty());
    ASSERT_NE(table->DebitColumn, nullptr);
    ASSERT_NE(table->CreditColumn, nullptr);
    EXPECT_EQ(table->DebitColumn->Value(), QStringLiteral("Debits"));
    EXPECT_EQ(table->CreditColumn->Value(), QStringLiteral("Credits"));
}

TEST_F(FindHeaderTest, DateAboveAnAmountsOnlyHeaderBecomesItsDetailsColumn)
{
    addRuns(page, {{"05/01/2020", 50, 70, 40}, {"Withdrawals", 300, 80, 60},
        {"Deposits", 400, 80, 50}, {"Balance", 500, 80}, {"12.50", 310, 100}});
    ASSERT_TRUE(findAt(1));
    // The date run above the amounts-only titles gives a DETAILS column, and with it the header is
    // complete.
    EXPECT_TRUE(titles().contains(QStringLiteral("DETAILS")));
    EXPECT_TRUE(table->HeaderComplete());
}

TEST_F(FindHeaderTest, SkippedSectionKeepsAnIncompleteHeader)
{
    table->skip = true;
    addRuns(page, {{"Withdrawals", 300, 80, 60}, {"Deposits", 400, 80, 50}, {"12.50", 310, 100}});
    // With skip already set, an amounts-only header is accepted and the scan resumes at index 2,
    // the row's amount.
    EXPECT_TRUE(findAt(0));
    EXPECT_EQ(m_index, 2);
}

TEST_F(FindHeaderTest, DateRunNeverBecomesATitle)
{
    addRuns(page, {{"05/01", 50, 80}, {"Description", 100, 80, 80}});
    // A date-shaped first run ends the attempt before any title is stored.
    EXPECT_FALSE(findAt(0));
    EXPECT_TRUE(table->Header->Texts.empty());
}

TEST_F(FindHeaderTest, CheckSectionAcceptsACheckTitle)
{
    // The section title is set first, because a Check title is accepted only under a check
    // section.
    table->HeaderText = QStringLiteral("CHECKS PAID");
    addRuns(page, {{"Check", 50, 80}, {"Date", 120, 80}, {"Amount", 300, 80}, {"1234", 50, 100}});
    ASSERT_TRUE(findAt(0));
    EXPECT_EQ(titles(), QStringList({"Check", "Date", "AMOUNT"}));
}

TEST_F(FindHeaderTest, IndexOutOfRangeIsNoHeader)
{
    addRuns(page, {{"Date", 50, 80}});
    int index = 3;
    // Index 3 is past the only run, so FindHeader returns false and leaves the index unchanged. At
    // index 0, a lone run with nothing after it is no header either.
    EXPECT_FALSE(FindHeader(*table, page, page.At(0), index));
    EXPECT_EQ(index, 3);
    index = 0;
    EXPECT_FALSE(FindHeader(*table, page, page.At(0), index));  // a run alone
}

TEST_F(FindHeaderTest, ThousandsOfRunsEndTheScan)
{
    addRun(page, {"Date", 50, 80});
    // Three thousand narrow title runs follow the first one. The scan must still return, and here
    // it reports a header.
    for (int n = 0; n < 3000; ++n)
        addRun(page, {"Amount", 60 + n, 80, 5});
    EXPECT_TRUE(findAt(0));
}

}  // namespace
