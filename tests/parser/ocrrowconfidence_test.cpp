// Rows read from a scan carry the engine's confidence in the runs their
// date and amount came from, and whether their date was carried from the
// row above, through both readers (the page walk's table emission and the
// reader by geometry); rows of a page's own text carry no confidence.

#include "driverfixture.h"

#include "model/parsedtransaction.h"
#include "parser/emission.h"
#include "parser/readingchooser.h"

namespace {

class OcrRowConfidenceTest : public DriverFixture {
protected:
    void TearDown() override
    {
        qDeleteAll(transactions);
        transactions.clear();
        DriverFixture::TearDown();
    }

    // A first page of pages, under the titles Date, Description, Money out
    // and Balance.
    static TPage& titledSheet(TPageList& pages)
    {
        pages.push_back(std::make_unique<TPage>());
        TPage& sheet = *pages.back();
        sheet.Number = 1;
        for (const TRun& title : {TRun {"Date", 40, 100, 20}, TRun {"Description", 90, 100, 50},
                 TRun {"Money out", 330, 100, 40}, TRun {"Balance", 420, 100, 35}})
            AddRun(sheet, title);
        return sheet;
    }
    TTextElement* run(const char* text, int column, float confidence = -1)
    {
        TTextElement* element = parser->Arena().Create(QString::fromUtf8(text), 100, 10 + 100 * column, 10, 60);
        element->OcrConfidence = confidence;
        return element;
    }
    void titles(std::initializer_list<const char*> names)
    {
        table().Header->Clear();
        int column = 0;
        for (const char* name : names)
            table().Header->AddText(run(name, column++));
    }
    void row(std::initializer_list<std::pair<const char*, float>> cells)
    {
        auto line = std::make_unique<TLine>();
        int column = 0;
        for (const auto& [text, confidence] : cells)
            line->AddText(run(text, column++, confidence));
        table().Lines.push_back(std::move(line));
    }

    TEmissionState state;
    TTransactionList transactions;
};

TEST_F(OcrRowConfidenceTest, TheWalkNotesTheRunsOfDateAndAmount)
{
    titles({"Date", "Description", "Withdrawal", "Deposit"});
    row({{"01/05/2024", 91}, {"COFFEE SHOP", 40}, {"12.50", 62}, {"", -1}});
    row({{"01/06/2024", -1}, {"SALARY", -1}, {"", -1}, {"1,200.00", -1}});
    EmitTable(table(), state, transactions);
    ASSERT_EQ(transactions.size(), 2);

    // The description's weak word is no concern of the date or amount.
    const TOcrConfidence& scanned = transactions[0]->OcrConfidence();
    EXPECT_FLOAT_EQ(scanned.date, 91);
    EXPECT_FLOAT_EQ(scanned.amount, 62);
    EXPECT_TRUE(scanned.IsFromScan());
    EXPECT_TRUE(scanned.AmountDoubtful());
    EXPECT_FALSE(scanned.DateDoubtful());

    EXPECT_FALSE(transactions[1]->OcrConfidence().IsFromScan());
}

TEST_F(OcrRowConfidenceTest, TheReaderByGeometryNotesTheRunsOfDateAndAmount)
{
    TPageList pages;
    TPage& sheet = titledSheet(pages);
    struct TScannedRun {
        TRun run;
        float confidence;
    };
    for (const TScannedRun& r : std::initializer_list<TScannedRun> {
             {{"Opening balance", 90, 112, 70}, 95}, {{"1,000.00", 418, 112, 37}, 95},
             {{"03/03/2020", 40, 124, 45}, 88}, {{"Corner shop", 90, 124, 50}, 30},
             {{"25.50", 338, 124, 24}, 71}, {{"974.50", 426, 124, 29}, 90},
             {{"03/12/2020", 40, 136, 45}, -1}, {{"Rent", 90, 136, 30}, -1},
             {{"500.00", 334, 136, 28}, -1}, {{"474.50", 426, 136, 29}, -1}}) {
        AddRun(sheet, r.run)->OcrConfidence = r.confidence;
    }
    ReadByGeometry(pages, false, {}, {}, transactions);
    ASSERT_EQ(transactions.size(), 2);
    EXPECT_FLOAT_EQ(transactions[0]->OcrConfidence().date, 88);
    EXPECT_FLOAT_EQ(transactions[0]->OcrConfidence().amount, 71);
    EXPECT_FALSE(transactions[1]->OcrConfidence().IsFromScan());
}

// A row that prints no date takes the row above's; on a scan nothing checks
// that date, so both readers say so and the row is put up for review.
TEST_F(OcrRowConfidenceTest, TheWalkNotesADateCarriedFromTheRowAbove)
{
    titles({"Date", "Description", "Withdrawal", "Deposit"});
    row({{"01/05/2024", 91}, {"COFFEE SHOP", 90}, {"12.50", 92}, {"", -1}});
    row({{"", -1}, {"BOOK SHOP", 90}, {"8.00", 93}, {"", -1}});
    EmitTable(table(), state, transactions);
    ASSERT_EQ(transactions.size(), 2);

    EXPECT_FALSE(transactions[0]->OcrConfidence().dateCarried);
    EXPECT_FALSE(transactions[0]->OcrConfidence().DateDoubtful());
    const TOcrConfidence& carried = transactions[1]->OcrConfidence();
    EXPECT_EQ(transactions[1]->Date(), transactions[0]->Date());
    EXPECT_TRUE(carried.dateCarried);
    EXPECT_TRUE(carried.IsFromScan());
    EXPECT_TRUE(carried.DateDoubtful());
    EXPECT_FALSE(carried.AmountDoubtful());
}

// A card row's transaction and posting dates lie days apart; read by OCR
// months apart, one was misread: the row keeps the first and is put up
// for review. Dates a few days apart, across the new year too, are left as
// they were (the posting date dates the row).
TEST_F(OcrRowConfidenceTest, TwoDatesOfARowMonthsApartAreDoubtful)
{
    titles({"Trans Date", "Post Date", "Description", "Amount"});
    row({{"2024-01-19", 96}, {"2024-04-20", 96}, {"PET SHOP", 90}, {"50.02", 96}});
    row({{"2024-01-19", 96}, {"2024-01-21", 96}, {"PET SHOP", 90}, {"21.09", 96}});
    row({{"2024-12-30", 96}, {"2024-01-02", 96}, {"PET SHOP", 90}, {"7.19", 96}});
    row({{"2024-01-19", -1}, {"2024-04-20", -1}, {"PET SHOP", -1}, {"9.99", -1}});
    EmitTable(table(), state, transactions);
    ASSERT_EQ(transactions.size(), 4);

    EXPECT_EQ(DateOf(transactions[0]->Date()), EncodeDate(2024, 1, 19));
    EXPECT_TRUE(transactions[0]->OcrConfidence().DateDoubtful());
    EXPECT_EQ(DateOf(transactions[1]->Date()), EncodeDate(2024, 1, 21));
    EXPECT_FALSE(transactions[1]->OcrConfidence().DateDoubtful());
    EXPECT_EQ(DateOf(transactions[2]->Date()), EncodeDate(2024, 1, 2));
    EXPECT_FALSE(transactions[2]->OcrConfidence().DateDoubtful());
    // A page's own text is what it says.
    EXPECT_EQ(DateOf(transactions[3]->Date()), EncodeDate(2024, 4, 20));
}

// A booking date OCR misread into no date ("98/03/2024"): the row's own
// value date stands in, doubtful, rather than the row above's date. An
// empty booking date (one date a day) still carries the row above's.
TEST_F(OcrRowConfidenceTest, AnUnreadableBookingDateGivesWayToTheRowsValueDate)
{
    titles({"Date", "Value Date", "Description", "Amount"});
    row({{"2024-03-01", 96}, {"2024-03-01", 96}, {"RENT", 90}, {"-500.00", 96}});
    row({{"2024-98-03", 91}, {"2024-03-09", 96}, {"CASH", 90}, {"-160.00", 96}});
    row({{"", -1}, {"2024-03-12", 96}, {"CASH", 90}, {"-20.00", 96}});
    EmitTable(table(), state, transactions);
    ASSERT_EQ(transactions.size(), 3);

    EXPECT_EQ(DateOf(transactions[1]->Date()), EncodeDate(2024, 3, 9));
    EXPECT_FALSE(transactions[1]->OcrConfidence().dateCarried);
    EXPECT_TRUE(transactions[1]->OcrConfidence().DateDoubtful());
    EXPECT_EQ(DateOf(transactions[2]->Date()), EncodeDate(2024, 3, 1));
    EXPECT_TRUE(transactions[2]->OcrConfidence().dateCarried);
}

TEST_F(OcrRowConfidenceTest, TheReaderByGeometryNotesADateCarriedFromTheRowAbove)
{
    TPageList pages;
    TPage& sheet = titledSheet(pages);
    for (const TRun& r : {TRun {"Opening balance", 90, 112, 70}, TRun {"1,000.00", 418, 112, 37},
             TRun {"03/03/2020", 40, 124, 45}, TRun {"Corner shop", 90, 124, 50}, TRun {"25.50", 338, 124, 24},
             TRun {"974.50", 426, 124, 29}, TRun {"Rent", 90, 136, 30}, TRun {"500.00", 334, 136, 28},
             TRun {"474.50", 426, 136, 29}}) {
        AddRun(sheet, r)->OcrConfidence = 90;
    }
    ReadByGeometry(pages, false, {}, {}, transactions);
    ASSERT_EQ(transactions.size(), 2);
    EXPECT_FALSE(transactions[0]->OcrConfidence().dateCarried);
    EXPECT_EQ(transactions[1]->Date(), transactions[0]->Date());
    EXPECT_TRUE(transactions[1]->OcrConfidence().dateCarried);
    EXPECT_TRUE(transactions[1]->OcrConfidence().DateDoubtful());
}

}  // namespace
