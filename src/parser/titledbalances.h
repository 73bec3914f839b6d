#pragma once
// Balances a summary box prints under column titles rather than after a
// label: "Beginning balance | Deposits | Withdrawals | Ending balance" as
// titles (on one line, or stacked over two: "BALANCE" over "FORWARD"), the
// values on the line below them.
//
// A title is a column's when its words name an opening or closing balance
// by a phrase; the bare title "Balance" is a running-balance column's and is
// never read here. The value is the amount nearest below the title, within
// a few lines, whose extent overlaps the title's. Values are as printed.

#include <optional>

class TPage;

struct TTitledBalances {
    std::optional<double> opening;
    std::optional<double> closing;
};

TTitledBalances FindBalancesUnderTitles(const TPage& page);
