#pragma once
// Which of a table's date columns dates its rows, for both readers.
//
// Many statements print two dates per row: a card's transaction and posting
// dates, a bank's booking and value dates. The row is dated by the day the
// account moved (the posting or booking date); a value date (the day
// interest counts from) never dates a row beside another date.
//
// The titles decide where they tell: a value date gives way to any other
// date, a posting or booking date wins over any other. Where they do not
// tell (two plain 'Date' titles, a transaction date beside an untitled
// date, no titles at all) or name the same kind twice, the rows decide:
// the posting dates are the ones the statement is listed in, so they keep
// the printed order (oldest or newest first) and lie within the printed
// period; the column with fewer dates out of order or outside the period
// dates the rows, the leftmost on a tie.
//
// The date of the transaction itself, when another column prints it, is
// kept as the row's user date (OFX DTUSER); a value date is not.
//
// Dates are day numbers (textvalues/datetime.h); 0 means not printed.

#include "textvalues/datetime.h"

#include <QString>

#include <vector>

enum class TDateColumnMeaning {
    Unknown,      // 'Date', or no title
    Posting,      // the day the account moved: posting, booking, entry
    Transaction,  // the day the customer paid: transaction, purchase, operation
    Value,        // the day interest counts from: value date, Valuta, Wert
};

// What a date column's title says of its dates.
TDateColumnMeaning DateColumnMeaning(const QString& title);

struct TDatePeriod {
    TDateTime start = 0;  // 0: unknown
    TDateTime end = 0;    // 0: unknown
};

struct TDateColumnChoice {
    int rowColumn = 0;        // the column that dates the rows
    int userColumn = -1;      // the column of the transaction's own date; -1: none
    bool byTitles = false;    // the titles decided, not the rows
};

// columns[c][r]: the date column c prints on row r (rows in printed order,
// every column as long as the others; 0 where the row prints none).
// meanings: one per column, left to right.
TDateColumnChoice ChooseDateColumn(const std::vector<TDateColumnMeaning>& meanings,
    const std::vector<std::vector<TDateTime>>& columns, const TDatePeriod& period);

// The other date of a row as days from its row date, with the other date's
// year set to the one nearest the row date: a yearless 30 December beside
// a posting date of 2 January is three days before it, not a year after.
// 0 when either date is missing.
int DaysFromRowDate(TDateTime rowDate, TDateTime otherDate);
