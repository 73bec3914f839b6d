// Columns from the alignment of a table's rows: bands of figures and
// dates, named by the titles over them, and tables printed without titles
// whose running balance tells the columns apart. Pages are built from runs
// as a statement's producer places them (points, Top on the baseline).

#include "common/testpaths.h"
#include "model/parsedtransaction.h"
#include "parser/columnbands.h"
#include "parser/readingchooser.h"
#include "parser/tablereading.h"
#include "parser/untitledtables.h"
#include "pagesfixture.h"
#include "parsertestsupport.h"
#include "pdftext/pdf2extractor.h"
#include "pdftext/textpage.h"
#include "textvalues/datetime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

class ColumnBandsTest : public PagesFixture {
protected:
    // A row set as producers set it: the date and the text from their
    // columns' left edges, the figures right-aligned on the given edges.
    static void addRow(TPage& page, int top, const char* date, const char* text,
        std::initializer_list<std::pair<const char*, int>> figures)
    {
        AddRun(page, {date, 40, top, 40});
        AddRun(page, {text, 100, top, 90});
        for (const auto& [figure, rightEdge] : figures) {
            const int width = 5 * static_cast<int>(std::strlen(figure));
            AddRun(page, {figure, rightEdge - width + 1, top, width});
        }
    }
};

TEST_F(ColumnBandsTest, FiguresOfOneColumnFormOneBandAndTwoColumnsNeverJoin)
{
    TPage& page = newPage();
    // Right-aligned on 300 and 400: widths differ, edges agree.
    addRow(page, 100, "01/03/2024", "Shop", {{"5.00", 300}, {"995.00", 400}});
    addRow(page, 112, "02/03/2024", "Rent", {{"1,250.00", 300}, {"-255.00", 400}});
    addRow(page, 124, "03/03/2024", "Salary", {{"12,000.00", 300}, {"11,745.00", 400}});
    const std::vector<TPageLine> lines = PageLines(page);
    std::vector<const TPageLine*> evidence;
    for (const TPageLine& line : lines)
        evidence.push_back(&line);
    const std::vector<TAlignedBand> bands = FindColumnBands(evidence);
    ASSERT_EQ(bands.size(), 3U);
    EXPECT_EQ(bands[0].kind, TBandKind::Dates);
    EXPECT_EQ(bands[1].kind, TBandKind::Figures);
    EXPECT_EQ(bands[1].right, 300);
    EXPECT_EQ(bands[1].left, 300 - 45 + 1);  // the widest figure, '12,000.00'
    EXPECT_EQ(bands[1].values, 3);
    EXPECT_EQ(bands[2].right, 400);
}

struct TNamingCase {
    const char* name;
    std::vector<TColumnBand> titles;
    std::vector<TAlignedBand> bands;
    // Role and span of each resulting column, left to right.
    std::vector<TColumnBand> expected;
};

class NameBandsTest : public ::testing::TestWithParam<TNamingCase> {};

TEST_P(NameBandsTest, EachBandTakesTheTitleItBelongsTo)
{
    const TNamingCase& c = GetParam();
    const std::vector<TColumnBand> columns = NameBands(c.titles, c.bands);
    ASSERT_EQ(columns.size(), c.expected.size()) << c.name;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        EXPECT_EQ(columns[k].role, c.expected[k].role) << c.name << " column " << k;
        EXPECT_EQ(columns[k].left, c.expected[k].left) << c.name << " column " << k;
        EXPECT_EQ(columns[k].right, c.expected[k].right) << c.name << " column " << k;
    }
}

constexpr TTitleRole kDate = TTitleRole::BookingDate;
constexpr TTitleRole kText = TTitleRole::Description;
constexpr TTitleRole kOut = TTitleRole::Debit;
constexpr TTitleRole kIn = TTitleRole::Credit;
constexpr TTitleRole kBalance = TTitleRole::Balance;
constexpr TTitleRole kNone = TTitleRole::None;
constexpr TBandKind kFigures = TBandKind::Figures;

INSTANTIATE_TEST_SUITE_P(Traps, NameBandsTest, ::testing::Values(
    // Titles set left, amounts set right ending far past them: money out
    // stands nearer the title of money in, and still is money out.
    TNamingCase {"right-aligned amounts under left-aligned titles",
        {{40, 60, kDate, {}}, {100, 150, kText, {}}, {330, 350, kOut, {}}, {410, 435, kIn, {}},
            {500, 530, kBalance, {}}},
        {{366, 400, kFigures, 9}, {446, 480, kFigures, 3}, {522, 556, kFigures, 12}},
        {{40, 60, kDate, {}}, {100, 150, kText, {}}, {366, 400, kOut, {}}, {446, 480, kIn, {}},
            {522, 556, kBalance, {}}}},
    // A wide title over narrow figures, and a narrow one over wide figures
    // reaching under the next title: the figures give the spans.
    TNamingCase {"titles wider and narrower than their numbers",
        {{100, 150, kText, {}}, {300, 380, kOut, {}}, {390, 405, kBalance, {}}},
        {{350, 375, kFigures, 4}, {385, 440, kFigures, 5}},
        {{100, 150, kText, {}}, {350, 375, kOut, {}}, {385, 440, kBalance, {}}}},
    // Amounts a little left of their title.
    TNamingCase {"amounts a little left of their title",
        {{100, 150, kText, {}}, {420, 450, kOut, {}}},
        {{380, 410, kFigures, 6}},
        {{100, 150, kText, {}}, {380, 410, kOut, {}}}},
    // A band of figures no title stands near is a column of its own; a
    // money title without figures keeps its span.
    TNamingCase {"a band without title and a title without band",
        {{100, 150, kText, {}}, {300, 330, kIn, {}}, {400, 430, kOut, {}}},
        {{200, 230, kFigures, 3}, {400, 432, kFigures, 5}},
        {{100, 150, kText, {}}, {200, 230, kNone, {}}, {300, 330, kIn, {}}, {400, 432, kOut, {}}}}),
    [](const ::testing::TestParamInfo<TNamingCase>& info) {
        QString name = QString::fromUtf8(info.param.name);
        name.replace(u' ', u'_').remove(u'-');
        return name.toStdString();
    });

// The titles of a table set left, the amounts set right far past them:
// each amount stays in its own column, read through the whole reader.
TEST_F(ColumnBandsTest, AmountsNearerTheNextTitleKeepTheirColumn)
{
    TPage& page = newPage();
    add(page, {{"Date", 40, 90, 20}, {"Particulars", 100, 90, 45}, {"Debit", 330, 90, 21},
                  {"Credit", 410, 90, 26}, {"Balance", 500, 90, 31}});
    add(page, {{"Opening balance", 100, 100, 60}});
    AddRun(page, {"812.44", 556 - 30 + 1, 100, 30});
    addRow(page, 112, "03/04/2024", "Parking", {{"2.37", 400}, {"810.07", 556}});
    addRow(page, 124, "05/04/2024", "Salary", {{"2,224.06", 480}, {"3,034.13", 556}});
    addRow(page, 136, "06/04/2024", "Groceries", {{"88.79", 400}, {"2,945.34", 556}});
    const TGeometricReading reading = ReadByGeometry(pages, false, {}, {}, transactions);
    EXPECT_EQ(reading.proof.verdict, TProofVerdict::Proven);
    ASSERT_EQ(transactions.size(), 3);
    EXPECT_DOUBLE_EQ(transactions[0]->Amount(), -2.37);
    EXPECT_DOUBLE_EQ(transactions[1]->Amount(), 2224.06);
    EXPECT_DOUBLE_EQ(transactions[2]->Amount(), -88.79);
}

// A description running on under the title of money out, on a row whose
// amount is money in: the row's words, not a box that ends the table.
TEST_F(ColumnBandsTest, ADescriptionSpillingUnderTheNextTitleEndsNothing)
{
    TPage& page = newPage();
    add(page, {{"Date", 40, 90, 20}, {"Details", 100, 90, 30}, {"Paid out", 360, 90, 34},
                  {"Paid in", 430, 90, 30}, {"Balance", 510, 90, 31}});
    addRow(page, 100, "01/04/2024", "Parking", {{"2.50", 394}, {"97.50", 540}});
    AddRun(page, {"03/04/2024", 40, 112, 40});
    AddRun(page, {"Transfer from the household savings account online", 100, 112, 290});
    AddRun(page, {"400.00", 460 - 30 + 1, 112, 30});
    AddRun(page, {"497.50", 540 - 30 + 1, 112, 30});
    addRow(page, 124, "04/04/2024", "Groceries", {{"47.50", 394}, {"450.00", 540}});
    const std::vector<TReadTable> tables = ReadTables(pages);
    ASSERT_EQ(tables.size(), 1U);
    ASSERT_EQ(tables[0].rows.size(), 3U);
    ASSERT_TRUE(tables[0].rows[1].credit.has_value());
    EXPECT_DOUBLE_EQ(tables[0].rows[1].credit->value, 400);
    EXPECT_TRUE(tables[0].rows[1].description.contains(u"household savings"_qs));
    ASSERT_TRUE(tables[0].rows[2].debit.has_value());
    EXPECT_DOUBLE_EQ(tables[0].rows[2].debit->value, 47.50);
}

// A table whose titles are pictures: dates at the left, one unsigned
// amount column, the running balance. Printed oldest first or newest
// first, the chain gives every amount its sign.
TEST_F(ColumnBandsTest, AnUntitledTableIsSignedByItsRunningBalance)
{
    for (const bool newestFirst : {false, true}) {
        SCOPED_TRACE(newestFirst ? "newest first" : "oldest first");
        qDeleteAll(transactions);
        transactions.clear();
        pages.clear();
        TPage& page = newPage();
        add(page, {{"Account statement", 40, 60, 90}});
        struct TLine {
            const char* date;
            const char* text;
            const char* amount;
            const char* balance;
        };
        std::vector<TLine> rows = {{"01/03/2024", "Salary", "1,500.00", "2,500.00"},
            {"02/03/2024", "Rent", "900.00", "1,600.00"}, {"04/03/2024", "Refund", "20.00", "1,620.00"},
            {"07/03/2024", "Groceries", "55.10", "1,564.90"}};
        if (newestFirst)
            std::reverse(rows.begin(), rows.end());
        int top = 100;
        for (const TLine& row : rows) {
            addRow(page, top, row.date, row.text, {{row.amount, 440}, {row.balance, 540}});
            top += 12;
        }
        const TGeometricReading reading = ReadByGeometry(pages, false, {}, {}, transactions);
        EXPECT_EQ(reading.proof.verdict, TProofVerdict::Proven);
        ASSERT_EQ(transactions.size(), 4);
        // Rows come out in date order; each amount signed as its balance moved.
        EXPECT_EQ(std::floor(transactions[0]->Date()), EncodeDate(2024, 3, 1));
        for (const TParsedTransaction* t : transactions) {
            if (t->Memo().contains(u"Rent"_qs))
                EXPECT_DOUBLE_EQ(t->Amount(), -900);
            if (t->Memo().contains(u"Groceries"_qs))
                EXPECT_DOUBLE_EQ(t->Amount(), -55.10);
            if (t->Memo().contains(u"Refund"_qs))
                EXPECT_DOUBLE_EQ(t->Amount(), 20);
        }
    }
}

// The balance printed once a day, on the day's last row: the amounts of a
// day together move it, and their one choice of signs that does is kept.
TEST_F(ColumnBandsTest, AnUntitledTableWithTheBalanceOnceADay)
{
    TPage& page = newPage();
    addRow(page, 100, "01/03/2024", "Salary", {{"2,000.00", 440}, {"2,000.00", 540}});
    addRow(page, 112, "02/03/2024", "Rent", {{"800.00", 440}});
    addRow(page, 124, "02/03/2024", "Refund", {{"15.00", 440}});
    addRow(page, 136, "02/03/2024", "Books", {{"42.50", 440}, {"1,172.50", 540}});
    addRow(page, 148, "05/03/2024", "Fuel", {{"60.00", 440}});
    addRow(page, 160, "05/03/2024", "Transfer in", {{"100.00", 440}, {"1,212.50", 540}});
    const TGeometricReading reading = ReadByGeometry(pages, false, {}, {}, transactions);
    EXPECT_EQ(reading.proof.verdict, TProofVerdict::Proven);
    ASSERT_EQ(transactions.size(), 6);
    const double expected[] = {2000, -800, 15, -42.50, -60, 100};
    for (int k = 0; k < 6; ++k)
        EXPECT_DOUBLE_EQ(transactions[k]->Amount(), expected[k]) << k;
}

// Money out and money in in two columns, balances marked Cr and Dr, and
// a description line under its row.
TEST_F(ColumnBandsTest, AnUntitledTableOfTwoMoneyColumnsAndMarkedBalances)
{
    TPage& page = newPage();
    addRow(page, 100, "01/03/2024", "Opening", {{"100.00 Cr", 540}});
    addRow(page, 112, "02/03/2024", "Card", {{"150.00", 380}, {"50.00 Dr", 540}});
    add(page, {{"Corner shop", 100, 122, 50}});
    addRow(page, 134, "03/03/2024", "Transfer", {{"80.00", 460}, {"30.00 Cr", 540}});
    addRow(page, 146, "05/03/2024", "Fee", {{"2.50", 380}, {"27.50 Cr", 540}});
    const std::vector<TReadTable> tables = ReadTables(pages);
    ASSERT_EQ(tables.size(), 1U);
    EXPECT_TRUE(tables[0].hasDebit);
    EXPECT_TRUE(tables[0].hasCredit);
    EXPECT_TRUE(tables[0].hasBalance);
    const TGeometricReading reading = ReadByGeometry(pages, false, {}, {}, transactions);
    EXPECT_EQ(reading.proof.verdict, TProofVerdict::Proven);
    ASSERT_EQ(transactions.size(), 3);
    EXPECT_DOUBLE_EQ(transactions[0]->Amount(), -150);
    EXPECT_TRUE(transactions[0]->Memo().contains(u"Corner shop"_qs)) << transactions[0]->Memo().toStdString();
    EXPECT_DOUBLE_EQ(transactions[1]->Amount(), 80);
    EXPECT_DOUBLE_EQ(transactions[2]->Amount(), -2.50);
}

// Dated rows of figures that are no statement: a loan schedule (its
// balance chains by the principal, but every row prints a payment and the
// interest beside it) and a table of rates that never chain.
TEST_F(ColumnBandsTest, SchedulesAndRateTablesAreNoTables)
{
    TPage& schedule = newPage();
    addRow(schedule, 100, "15/01/2024", "", {{"515.30", 200}, {"55.00", 300}, {"460.30", 400}, {"11,539.70", 520}});
    addRow(schedule, 112, "15/02/2024", "", {{"515.30", 200}, {"52.89", 300}, {"462.41", 400}, {"11,077.29", 520}});
    addRow(schedule, 124, "15/03/2024", "", {{"515.30", 200}, {"50.77", 300}, {"464.53", 400}, {"10,612.76", 520}});
    addRow(schedule, 136, "15/04/2024", "", {{"515.30", 200}, {"48.64", 300}, {"466.66", 400}, {"10,146.10", 520}});
    EXPECT_TRUE(ReadTables(pages).empty());

    pages.clear();
    TPage& rates = newPage();
    addRow(rates, 100, "01/01/2024", "Savings", {{"1.25", 300}, {"1.50", 400}});
    addRow(rates, 112, "01/04/2024", "Savings", {{"1.35", 300}, {"1.60", 400}});
    addRow(rates, 124, "01/07/2024", "Savings", {{"1.40", 300}, {"1.75", 400}});
    addRow(rates, 136, "01/10/2024", "Savings", {{"1.45", 300}, {"1.80", 400}});
    EXPECT_TRUE(ReadTables(pages).empty());
    const TGeometricReading reading = ReadByGeometry(pages, false, {}, {}, transactions);
    EXPECT_EQ(reading.rows, 0);
    EXPECT_TRUE(transactions.isEmpty());
}

// The same as a page of a PDF (band_statements.py): twelve months of a
// loan schedule without titles give the reader by geometry no table.
TEST_F(ColumnBandsTest, ALoanSchedulePrintedWithoutTitlesIsNoTable)
{
    TPDF2Extractor::Process(testpaths::dataFile(QStringLiteral("hollins_loan_schedule_2024.pdf")), pages);
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(ReadTables(pages).empty());
}

}  // namespace
