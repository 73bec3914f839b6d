#pragma once
// The lines of a statement's tables that print a balance or a total the
// balance proof checks (opening, closing, brought and carried forward, the
// day's balance, totals of money out and in), as the line classifier
// (lineclasses.h) tells them, and their values kept for the proof.
//
// The emission pass hands every row it drops to NoteDroppedLine; rows that
// are no such line are ignored. Values are in account sign as
// the emission gives them (a card table's balances are already negated).

#include <QString>

class TParsedTransaction;
struct TStatementBalances;

enum class TBalanceLineKind {
    None,
    Opening,     // opening, previous, brought forward
    Closing,     // closing, new, carried forward, the plain "balance" line
    DayBalance,  // the balance at the end of a day
    TotalOut,    // total of money out
    TotalIn,     // total of money in
    Totals,      // totals of both columns on one line
};

TBalanceLineKind ClassifyBalanceLine(const QString& text);

// Records the dropped row line when it is a balance or total line with a
// value; afterRow is the number of the statement's transactions emitted
// before it.
void NoteDroppedLine(const TParsedTransaction& line, int afterRow, TStatementBalances& balances);
