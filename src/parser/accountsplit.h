#pragma once
// One statement PDF that holds several accounts (a current and a savings
// account; one section per currency): its transactions and balances divided
// account by account.
//
// A new account starts at the first table below a place, outside every
// table, that names an account number or an account currency other than
// the account being read. Such a place names the account only for the
// tables under it: a repeated page header naming the same account changes
// nothing. Each part gets the balance lines among its own rows (a closing
// line at the border closes the part before it, any other opens the next)
// with row positions counted from its own first row; the printed totals
// stay only with a statement of one account, since they are the whole
// statement's.

#include "model/accountidentity.h"
#include "model/statementbalances.h"
#include "parser/statementidentity.h"

#include <vector>

struct TAccountPart {
    TAccountIdentity identity;
    int firstRow = 0;  // in the statement's transactions, in their order
    int rowCount = 0;
    TStatementBalances balances;
};

// Always at least one part, holding every row when the document names one
// account (or none). rowCount: the statement's transactions.
std::vector<TAccountPart> SplitByAccount(const TIdentityReading& reading, const std::vector<TTableSpan>& tables,
                                         int rowCount, const TStatementBalances& balances);
