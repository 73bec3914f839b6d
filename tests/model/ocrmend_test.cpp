// The balance proof of a statement read by OCR: one misread amount in a
// stretch is mended from the balances, a misread printed balance is left
// out, and anything less certain is reported, never mended.

#include "model/balanceproof.h"
#include "model/ocrdoubleslips.h"
#include "model/ocrreadings.h"
#include "model/parsedtransaction.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr auto kNone = std::nullopt;

struct MendCase {
    const char* name;
    std::vector<TProofRow> rows;
    std::vector<TBalanceLine> lines;
    TProofVerdict verdict;
    std::vector<int> mended;
    std::vector<double> amounts;  // the mended rows' amounts
    int misreadBalances;
};

class OcrMend : public ::testing::TestWithParam<MendCase> {};

TEST_P(OcrMend, MendsOnlyWhatTheBalancesProve)
{
    const MendCase& c = GetParam();
    TStatementBalances balances;
    balances.lines = c.lines;
    const TBalanceProof proof = ProveRows(c.rows, balances, {.readByOcr = true});
    EXPECT_EQ(proof.verdict, c.verdict) << c.name;
    EXPECT_EQ(proof.mended, c.mended) << c.name;
    ASSERT_EQ(proof.mendedAmounts.size(), c.amounts.size()) << c.name;
    for (std::size_t i = 0; i < c.amounts.size(); ++i)
        EXPECT_NEAR(proof.mendedAmounts[i], c.amounts[i], 0.001) << c.name;
    EXPECT_EQ(proof.misreadBalances, c.misreadBalances) << c.name;
    // The same rows from a text layer are never mended.
    const TBalanceProof plain = ProveRows(c.rows, balances);
    EXPECT_TRUE(plain.mended.empty()) << c.name;
    EXPECT_EQ(plain.misreadBalances, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Stretches, OcrMend, ::testing::Values(
    MendCase{"every amount right", {{-10, 90}, {-5, 85}}, {{0, 100}}, TProofVerdict::Proven, {}, {}, 0},
    MendCase{"a 6 read as 8", {{-10, 90}, {-18.95, 73.05}}, {{0, 100}}, TProofVerdict::Repaired, {1}, {-16.95}, 0},
    MendCase{"the decimal mark lost", {{-13586, 864.14}}, {{0, 1000}}, TProofVerdict::Repaired, {0}, {-135.86}, 0},
    MendCase{"a digit read twice", {{25, 125}, {-400.01, kNone}, {-1, 83.99}}, {{0, 100}}, TProofVerdict::Repaired,
        {1}, {-40.01}, 0},
    MendCase{"day-end balance, the misread row among others", {{-12.54, kNone}, {-56.18, 30.68}}, {{0, 100}},
        TProofVerdict::Repaired, {1}, {-56.78}, 0},
    MendCase{"day-end balance, another row's digit could take the slip too", {{-12.34, kNone}, {-56.18, 30.88}},
        {{0, 100}}, TProofVerdict::DoesNotAddUp, {}, {}, 0},
    MendCase{"two amounts could each be the slip", {{-10, kNone}, {-10, 70}}, {{0, 100}},
        TProofVerdict::DoesNotAddUp, {}, {}, 0},
    // A card with only its opening and closing balance: several amounts
    // fit the slip, and the engine's doubt names the one it misread.
    MendCase{"several fit, the engine doubted one of them", {{-22.13, kNone, true}, {-31.11, kNone}, {-5, 41.16}},
        {{0, 100}}, TProofVerdict::Repaired, {0}, {-22.73}, 0},
    MendCase{"several fit, the engine doubted two of them", {{-22.13, kNone, true}, {-31.11, kNone, true}, {-5, 41.16}},
        {{0, 100}}, TProofVerdict::DoesNotAddUp, {}, {}, 0},
    MendCase{"several fit, the engine doubted none of them", {{-22.13, kNone}, {-31.11, kNone}, {-5, 41.16}},
        {{0, 100}}, TProofVerdict::DoesNotAddUp, {}, {}, 0},
    MendCase{"the doubted amount does not fit, one other does", {{-22.13, kNone}, {-30.99, kNone, true}, {-5.55, 40.73}},
        {{0, 100}}, TProofVerdict::Repaired, {0}, {-22.73}, 0},
    // A digit added ("-654.52" as "-1,654.52") fits as well as one misread
    // ("6,254.55" for "5,254.55"): the engine's doubt names the misread one.
    MendCase{"two could be the slip, OCR doubted one", {{-654.52, kNone}, {6254.55, 4600.03, true}}, {{0, 0}},
        TProofVerdict::Repaired, {1}, {5254.55}, 0},
    // OCR read no figures for an amount (a stand-in of 0): its own balance
    // and the one before give it. Among other rows between two balances a
    // misread amount or a row never seen would land in it unnoticed.
    MendCase{"an unread amount alone between two balances", {{-10, 90}, {0, 80.01, true, true}}, {{0, 100}},
        TProofVerdict::Repaired, {1}, {-9.99}, 0},
    MendCase{"an unread amount among others between two balances", {{-10, 90}, {-5, kNone}, {0, 72.5, true, true}},
        {{0, 100}}, TProofVerdict::DoesNotAddUp, {}, {}, 0},
    MendCase{"two unread amounts in one stretch", {{0, kNone, true, true}, {0, 72.5, true, true}}, {{0, 100}},
        TProofVerdict::DoesNotAddUp, {}, {}, 0},
    MendCase{"a zero amount the engine read is no stand-in", {{-10, 90}, {0, 80.01}}, {{0, 100}},
        TProofVerdict::DoesNotAddUp, {}, {}, 0},
    MendCase{"two could be the slip, OCR doubted both", {{-654.52, kNone, true}, {6254.55, 4600.03, true}}, {{0, 0}},
        TProofVerdict::DoesNotAddUp, {}, {}, 0},
    MendCase{"two slips in one stretch", {{-18.95, kNone}, {-60.98, 20.00}}, {{0, 100}},
        TProofVerdict::DoesNotAddUp, {}, {}, 0},
    MendCase{"a difference no slip explains", {{-10, 90}, {-5, 12.34}}, {{0, 100}}, TProofVerdict::DoesNotAddUp, {}, {}, 0},
    // Two slips in one amount ("8203.12" for "320.12": a 3 read as 8, the
    // decimal mark as a 3) are undone only for an amount the engine
    // doubted, alone between two balances the rows around them confirm.
    MendCase{"a doubted amount misread twice between confirmed balances",
        {{-10, 990}, {-8203.12, 669.88, true}, {-5, 664.88}}, {{0, 1000}}, TProofVerdict::Repaired, {1}, {-320.12}, 0},
    MendCase{"an amount misread twice that the engine was sure of",
        {{-10, 990}, {-8203.12, 669.88}, {-5, 664.88}}, {{0, 1000}}, TProofVerdict::DoesNotAddUp, {}, {}, 0},
    MendCase{"misread twice, the balance before it confirmed by no row",
        {{-8203.12, 669.88, true}, {-5, 664.88}}, {{0, 990}}, TProofVerdict::DoesNotAddUp, {}, {}, 0},
    MendCase{"misread twice, the balance after it confirmed by no row",
        {{-10, 990}, {-8203.12, 669.88, true}}, {{0, 1000}}, TProofVerdict::DoesNotAddUp, {}, {}, 0},
    MendCase{"a doubted amount among others misread twice",
        {{-10, 990}, {-1, kNone}, {-8203.12, 668.88, true}, {-5, 663.88}}, {{0, 1000}}, TProofVerdict::DoesNotAddUp,
        {}, {}, 0},
    MendCase{"a doubted amount three slips from its balances' difference",
        {{-10, 990}, {-8203.12, 700, true}, {-5, 695}}, {{0, 1000}}, TProofVerdict::DoesNotAddUp, {}, {}, 0},
    MendCase{"a running balance misread, the amounts right", {{-10, 90}, {-5, 35}, {-5, 80}}, {{0, 100}},
        TProofVerdict::Repaired, {}, {}, 1},
    MendCase{"running balances misread alike for a few rows, then right again",
        {{-10, 90}, {-5, 45}, {-5, 40}, {-5, 35}, {-5, 70}}, {{0, 100}}, TProofVerdict::Repaired, {}, {}, 3},
    MendCase{"running balances off alike to the end: a row is missing, nothing was misread",
        {{-10, kNone}, {-10, 40}, {-5, 35}, {-5, 30}}, {{0, 100}}, TProofVerdict::DoesNotAddUp, {}, {}, 0},
    MendCase{"a run back in agreement, one balance in it no slip of its value",
        {{-10, kNone}, {-10, 40}, {-5, 12}, {-5, 70}}, {{0, 100}}, TProofVerdict::DoesNotAddUp, {}, {}, 0},
    MendCase{"the closing line misread, the last row's balance right", {{-10, 90}, {-5, 85}}, {{0, 100}, {2, -85, true}},
        TProofVerdict::Repaired, {}, {}, 1},
    MendCase{"the closing line and the last row's balance both disagree", {{-10, 90}, {-5, 80}}, {{0, 100}, {2, 75, true}},
        TProofVerdict::DoesNotAddUp, {}, {}, 0}));

TEST(OcrMend, ProveStatementWritesTheMendedAmount)
{
    TParsedTransaction first;
    first.SetAmount(-10);
    first.SetPrintedBalance(90);
    TParsedTransaction second;
    second.SetAmount(-18.95);
    second.SetPrintedBalance(73.05);
    TStatementBalances balances;
    balances.lines = {{0, 100}};
    const TBalanceProof proof = ProveStatement({&first, &second}, balances, {.readByOcr = true});
    EXPECT_EQ(proof.verdict, TProofVerdict::Repaired);
    EXPECT_DOUBLE_EQ(second.Amount(), -16.95);
    EXPECT_DOUBLE_EQ(first.Amount(), -10);
}

TEST(OcrMend, ProveStatementWeighsTheEnginesDoubtOfEachAmount)
{
    TParsedTransaction sure;
    sure.SetAmount(-654.52);
    sure.SetOcrConfidence({.date = 95, .amount = 93});
    TParsedTransaction doubted;
    doubted.SetAmount(6254.55);
    doubted.SetPrintedBalance(4600.03);
    doubted.SetOcrConfidence({.date = 95, .amount = 41});
    TStatementBalances balances;
    balances.lines = {{0, 0}};
    const TBalanceProof proof = ProveStatement({&sure, &doubted}, balances, {.readByOcr = true});
    EXPECT_EQ(proof.verdict, TProofVerdict::Repaired);
    EXPECT_DOUBLE_EQ(doubted.Amount(), 5254.55);
    EXPECT_DOUBLE_EQ(sure.Amount(), -654.52);
}

// A scan whose chain breaks somewhere (a row OCR never saw) still gets the
// stretches its own balances repair; the verdict says it does not add up
// and names the stretch that stays wrong.
struct LocalRepairCase {
    const char* name;
    std::vector<TProofRow> rows;
    std::vector<int> flipped;
    std::vector<int> mended;
    double difference;  // of the stretch that stays wrong
    int afterRow;
};

class OcrLocalRepair : public ::testing::TestWithParam<LocalRepairCase> {};

TEST_P(OcrLocalRepair, KeepsWhatItsBalancesConfirm)
{
    const LocalRepairCase& c = GetParam();
    TStatementBalances balances;
    balances.lines = {{0, 100}};
    const TBalanceProof proof = ProveRows(c.rows, balances, {.readByOcr = true});
    EXPECT_EQ(proof.verdict, TProofVerdict::DoesNotAddUp) << c.name;
    EXPECT_EQ(proof.flipped, c.flipped) << c.name;
    EXPECT_EQ(proof.mended, c.mended) << c.name;
    EXPECT_NEAR(proof.difference, c.difference, 0.001) << c.name;
    EXPECT_EQ(proof.afterRow, c.afterRow) << c.name;
    for (const int row : c.flipped)
        EXPECT_EQ(proof.rows[static_cast<std::size_t>(row)], TRowCheck::Confirmed) << c.name;
    EXPECT_EQ(proof.rows[static_cast<std::size_t>(c.afterRow)], TRowCheck::Disagrees) << c.name;
    // A statement with a text layer is repaired whole or not at all.
    const TBalanceProof plain = ProveRows(c.rows, balances);
    EXPECT_EQ(plain.verdict, TProofVerdict::DoesNotAddUp) << c.name;
    EXPECT_TRUE(plain.flipped.empty()) << c.name;
    EXPECT_TRUE(plain.mended.empty()) << c.name;
    for (const int row : c.flipped)
        EXPECT_EQ(plain.rows[static_cast<std::size_t>(row)], TRowCheck::Disagrees) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Stretches, OcrLocalRepair, ::testing::Values(
    LocalRepairCase{"a minus lost after a row OCR never saw",
        {{-10, 90}, {-3, 75}, {5, 70}}, {2}, {}, -12, 1},
    LocalRepairCase{"a minus lost before a row OCR never saw",
        {{5, 95}, {-3, 80}, {-10, 70}}, {0}, {}, -12, 1},
    LocalRepairCase{"the decimal mark lost after a row OCR never saw",
        {{-10, 90}, {-3, 75}, {-1989, 55.11}}, {}, {2}, -12, 1}));

TEST(OcrLocalRepair, ProveStatementWritesTheConfirmedSign)
{
    TParsedTransaction missedBefore;
    missedBefore.SetAmount(-3);
    missedBefore.SetPrintedBalance(85);
    TParsedTransaction lostMinus;
    lostMinus.SetAmount(71.43);
    lostMinus.SetPrintedBalance(13.57);
    TStatementBalances balances;
    balances.lines = {{0, 100}};
    const TBalanceProof proof = ProveStatement({&missedBefore, &lostMinus}, balances, {.readByOcr = true});
    EXPECT_EQ(proof.verdict, TProofVerdict::DoesNotAddUp);
    EXPECT_DOUBLE_EQ(lostMinus.Amount(), -71.43);
    EXPECT_DOUBLE_EQ(missedBefore.Amount(), -3);
}

struct ReadingCase {
    qint64 read;
    qint64 printed;
    bool offered;
};

class OcrReadings : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(OcrReadings, OffersOneSlipUndone)
{
    const ReadingCase& c = GetParam();
    const std::vector<qint64> readings = OcrAlternativeReadings(c.read);
    EXPECT_EQ(std::find(readings.begin(), readings.end(), c.printed) != readings.end(), c.offered)
        << c.read << " -> " << c.printed;
    EXPECT_EQ(std::find(readings.begin(), readings.end(), c.read), readings.end());
    EXPECT_EQ(std::find(readings.begin(), readings.end(), 0), readings.end());
}

INSTANTIATE_TEST_SUITE_P(Slips, OcrReadings, ::testing::Values(
    ReadingCase{1895, 1695, true},         // one digit
    ReadingCase{-1895, -1695, true},       // the sign kept
    ReadingCase{-1895, 1695, false},
    ReadingCase{40001, 4001, true},        // a digit read twice
    ReadingCase{4001, 40001, true},        // a digit lost
    ReadingCase{1358600, 13586, true},     // the decimal mark lost
    ReadingCase{1895, 1596, false},        // two digits
    ReadingCase{0, 100, false}));

struct TwoSlipCase {
    qint64 read;
    qint64 printed;
    bool within;
};

class OcrTwoSlips : public ::testing::TestWithParam<TwoSlipCase> {};

TEST_P(OcrTwoSlips, ReachesWhatTwoSlipsUndoAndNoFurther)
{
    const TwoSlipCase& c = GetParam();
    EXPECT_EQ(OcrReadWithinTwoSlips(c.read, c.printed), c.within) << c.read << " -> " << c.printed;
}

INSTANTIATE_TEST_SUITE_P(Slips, OcrTwoSlips, ::testing::Values(
    TwoSlipCase{-820312, -32012, true},    // a 3 read as 8, the decimal mark read as a 3
    TwoSlipCase{1895, 1596, true},         // two digits
    TwoSlipCase{1895, 1695, true},         // one digit
    TwoSlipCase{1895, 1895, false},        // the reading itself
    TwoSlipCase{-820312, 32012, false},    // the sign is kept
    TwoSlipCase{1895, 2506, false}));      // three digits

}  // namespace
