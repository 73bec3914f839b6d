// Every sample statement of tests/data through the whole parser, compared
// with the transactions a person reads on it (the JSON file beside it).
//
// A transaction matches when its date, its signed amount (money out
// negative) and its text agree: the printed first description line must be
// found in the memo or the payee (letters and digits compared, case
// ignored), and a printed check number must be the check number.
//
// Each statement is then proven against the balances it prints, as a
// loaded statement is, so signs the balances repair count as the user sees
// them; SampleVerdicts checks each proof's verdict.
//
// Where the parser's rules give another result than a reader, the
// difference is listed in kKnownDifferences with the reason; the test
// asserts that exactly those differ, so that any other change shows.

#include "common/testpaths.h"
#include "model/balanceproof.h"
#include "model/parsedtransaction.h"
#include "parser/parserstate.h"
#include "parser/statementparser.h"
#include "parser/tablemodel.h"
#include "pdftext/elementcomparers.h"
#include "pdftext/pdf2extractor.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "pdftext/textpage.h"
#include "textvalues/datehelper.h"
#include "textvalues/formatsettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <vector>

namespace {

struct TExpected {
    QDate date;
    double amount = 0;
    QString payee;
    QString check;
};

// A difference between the parser and a reader that the parser's rules
// produce. Missing: a printed transaction the parser does not give (or not
// so); extra: a transaction the parser gives that is not printed so.
enum class TDifference { Missing, Extra };

struct TKnownDifference {
    const char* statement;
    TDifference kind;
    const char* date;  // YYYY-MM-DD
    double amount;
    const char* why;
};

// Every difference the rules give on the samples is one of the posting-date
// cases below; the list stays empty until a rule is found that cannot be
// helped without reworking the design. Sample differences once listed here
// (cobalt's check titled "CHECK NO.", cobalt's second page, ashgrove's
// deposits beside a cheque column, zuiderzee's first row) are now read as
// printed and guarded by this test.
const std::vector<TKnownDifference> kKnownDifferences = {};

// Card statements with a transaction date and a posting date column: the
// column further right, the posting date, dates the transaction, while the
// sample lists the transaction date. The posting dates printed there lie
// within this many days after it.
constexpr qint64 kPostingDelayDays = 3;
const char* const kPostingDateStatements[] = {"tidewater_card_2023_12", "alder_card_2024_02", "corran_card_2023_12"};

// The verdict of each sample's balance proof: every sample that prints
// balances is proven, or repaired where its amounts carry no sign. Alder
// prints its new balance but no previous one: nothing to check it against.
struct TExpectedVerdict {
    const char* statement;
    TProofVerdict verdict;
};
const TExpectedVerdict kVerdicts[] = {
    {"harborview_checking_2023_05", TProofVerdict::Proven},
    {"cobalt_sectioned_2024_02", TProofVerdict::Proven},
    {"tidewater_card_2023_12", TProofVerdict::Proven},
    {"zuiderzee_rekening_2024_03", TProofVerdict::Proven},
    {"pennant_uk_current_2024_01", TProofVerdict::Proven},
    {"marlowe_fcu_share_draft_2024_04", TProofVerdict::Proven},
    {"alder_card_2024_02", TProofVerdict::NoBalances},
    {"ashgrove_chequing_2024_03", TProofVerdict::Proven},
    // Unsigned amounts: only the running balance gives each its sign.
    {"quarry_hill_checking_2024_06", TProofVerdict::Repaired},
    {"alstertor_kontoauszug_2024_02", TProofVerdict::Proven},
    {"corran_card_2023_12", TProofVerdict::Proven},
    {"dijkhuis_afschrift_2024_01", TProofVerdict::Proven},
    {"felsegg_kontoauszug_2024_03", TProofVerdict::Proven},
    {"ribalta_extracto_2024_03", TProofVerdict::Proven},
    {"rivoire_releve_2024_05", TProofVerdict::Proven},
    {"serra_azul_extrato_2024_04", TProofVerdict::Proven},
    {"vaigai_savings_2024_01", TProofVerdict::Proven},
    // Days written with their ordinal and a column of unknown title: read
    // by the place of the runs, the reading the running balance proves.
    {"ordinal_days_current_2022_03", TProofVerdict::Proven},
    // Columns told by the alignment of the rows: titles that are pictures
    // (the running balance tells the columns apart and gives the signs),
    // titles set left far from their amounts set right.
    {"wrenfield_untitled_2024_02", TProofVerdict::Proven},
    {"lindqvist_untitled_2024_03", TProofVerdict::Proven},
    {"tarnby_narrow_titles_2024_04", TProofVerdict::Proven},
    // Rows after the table that are no transactions (pending payments, a
    // worked example) end where the balances reach the printed closing.
    {"fernhill_pending_box_2024_03", TProofVerdict::Proven},
    {"lindenau_fee_example_2023_10", TProofVerdict::Proven},
    // Balances under the summary box's column titles, a grid of daily
    // balances after the table that gives no rows.
    {"bramblewood_checking_2023_09", TProofVerdict::Proven},
    // Charges named "BALANCE PROTECTION" and "BALANCE TRANSFER" are rows;
    // the statement prints no balance to choose them by.
    {"moorcroft_card_2015_06", TProofVerdict::NoBalances},
    // A loan repayment schedule after the rows gives none of its own; no
    // balance is printed.
    {"quillon_schedule_2024_05", TProofVerdict::NoBalances},
    // Descriptions of three lines above, around and below the line of their
    // date and amounts, all at one pitch.
    {"elmstead_above_2024_04", TProofVerdict::Proven},
    {"fallowmere_centred_2024_05", TProofVerdict::Proven},
    {"gorsebrook_below_2024_06", TProofVerdict::Proven},
};

QString letters(const QString& text)
{
    QString result;
    for (const QChar c : text.toUpper()) {
        if (c.isLetterOrNumber())
            result += c;
    }
    return result;
}

bool textMatches(const TParsedTransaction& t, const TExpected& e)
{
    const QString printed = letters(e.payee);
    const QString memo = letters(t.Memo());
    const QString payee = letters(t.Payee());
    const bool text = printed.isEmpty() || memo.contains(printed) || payee.contains(printed)
        || (payee.size() >= 4 && printed.contains(payee));
    return text && (e.check.isEmpty() || t.CheckNum() == e.check);
}

bool sameAmount(double a, double b)
{
    return std::fabs(a - b) < 0.005;
}

bool sameDateAndAmount(const TParsedTransaction& t, const TExpected& e, bool postingDates)
{
    const qint64 delay = e.date.daysTo(ToQDate(t.Date()));
    const bool date = postingDates ? delay >= 0 && delay <= kPostingDelayDays : delay == 0;
    return date && ToQDate(t.Date()).isValid() && sameAmount(t.Amount(), e.amount);
}

bool usesPostingDates(const QString& statement)
{
    for (const char* name : kPostingDateStatements) {
        if (statement == QString::fromUtf8(name))
            return true;
    }
    return false;
}

// The differences listed for one statement, as "missing|extra date amount".
QStringList knownDifferences(const QString& statement)
{
    QStringList list;
    for (const TKnownDifference& k : kKnownDifferences) {
        if (statement == QString::fromUtf8(k.statement))
            list << QStringLiteral("%1 %2 %3")
                        .arg(k.kind == TDifference::Missing ? QStringLiteral("missing") : QStringLiteral("extra"),
                            QString::fromUtf8(k.date))
                        .arg(k.amount, 0, 'f', 2);
    }
    list.sort();
    return list;
}

std::vector<TExpected> readExpected(const QString& jsonFile)
{
    QFile file(jsonFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    std::vector<TExpected> list;
    for (const QJsonValue& value : root.value(QStringLiteral("transactions")).toArray()) {
        const QJsonObject o = value.toObject();
        list.push_back({QDate::fromString(o.value(QStringLiteral("date")).toString(), Qt::ISODate),
            o.value(QStringLiteral("amount")).toDouble(), o.value(QStringLiteral("payee")).toString(),
            o.value(QStringLiteral("check")).toString()});
    }
    return list;
}

QString describe(const TParsedTransaction& t)
{
    return QStringLiteral("%1 %2 memo '%3' payee '%4' check '%5'")
        .arg(ToQDate(t.Date()).toString(Qt::ISODate))
        .arg(t.Amount(), 0, 'f', 2)
        .arg(t.Memo(), t.Payee(), t.CheckNum());
}

QString describe(const TExpected& e)
{
    return QStringLiteral("%1 %2 '%3' check '%4'")
        .arg(e.date.toString(Qt::ISODate))
        .arg(e.amount, 0, 'f', 2)
        .arg(e.payee, e.check);
}

class StatementsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TDateHelper::ResetToStartState();
        TDateHelper::SetPreferredDateFormat(QStringLiteral("m/d/y"));
    }
    void TearDown() override
    {
        qDeleteAll(found);
        found.clear();
        ResetParserState();
        SetElementBankCode(0);
        TDateHelper::ResetToStartState();
    }

    TTransactionList found;
    ScopedFormatSettings m_format {QLocale(QLocale::English, QLocale::UnitedStates)};
};

class SampleStatements : public StatementsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SampleStatements, GiveThePrintedTransactions)
{
    const QString name = QString::fromUtf8(GetParam());
    const std::vector<TExpected> expected = readExpected(testpaths::dataFile(name + QStringLiteral(".json")));
    ASSERT_FALSE(expected.empty()) << qPrintable(name);

    {
        TPDFStatementParser parser;
        EXPECT_TRUE(parser.Parse(testpaths::dataFile(name + QStringLiteral(".pdf")), found));
        ProveStatement(found, parser.Balances());
    }

    const bool postingDates = usesPostingDates(name);
    std::vector<bool> used(static_cast<std::size_t>(found.size()), false);
    QStringList differences;
    int matched = 0;
    for (const TExpected& e : expected) {
        bool hit = false;
        for (qsizetype i = 0; i < found.size() && !hit; ++i) {
            if (!used[static_cast<std::size_t>(i)] && sameDateAndAmount(*found[i], e, postingDates)
                && textMatches(*found[i], e)) {
                used[static_cast<std::size_t>(i)] = true;
                hit = true;
            }
        }
        if (hit) {
            ++matched;
            continue;
        }
        differences << QStringLiteral("missing %1 %2").arg(e.date.toString(Qt::ISODate)).arg(e.amount, 0, 'f', 2);
        std::printf("    missing: %s\n", qPrintable(describe(e)));
    }
    for (qsizetype i = 0; i < found.size(); ++i) {
        if (used[static_cast<std::size_t>(i)])
            continue;
        differences << QStringLiteral("extra %1 %2")
                           .arg(ToQDate(found[i]->Date()).toString(Qt::ISODate))
                           .arg(found[i]->Amount(), 0, 'f', 2);
        std::printf("    extra:   %s\n", qPrintable(describe(*found[i])));
    }
    std::printf("[statement] %-34s found %3lld expected %3zu matched %3d (known differences %lld)\n",
        qPrintable(name), static_cast<long long>(found.size()), expected.size(), matched,
        static_cast<long long>(knownDifferences(name).size()));

    differences.sort();
    EXPECT_EQ(differences, knownDifferences(name)) << qPrintable(name);
}

class SampleVerdicts : public StatementsTest, public ::testing::WithParamInterface<TExpectedVerdict> {};

TEST_P(SampleVerdicts, ProveTheirPrintedBalances)
{
    const QString name = QString::fromUtf8(GetParam().statement);
    TPDFStatementParser parser;
    parser.Parse(testpaths::dataFile(name + QStringLiteral(".pdf")), found);
    ASSERT_FALSE(found.isEmpty()) << qPrintable(name);
    const TBalanceProof proof = ProveStatement(found, parser.Balances());
    EXPECT_EQ(proof.verdict, GetParam().verdict)
        << qPrintable(name) << " after row " << proof.afterRow << " by " << proof.difference;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleVerdicts, ::testing::ValuesIn(kVerdicts),
    [](const ::testing::TestParamInfo<TExpectedVerdict>& info) { return std::string(info.param.statement); });

TEST_F(StatementsTest, DayMonthOrderIsTheOneTheStatementsDatesVoteFor)
{
    // Preferred month-day first, the statement's 13-03-2024 and the like
    // vote day first before any row is read: March dates throughout.
    TPDFStatementParser parser;
    parser.Parse(testpaths::dataFile(QStringLiteral("zuiderzee_rekening_2024_03.pdf")), found);
    EXPECT_EQ(TDateHelper::PreferredDateFormat(), QStringLiteral("d/m/y"));
    ASSERT_FALSE(found.isEmpty());
    for (const TParsedTransaction* t : found)
        EXPECT_EQ(ToQDate(t->Date()).month(), 3) << qPrintable(describe(*t));
}

TEST_F(StatementsTest, MissingOrBrokenFileGivesNothing)
{
    TPDFStatementParser parser;
    EXPECT_TRUE(parser.Parse(testpaths::dataFile(QStringLiteral("no_such_statement.pdf")), found));
    EXPECT_TRUE(parser.Parse(testpaths::dataFile(QStringLiteral("alder_card_2024_02.json")), found));
    EXPECT_TRUE(found.isEmpty());
}

TEST_F(StatementsTest, ARowCutFromThePageDoesNotAddUpAndIsNamed)
{
    // LAKESIDE HARDWARE, 198.82 out on 05/04, the eleventh row, taken off
    // the page: the balance printed on the next row shows it missing.
    TPageList pages;
    TPDF2Extractor::Process(testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf")), pages);
    int cut = 0;
    for (const std::unique_ptr<TPage>& page : pages) {
        auto& runs = page->Texts;
        const auto amount = std::find_if(runs.begin(), runs.end(),
            [](const std::unique_ptr<TTextElement>& run) { return run->Value() == QStringLiteral("198.82"); });
        if (amount == runs.end())
            continue;
        const int top = (*amount)->Top;
        cut += static_cast<int>(std::erase_if(runs,
            [top](const std::unique_ptr<TTextElement>& run) { return std::abs(run->Top - top) <= 2; }));
    }
    ASSERT_GE(cut, 3);

    TPDFStatementParser parser;
    parser.Run(pages, found);
    ASSERT_EQ(found.size(), 40);
    const TBalanceProof proof = ProveStatement(found, parser.Balances());
    EXPECT_EQ(proof.verdict, TProofVerdict::DoesNotAddUp);
    EXPECT_EQ(proof.afterRow, 10);
    EXPECT_NEAR(proof.difference, -198.82, 0.001);
    EXPECT_TRUE(proof.flipped.empty());
    EXPECT_EQ(proof.rows[10], TRowCheck::Disagrees);
    EXPECT_EQ(proof.rows[9], TRowCheck::Confirmed);
}

TEST_F(StatementsTest, ALoanScheduleWithoutTitlesGivesNoTransactions)
{
    // Twelve instalments, each its interest plus its principal, the balance
    // owing falling by the principal: a schedule, not an account's rows.
    TPDFStatementParser parser;
    EXPECT_TRUE(parser.Parse(testpaths::dataFile(QStringLiteral("hollins_loan_schedule_2024.pdf")), found));
    EXPECT_TRUE(found.isEmpty()) << found.size() << " rows, the first " << qPrintable(describe(*found.front()));
}

// Shows the tables one statement yields (header, flags, rows) while one
// looks into a difference: BRISVEL_STATEMENT=name test_parser
// --gtest_also_run_disabled_tests --gtest_filter='*DumpTables'.
TEST(StatementTables, DISABLED_DumpTables)
{
    const QString name = qEnvironmentVariable("BRISVEL_STATEMENT");
    ScopedFormatSettings format {QLocale(QLocale::English, QLocale::UnitedStates)};
    TDateHelper::ResetToStartState();
    TDateHelper::SetPreferredDateFormat(QStringLiteral("m/d/y"));
    TPageList pages;
    TPDF2Extractor::Process(testpaths::dataFile(name + QStringLiteral(".pdf")), pages);
    TTransactionList found;
    TPDFStatementParser parser;
    parser.Run(pages, found);
    std::printf("bank %d kind %d year %d\n", CurrentBankCode, StatementKind, TDateHelper::StatementYear());
    int n = 0;
    for (const auto& table : parser.CompleteTables()) {
        QStringList titles;
        for (const TTextElement* t : table->Header->Texts)
            titles << t->Value() + QStringLiteral("@") + QString::number(t->Left);
        std::printf("table %d '%s' debits %d credits %d checks %d skip %d all %d rev %d: %s\n", n++,
            qPrintable(table->HeaderText), table->debits, table->credits, table->checks, table->skip,
            table->alltransactions, table->reversed, qPrintable(titles.join(QStringLiteral(" | "))));
        for (const auto& line : table->Lines) {
            QStringList cells;
            for (const TTextElement* t : line->Texts)
                cells << t->Value();
            std::printf("    [%s]\n", qPrintable(cells.join(QStringLiteral(" | "))));
        }
    }
    for (const TParsedTransaction* t : found)
        std::printf("  -> %s\n", qPrintable(describe(*t)));
    qDeleteAll(found);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleStatements,
    ::testing::Values("harborview_checking_2023_05", "cobalt_sectioned_2024_02", "tidewater_card_2023_12",
        "zuiderzee_rekening_2024_03", "pennant_uk_current_2024_01", "marlowe_fcu_share_draft_2024_04",
        "alder_card_2024_02", "ashgrove_chequing_2024_03", "alstertor_kontoauszug_2024_02",
        "ribalta_extracto_2024_03", "dijkhuis_afschrift_2024_01", "serra_azul_extrato_2024_04",
        "vaigai_savings_2024_01", "felsegg_kontoauszug_2024_03", "rivoire_releve_2024_05", "corran_card_2023_12",
        "quarry_hill_checking_2024_06", "ordinal_days_current_2022_03", "wrenfield_untitled_2024_02",
        "lindqvist_untitled_2024_03", "tarnby_narrow_titles_2024_04", "fernhill_pending_box_2024_03",
        "lindenau_fee_example_2023_10", "bramblewood_checking_2023_09", "moorcroft_card_2015_06",
        "quillon_schedule_2024_05", "elmstead_above_2024_04", "fallowmere_centred_2024_05",
        "gorsebrook_below_2024_06"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
