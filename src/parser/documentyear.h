#pragma once
// The year of the rows a statement prints without one, decided from the
// statement itself before its rows are read.
//
// The anchor is the day the statement ends: the end of a printed period
// ('01/07/2015 to 31/07/2015', 'Zeitraum ... bis ...'), else the latest
// full date printed anywhere (the statement or closing date of a card
// statement that prints no period). Rows without a year belong to the
// twelve months up to the anchor, so a January statement's December rows
// fall in the year before. Only a statement that prints no full date at
// all leaves the year to the caller's (the statement year set before the
// reading: the user's year, else the clock's), and says so.
//
// Dates are read with TDateHelper in the document's conventions, so
// detect under TDocumentConventionsScope. Linear in the text of the pages.
// Main thread only (ApplyDocumentYear sets TDateHelper's statement year).

#include "parser/statementparser.h"
#include "textvalues/datetime.h"

struct TDocumentYear {
    TDateTime anchor = 0;     // day number; 0 when no full date is printed
    bool fromPeriod = false;  // the anchor ends a printed period
};

TDocumentYear DetectDocumentYear(const TPageList& pages);

// The statement year for the rows read next: the anchor's year, else
// fallbackYear. Returns the year set.
int ApplyDocumentYear(const TDocumentYear& year, int fallbackYear);

// Moves rows from firstRow on that the anchor's year placed after the
// anchor (beyond a few days of value dates) one year back.
void PlaceRowsBeforeAnchor(const TDocumentYear& year, TTransactionList& transactions, int firstRow);
