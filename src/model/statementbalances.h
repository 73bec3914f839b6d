#pragma once
// The balances a statement prints beside its transactions: opening,
// closing, brought- and carried-forward and day-end lines, and printed
// totals of money out and in. The running balance printed on a row stays
// with that row's transaction (TParsedTransaction::BalancePrinted).
//
// Values are in account sign, the sign of the transactions: money in
// raises a balance, an overdrawn account is negative and so is what is
// owed on a card (card says to show it the printed way, owed positive).
// Nothing here is trusted: the balance proof (balanceproof.h) checks it.

#include "textvalues/datetime.h"

#include <optional>
#include <vector>

// A balance printed on a line of its own among the rows.
struct TBalanceLine {
    int afterRow = 0;      // transactions of the statement listed before the line
    double value = 0;
    bool closing = false;  // a closing, new or carried-forward balance
};

struct TStatementBalances {
    std::vector<TBalanceLine> lines;  // in statement order
    std::optional<double> totalOut;   // printed total of money out, not negative
    std::optional<double> totalIn;    // printed total of money in, not negative
    // Two different totals of one kind were printed (page or section
    // subtotals): that kind is not checked.
    bool doubtfulOut = false;
    bool doubtfulIn = false;
    TDateTime closingDate = 0;        // the day the statement ends, 0 unknown
    bool card = false;
    // The year given to rows printed without one when the statement prints
    // no full date (the user's year, else the clock's); 0 when the
    // statement itself gave the year.
    int assumedYear = 0;

    // The last closing line's value.
    std::optional<double> Closing() const;
};

// Keeps a printed total of one kind (value not negative). A second total
// of that kind that differs from the first makes both doubtful (page or
// section subtotals): neither is kept, and nothing later is.
void KeepPrintedTotal(std::optional<double>& total, bool& doubtful, double value);
