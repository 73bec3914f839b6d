#pragma once
// The emission pass: one transaction per row line of a table, with date,
// signed amount, memo, payee, check number, reference, type and balance.
// Continuation lines (a description's second line printed as a row of its
// own) extend the previous transaction's memo; balance, totals and
// undated rows are dropped (balance and total lines handed to
// balancelines.h on the way). Of two date columns, the one
// datecolumnchoice.h chooses dates the row and the transaction's own date
// is kept beside it. Side-by-side tables under one header row give
// up to three transactions per line.
//
// Sign convention of the result: money out is negative. A table's flags
// decide it: debits (every amount is money out unless printed with " CR"),
// credits, reversed (every amount changes sign), and on a credit-card
// statement (StatementKind) purchases come out negative.
//
// Ownership: new transactions are appended to the caller's list, which owns
// them; dropped rows are freed here. Every transaction belongs to the
// account labelled "Default". Reads CurrentBankCode, StatementKind and the
// date settings; sets the table's sign flags. Main thread only.

#include "parser/datecolumnchoice.h"
#include "parser/statementparser.h"
#include "textvalues/datetime.h"

class TCompleteTable;
class TParsedTransaction;
struct TStatementBalances;

// State that lives across the tables of one statement.
struct TEmissionState {
    // Date of the last dated row; a row printed without a date takes it.
    // Kept across tables.
    TDateTime carriedDate = 0;
    // Where the balance and total lines among the rows go (none: dropped
    // unread), and the list size before the statement's first transaction.
    TStatementBalances* balances = nullptr;
    int firstRow = 0;
    // The statement period as printed, which helps tell a table's posting
    // date column from its transaction date column (datecolumnchoice.h).
    TDatePeriod period;
};

// Emits every line of table (which must not be skipped).
void EmitTable(TCompleteTable& table, TEmissionState& state, TTransactionList& transactions);
