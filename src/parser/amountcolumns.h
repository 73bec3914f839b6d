#pragma once
// Two amount columns in one table read by geometry (tablereading.h): a
// card printing the amount in the currency paid beside the amount in the
// account's currency, under titles that do not say which is which
// ('Amount' and 'Amount').
//
// The rightmost amount column is taken for the account's at first; the
// other is kept apart. When the other holds an amount on more of the
// table's rows, it is the account's: every row moves the account, only
// purchases abroad print a foreign amount. The printed balances have the
// last word (readingchooser.h tries both). The amount not taken stays in
// the memo.

#include "parser/titlebands.h"

#include <QString>

#include <vector>

struct TReadTable;

// The index of the column taken for the account's amount at first: the
// rightmost of role Amount; -1 when there is none.
int AccountAmountColumn(const std::vector<TColumnBand>& columns);

// Swaps the two amounts of every row when the other column is the fuller.
void TakeFullerAmountColumn(TReadTable& table);
