// The command line's line about a statement's balance proof: its words
// and number format never follow the interface language or locale.

#include "app/proofsummary.h"
#include "model/parsedtransaction.h"
#include "textvalues/datetime.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Builds twenty transactions of -1 each, dated 1 to 20 March 2024, so row n is dated 03/n; only
// row 17 is named GROCERY, for the row-naming checks.
class ProofSummary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A German default locale would give comma decimals and dot grouping, so the English
        // separators expected below show that the line ignores it.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        for (int day = 1; day <= 20; ++day) {
            m_owned.push_back(std::make_unique<TParsedTransaction>());
            // Dates are day numbers counted from 30 December 1899, as QDate::daysTo gives them.
            m_owned.back()->SetDate(QDate(1899, 12, 30).daysTo(QDate(2024, 3, day)));
            m_owned.back()->SetPayee(day == 17 ? QStringLiteral("GROCERY") : QStringLiteral("SHOP %1").arg(day));
            m_owned.back()->SetAmount(-1);
            m_list.append(m_owned.back().get());
        }
    }
    // Resets the default locale so later tests in the same process do not run in German.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QString line(const TBalanceProof& proof, bool card = false) const
    {
        TStatementBalances balances;
        balances.card = card;
        // Only the file name of this path appears in the line.
        return ProofSummaryLine(QStringLiteral("/home/me/january.pdf"), m_list, proof, balances);
    }

    // m_owned owns the transactions; m_list holds borrowed pointers to them in row order, which is
    // what ProofSummaryLine receives.
    std::vector<std::unique_ptr<TParsedTransaction>> m_owned;
    QList<TParsedTransaction*> m_list;
};

TEST_F(ProofSummary, SaysEachVerdictInEnglish)
{
    TBalanceProof proof;
    proof.first = 2765.18;
    proof.last = 1309.70;
    proof.verdict = TProofVerdict::Proven;
    // The count 20 is the size of m_list; balances are grouped by thousands and show two decimals.
    EXPECT_EQ(line(proof), QStringLiteral("january.pdf: 20 transactions, balance proven (2,765.18 -> 1,309.70)"));

    proof.verdict = TProofVerdict::Repaired;
    // Three flipped rows give "3 signs"; the row numbers themselves are not printed.
    proof.flipped = {2, 5, 9};
    EXPECT_EQ(line(proof), QStringLiteral("january.pdf: 20 transactions, balance repaired, 3 signs taken from the "
                                          "balances (2,765.18 -> 1,309.70)"));

    proof.verdict = TProofVerdict::DoesNotAddUp;
    // The negative difference prints as its size, 45.00, followed by "missing".
    proof.difference = -45;
    proof.afterRow = 17;
    EXPECT_EQ(line(proof),
        QStringLiteral("january.pdf: 20 transactions, does not add up: 45.00 missing after row 17 (03/17 GROCERY)"));
    // An afterRow of 0 names the first row and says "before"; an afterRow of 17, above, names the
    // seventeenth row, dated 03/17.
    proof.afterRow = 0;
    EXPECT_EQ(line(proof),
        QStringLiteral("january.pdf: 20 transactions, does not add up: 45.00 missing before row 1 (03/01 SHOP 1)"));
    // A negative afterRow names no row and speaks of the printed totals instead.
    proof.afterRow = -1;
    EXPECT_EQ(line(proof),
        QStringLiteral("january.pdf: 20 transactions, does not add up: the printed totals differ by 45.00"));

    proof.verdict = TProofVerdict::NoBalances;
    EXPECT_EQ(line(proof), QStringLiteral("january.pdf: 20 transactions, no balances printed"));
}

TEST_F(ProofSummary, SaysWhatCameFromAScanAndWhatTheBalancesMended)
{
    TBalanceProof proof;
    proof.first = 100;
    proof.last = 80;
    proof.verdict = TProofVerdict::Proven;
    TStatementBalances balances;
    const QString file = QStringLiteral("scan.pdf");
    // Passing true as the fifth argument adds the scan note before the verdict.
    EXPECT_EQ(ProofSummaryLine(file, m_list, proof, balances, true),
        QStringLiteral("scan.pdf: 20 transactions, read from a scan (OCR), balance proven (100.00 -> 80.00)"));

    proof.verdict = TProofVerdict::Repaired;
    proof.mended = {4};
    proof.mendedAmounts = {-16.95};
    EXPECT_EQ(ProofSummaryLine(file, m_list, proof, balances, true),
        QStringLiteral("scan.pdf: 20 transactions, read from a scan (OCR), balance repaired, 1 amount mended from "
                       "the balances (100.00 -> 80.00)"));

    proof.flipped = {1, 2};
    proof.mended = {4, 7};
    proof.mendedAmounts = {-16.95, -3};
    // When several counts apply, they are joined with "; " in the order signs, amounts, misread
    // balances.
    proof.misreadBalances = 1;
    EXPECT_EQ(ProofSummaryLine(file, m_list, proof, balances, true),
        QStringLiteral("scan.pdf: 20 transactions, read from a scan (OCR), balance repaired, 2 signs taken from the "
                       "balances; 2 amounts mended from the balances; 1 printed balance misread by OCR, left out "
                       "(100.00 -> 80.00)"));

    // A scan that does not add up names what stays wrong, then the
    // stretches its balances still repaired.
    proof.verdict = TProofVerdict::DoesNotAddUp;
    // The repair counts are cleared so that only one flipped sign remains, and it is reported
    // after the shortfall.
    proof.difference = -12;
    proof.afterRow = 17;
    proof.flipped = {2};
    proof.mended = {};
    proof.mendedAmounts = {};
    proof.misreadBalances = 0;
    EXPECT_EQ(ProofSummaryLine(file, m_list, proof, balances, true),
        QStringLiteral("scan.pdf: 20 transactions, read from a scan (OCR), does not add up: 12.00 missing after row "
                       "17 (03/17 GROCERY); 1 sign taken from the balances"));
}

TEST_F(ProofSummary, ShowsACardsBalanceAsOwed)
{
    TBalanceProof proof;
    proof.verdict = TProofVerdict::Proven;
    proof.first = -1204.55;
    proof.last = -4286.96;
    // With balances.card set, the negative balances print without their minus sign.
    EXPECT_EQ(line(proof, true), QStringLiteral("january.pdf: 20 transactions, balance proven (1,204.55 -> 4,286.96)"));
}

TEST_F(ProofSummary, OneTransactionIsSingular)
{
    // A single row gives the singular "transaction".
    m_list = {m_list.first()};
    EXPECT_EQ(line(TBalanceProof()), QStringLiteral("january.pdf: 1 transaction, no balances printed"));
}

}  // namespace

namespace {

// Reopening the unnamed namespace in the same file gives the same namespace, so the fixture above
// is still visible.
TEST_F(ProofSummary, SaysWhenTheYearWasAssumed)
{
    TBalanceProof proof;
    proof.verdict = TProofVerdict::NoBalances;
    TStatementBalances balances;
    // A nonzero assumed year appends the note at the end of the line; 0 adds nothing.
    balances.assumedYear = 2031;
    EXPECT_EQ(ProofSummaryLine(QStringLiteral("march.pdf"), m_list, proof, balances),
        QStringLiteral("march.pdf: 20 transactions, no balances printed; no year printed, 2031 assumed"));
    balances.assumedYear = 0;
    EXPECT_EQ(ProofSummaryLine(QStringLiteral("march.pdf"), m_list, proof, balances),
        QStringLiteral("march.pdf: 20 transactions, no balances printed"));
}

}  // namespace
