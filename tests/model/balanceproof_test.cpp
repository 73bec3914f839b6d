// The balance proof over rows and printed balances: the chain rule, sign
// repair from the balances and what it must refuse to repair.

#include "model/balanceproof.h"
#include "model/parsedtransaction.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Marks a row without a printed balance in the row tables below.
constexpr auto kNone = std::nullopt;

// One ProveRows input and its expected result. Rows are given as amount and printed balance.
// Balance lines are given as a position, a balance and a closing flag; position 0 lies before the
// first row and position n after the nth row.
struct ChainCase {
    const char* name;
    std::vector<TProofRow> rows;
    std::vector<TBalanceLine> lines;
    std::optional<double> totalOut;
    std::optional<double> totalIn;
    TProofVerdict verdict;
    // Indices of the rows whose sign the proof reversed. For example, "unsigned amounts repaired"
    // needs −10 to go from 100 to 90 and −5 to go from 115 to 110, so rows 0 and 2.
    std::vector<int> flipped;
    // The 0-based row at which the chain first disagrees, or −1 when a printed total disagrees
    // instead. The difference is the printed value minus the computed one. In "a row missing", 100
    // − 10 = 90, then 90 − 5 = 85 against a printed 40, so row 1 and −45.
    int afterRow;       // DoesNotAddUp only
    double difference;  // DoesNotAddUp only
};

class BalanceChain : public ::testing::TestWithParam<ChainCase> {};

// Every case checks the verdict, the flipped rows and one check per row. Where the chain breaks,
// it also checks the row and the difference, within 0.001 to allow for rounding.
TEST_P(BalanceChain, GivesTheVerdict)
{
    const ChainCase& c = GetParam();
    TStatementBalances balances;
    balances.lines = c.lines;
    balances.totalOut = c.totalOut;
    balances.totalIn = c.totalIn;
    const TBalanceProof proof = ProveRows(c.rows, balances);
    EXPECT_EQ(proof.verdict, c.verdict) << c.name;
    EXPECT_EQ(proof.flipped, c.flipped) << c.name;
    ASSERT_EQ(proof.rows.size(), c.rows.size()) << c.name;
    if (c.verdict == TProofVerdict::DoesNotAddUp) {
        EXPECT_EQ(proof.afterRow, c.afterRow) << c.name;
        EXPECT_NEAR(proof.difference, c.difference, 0.001) << c.name;
    }
}

// NaN, infinity and 1e300 feed "unreadable balances are ignored", which must end with NoBalances
// as if no balance had been printed.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The case "ambiguous signs" reaches the closing balance in either order, so no sign is chosen; as
// read, 100 + 10 + 10 = 120 misses 100 by −20. In "a long stretch", the nine rows read as 1000 +
// 511 = 1511 against 489, a difference of −1022. "balance column of other numbers" has no opening,
// so 4417 starts the chain, and 4417 + 30 = 4447 misses 4418 by −29 at row 1. "two balance lines"
// differ by 120 − 100 = 20 before any row.
INSTANTIATE_TEST_SUITE_P(Rows, BalanceChain, ::testing::Values(
    ChainCase{"balance on every row", {{-10, 90}, {25.5, 115.5}, {-0.5, 115}}, {{0, 100}, {3, 115, true}},
        {}, {}, TProofVerdict::Proven, {}, 0, 0},
    ChainCase{"day-end balances, deposit first", {{25, kNone}, {-10, 115}, {-5, 110}}, {{0, 100}},
        {}, {}, TProofVerdict::Proven, {}, 0, 0},
    ChainCase{"day-end balances, withdrawal first", {{-10, kNone}, {25, 115}, {-5, 110}}, {{0, 100}},
        {}, {}, TProofVerdict::Proven, {}, 0, 0},
    ChainCase{"same day, each row its balance, either order", {{25, 125}, {-10, 115}, {-10, 105}, {25, 130}},
        {{0, 100}}, {}, {}, TProofVerdict::Proven, {}, 0, 0},
    ChainCase{"overdrawn and back", {{-50, -30}, {-0.01, -30.01}, {100, 69.99}}, {{0, 20}, {3, 69.99, true}},
        {}, {}, TProofVerdict::Proven, {}, 0, 0},
    // A card in account sign: owed is negative, a purchase makes it more so.
    ChainCase{"card", {{-40, -140}, {140, 0}, {-12.34, -12.34}}, {{0, -100}, {3, -12.34, true}},
        {}, {}, TProofVerdict::Proven, {}, 0, 0},
    ChainCase{"balance line inside the table", {{-10, kNone}, {-20, kNone}, {5, kNone}}, {{0, 100}, {2, 70}, {3, 75, true}},
        {}, {}, TProofVerdict::Proven, {}, 0, 0},
    ChainCase{"opening and closing only", {{-10, kNone}, {-20, kNone}}, {{0, 100}, {2, 70, true}},
        {}, {}, TProofVerdict::Proven, {}, 0, 0},
    ChainCase{"printed totals agree", {{-10, kNone}, {30, kNone}, {-5, kNone}}, {}, 15.0, 30.0,
        TProofVerdict::Proven, {}, 0, 0},
    ChainCase{"no opening: the first row's balance starts the chain", {{-10, 90}, {-5, 85}}, {},
        {}, {}, TProofVerdict::Proven, {}, 0, 0},
    // Unsigned amounts: the running balance gives each one its sign.
    ChainCase{"unsigned amounts repaired", {{10, 90}, {25, 115}, {5, 110}}, {{0, 100}},
        {}, {}, TProofVerdict::Repaired, {0, 2}, 0, 0},
    ChainCase{"day with one sign choice repaired", {{10, kNone}, {25, 115}}, {{0, 100}},
        {}, {}, TProofVerdict::Repaired, {0}, 0, 0},
    ChainCase{"a row missing", {{-10, 90}, {-5, 40}, {-1, 39}}, {{0, 100}},
        {}, {}, TProofVerdict::DoesNotAddUp, {}, 1, -45},
    ChainCase{"the first row missing", {{-5, 50}}, {{0, 100}},
        {}, {}, TProofVerdict::DoesNotAddUp, {}, 0, -45},
    // Both +10 -10 and -10 +10 reach the closing: nothing may be chosen.
    ChainCase{"ambiguous signs repair nothing", {{10, kNone}, {10, kNone}}, {{0, 100}, {2, 100, true}},
        {}, {}, TProofVerdict::DoesNotAddUp, {}, 0, -20},
    // The first stretch could be repaired, the second cannot: no sign changes.
    ChainCase{"partial repair repairs nothing", {{10, 90}, {7, 120}}, {{0, 100}},
        {}, {}, TProofVerdict::DoesNotAddUp, {}, 0, -20},
    ChainCase{"repair that the totals contradict", {{10, 90}, {25, 115}}, {{0, 100}}, 20.0, {},
        TProofVerdict::DoesNotAddUp, {}, 0, -20},
    ChainCase{"a long stretch is not searched", {{1, kNone}, {2, kNone}, {4, kNone}, {8, kNone}, {16, kNone},
        {32, kNone}, {64, kNone}, {128, kNone}, {256, kNone}}, {{0, 1000}, {9, 1000 - 511, true}},
        {}, {}, TProofVerdict::DoesNotAddUp, {}, 0, -1022},
    ChainCase{"printed total disagrees", {{-10, kNone}, {30, kNone}}, {}, 15.0, {},
        TProofVerdict::DoesNotAddUp, {}, -1, 5},
    ChainCase{"no balances", {{-10, kNone}, {30, kNone}}, {}, {}, {}, TProofVerdict::NoBalances, {}, 0, 0},
    ChainCase{"a closing without an opening", {{-10, kNone}, {30, kNone}}, {{2, 500, true}},
        {}, {}, TProofVerdict::NoBalances, {}, 0, 0},
    ChainCase{"unreadable balances are ignored", {{-10, kNaN}, {30, kInf}, {1, 1e300}}, {{0, kNaN}},
        {}, {}, TProofVerdict::NoBalances, {}, 0, 0},
    // A column of reference numbers read as balances: nothing adds up and
    // no sign changes.
    ChainCase{"balance column of other numbers", {{-10, 4417}, {30, 4418}, {-7.5, 90210}}, {},
        {}, {}, TProofVerdict::DoesNotAddUp, {}, 1, -29},
    ChainCase{"two balance lines that contradict each other", {{-10, kNone}}, {{0, 100}, {0, 120}, {1, 110, true}},
        {}, {}, TProofVerdict::DoesNotAddUp, {}, 0, 20}),
    [](const ::testing::TestParamInfo<ChainCase>& info) {
        // Any character that is not a letter or digit becomes an underscore, so the case name is a
        // valid test name. The cast keeps isalnum defined for bytes above 127.
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// The only balance is 90 after row 0. Row 0 has nothing before it, row 1 computes 90 − 5 = 85
// against a printed 80, and row 2 has nothing after it.
TEST(BalanceProof, MarksTheRowsTheChainCannotConfirm)
{
    TStatementBalances balances;
    balances.lines = {{1, 90}};
    const TBalanceProof proof = ProveRows({{-10, kNone}, {-5, 80}, {-3, kNone}}, balances);
    EXPECT_EQ(proof.verdict, TProofVerdict::DoesNotAddUp);
    EXPECT_EQ(proof.rows, (std::vector<TRowCheck> {TRowCheck::NoBalanceBefore, TRowCheck::Disagrees,
                              TRowCheck::NoBalanceAfter}));
}

// first and last are the ends of the chain: 2765.18 − 1500 + 44.52 = 1309.70. moneyOut is reported
// as a positive sum even though the amount was negative.
TEST(BalanceProof, FiguresAreTheChainsEndsAndTheSums)
{
    TStatementBalances balances;
    balances.lines = {{0, 2765.18}, {2, 1309.70, true}};
    const TBalanceProof proof = ProveRows({{-1500, kNone}, {44.52, kNone}}, balances);
    EXPECT_EQ(proof.verdict, TProofVerdict::Proven);
    EXPECT_DOUBLE_EQ(proof.first, 2765.18);
    EXPECT_DOUBLE_EQ(proof.last, 1309.70);
    EXPECT_DOUBLE_EQ(proof.moneyIn, 44.52);
    EXPECT_DOUBLE_EQ(proof.moneyOut, 1500);
}

// ProveStatement writes the repaired signs back into the transactions. Going from 100 to 90 needs
// the first amount negated, while 90 + 25 = 115 keeps the second as it is.
TEST(BalanceProof, RepairChangesTheTransactionsSigns)
{
    std::vector<std::unique_ptr<TParsedTransaction>> owned;
    QList<TParsedTransaction*> list;
    for (const auto& [amount, balance] : {std::pair {10.0, 90.0}, {25.0, 115.0}}) {
        owned.push_back(std::make_unique<TParsedTransaction>());
        owned.back()->SetAmount(amount);
        owned.back()->SetPrintedBalance(balance);
        list.append(owned.back().get());
    }
    TStatementBalances balances;
    balances.lines = {{0, 100}};
    EXPECT_EQ(ProveStatement(list, balances).verdict, TProofVerdict::Repaired);
    EXPECT_DOUBLE_EQ(list[0]->Amount(), -10);
    EXPECT_DOUBLE_EQ(list[1]->Amount(), 25);
}

// The 4242 from SetBalance neither breaks the chain from 100 to 90 nor adds a check, so the
// verdict rests on the two balance lines alone.
TEST(BalanceProof, AnUnprintedBalanceIsNoCheckpoint)
{
    TParsedTransaction t;
    t.SetAmount(-10);
    t.SetBalance(4242);  // computed, not printed
    TStatementBalances balances;
    balances.lines = {{0, 100}, {1, 90, true}};
    EXPECT_EQ(ProveStatement({&t}, balances).verdict, TProofVerdict::Proven);
}

}  // namespace

namespace {

// As printed, −1000 − 10 is not −990. With every balance negated, 1000 − 10 = 990, 990 + 25 = 1015
// and 1015 − 5 = 1010, so the amounts stand and first and last come out positive.
TEST(BalanceProof, BalancesReadWithTheOtherSignChangeNoAmount)
{
    // "184,215.40 Cr" read as a minus: signed amounts agree with every
    // balance once the balances are negated, so the amounts stand.
    TStatementBalances balances;
    balances.lines = {{0, -1000}};
    const TBalanceProof proof = ProveRows({{-10, -990}, {25, -1015}, {-5, -1010}}, balances);
    EXPECT_EQ(proof.verdict, TProofVerdict::Proven);
    EXPECT_TRUE(proof.balancesNegated);
    EXPECT_TRUE(proof.flipped.empty());
    EXPECT_DOUBLE_EQ(proof.first, 1000);
    EXPECT_DOUBLE_EQ(proof.last, 1010);
}

// With the balances negated, 1000 to 990 to 1015 to 1010 needs −10, +25 and −5. Against the
// amounts as read, only row 1 changes sign.
TEST(BalanceProof, MisreadBalancesAndUnsignedAmountsTakeTheAccountsReading)
{
    // Every balance read negative and every amount read as money out: the
    // reading with balances above zero gives the one deposit its sign.
    TStatementBalances balances;
    balances.lines = {{0, -1000}};
    const TBalanceProof proof = ProveRows({{-10, -990}, {-25, -1015}, {-5, -1010}}, balances);
    EXPECT_EQ(proof.verdict, TProofVerdict::Repaired);
    EXPECT_TRUE(proof.balancesNegated);
    EXPECT_EQ(proof.flipped, std::vector<int> {1});
}

// As read, 100 to 90 to 85 needs −10 and −5, which flips both rows. Negated, −100 to −90 to −85
// would keep both as deposits, but that reading loses.
TEST(BalanceProof, UnsignedWithdrawalsOnlyKeepTheBalancesAsRead)
{
    // Read with the other sign the balances would prove the amounts as
    // deposits into an account below zero all month: the plain reading wins.
    TStatementBalances balances;
    balances.lines = {{0, 100}};
    const TBalanceProof proof = ProveRows({{10, 90}, {5, 85}}, balances);
    EXPECT_EQ(proof.verdict, TProofVerdict::Repaired);
    EXPECT_FALSE(proof.balancesNegated);
    EXPECT_EQ(proof.flipped, (std::vector<int> {0, 1}));
}

}  // namespace
