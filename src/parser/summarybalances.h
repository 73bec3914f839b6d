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

#include <optional>

struct TStatementBalances;

struct TSummaryBalances {
    std::optional<double> opening;
    std::optional<double> closing;
};

TSummaryBalances FindSummaryBalances(const TPageList& pages);

// Adds what the summary prints and the rows did not: an opening before the
// first row, a closing after the last (rows transactions). On a card the
// printed amount owed is negated.
void AddSummaryBalances(const TSummaryBalances& summary, int rows, bool card, TStatementBalances& balances);
