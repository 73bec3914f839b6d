#pragma once
// Recognises the lines of a statement's tables that print a balance or a
// total instead of a transaction (opening, closing, brought and carried
// forward, the day's balance, totals of money out and in) in English,
// German, Dutch, Spanish, Portuguese, Italian, French, Polish, Russian and
// Ukrainian, and keeps their values for the balance proof.
//
// The emission pass hands every row it drops to NoteDroppedLine; rows that
// are no such line are ignored. Case, accents and the blanks of letter-
// spaced words ("S A L D O") do not matter. Values are in account sign as
// the emission gives them (a card table's balances are already negated).

#include <QString>
#include <QStringList>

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

// Every phrase the lines above are recognised by, in upper case.
QStringList BalanceLinePhrases();

// Records the dropped row line when it is a balance or total line with a
// value; afterRow is the number of the statement's transactions emitted
// before it.
void NoteDroppedLine(const TParsedTransaction& line, int afterRow, TStatementBalances& balances);
