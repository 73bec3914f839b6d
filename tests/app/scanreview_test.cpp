// What the user is told about rows read from a scan: which rows are from
// the scan, how sure the engine was of each, which dates and amounts want
// a look against the paper, and the command line's note naming them.

#include "app/accountstatements.h"
#include "app/convertersession.h"
#include "app/scanreview.h"
#include "common/testpaths.h"
#include "model/parsedtransaction.h"
#include "pdftext/ocrpages.h"
#include "textvalues/datehelper.h"
#include "textvalues/datetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct TReviewCase {
    const char* name;
    TProofVerdict verdict;
    TRowCheck check;
    bool mended;
    TOcrConfidence confidence;
    bool fromScan;
    bool dateDoubtful;
    bool amountDoubtful;
};

class ScanReviewTest : public ::testing::TestWithParam<TReviewCase> {};

// One scanned statement of two rows: the row under test, and a second row
// read with good confidence that makes the statement one whose rows carry
// their own confidence.
TEST_P(ScanReviewTest, DoubtfulValuesAreThoseNothingElseVouchesFor)
{
    const TReviewCase& c = GetParam();
    TParsedTransaction row;
    TParsedTransaction other;
    row.SetOcrConfidence(c.confidence);
    other.SetOcrConfidence({.date = 95, .amount = 95});
    TStatementProof statement;
    statement.ocrPages = 1;
    statement.ocrConfidence = 90;
    statement.transactions = {&row, &other};
    statement.proof.verdict = c.verdict;
    statement.proof.rows = {c.check, TRowCheck::Confirmed};
    if (c.mended)
        statement.proof.mended = {0};

    const TScanReview review = ReviewScannedRows(statement).at(0);
    EXPECT_EQ(review.fromScan, c.fromScan) << c.name;
    EXPECT_EQ(review.dateDoubtful, c.dateDoubtful) << c.name;
    EXPECT_EQ(review.amountDoubtful, c.amountDoubtful) << c.name;
    EXPECT_EQ(review.mended, c.mended) << c.name;
    if (c.confidence.IsFromScan())
        EXPECT_DOUBLE_EQ(review.confidence, c.confidence.Weakest()) << c.name;
}

constexpr TOcrConfidence kSure {.date = 93, .amount = 91};
constexpr TOcrConfidence kUnsureAmount {.date = 93, .amount = 52};
constexpr TOcrConfidence kUnsureDate {.date = 41, .amount = 91};
constexpr TOcrConfidence kCarriedDate {.date = -1, .amount = 91, .dateCarried = true};

INSTANTIATE_TEST_SUITE_P(Rows, ScanReviewTest, ::testing::Values(
    TReviewCase {"sure of both", TProofVerdict::Proven, TRowCheck::Confirmed, false, kSure, true, false, false},
    // The balances prove the digits of an amount; nothing proves a date.
    TReviewCase {"unsure amount the balances prove", TProofVerdict::Proven, TRowCheck::Confirmed, false,
        kUnsureAmount, true, false, false},
    TReviewCase {"unsure date on a proven statement", TProofVerdict::Proven, TRowCheck::Confirmed, false,
        kUnsureDate, true, true, false},
    TReviewCase {"unsure amount, no balances printed", TProofVerdict::NoBalances, TRowCheck::Confirmed, false,
        kUnsureAmount, true, false, true},
    TReviewCase {"unsure amount where the balances disagree", TProofVerdict::DoesNotAddUp,
        TRowCheck::Disagrees, false, kUnsureAmount, true, false, true},
    TReviewCase {"unsure amount on a proven statement's unconfirmed row", TProofVerdict::Proven,
        TRowCheck::NoBalanceAfter, false, kUnsureAmount, true, false, true},
    TReviewCase {"amount mended from the balances", TProofVerdict::Repaired, TRowCheck::Confirmed, true,
        kUnsureAmount, true, false, false},
    // No date read on the row: it has the row above's, which nothing checks.
    TReviewCase {"date carried from the row above", TProofVerdict::Proven, TRowCheck::Confirmed, false,
        kCarriedDate, true, true, false},
    // A row of a page with its own text in a partly scanned file.
    TReviewCase {"row of a text page", TProofVerdict::Proven, TRowCheck::Confirmed, false, {}, false, false,
        false}));

TEST(ScanReviewRows, ARowOfAStatementWithoutConfidencesTakesTheStatements)
{
    TParsedTransaction row;
    TStatementProof statement;
    statement.transactions = {&row};
    statement.proof.rows = {TRowCheck::Confirmed};
    statement.ocrConfidence = 87;
    EXPECT_FALSE(ReviewScannedRows(statement).at(0).fromScan) << "no page was read by OCR";

    statement.ocrPages = 2;
    const TScanReview review = ReviewScannedRows(statement).at(0);
    EXPECT_TRUE(review.fromScan);
    EXPECT_FALSE(review.ownConfidence);
    EXPECT_DOUBLE_EQ(review.confidence, 87);
    EXPECT_FALSE(review.NeedsReview());
}

TEST(ScanReviewRows, TheCommandLineNamesTheRowsToCheck)
{
    std::vector<std::unique_ptr<TParsedTransaction>> owned;
    TStatementProof statement;
    statement.ocrPages = 1;
    statement.proof.verdict = TProofVerdict::NoBalances;
    for (int day = 1; day <= 14; ++day) {
        owned.push_back(std::make_unique<TParsedTransaction>());
        owned.back()->SetDate(EncodeDate(2024, 3, day));
        // Rows 2 and 3 and every row from the 5th on are doubtful.
        const bool weakDate = day == 2 || day >= 5;
        const bool weakAmount = day == 3 || day == 5;
        owned.back()->SetOcrConfidence({.date = weakDate ? 40.0F : 95.0F, .amount = weakAmount ? 40.0F : 95.0F});
        statement.transactions.append(owned.back().get());
        statement.proof.rows.push_back(TRowCheck::Confirmed);
    }
    EXPECT_EQ(ScanDoubtsText(statement),
        QStringLiteral("OCR was unsure of 12 rows, check them: row 2 03/02 (date), row 3 03/03 (amount), "
                       "row 5 03/05 (date and amount), row 6 03/06 (date), row 7 03/07 (date), row 8 03/08 (date), "
                       "row 9 03/09 (date), row 10 03/10 (date), row 11 03/11 (date), row 12 03/12 (date) and 2 more"));

    for (const auto& t : owned)
        t->SetOcrConfidence({.date = 95, .amount = 95});
    EXPECT_TRUE(ScanDoubtsText(statement).isEmpty());
}

// End to end on a small scan: every row the parser made from it carries
// the engine's confidence in its own date and amount, and a born-digital
// statement's rows carry none.
TEST(ScanReviewSession, RowsOfAScanCarryTheirOwnConfidence)
{
    const TScopedToday today(EncodeDate(2024, 6, 30));
    TOcrSettings settings;
    settings.languages = QStringLiteral("eng");
    const TScopedOcrSettings ocr(settings);
    TConverterSession session;
    ASSERT_EQ(session.AddStatement(testpaths::dataFile(QStringLiteral("scan_small_statement.pdf")), {}).problem,
        TInputProblem::None);
    ASSERT_EQ(session.AddStatement(testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf")), {}).problem,
        TInputProblem::None);
    ASSERT_EQ(session.statementProofs().size(), 2);

    const QHash<const TParsedTransaction*, TScanReview> reviews = ScanReviews(session);
    const TStatementProof& scan = session.statementProofs()[0];
    ASSERT_EQ(scan.transactions.size(), 18);
    for (const TParsedTransaction* t : scan.transactions) {
        const TOcrConfidence& sure = t->OcrConfidence();
        EXPECT_GE(sure.date, 0) << t->Memo().toStdString();
        EXPECT_LE(sure.date, 100);
        EXPECT_GE(sure.amount, 0) << t->Memo().toStdString();
        EXPECT_LE(sure.amount, 100);
        EXPECT_TRUE(session.IsFromScan(t));
        EXPECT_TRUE(reviews.value(t).ownConfidence);
        // The balances prove this statement: its amounts need no look.
        EXPECT_FALSE(reviews.value(t).amountDoubtful);
    }
    for (const TParsedTransaction* t : session.statementProofs()[1].transactions) {
        EXPECT_FALSE(t->OcrConfidence().IsFromScan());
        EXPECT_FALSE(session.IsFromScan(t));
        EXPECT_FALSE(reviews.value(t).fromScan);
    }
}

}  // namespace
