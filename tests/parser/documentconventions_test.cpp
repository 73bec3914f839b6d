// A document's conventions are decided once from all of its text, before
// any row is read: the day/month order by the votes of its all-numeric
// dates, dotted dates for the whole document, and the year of rows
// printed without one from its period or its latest full date.

#include "driverfixture.h"

#include "model/parsedtransaction.h"
#include "parser/documentconventions.h"
#include "parser/documentyear.h"
#include "textvalues/formatsettings.h"

#include <QDate>

namespace {

// One printed row: its date, description and amount texts, each placed under its column title by
// statementPage or by the loop in the majority test.
struct TRow {
    const char* date;
    const char* text;
    const char* amount;
};

// Builds whole pages and runs the full parser over them, so conventions are detected from all of
// the text before any row is read; the collected transactions are deleted by the test itself.
class ConventionsRunTest : public DriverFixture {
protected:
    void TearDown() override
    {
        // Deleted before the base TearDown destroys the parser and resets the shared state.
        qDeleteAll(transactions);
        transactions.clear();
        DriverFixture::TearDown();
    }

    TPage& newPage()
    {
        pages.push_back(std::make_unique<TPage>());
        // Page numbers follow creation order from 1: the terms page made after the statement page
        // gets Number 2.
        pages.back()->Number = static_cast<int>(pages.size());
        return *pages.back();
    }
    // A page with a title row and rows; lines holds texts printed above.
    TPage& statementPage(std::initializer_list<const char*> lines, std::initializer_list<TRow> rows)
    {
        TPage& p = newPage();
        // Example with two lines above: they sit at tops 20 and 35, top reaches 50, the 20 gap
        // puts the titles at 70, and the rows go at 85, 100 and so on.
        int top = 20;
        for (const char* line : lines) {
            add(p, {line, 50, top, 250});
            top += 15;
        }
        top += 20;
        add(p, {"Date", 50, top});
        add(p, {"Description", 100, top, 80});
        add(p, {"Amount", 300, top, 40});
        for (const TRow& row : rows) {
            top += 15;
            add(p, {row.date, 50, top});
            add(p, {row.text, 100, top, 80});
            // Amounts are placed at 305, beside the Amount title at 300, while dates and
            // descriptions share their titles' position exactly.
            add(p, {row.amount, 305, top});
        }
        return p;
    }
    void run()
    {
        // A new parser for each run starts with no open table, and it stays alive after the run so
        // tests can read Balances().
        parser = std::make_unique<TPDFStatementParser>();
        parser->Run(pages, transactions);
    }
    QList<QDate> dates() const
    {
        QList<QDate> list;
        for (const TParsedTransaction* t : transactions)
            list << ToQDate(DateOf(t->Date()));
        return list;
    }

    TPageList pages;
    TTransactionList transactions;
};

TEST_F(ConventionsRunTest, AMonthNameDateInTheTermsDoesNotTurnADayFirstTable)
{
    // 'January 15, 2023' reads month first; it says nothing of the order
    // of '05/02/2023', which the day-first rows decide.
    statementPage({}, {{"05/02/2023", "COFFEE SHOP", "-12.50"}, {"13/02/2023", "BOOK STORE", "-20.00"},
                          {"14/02/2023", "BAKERY", "-3.10"}});
    // The terms go on a later page. Their month-name date has no numeric day and month to vote
    // with, so 13/02 and 14/02, whose first field above 12 can only be a day, set the order for
    // 05/02.
    TPage& terms = newPage();
    add(terms, {"These terms apply from January 15, 2023 onwards", 50, 700, 300});
    add(terms, {"January 15, 2023", 50, 720, 100});
    run();
    EXPECT_EQ(dates(), (QList<QDate> {QDate(2023, 2, 5), QDate(2023, 2, 13), QDate(2023, 2, 14)}));
}

TEST_F(ConventionsRunTest, TheMajorityOfTellingDatesDecidesTheOrder)
{
    const struct {
        const char* what;
        const char* preferred;
        std::vector<TRow> rows;
        QList<QDate> expected;
    } cases[] = {
        {"month first read on a day-first system", "d/m/y",
         {{"01/13/2023", "A", "-1.00"}, {"02/05/2023", "B", "-2.00"}, {"02/14/2023", "C", "-3.00"}},
         {QDate(2023, 1, 13), QDate(2023, 2, 5), QDate(2023, 2, 14)}},
        {"two-digit years vote too", "m/d/y",
         {{"13/01/23", "A", "-1.00"}, {"05/02/23", "B", "-2.00"}},
         {QDate(2023, 1, 13), QDate(2023, 2, 5)}},
        {"a telling date after the ambiguous ones", "m/d/y",
         {{"04/02/2023", "A", "-1.00"}, {"05/02/2023", "B", "-2.00"}, {"25/02/2023", "C", "-3.00"}},
         {QDate(2023, 2, 4), QDate(2023, 2, 5), QDate(2023, 2, 25)}},
        {"one stray date against the table", "m/d/y",
         {{"04/13/2023", "A", "-1.00"}, {"04/14/2023", "B", "-2.00"}, {"04/15/2023", "C", "-3.00"},
          {"04/16/2023", "REFUND OF 17/03/2023", "3.00"}},
         {QDate(2023, 4, 13), QDate(2023, 4, 14), QDate(2023, 4, 15), QDate(2023, 4, 16)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A document's voted order stays preferred after it, so each case sets its own starting
        // preference.
        TDateHelper::SetPreferredDateFormat(QString::fromUtf8(c.preferred));
        pages.clear();
        // Each case starts from empty pages and transactions; the previous case's transactions are
        // freed here, not left for TearDown.
        qDeleteAll(transactions);
        transactions.clear();
        TPage& p = newPage();
        int top = 80;
        add(p, {"Date", 50, top});
        add(p, {"Description", 100, top, 80});
        add(p, {"Amount", 300, top, 40});
        for (const TRow& row : c.rows) {
            top += 15;
            add(p, {row.date, 50, top});
            add(p, {row.text, 100, top, 80});
            add(p, {row.amount, 305, top});
        }
        run();
        EXPECT_EQ(dates(), c.expected);
    }
}

TEST_F(ConventionsRunTest, DottedDayMonthInADecimalCommaDateColumn)
{
    // '14.10' would be an amount in a decimal-point document; in the date
    // column of a decimal-comma one it is the 14th of October. A slash
    // date printed first switches nothing off.
    statementPage({"Erstellt am 2/11/2022", "Kontoauszug 10/2022"},
        {{"14.10", "Kartenzahlung Baeckerei", "-1.234,50"}, {"17.10", "Gutschrift Miete", "850,00"},
            {"28.10", "Lastschrift Strom", "-64,20"}});
    run();
    EXPECT_EQ(dates(), (QList<QDate> {QDate(2022, 10, 14), QDate(2022, 10, 17), QDate(2022, 10, 28)}));
    // '-1.234,50' read with a decimal comma gives -1234.50: the dot groups thousands.
    ASSERT_EQ(transactions.size(), 3);
    EXPECT_DOUBLE_EQ(transactions[0]->Amount(), -1234.50);
}

TEST_F(ConventionsRunTest, DottedNumbersStayAmountsInADecimalPointDocument)
{
    // Calls the detection directly with no parser, and the pages hold only runs in the amount
    // position.
    TPageList list;
    list.push_back(std::make_unique<TPage>());
    for (const char* text : {"14.10", "1,234.56", "17.10", "3.10"})
        AddRun(*list.back(), {text, 300, 100});
    const TDocumentConventions conventions = DetectDocumentConventions(list);
    // '1,234.56' is the run that carries both separators, and the expected result is a decimal
    // point.
    EXPECT_EQ(conventions.decimalSeparator, u'.');
    EXPECT_FALSE(conventions.dottedDates);
    {
        // isDate is asked only inside the scope, where the conventions just detected are in force.
        const TDocumentConventionsScope scope(conventions, list);
        for (const std::unique_ptr<TTextElement>& run : list.back()->Texts)
            EXPECT_FALSE(run->isDate()) << run->Value().toStdString();
    }
}

TEST_F(ConventionsRunTest, RowsWithoutYearFallInTheTwelveMonthsUpToTheStatementDate)
{
    // A card that prints only its statement date: December rows belong to
    // the year before it, January rows to its year.
    TDateHelper::SetStatementYear(2031);
    // The statement date's year 2015 wins over the set year 2031: DEC 18 and DEC 30 become 2014
    // and the JAN rows become 2015, which are the twelve months up to 15 January 2015.
    statementPage({"STATEMENT DATE: January 15, 2015"},
        {{"DEC 18", "CINEMA", "29.33"}, {"DEC 30", "HOTEL", "479.30"}, {"JAN 02", "FUEL", "39.73"},
            {"JAN 14", "MARKET", "24.61"}});
    run();
    EXPECT_EQ(dates(), (QList<QDate> {QDate(2014, 12, 18), QDate(2014, 12, 30), QDate(2015, 1, 2),
                           QDate(2015, 1, 14)}));
    // assumedYear stays 0 because the document gave a year of its own.
    EXPECT_EQ(parser->Balances().assumedYear, 0);
}

TEST_F(ConventionsRunTest, WithoutAnyYearTheYearGivenIsUsedAndSaid)
{
    TDateHelper::SetStatementYear(2027);
    // The statement date has no year and no row has one either, so the set year 2027 dates the
    // rows and is reported as assumed.
    statementPage({"STATEMENT DATE: January 15"}, {{"JAN 02", "FUEL", "39.73"}, {"JAN 14", "MARKET", "24.61"}});
    run();
    EXPECT_EQ(dates(), (QList<QDate> {QDate(2027, 1, 2), QDate(2027, 1, 14)}));
    EXPECT_EQ(parser->Balances().assumedYear, 2027);
}

TEST(DocumentYear, ThePeriodElseTheLatestFullDate)
{
    // This is a plain TEST outside the fixture, so it starts and ends the shared parser state
    // itself.
    StartParserTestState();
    const struct {
        const char* what;
        std::vector<TRun> runs;
        QDate anchor;
        bool fromPeriod;
    } cases[] = {
        {"a period in one run", {{"Statement period 01/07/2015 to 07/31/2015", 50, 40, 250}}, QDate(2015, 7, 31), true},
        {"a period across runs of one line",
         {{"Period", 50, 40}, {"06/01/2019", 90, 40}, {"to", 150, 40}, {"06/30/2019", 170, 40}}, QDate(2019, 6, 30), true},
        {"a period written as a sentence in a document dated with dots",
         {{"Zeitraum 01.02.2024 bis 29.02.2024", 50, 40, 250}, {"01.02.", 50, 80}, {"15.02.", 50, 95}},
         QDate(2024, 2, 29), true},
        {"the statement date", {{"STATEMENT DATE: August 15, 2014", 50, 40, 200}, {"PREVIOUS STATEMENT: July 14, 2014", 50, 60, 200}},
         QDate(2014, 8, 15), false},
        {"a terms date years ahead is no statement date",
         {{"05/02/2021", 50, 40}, {"05/03/2021", 50, 60}, {"05/04/2021", 50, 80}, {"Valid until 12/31/2029", 50, 90, 150}},
         QDate(2021, 5, 4), false},
        {"no full date", {{"JAN 02", 50, 40}, {"Page 1 of 2", 50, 60}, {"12/25", 50, 80}}, QDate(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A document's voted order stays preferred after it: start each
        // case from month first.
        TDateHelper::SetPreferredDateFormat(QStringLiteral("m/d/y"));
        TPageList list;
        list.push_back(std::make_unique<TPage>());
        for (const TRun& run : c.runs)
            AddRun(*list.back(), run);
        // Read as the parser reads it: under the document's conventions.
        const TDocumentConventionsScope conventions(DetectDocumentConventions(list), list);
        const TDocumentYear year = DetectDocumentYear(list);
        // An anchor of 0 means no full date was found, and it maps to an invalid QDate so it can
        // match the last case.
        EXPECT_EQ(year.anchor > 0 ? ToQDate(year.anchor) : QDate(), c.anchor);
        EXPECT_EQ(year.fromPeriod, c.fromPeriod);
    }
    EndParserTestState();
}

}  // namespace
