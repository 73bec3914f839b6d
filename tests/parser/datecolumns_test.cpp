// Which of two date columns dates a row, and which amount is the account's
// when an amount in the currency paid stands beside it: the rule on its
// own, then statements of tests/data (date_column_statements.py) through
// both readers.

#include "common/testpaths.h"
#include "model/balanceproof.h"
#include "model/parsedtransaction.h"
#include "parser/datecolumnchoice.h"
#include "parser/documentconventions.h"
#include "parser/documentyear.h"
#include "parser/labelledbalances.h"
#include "parser/parserstate.h"
#include "parser/readingchooser.h"
#include "parser/statementparser.h"
#include "parser/summarybalances.h"
#include "parser/titlewords.h"
#include "pdftext/pdf2extractor.h"
#include "pdftext/textpage.h"
#include "textvalues/datehelper.h"
#include "textvalues/datetime.h"
#include "textvalues/formatsettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using M = TDateColumnMeaning;

struct TMeaningCase {
    const char* title;
    TDateColumnMeaning meaning;
};

class DateColumnMeaningTest : public ::testing::TestWithParam<TMeaningCase> {};

TEST_P(DateColumnMeaningTest, TitleSaysWhichDateItHolds)
{
    EXPECT_EQ(DateColumnMeaning(QString::fromUtf8(GetParam().title)), GetParam().meaning) << GetParam().title;
}

INSTANTIATE_TEST_SUITE_P(Titles, DateColumnMeaningTest, ::testing::Values(
    // Cards of North America.
    TMeaningCase {"Trans Date", M::Transaction}, TMeaningCase {"Post Date", M::Posting},
    TMeaningCase {"Transaction Date", M::Transaction}, TMeaningCase {"Posting Date", M::Posting},
    TMeaningCase {"TRANSACTION DATE", M::Transaction}, TMeaningCase {"Posted", M::Posting},
    // Banks: booking and value dates.
    TMeaningCase {"Txn Date", M::Transaction}, TMeaningCase {"Value Date", M::Value},
    TMeaningCase {"Buchungstag", M::Posting}, TMeaningCase {"Wert", M::Value},
    TMeaningCase {"Valuta", M::Value}, TMeaningCase {"Wertstellung", M::Value},
    TMeaningCase {"Date opération", M::Transaction}, TMeaningCase {"Date valeur", M::Value},
    TMeaningCase {"F. operación", M::Transaction}, TMeaningCase {"F. valor", M::Value},
    TMeaningCase {"Data contabile", M::Posting}, TMeaningCase {"Data valuta", M::Value},
    TMeaningCase {"Boekdatum", M::Posting}, TMeaningCase {"Valutadatum", M::Value},
    // Titles that do not tell.
    TMeaningCase {"Date", M::Unknown}, TMeaningCase {"Datum", M::Unknown}, TMeaningCase {"", M::Unknown}));

TDateTime day(int year, int month, int dayOfMonth) { return EncodeDate(year, month, dayOfMonth); }

struct TChoiceCase {
    const char* what;
    std::vector<TDateColumnMeaning> meanings;
    std::vector<std::vector<TDateTime>> columns;
    TDatePeriod period;
    int rowColumn;
    int userColumn;
};

class ChooseDateColumnTest : public ::testing::TestWithParam<TChoiceCase> {};

TEST_P(ChooseDateColumnTest, PostingDateDatesTheRow)
{
    const TChoiceCase& c = GetParam();
    const TDateColumnChoice choice = ChooseDateColumn(c.meanings, c.columns, c.period);
    EXPECT_EQ(choice.rowColumn, c.rowColumn) << c.what;
    EXPECT_EQ(choice.userColumn, c.userColumn) << c.what;
}

// Two columns of four rows: the first bought before the period and out of
// order, the second in posting order within the period.
const std::vector<TDateTime> kBought {day(2024, 2, 27), day(2024, 3, 2), day(2024, 3, 1), day(2024, 3, 6)};
const std::vector<TDateTime> kPosted {day(2024, 3, 1), day(2024, 3, 3), day(2024, 3, 3), day(2024, 3, 7)};
const TDatePeriod kMarch {day(2024, 3, 1), day(2024, 3, 31)};

INSTANTIATE_TEST_SUITE_P(Cases, ChooseDateColumnTest, ::testing::Values(
    // Titles that tell win over the rows, whichever side they stand.
    TChoiceCase {"posting right", {M::Transaction, M::Posting}, {kBought, kPosted}, kMarch, 1, 0},
    TChoiceCase {"posting left", {M::Posting, M::Transaction}, {kPosted, kBought}, kMarch, 0, 1},
    TChoiceCase {"posting by title though its dates are out of order", {M::Posting, M::Transaction},
        {kBought, kPosted}, kMarch, 0, 1},
    // A value date never dates a row beside another date, nor is it the
    // customer's own date.
    TChoiceCase {"value left", {M::Value, M::Unknown}, {kBought, kPosted}, {}, 1, -1},
    TChoiceCase {"value right", {M::Transaction, M::Value}, {kPosted, kBought}, {}, 0, -1},
    // Titles that do not tell: the rows do.
    TChoiceCase {"untitled, posting right", {M::Unknown, M::Unknown}, {kBought, kPosted}, kMarch, 1, 0},
    TChoiceCase {"untitled, posting left", {M::Unknown, M::Unknown}, {kPosted, kBought}, kMarch, 0, 1},
    TChoiceCase {"newest first", {M::Unknown, M::Transaction},
        {{day(2024, 3, 1), day(2024, 3, 5), day(2024, 2, 28)}, {day(2024, 3, 9), day(2024, 3, 6), day(2024, 3, 1)}},
        {}, 1, 0},
    TChoiceCase {"in order both, one outside the period", {M::Unknown, M::Unknown},
        {{day(2024, 2, 28), day(2024, 3, 4)}, {day(2024, 3, 1), day(2024, 3, 5)}}, kMarch, 1, 0},
    TChoiceCase {"nothing tells: the left", {M::Unknown, M::Unknown}, {kPosted, kPosted}, kMarch, 0, 1}),
    [](const ::testing::TestParamInfo<TChoiceCase>& info) {
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(DaysFromRowDate, YearlessDatesAcrossTheYearEndStayDaysApart)
{
    // A yearless 30 December read in the posting's year is the December
    // before a 2 January posting.
    EXPECT_EQ(DaysFromRowDate(day(2024, 1, 2), day(2024, 12, 30)), -3);
    EXPECT_EQ(DaysFromRowDate(day(2023, 12, 30), day(2023, 1, 2)), 3);
    EXPECT_EQ(DaysFromRowDate(day(2024, 3, 5), day(2024, 3, 1)), -4);
    EXPECT_EQ(DaysFromRowDate(day(2024, 3, 5), 0), 0);
    EXPECT_EQ(DaysFromRowDate(0, day(2024, 3, 5)), 0);
}

struct TForeignTitleCase {
    const char* title;
    TTitleRole role;
};

class ForeignAmountTitleTest : public ::testing::TestWithParam<TForeignTitleCase> {};

TEST_P(ForeignAmountTitleTest, AnAmountInTheCurrencyPaidIsNoMoneyOfTheAccount)
{
    EXPECT_EQ(TitleRoleOfWords(QString::fromUtf8(GetParam().title)), GetParam().role) << GetParam().title;
}

INSTANTIATE_TEST_SUITE_P(Titles, ForeignAmountTitleTest, ::testing::Values(
    TForeignTitleCase {"Amount in foreign currency", TTitleRole::None},
    TForeignTitleCase {"Original amount", TTitleRole::None},
    TForeignTitleCase {"Betrag in Fremdwährung", TTitleRole::None},
    TForeignTitleCase {"Importo in valuta", TTitleRole::None},
    TForeignTitleCase {"Montant en devise", TTitleRole::None},
    // The account's own amount keeps its role, its currency named or not.
    TForeignTitleCase {"Amount (EUR)", TTitleRole::Amount}, TForeignTitleCase {"Betrag EUR", TTitleRole::Amount}));

// A transaction as a person reads it off the statement: the date the
// account moved, the day of purchase where another column prints it.
struct TPrinted {
    QDate date;      // the row's date: posting or booking
    QDate userDate;  // the transaction's own date; invalid when the same or not printed
    double amount = 0;
    QString payee;
};

// postDatesRow: the truth's "post" dates the row and "date" is the day of
// purchase; else "date" dates the row and "post" (a value date) nothing.
std::vector<TPrinted> readPrinted(const QString& name, bool postDatesRow)
{
    QFile file(testpaths::dataFile(name + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    std::vector<TPrinted> list;
    for (const QJsonValue& value : root.value(QStringLiteral("transactions")).toArray()) {
        const QJsonObject o = value.toObject();
        const QDate own = QDate::fromString(o.value(QStringLiteral("date")).toString(), Qt::ISODate);
        const QDate post = QDate::fromString(o.value(QStringLiteral("post")).toString(), Qt::ISODate);
        TPrinted printed {own, QDate(), o.value(QStringLiteral("amount")).toDouble(),
            o.value(QStringLiteral("payee")).toString()};
        if (postDatesRow && post.isValid()) {
            printed.date = post;
            printed.userDate = own;
        }
        list.push_back(printed);
    }
    return list;
}

QString describe(const TParsedTransaction& t)
{
    const QDate user = t.UserDate() > 0 ? ToQDate(t.UserDate()) : QDate();
    return QStringLiteral("%1 (user %2) %3 %4")
        .arg(ToQDate(t.Date()).toString(Qt::ISODate), user.toString(Qt::ISODate))
        .arg(t.Amount(), 0, 'f', 2)
        .arg(t.Memo());
}

struct TTwoDateCase {
    const char* statement;
    bool postDatesRow;
};

void PrintTo(const TTwoDateCase& c, std::ostream* os) { *os << c.statement; }

std::string caseName(const ::testing::TestParamInfo<TTwoDateCase>& info) { return info.param.statement; }

// The statements of date_column_statements.py: a card whose posting date
// stands left of the day of purchase, a value date left of the booking
// date, two columns titled 'Date' listed newest first (read oldest first
// by the wrong column, the running balance does not add up), and a card
// printing the amount in the currency paid beside the euro amount.
const TTwoDateCase kStatements[] = {{"puffin_card_2024_01", true}, {"mezzadri_valuta_2024_05", false},
    {"osterby_two_dates_2024_03", true}, {"fjellstad_card_2024_02", false}, {"sollentuna_card_2024_04", false}};

class TwoDateStatementsBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        TDateHelper::ResetToStartState();
        TDateHelper::SetPreferredDateFormat(QStringLiteral("m/d/y"));
        // The rows' years come from the statements, whatever today is.
        TDateHelper::SetCurrentYear(2026);
    }
    void TearDown() override
    {
        qDeleteAll(found);
        found.clear();
        ResetParserState();
        SetElementBankCode(0);
        TDateHelper::ResetToStartState();
    }

    // Every printed transaction found once, with its dates and amount.
    void expectPrinted(const QString& name, bool postDatesRow)
    {
        const std::vector<TPrinted> printed = readPrinted(name, postDatesRow);
        ASSERT_FALSE(printed.empty()) << qPrintable(name);
        ASSERT_EQ(found.size(), static_cast<qsizetype>(printed.size())) << qPrintable(name);
        std::vector<bool> used(printed.size(), false);
        for (const TParsedTransaction* t : found) {
            const QDate user = t->UserDate() > 0 ? ToQDate(t->UserDate()) : QDate();
            bool hit = false;
            for (std::size_t k = 0; k < printed.size() && !hit; ++k) {
                hit = !used[k] && printed[k].date == ToQDate(t->Date()) && printed[k].userDate == user
                    && std::fabs(printed[k].amount - t->Amount()) < 0.005;
                if (hit)
                    used[k] = true;
            }
            EXPECT_TRUE(hit) << qPrintable(name) << ": " << qPrintable(describe(*t));
        }
    }

    // The reading by geometry alone, with the document's conventions and
    // year as the parser sets them for it.
    TGeometricReading readByGeometry(const QString& name)
    {
        TPageList pages;
        TPDF2Extractor::Process(testpaths::dataFile(name + QStringLiteral(".pdf")), pages);
        TDateHelper::ConsiderDotAsSeparator(true);
        const TDocumentConventionsScope conventions(DetectDocumentConventions(pages), pages);
        const TDocumentYear year = DetectDocumentYear(pages);
        ApplyDocumentYear(year, 2026);
        TSummaryBalances summary = FindSummaryBalances(pages);
        const TLabelledBalances labelled = FindLabelledBalances(pages);
        if (!summary.opening)
            summary.opening = labelled.balances.opening;
        if (!summary.closing)
            summary.closing = labelled.balances.closing;
        const TGeometricReading reading =
            ReadByGeometry(pages, name.contains(QStringLiteral("card")), summary, {}, found);
        PlaceRowsBeforeAnchor(year, found, 0);
        return reading;
    }

    TTransactionList found;
    ScopedFormatSettings m_format {QLocale(QLocale::English, QLocale::UnitedStates)};
};

class TwoDateStatements : public TwoDateStatementsBase, public ::testing::WithParamInterface<TTwoDateCase> {};

TEST_P(TwoDateStatements, RowsAreDatedByThePostingDate)
{
    const QString name = QString::fromUtf8(GetParam().statement);
    TPDFStatementParser parser;
    ASSERT_TRUE(parser.Parse(testpaths::dataFile(name + QStringLiteral(".pdf")), found));
    expectPrinted(name, GetParam().postDatesRow);
    const TBalanceProof proof = ProveStatement(found, parser.Balances());
    EXPECT_TRUE(proof.Holds()) << qPrintable(name) << " after row " << proof.afterRow << " by " << proof.difference;
}

INSTANTIATE_TEST_SUITE_P(Statements, TwoDateStatements, ::testing::ValuesIn(kStatements), caseName);

// The walk and the reading by geometry date the rows alike.
class BothReaders : public TwoDateStatements {};

TEST_P(BothReaders, DateTheRowsAlike)
{
    const QString name = QString::fromUtf8(GetParam().statement);
    TPageList pages;
    TPDF2Extractor::Process(testpaths::dataFile(name + QStringLiteral(".pdf")), pages);
    ASSERT_FALSE(pages.empty());
    {
        TPDFStatementParser parser;
        parser.Run(pages, found);
    }
    expectPrinted(name, GetParam().postDatesRow);
    qDeleteAll(found);
    found.clear();
    ResetParserState();

    readByGeometry(name);
    expectPrinted(name, GetParam().postDatesRow);
}

// The cards with amounts in the currency paid are left out: the walk reads
// the rows whose foreign amount is wider than its title as two lines, and
// the balances choose the other reading.
INSTANTIATE_TEST_SUITE_P(Statements, BothReaders, ::testing::Values(kStatements[0], kStatements[1], kStatements[2]),
    caseName);

TEST_F(TwoDateStatementsBase, AnAmountInTheCurrencyPaidStaysInTheMemo)
{
    TPDFStatementParser parser;
    ASSERT_TRUE(parser.Parse(testpaths::dataFile(QStringLiteral("fjellstad_card_2024_02.pdf")), found));
    // Nine purchases paid in dollars, crowns or pounds: the euro amount is
    // the row's (checked above), the amount paid is in its memo.
    const QRegularExpression paid(QStringLiteral("\\b(USD|DKK|GBP) [0-9.]+,[0-9]{2}\\b"));
    int foreign = 0;
    for (const TParsedTransaction* t : found)
        foreign += paid.match(t->Memo()).hasMatch() ? 1 : 0;
    EXPECT_EQ(foreign, 9);
}

class AmountColumns : public TwoDateStatementsBase, public ::testing::WithParamInterface<const char*> {};

TEST_P(AmountColumns, TheBalancesProveTheAccountsAmount)
{
    // Read by geometry: beside the titled euro amount, and where two
    // columns are both titled 'Amount' and the wrong one is tried first.
    const QString name = QString::fromUtf8(GetParam());
    const TGeometricReading reading = readByGeometry(name);
    EXPECT_TRUE(reading.Proven()) << qPrintable(name);
    expectPrinted(name, false);
    // The amount paid abroad stays in the memo.
    const QRegularExpression paid(QStringLiteral("\\b(USD|DKK) [0-9.]+,[0-9]{2}\\b"));
    int foreign = 0;
    for (const TParsedTransaction* t : found)
        foreign += paid.match(t->Memo()).hasMatch() ? 1 : 0;
    EXPECT_GE(foreign, 5) << qPrintable(name);
}

INSTANTIATE_TEST_SUITE_P(Statements, AmountColumns, ::testing::Values("fjellstad_card_2024_02", "sollentuna_card_2024_04"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
