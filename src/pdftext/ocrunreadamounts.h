#pragma once
// Ink OCR could not read as figures where a column of amounts holds one
// ("9.99" read "suoe", "1,011.11" read "LOTT"). Taken for text, it leaves
// its row without an amount, and the row is then read as the line before
// it going on: its date, its description and its place in the balances
// are lost without a word. Read as an amount of nothing that the engine
// did not read at all (confidence 0), the row stays a row, flagged for
// review, and the balance proof may give it the amount its two printed
// balances leave no choice about (model/balanceproof.h).
//
// A block counts when it is one word of three characters or more and a
// digit at most (figures misread keep most of their digits and are left to
// the reading rules), ends where two or more amounts with two decimals end
// (ocrdecimalmarks.h), stands between two of them on the page (a column's
// title stands above its amounts, a total's label below), and shares its
// line with another amount (the row's running balance, which alone can
// give it its amount; a title row has none).
// Only for blocks read by OCR.

#include "pdftext/textblocks.h"

#include <QChar>

#include <vector>

// Replaces every such block's text by "0.00" (with decimalMark) and its
// confidence by 0. blocks in points, any order.
void MarkUnreadAmounts(std::vector<TPdfTextBlock>& blocks, QChar decimalMark);
