/*
 * Maps the line classifier's classes onto balance-line kinds, and files each dropped row's balance
 * or total value into the statement's balances for the later proof.
 */
#include "parser/balancelines.h"

#include "model/parsedtransaction.h"
#include "model/statementbalances.h"
#include "parser/lineclasses.h"

#include <cmath>

TBalanceLineKind ClassifyBalanceLine(const QString& text)
{
    switch (ClassifyLine(text)) {
    case TLineClass::Opening:
        return TBalanceLineKind::Opening;
    case TLineClass::Closing:
        return TBalanceLineKind::Closing;
    case TLineClass::DayBalance:
        return TBalanceLineKind::DayBalance;
    case TLineClass::TotalOut:
        return TBalanceLineKind::TotalOut;
    case TLineClass::TotalIn:
        return TBalanceLineKind::TotalIn;
    case TLineClass::Totals:
        return TBalanceLineKind::Totals;
    // These classes carry nothing the proof checks, so they fall through to None.
    case TLineClass::Transaction:
    case TLineClass::OtherTotal:
    case TLineClass::Summary:
        break;
    }
    return TBalanceLineKind::None;
}

void NoteDroppedLine(const TParsedTransaction& line, int afterRow, TStatementBalances& balances)
{
    // The memo and check number are classified as one text, joined by a blank.
    const TBalanceLineKind kind = ClassifyBalanceLine(line.Memo() + u' ' + line.CheckNum());
    switch (kind) {
    case TBalanceLineKind::None:
        return;
    case TBalanceLineKind::Opening:
    case TBalanceLineKind::Closing:
    case TBalanceLineKind::DayBalance: {
        // A balance line with neither a printed balance nor an amount is skipped; otherwise the
        // printed balance is preferred to the amount.
        if (!line.BalancePrinted() && !line.HasAmount())
            return;
        const double value = line.BalancePrinted() ? line.Balance() : line.Amount();
        // Only closing lines are flagged: SplitByAccount gives a closing line at a border to the
        // part before it.
        balances.lines.push_back({afterRow, value, kind == TBalanceLineKind::Closing});
        return;
    }
    case TBalanceLineKind::TotalOut:
        // Totals are kept as magnitudes: a printed -1250.00 is stored as 1250.
        if (line.HasAmount())
            KeepPrintedTotal(balances.totalOut, balances.doubtfulOut, std::fabs(line.Amount()));
        return;
    case TBalanceLineKind::TotalIn:
        if (line.HasAmount())
            KeepPrintedTotal(balances.totalIn, balances.doubtfulIn, std::fabs(line.Amount()));
        return;
    case TBalanceLineKind::Totals:
        if (line.AmountOut() != 0)
            KeepPrintedTotal(balances.totalOut, balances.doubtfulOut, std::fabs(line.AmountOut()));
        if (line.AmountIn() != 0)
            KeepPrintedTotal(balances.totalIn, balances.doubtfulIn, std::fabs(line.AmountIn()));
        return;
    }
}
