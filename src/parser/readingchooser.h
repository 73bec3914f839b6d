#pragma once
// The reading the printed balances prove.
//
// The tables read by geometry (tablereading.h) allow a few readings: the
// debit and credit columns as titled or the other way round, one amount
// column with its signs as printed or turned, rows in printed order or
// reversed when the statement lists the newest first, and of two amount
// columns whose titles do not say which is the account's, either
// (amountcolumns.h). Each is checked
// against the balances the statement prints (running balances, opening
// and closing lines, totals, the summary box) with the balance proof, and
// the first that the balances prove is kept; when none is proven the
// reading as titled is kept with its honest verdict.
//
// Ownership: the transactions appended belong to the caller (the parser's
// contract). Main thread only.

#include "model/balanceproof.h"
#include "model/statementbalances.h"
#include "parser/datecolumnchoice.h"
#include "parser/statementparser.h"
#include "parser/summarybalances.h"

struct TGeometricReading {
    int rows = 0;                // transactions of the reading
    // A table's description blocks stand above or around their amount
    // lines, as its own lines show (descriptionblocks.h).
    bool blocksPlacedByRows = false;
    TStatementBalances balances;
    TBalanceProof proof;
    bool Proven() const { return proof.Holds(); }
};

// Reads the pages by geometry and appends the chosen reading's
// transactions (none when no table is found). card: the statement is a
// card's, whose purchases are money out and whose printed balance is owed.
// printed: totals found outside the tables, which the tables' own totals
// lines take precedence over.
// period: the statement's as far as it is known (tablereading.h).
TGeometricReading ReadByGeometry(const TPageList& pages, bool card, const TSummaryBalances& summary,
    const TStatementBalances& printed, TTransactionList& transactions, const TDatePeriod& period = {});

// The proof rows of transactions already made (amounts, printed balances).
std::vector<TProofRow> ProofRowsOf(const TTransactionList& transactions);
