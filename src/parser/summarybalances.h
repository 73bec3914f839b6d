#pragma once
// The opening and closing balances a statement prints in its summary box
// ("Previous Balance  $1,204.55", "Ending Balance  $7,187.15") rather than
// among the rows of a table: a label run and the amount printed after it on
// the same line. Only the first and the last page are looked at, where
// statements put their summary.
//
// Read from the pages as extracted, before the page walk edits them. The
// values are as printed; AddSummaryBalances turns them into account sign.

#include "parser/statementparser.h"
#include "textvalues/amountmarks.h"

#include <optional>

struct TStatementBalances;

struct TSummaryBalances {
    std::optional<double> opening;
    std::optional<double> closing;
    // The debit or credit mark printed with each ('50,000.00 CR'): on a
    // bank account it gives the sign, where the value reads a credit mark
    // as a minus.
    TAmountMark openingMark = TAmountMark::None;
    TAmountMark closingMark = TAmountMark::None;
};

TSummaryBalances FindSummaryBalances(const TPageList& pages);

// Adds what the summary prints and the rows did not: an opening before the
// first row, a closing after the last (rows transactions). On a card the
// printed amount owed is negated; on a bank account a printed debit or
// credit mark gives the sign.
void AddSummaryBalances(const TSummaryBalances& summary, int rows, bool card, TStatementBalances& balances);
