#pragma once
// One statement PDF that holds several accounts (a current and a savings
// account; one section per currency): its transactions and balances divided
// account by account.
//
// A new account starts at the first row below a place between rows (never
// inside a row: a transfer's memo may name another account) that names an
// account number or an account currency other than the account being read.
// Such a place names the account only for the rows under it: a repeated
// page header naming the same account changes nothing. Each part gets the
// balance lines among its own rows (a closing line at the border closes the
// part before it, any other opens the next) with row positions counted from
// its own first row; the printed totals stay only with a statement of one
// account, since they are the whole statement's.

#include "model/accountidentity.h"
#include "model/statementbalances.h"
#include "parser/statementidentity.h"

#include <QList>

#include <cstddef>
#include <vector>

// Where a new account starts: before row line `line` of table `table`
// (positions in the tables handed to PlanAccountSplits).
struct TAccountSplit {
    std::size_t table = 0;
    std::size_t line = 0;
    TAccountIdentity identity;
};

// The places where another account starts, in document order.
std::vector<TAccountSplit> PlanAccountSplits(const TIdentityReading& reading, const std::vector<TTableSpan>& tables);

struct TAccountPart {
    TAccountIdentity identity;
    int firstRow = 0;  // in the statement's transactions, in their order
    int rowCount = 0;
    TStatementBalances balances;
};

// The parts of a statement of rowCount transactions whose later accounts
// start at the given rows (ascending, each with its identity). Always at
// least one part; a start that leaves a part without rows replaces the
// identity of the part before it.
class TParsedTransaction;

// A printed period that does not hold its part's rows was misread (a year
// taken from elsewhere, a range of another kind): it is dropped rather than
// told. Rows may start up to a month before the period (a card's purchase
// dates); none may end after it. rows: the statement's transactions.
void DropPeriodsMissingTheirRows(std::vector<TAccountPart>& parts, const QList<TParsedTransaction*>& rows);

std::vector<TAccountPart> SplitByAccount(const TAccountIdentity& document,
                                         const std::vector<std::pair<int, TAccountIdentity>>& starts, int rowCount,
                                         const TStatementBalances& balances);
