#pragma once
// Tables printed without titles the text layer holds (titles drawn as
// pictures, or none at all), found from the rows alone.
//
// A run of lines that each begin with a date and print an amount is a
// candidate; its columns are the bands of its figures and dates
// (columnbands.h). Which band is what is told by the values, never by a
// word: the running balance is the band whose values chain, each the one
// above it plus or minus an amount of the same row (in printed order or,
// for a statement listing the newest first, the other way), or the band
// whose every value carries a Cr/Dr mark; the bands whose amounts the
// chain uses are the money columns, a debit or credit column when the
// chain moves one way through all of them. The date band at the left
// dates the rows; the text between the dates and the figures describes
// them.
//
// A table of dated figures that do not chain (a price list, a rate
// table) or whose rows each print several amounts beside the balance (a
// loan schedule: payment, interest, principal) is no statement table.
//
// Geometry in points as in pdftext/textelement.h. Reads the date settings
// of TDateHelper through the runs; main thread only.

#include "parser/pagelines.h"
#include "parser/tablereading.h"
#include "parser/titlebands.h"

#include <vector>

struct TUntitledTable {
    int firstLine = 0;  // index of its first line (an opening balance, else its first row)
    int lastLine = 0;   // index of its last line
    std::vector<TColumnBand> columns;  // left to right, roles told by the values
};

// The tables without titles on one page's lines, top to bottom.
std::vector<TUntitledTable> FindUntitledTables(const std::vector<TPageLine>& lines);

// Gives each unsigned amount of an untitled table's rows the direction its
// running balance moved: the amount becomes a debit or a credit cell. Rows
// the balances do not decide keep their amount as printed.
void SignAmountsByRunningBalance(TReadTable& table);
