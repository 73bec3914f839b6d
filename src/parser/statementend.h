#pragma once
// Where a statement's transactions end.
//
// Boxes printed after the transaction table (another account's rows, a fee
// summary, reward points, a sample table in the terms) can read as rows of
// the table. When the rows as read are not proven by the printed balances,
// but the rows up to one whose running balance is the printed closing
// balance are, and the rows after it do not go on from that balance, the
// chain has reached the statement's end there: the rows after it belong to
// something else. The same holds for a tail of rows dated outside the
// statement period (beyond the few days a posting date may lie outside it).
//
// A cut is made where the balances prove the rows that stay; where no cut
// is proven (a balance misprinted among the rows), at the last row whose
// balance is the printed closing and after which the chain breaks off. A
// statement without printed balances keeps all its rows, and so do rows
// after a balance line that opens a chain of its own (another account or
// section). Amounts and
// balances in account sign (model/statementbalances.h).

#include "model/balanceproof.h"
#include "model/statementbalances.h"
#include "textvalues/datetime.h"

#include <QList>

#include <vector>

class TParsedTransaction;

struct TStatementPeriod {
    TDateTime start = 0;  // 0 unknown: the year up to the end
    TDateTime end = 0;    // 0 unknown: no row is outside
};

// How many of the rows (in statement order, with their dates) are the
// statement's transactions; rows.size() when all are. balances: the
// statement's, its closing line after the last row.
std::size_t TransactionsEnd(const std::vector<TProofRow>& rows, const std::vector<TDateTime>& dates,
    const TStatementBalances& balances, const TStatementPeriod& period);

// The balances of the first `rows` rows: lines printed after them are
// dropped, except the closing line, which then follows the last row kept.
TStatementBalances BalancesOfFirstRows(const TStatementBalances& balances, std::size_t rows);

// Drops the rows after the statement's end (TransactionsEnd) from the
// transactions, which the list owns, and fits the balances to the rows
// kept. Returns the number of rows dropped.
int DropRowsAfterStatementEnd(QList<TParsedTransaction*>& transactions, TStatementBalances& balances,
    const TStatementPeriod& period);
