// The balance and total lines among a statement's rows, in the languages
// statements are printed in, and what is kept of them.

#include "model/parsedtransaction.h"
#include "model/statementbalances.h"
#include "parser/balancelines.h"

#include <gtest/gtest.h>

namespace {

// One table row: a printed line and the kind that ClassifyBalanceLine must return for it.
struct LineCase {
    const char16_t* text;
    TBalanceLineKind kind;
};

class BalanceLineWords : public ::testing::TestWithParam<LineCase> {};

TEST_P(BalanceLineWords, AreRecognised)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(ClassifyBalanceLine(QString::fromUtf16(c.text)), c.kind) << QString::fromUtf16(c.text).toStdString();
}

using K = TBalanceLineKind;
// The rows cover opening and closing words in several languages, letters spaced apart, words
// followed by a date, a day balance and column totals. The None rows are near-misses that carry
// balance or total words, plus the empty text.
INSTANTIATE_TEST_SUITE_P(Languages, BalanceLineWords, ::testing::Values(
    LineCase{u"Beginning Balance", K::Opening}, LineCase{u"Previous Balance", K::Opening},
    LineCase{u"BALANCE BROUGHT FORWARD", K::Opening}, LineCase{u"Opening balance", K::Opening},
    LineCase{u"Ending Balance", K::Closing}, LineCase{u"New Balance", K::Closing},
    LineCase{u"Closing balance", K::Closing}, LineCase{u"BALANCE CARRIED FORWARD", K::Closing},
    LineCase{u"alter Kontostand", K::Opening}, LineCase{u"neuer Kontostand", K::Closing},
    LineCase{u"Saldovortrag", K::Opening}, LineCase{u"Saldo zu Ihren Gunsten", K::Closing},
    LineCase{u"SALDO ANTERIOR", K::Opening}, LineCase{u"SALDO FINAL", K::Closing},
    LineCase{u"Beginsaldo", K::Opening}, LineCase{u"Eindsaldo", K::Closing},
    LineCase{u"NOUVEAU SOLDE", K::Closing}, LineCase{u"Solde précédent", K::Opening},
    LineCase{u"SOLDE CRÉDITEUR AU 30/04/2024", K::Opening}, LineCase{u"NOUVEAU SOLDE CRÉDITEUR AU 31/05/2024", K::Closing},
    LineCase{u"SALDO INIZIALE", K::Opening}, LineCase{u"Saldo finale", K::Closing},
    LineCase{u"Saldo początkowe", K::Opening}, LineCase{u"Saldo końcowe", K::Closing},
    LineCase{u"Входящий остаток", K::Opening}, LineCase{u"Исходящий остаток", K::Closing},
    LineCase{u"Вхідний залишок", K::Opening}, LineCase{u"S A L D O", K::Closing},
    LineCase{u"Saldo do dia", K::DayBalance}, LineCase{u"Total Debits", K::TotalOut},
    LineCase{u"Total cargos", K::TotalOut}, LineCase{u"Totaal af", K::TotalOut},
    LineCase{u"Total Credits", K::TotalIn}, LineCase{u"Total abonos", K::TotalIn}, LineCase{u"Totaal bij", K::TotalIn},
    LineCase{u"TOTAL DES OPÉRATIONS", K::Totals}, LineCase{u"Summe der Umsätze", K::Totals},
    // Other figures and transactions stay what they are.
    LineCase{u"Average daily balance", K::None}, LineCase{u"Minimum payment due", K::None},
    LineCase{u"Available balance", K::None}, LineCase{u"Total interest charged this year", K::None},
    LineCase{u"TOTAL CHECKS PAID", K::None}, LineCase{u"BALANCE TRANSFER FEE", K::None},
    LineCase{u"GROCERY OUTLET", K::None}, LineCase{u"", K::None}));

// Each test starts from default balances, which only NoteDroppedLine fills.
class DroppedLines : public ::testing::Test {
protected:
    TStatementBalances balances;
};

TEST_F(DroppedLines, KeepTheBalanceFromTheBalanceColumnOrTheAmount)
{
    TParsedTransaction opening;
    opening.SetMemo(QStringLiteral("Opening balance"));
    opening.SetPrintedBalance(2310.44);
    // The second argument is the row that the balance line follows; it is kept as afterRow.
    NoteDroppedLine(opening, 0, balances);
    TParsedTransaction overdrawn;
    overdrawn.SetMemo(QStringLiteral("neuer Kontostand"));
    overdrawn.SetAmountOut(45.10);  // printed in the debit column
    // With no balance column the amount is used, and money out counts as negative: 45.10 in the
    // debit column is kept as -45.10.
    NoteDroppedLine(overdrawn, 7, balances);
    ASSERT_EQ(balances.lines.size(), 2U);
    EXPECT_EQ(balances.lines[0].afterRow, 0);
    EXPECT_DOUBLE_EQ(balances.lines[0].value, 2310.44);
    EXPECT_FALSE(balances.lines[0].closing);
    EXPECT_EQ(balances.lines[1].afterRow, 7);
    EXPECT_DOUBLE_EQ(balances.lines[1].value, -45.10);
    EXPECT_TRUE(balances.lines[1].closing);
    // Closing() returns the value of the line marked closing.
    EXPECT_DOUBLE_EQ(balances.Closing().value_or(0), -45.10);
}

TEST_F(DroppedLines, WithoutAValueOrWordsAreNotKept)
{
    TParsedTransaction words;
    words.SetMemo(QStringLiteral("Closing balance"));
    // Balance words with no printed value, and a value on a line without balance words, are both
    // passed over.
    NoteDroppedLine(words, 3, balances);
    TParsedTransaction other;
    other.SetMemo(QStringLiteral("Page 2 of 3"));
    other.SetPrintedBalance(2);
    NoteDroppedLine(other, 3, balances);
    EXPECT_TRUE(balances.lines.empty());
    EXPECT_FALSE(balances.Closing());
}

TEST_F(DroppedLines, TotalsOfBothColumnsAndSubtotalsThatDiffer)
{
    TParsedTransaction both;
    both.SetMemo(QStringLiteral("TOTAL DES OPÉRATIONS"));
    both.SetAmountOut(1234.5);
    both.SetAmountIn(99);
    // A line naming both totals sets totalOut from the debit column and totalIn from the credit
    // column.
    NoteDroppedLine(both, 12, balances);
    EXPECT_DOUBLE_EQ(balances.totalOut.value_or(0), 1234.5);
    EXPECT_DOUBLE_EQ(balances.totalIn.value_or(0), 99);

    // A second, different total of money out: page subtotals, not checked.
    TParsedTransaction page;
    page.SetMemo(QStringLiteral("Total debits"));
    page.SetAmount(-200);
    // 200 differs from the 1234.5 already kept, so totalOut is cleared and doubtfulOut is set,
    // while totalIn stays.
    NoteDroppedLine(page, 20, balances);
    EXPECT_FALSE(balances.totalOut);
    EXPECT_TRUE(balances.doubtfulOut);
    EXPECT_DOUBLE_EQ(balances.totalIn.value_or(0), 99);
}

}  // namespace
