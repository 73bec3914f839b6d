#pragma once
// A row whose amount OCR did not see at all: ink too faint or too small
// (the "0.37" of a month's interest) gave no word, and the row holds its
// date, its description and its running balance with nothing in the
// column of amounts. Left so, the row has no amount and is read as the
// line above going on; its place in the balances is lost. A stand-in of
// nothing that the engine did not read (confidence 0, as for the ink
// ocrunreadamounts.h reads) keeps it a row, flagged for review, and the
// balance proof gives it the amount its two printed balances leave no
// choice about.
//
// A line gets one when all of these hold:
//  - it opens with a date and holds words besides;
//  - its only amount ends at the page's right-most column of amounts (the
//    running balances) and differs from the balance printed above it (a
//    row that leaves the balance as it was moved no money);
//  - a column of amounts ends left of the balances, with amounts of it
//    printed above the line and amounts of it or balances below (the line
//    stands inside the table, perhaps as its last row), and nothing of
//    the line stands across that column;
//  - the right-most column holds running balances: on two rows or more,
//    the row's other amount is what lies between its balance and the one
//    above.
// Only for blocks read by OCR.

#include "pdftext/textblocks.h"

#include <QChar>

#include <vector>

// Adds a "0.00" block (with decimalMark) of confidence 0 in the column of
// amounts of every such line. blocks in points, Y up, any order.
void MarkMissingAmounts(std::vector<TPdfTextBlock>& blocks, QChar decimalMark);
