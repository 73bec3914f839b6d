/*
 * Finds the account's amount column, and after reading swaps each row's two amounts when the other
 * column filled more rows that are not balance lines.
 */
#include "parser/amountcolumns.h"

#include "parser/tablereading.h"

#include <utility>

int AccountAmountColumn(const std::vector<TColumnBand>& columns)
{
    for (int k = static_cast<int>(columns.size()) - 1; k >= 0; --k) {
        if (columns[static_cast<std::size_t>(k)].role == TTitleRole::Amount)
            return k;
    }
    return -1;
}

void TakeFullerAmountColumn(TReadTable& table)
{
    int amounts = 0;
    int others = 0;
    for (const TReadRow& row : table.rows) {
        if (row.balanceKind != TBalanceLineKind::None)
            continue;
        amounts += row.amount ? 1 : 0;
        others += row.otherAmount ? 1 : 0;
    }
    // A tie keeps the first choice: 3 against 3 swaps nothing, while 3 against 4 swaps every row,
    // balance lines included.
    if (others <= amounts)
        return;
    for (TReadRow& row : table.rows)
        std::swap(row.amount, row.otherAmount);
}
