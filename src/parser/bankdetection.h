#pragma once
// Which bank printed the statement (a layout code that switches bank-specific
// rules) and whether it is a bank-account or a credit-card statement.
// Main thread only; any text is accepted.

#include <QString>

class TElementArena;
class TPage;

// The bank code that text s (a file path or a run of page 1) gives, starting
// from currentOption (0 = none yet). A code once set stays, except that 1
// can still become 15 and 2 can still become 3; no rule: currentOption.
int DetermineBank(const QString& s, int currentOption);

// When currentType is 0: 2 (card) when s holds a card word and no card
// exception, else 1 (bank account) when it holds an account word, else 0.
// A non-zero currentType gives 0.
int DetermineType(const QString& s, int currentType);

// The first-page pass: sets CurrentBankCode from the page's file name and
// its runs, StatementKind, the text module's bank code, and clears
// keepHeaderOnSection for the layouts that never keep a header over a
// section. Joins "TD" "CANADA" and "CREDIT" "LIMIT" runs; the second run of
// a join is taken off the page into arena. Positions do not change.
void DetectBankAndKind(TPage& page, TElementArena& arena, bool& keepHeaderOnSection);
