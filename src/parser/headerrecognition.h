#pragma once
// Column headers of transaction tables: is a run a column title, does a run
// and its right-hand neighbour certainly start a header row, and building the
// current table's header from the page. Reads CurrentBankCode; main thread
// only. Any text is accepted.

#include <QString>

class TCompleteTable;
class TPage;
class TTextElement;

// Text s (at most 45 characters) names a column title at all.
bool HeaderMatch(const QString& s);

// Run text s and the text snext of the run right after it certainly belong
// to a header row. statement is the bank code (CurrentBankCode); lastheader
// the HeaderText of the current table (may be empty).
bool HeaderMatchSure(const QString& s, const QString& snext, int statement,
    const QString& lastheader);

// Builds table.Header from the runs of page starting at index ifirst, where
// first is that run. Joins title runs split over several runs (deleting the
// parts from the page into the table's arena) and rewrites their texts.
// True when a usable header was built; ifirst then holds the index of the
// run after the last accepted title. False leaves ifirst unchanged, the
// header empty, and may set table.DebitColumn / CreditColumn.
bool FindHeader(TCompleteTable& table, TPage& page, TTextElement* first, int& ifirst);
