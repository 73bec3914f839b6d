/*
 * Tests TCompleteTable: the codes it gives column titles, the header map built from them, and the
 * steps that fit a row to its header. A row's runs are moved, joined or padded into the header's
 * columns. Titles are added to a header that lacks them, or a whole artificial header is built
 * from one row. TableFixture supplies arena-made runs and lines and a fresh table per test, with
 * parser state reset before each test and after it.
 */
#include "tablefixture.h"

namespace {

// One case: a title and the code HeaderTextMap must give it.
struct TTitleCode {
    const char* title;
    int code;
};

class HeaderTextMapCase : public ::testing::TestWithParam<TTitleCode> {};

// The title is printed on failure, so a failing case can be told apart.
TEST_P(HeaderTextMapCase, GivesTheColumnCode)
{
    EXPECT_EQ(TCompleteTable::HeaderTextMap(QString::fromUtf8(GetParam().title)), GetParam().code)
        << GetParam().title;
}

// An exact title beats a title that starts with a word of another kind, and
// that beats one that only contains one.
INSTANTIATE_TEST_SUITE_P(Titles, HeaderTextMapCase,
    ::testing::Values(TTitleCode{"Payment", 2}, TTitleCode{"Payments", 4},
        TTitleCode{"Withdrawals", 2}, TTitleCode{"Deposits", 4}, TTitleCode{"Amount", 6},
        TTitleCode{"Balance", 8}, TTitleCode{"Memo", 1}, TTitleCode{"Check No.", 1},
        TTitleCode{"Transaction Type", 1}, TTitleCode{"Reference", 0}, TTitleCode{"Total", 0},
        TTitleCode{"Description", 49}, TTitleCode{"Details", 49}, TTitleCode{"Transaction", 49},
        TTitleCode{"Transaction Date", 48}, TTitleCode{"Posting Date", 48},
        TTitleCode{"Transaction Details", 48}, TTitleCode{"Date", 48},
        TTitleCode{"Paid out", 2}, TTitleCode{"Paid in", 4}, TTitleCode{"Saldo (EUR)", 8},
        TTitleCode{"Omschrijving", 1}, TTitleCode{"Bedrag (EUR)", 6}, TTitleCode{"", 0}));

// The two flags select which word list is searched; these cases pin down which flag combinations
// find which titles.
TEST(HeaderTextMapPrecise, EachModeUsesItsOwnDateList)
{
    // Exact: DateHeaderWords; starts with: DateHeaderStartWords; contains:
    // DateHeaderExactWords.
    EXPECT_EQ(TCompleteTable::HeaderTextMapPrecise(QStringLiteral("Posted"), true, true), 48);
    // "Posted" is a date title only with the first flag set.
    EXPECT_EQ(TCompleteTable::HeaderTextMapPrecise(QStringLiteral("Posted"), false, true), 0);
    EXPECT_EQ(TCompleteTable::HeaderTextMapPrecise(QStringLiteral("Effective on"), false, true), 48);
    EXPECT_EQ(TCompleteTable::HeaderTextMapPrecise(QStringLiteral("Value date"), false, false), 48);
    // "Value date" is found only with both flags clear.
    EXPECT_EQ(TCompleteTable::HeaderTextMapPrecise(QStringLiteral("Value date"), false, true), 0);
    // The short-description code needs the exact mode and no date word.
    EXPECT_EQ(TCompleteTable::HeaderTextMapPrecise(QStringLiteral("Details"), false, true), 1);
    EXPECT_EQ(TCompleteTable::HeaderTextMapPrecise(QStringLiteral("Details"), true, true), 49);
}

// These checks are narrower than HeaderTextMap: "Transaction Date" maps to 48 there but is no date
// column here, and "Transaction Amount" is no amount column.
TEST(ColumnKinds, DateAndAmountColumns)
{
    EXPECT_TRUE(TCompleteTable::IsDateColumn(QStringLiteral("Date")));
    EXPECT_TRUE(TCompleteTable::IsDateColumn(QStringLiteral("Posting Date")));
    EXPECT_FALSE(TCompleteTable::IsDateColumn(QStringLiteral("Transaction Date")));
    EXPECT_FALSE(TCompleteTable::IsDateColumn(QStringLiteral("Transaction Type")));
    EXPECT_FALSE(TCompleteTable::IsDateColumn(QStringLiteral("Amount")));

    EXPECT_TRUE(TCompleteTable::IsAmountColumn(QStringLiteral("Withdrawals")));
    EXPECT_TRUE(TCompleteTable::IsAmountColumn(QStringLiteral("Balance")));
    EXPECT_TRUE(TCompleteTable::IsAmountColumn(QStringLiteral("Amount")));
    EXPECT_FALSE(TCompleteTable::IsAmountColumn(QStringLiteral("Date")));
    EXPECT_FALSE(TCompleteTable::IsAmountColumn(QStringLiteral("Transaction Amount")));
    EXPECT_FALSE(TCompleteTable::IsAmountColumn(QStringLiteral("Description")));
}

using TableModel = TableFixture;

// The codes are ORed: 48|49|2|4|8 = 63. Without date and description, 2|4|8 = 14. Description and
// Amount give 49|6 = 55, and that header counts as complete.
TEST_F(TableModel, HeaderMapIsTheOrOfItsTitles)
{
    setHeader({{"Date", 50, 80}, {"Description", 100, 80}, {"Withdrawals", 300, 80},
        {"Deposits", 400, 80}, {"Balance", 500, 80}});
    EXPECT_EQ(table->HeaderMap(), 63);
    EXPECT_TRUE(table->HeaderComplete());

    setHeader({{"Withdrawals", 300, 80}, {"Deposits", 400, 80}, {"Balance", 500, 80}});
    EXPECT_EQ(table->HeaderMap(), 14);
    EXPECT_FALSE(table->HeaderComplete());

    setHeader({{"Description", 100, 80}, {"Amount", 300, 80}});
    EXPECT_EQ(table->HeaderMap(), 55);
    EXPECT_TRUE(table->HeaderComplete());

    // A lone date column is not a table.
    setHeader({{"Date", 50, 80}});
    // A date title alone is neither found nor complete.
    EXPECT_FALSE(table->HeaderComplete());
    EXPECT_FALSE(table->HeaderFound());
}

// A new table has an empty header object (never null), no lines, no debit column and every flag
// clear.
TEST_F(TableModel, NewTableStartsEmpty)
{
    EXPECT_FALSE(table->HeaderFound());
    ASSERT_NE(table->Header, nullptr);
    EXPECT_TRUE(table->Header->Texts.empty());
    EXPECT_TRUE(table->Lines.empty());
    EXPECT_EQ(table->fromdate, 0);
    EXPECT_EQ(table->DebitColumn, nullptr);
    EXPECT_FALSE(table->skip || table->debits || table->credits || table->checks
        || table->alltransactions || table->reversed || table->IsHeaderArtificial);
}

// InLines compares pointers and looks at the current header and lines, so runs of lines added
// later are found too.
TEST_F(TableModel, InLinesGoesByIdentityAndFollowsNewLines)
{
    setHeader({{"Date", 50, 80}, {"Amount", 300, 80}});
    TTextElement* title = table->Header->Texts[0];
    EXPECT_TRUE(table->InLines(title));

    auto line = makeLine({{"01/05", 50, 100}, {"12.50", 300, 100}});
    TTextElement* cell = line->Texts[1];
    // Same text, top and left as the cell, but a separate object.
    TTextElement twin(QStringLiteral("12.50"), 100, 300, 10, 30);
    EXPECT_FALSE(table->InLines(cell));
    table->Lines.push_back(std::move(line));
    EXPECT_TRUE(table->InLines(cell));
    EXPECT_FALSE(table->InLines(&twin));  // equal text, other run
    EXPECT_FALSE(table->InLines(nullptr));

    table->Lines.push_back(makeLine({{"01/06", 50, 120}}));
    EXPECT_TRUE(table->InLines(table->Lines[1]->Texts[0]));
}

// Shop lies below Coffee, in the description column, and is joined into it. After that it is no
// longer one of the row's runs.
TEST_F(TableModel, InLinesForgetsRunsThatAdjustingJoinedAway)
{
    setHeader({{"Date", 50, 100, 30}, {"Description", 100, 100, 80}, {"Amount", 300, 100, 40}});
    table->Lines.push_back(makeLine({{"01/05", 50, 120}, {"Coffee", 100, 120, 40},
        {"Shop", 150, 132, 30}, {"12.50", 305, 120}}));
    TTextElement* shop = table->Lines[0]->Texts[2];
    EXPECT_TRUE(table->InLines(shop));
    table->AdjustLineToHeader(*table->Lines[0]);
    EXPECT_FALSE(table->InLines(shop));
}

// The new date title takes the header's left (100) and top (80), the row's date width (25) and the
// titles' height (12). The former first title moves to 110, the left of the row's Coffee run.
TEST_F(TableModel, AddDateToHeaderPutsADateTitleFirst)
{
    setHeader({{"Description", 100, 80, 80, 12}, {"Amount", 300, 80, 40, 12}});
    auto row = makeLine({{"01/05", 40, 100, 25}, {"Coffee", 110, 100}, {"12.50", 305, 100}});
    table->AddDateToHeader(*row);
    ASSERT_EQ(table->Header->Texts.size(), 3u);
    const TTextElement* date = table->Header->Texts[0];
    EXPECT_EQ(date->Value(), QStringLiteral("Date"));
    EXPECT_EQ(date->Left, 100);  // the header's left
    EXPECT_EQ(date->Top, 80);
    EXPECT_EQ(date->Width, 25);
    EXPECT_EQ(date->Height, 12);
    EXPECT_EQ(table->Header->Texts[1]->Left, 110);  // the former first title moves
    EXPECT_EQ(table->Header->Left, 100);            // the header's box stays

    // Rows that do not start with a date, or hold one run, change nothing.
    table->AddDateToHeader(*makeLine({{"Coffee", 110, 100}, {"12.50", 305, 100}}));
    table->AddDateToHeader(*makeLine({{"01/05", 40, 100}}));
    EXPECT_EQ(table->Header->Texts.size(), 3u);
}

// A row without an amount changes nothing. An amount run gives a title at its left (305) and width
// (40). The header's right becomes 305 + 40 - 1 = 344.
TEST_F(TableModel, AddAmountToHeaderAppendsAnAmountTitle)
{
    setHeader({{"Date", 50, 80, 30, 12}, {"Description", 100, 80, 80, 12}});
    table->AddAmountToHeader(*makeLine({{"01/05", 50, 100}, {"Coffee", 110, 100}}));
    EXPECT_EQ(table->Header->Texts.size(), 2u);

    table->AddAmountToHeader(*makeLine({{"01/05", 50, 100}, {"12.50", 305, 100, 40}}));
    ASSERT_EQ(table->Header->Texts.size(), 3u);
    const TTextElement* amount = table->Header->Texts[2];
    EXPECT_EQ(amount->Value(), QStringLiteral("Amount"));
    EXPECT_EQ(amount->Left, 305);
    EXPECT_EQ(amount->Width, 40);
    EXPECT_EQ(amount->Height, 12);
    EXPECT_EQ(table->Header->Right, 344);  // the header's box grows
}

// Both titles are added even with no title to copy a height or place from.
TEST_F(TableModel, AddTitlesToAnEmptyHeaderDoNotCrash)
{
    table->AddDateToHeader(*makeLine({{"01/05", 50, 100}, {"12.50", 305, 100}}));
    table->AddAmountToHeader(*makeLine({{"01/05", 50, 100}, {"12.50", 305, 100}}));
    EXPECT_EQ(values(table->Header->Texts), QStringList({"Date", "Amount"}));
}

// Columns span Date 50–79, Description 100–179 and Amount 300–339.
class AdjustLine : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        setHeader({{"Date", 50, 80, 30}, {"Description", 100, 80, 80}, {"Amount", 300, 80, 40}});
    }
};

// The vector holds the very same run pointers as before.
TEST_F(AdjustLine, RowThatFitsStaysAsItIs)
{
    auto row = makeLine({{"01/05", 50, 100}, {"Coffee", 100, 100, 40}, {"12.50", 305, 100}});
    const std::vector<TTextElement*> before = row->Texts;
    table->AdjustLineToHeader(*row);
    EXPECT_EQ(row->Texts, before);
}

// The missing description gets an empty run at its column's left (100), width 1, height 10, on the
// row's top.
TEST_F(AdjustLine, EmptyColumnGetsAPlaceholder)
{
    auto row = makeLine({{"01/05", 50, 100}, {"12.50", 305, 100}});
    table->AdjustLineToHeader(*row);
    ASSERT_EQ(row->Texts.size(), 3u);
    const TTextElement* empty = row->Texts[1];
    EXPECT_EQ(empty->Value(), QString());
    EXPECT_EQ(empty->Left, 100);
    EXPECT_EQ(empty->Width, 1);
    EXPECT_EQ(empty->Height, 10);
    EXPECT_EQ(empty->Top, row->Top);
    EXPECT_EQ(row->Texts[2]->Value(), QStringLiteral("12.50"));
}

// Shop, 12 points below Coffee, joins it. The joined run's height reaches Shop's bottom, so it
// spans both lines. Shop itself is emptied, and the arena keeps it readable.
TEST_F(AdjustLine, SecondLineOfADescriptionJoinsTheFirst)
{
    auto row = makeLine({{"01/05", 50, 100}, {"Coffee", 100, 100, 40}, {"Shop", 150, 112},
        {"12.50", 305, 100}});
    TTextElement* shop = row->Texts[2];
    table->AdjustLineToHeader(*row);
    EXPECT_EQ(values(row->Texts), QStringList({"01/05", "Coffee Shop", "12.50"}));
    EXPECT_EQ(row->Texts[1]->Height, shop->Bottom() - row->Texts[1]->Top);
    EXPECT_EQ(shop->Value(), QString());  // emptied, left where it was
}

// "Opening" is not a date. The date column gets an empty run at 50, and the text joins the
// description.
TEST_F(AdjustLine, DateColumnRefusesTextAndTheTextMovesOn)
{
    auto row = makeLine({{"Opening", 55, 100, 40}, {"Coffee", 100, 100, 40}, {"12.50", 305, 100}});
    table->AdjustLineToHeader(*row);
    EXPECT_EQ(values(row->Texts), QStringList({"", "Opening Coffee", "12.50"}));
    EXPECT_EQ(row->Texts[0]->Left, 50);
}

// A repeated equal text joins without being written twice.
TEST_F(AdjustLine, EqualTextsJoinWithoutRepeating)
{
    auto row = makeLine({{"01/05", 50, 100}, {"Coffee", 100, 100, 40}, {"Coffee", 150, 112},
        {"12.50", 305, 100}});
    table->AdjustLineToHeader(*row);
    EXPECT_EQ(values(row->Texts), QStringList({"01/05", "Coffee", "12.50"}));
}

// 12.50 at 345 is right of the amount column's end at 339, yet the last amount column still takes
// it. Note, at 300, keeps its place as an extra run.
TEST_F(AdjustLine, LastAmountColumnPassesOverText)
{
    auto row = makeLine({{"01/05", 50, 100}, {"Coffee", 100, 100, 40}, {"Note", 300, 100},
        {"12.50", 345, 100}});
    table->AdjustLineToHeader(*row);
    // "Note" stays where it is: no column takes it.
    EXPECT_EQ(values(row->Texts), QStringList({"01/05", "Coffee", "Note", "12.50"}));
}

// A row with no runs gets one empty run per column. Their height is 0, not the 10 of a padded row.
TEST_F(AdjustLine, EmptyRowGetsOnePlaceholderPerColumn)
{
    TLine row;
    table->AdjustLineToHeader(row);
    ASSERT_EQ(row.Texts.size(), 3u);
    for (const TTextElement* run : row.Texts) {
        EXPECT_EQ(run->Value(), QString());
        EXPECT_EQ(run->Height, 0);
    }
    EXPECT_EQ(row.Texts[2]->Left, 300);
}

// With no titles there are no columns to fit to.
TEST_F(AdjustLine, EmptyHeaderChangesNothing)
{
    table->Header->Clear();
    auto row = makeLine({{"01/05", 50, 100}, {"Coffee", 100, 100, 40}});
    table->AdjustLineToHeader(*row);
    EXPECT_EQ(values(row->Texts), QStringList({"01/05", "Coffee"}));
}

// 1,200.00 at 410 falls under Deposits (400–459). Withdrawals gets an empty run at its left, 300.
TEST_F(AdjustLine, TwoAmountColumnsTakeOneAmountEach)
{
    setHeader({{"Date", 50, 80, 30}, {"Description", 100, 80, 80}, {"Withdrawals", 300, 80, 60},
        {"Deposits", 400, 80, 60}, {"Balance", 500, 80, 60}});
    auto row = makeLine({{"01/05", 50, 100}, {"Payroll", 100, 100, 40}, {"1,200.00", 410, 100, 40},
        {"3,400.00", 510, 100, 40}});
    table->AdjustLineToHeader(*row);
    EXPECT_EQ(values(row->Texts), QStringList({"01/05", "Payroll", "", "1,200.00", "3,400.00"}));
    EXPECT_EQ(row->Texts[2]->Left, 300);
}

// Each test starts with an empty header, so ArtificialHeader builds one.
class ArtificialHeaderCase : public TableFixture {};

// Each run gets a title, and a second amount is numbered "Amount 2". All titles are 1 high and
// placed 2 above the row's top of 100.
TEST_F(ArtificialHeaderCase, OneTitlePerSignificantRun)
{
    auto row = makeLine({{"01/05", 50, 100}, {"Coffee", 100, 100, 250}, {"12.50", 400, 100},
        {"100.00", 480, 100}});
    table->ArtificialHeader(*row);
    EXPECT_TRUE(table->IsHeaderArtificial);
    const auto& titles = table->Header->Texts;
    EXPECT_EQ(values(titles), QStringList({"Date", "Memo", "Amount", "Amount 2"}));
    EXPECT_EQ(titles[1]->Width, 100);
    for (const TTextElement* title : titles) {
        EXPECT_EQ(title->Height, 1);
        EXPECT_EQ(title->Top, 98);
    }
}

// A number before the date is titled "Check", or "Row #" under bank code 5. A second table is
// needed because ArtificialHeader changes nothing once a header exists.
TEST_F(ArtificialHeaderCase, LeadingNumberIsACheckOrARowNumber)
{
    auto row = makeLine({{"1234", 20, 100, 25}, {"01/05", 50, 100}, {"Coffee", 100, 100, 80},
        {"12.50", 400, 100}});
    table->ArtificialHeader(*row);
    EXPECT_EQ(values(table->Header->Texts), QStringList({"Check", "Date", "Memo", "Amount"}));

    CurrentBankCode = 5;
    auto other = std::make_unique<TCompleteTable>(arena);
    other->ArtificialHeader(*row);
    EXPECT_EQ(values(other->Header->Texts), QStringList({"Row #", "Date", "Memo", "Amount"}));
}

// Under bank code 6 the second date becomes the Memo, and Coffee gets no title.
TEST_F(ArtificialHeaderCase, SecondDateIsAMemoForBankSix)
{
    auto row = makeLine({{"01/05", 50, 100}, {"01/06", 90, 100}, {"Coffee", 130, 100, 80},
        {"12.50", 400, 100}});
    table->ArtificialHeader(*row);
    EXPECT_EQ(values(table->Header->Texts), QStringList({"Date", "Date 2", "Memo", "Amount"}));

    CurrentBankCode = 6;
    auto other = std::make_unique<TCompleteTable>(arena);
    other->ArtificialHeader(*row);
    // The second date takes "Memo"; the text after it gets no title.
    EXPECT_EQ(values(other->Header->Texts), QStringList({"Date", "Memo", "Amount"}));
}

// 12.50 at 310 falls under Withdrawals (300–359), so it gets no Amount title. The header ends with
// Debit and Credit titles instead.
TEST_F(ArtificialHeaderCase, DebitAndCreditColumnsOfAnIncompleteHeader)
{
    TTextElement* debit = makeRun({"Withdrawals", 300, 60, 60});
    TTextElement* credit = makeRun({"Deposits", 400, 60, 60});
    table->DebitColumn = debit;
    table->CreditColumn = credit;
    auto row = makeLine({{"01/05", 50, 100}, {"Coffee", 100, 100, 80}, {"12.50", 310, 100}});
    table->ArtificialHeader(*row);
    // Amounts under the debit and credit titles get no title of their own;
    // runs between the titles still get theirs.
    EXPECT_EQ(values(table->Header->Texts), QStringList({"Date", "Memo", "Debit", "Credit"}));
}

// Coffee Shop starts at 100 and 12.50 at 150, so the title width is 150 - 100 - 1 = 49.
TEST_F(ArtificialHeaderCase, WidthStopsAtAnOverlappingNeighbour)
{
    auto row = makeLine({{"01/05", 50, 100}, {"Coffee Shop", 100, 100, 80}, {"12.50", 150, 100}});
    table->ArtificialHeader(*row);
    // 'Coffee Shop' reaches over '12.50': its title ends before it.
    ASSERT_EQ(table->Header->Texts.size(), 3u);
    EXPECT_EQ(table->Header->Texts[1]->Width, 49);
}

// An existing header is left as it is, and the artificial flag stays clear.
TEST_F(ArtificialHeaderCase, DoesNothingWhenTheTableHasAHeader)
{
    setHeader({{"Date", 50, 80}, {"Amount", 300, 80}});
    table->ArtificialHeader(*makeLine({{"01/05", 50, 100}, {"12.50", 300, 100}}));
    EXPECT_EQ(values(table->Header->Texts), QStringList({"Date", "Amount"}));
    EXPECT_FALSE(table->IsHeaderArtificial);
}

// Marks give no titles, but the header still counts as artificial.
TEST_F(ArtificialHeaderCase, RowOfMarksOnlyLeavesAnEmptyArtificialHeader)
{
    table->ArtificialHeader(*makeLine({{"*", 50, 100}, {"^", 90, 100}}));
    EXPECT_TRUE(table->Header->Texts.empty());
    EXPECT_TRUE(table->IsHeaderArtificial);
}

}  // namespace
