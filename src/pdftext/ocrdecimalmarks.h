#pragma once
// OCR loses a decimal mark now and then: a speck-sized dot or comma between
// two digits falls out with the page's dust, and "19.89" reads "1989". In a
// column of amounts that print two decimals, a number without its mark is
// the same digits with the mark put back: what stands there is an amount,
// not a count or a reference. The balance proof checks it like any other
// amount (and weighs the reading without the mark among OCR's slips).
//
// Or the mark was read as a digit: a comma's tail blurred into a 7 or a 3
// ("35725" for "35,25"). The ink tells which: where the column's amounts
// show how wide a character is printed, a number whose ink is as wide as
// the characters read, not one more, had its mark read as the digit in
// the mark's place. That digit becomes the mark, and the amount keeps no
// confidence so that its row is shown for review.
//
// A number is in such a column when amounts with two decimals end where it
// ends (amounts are printed flush right), more of them than bare numbers
// ending there: a column of check or reference numbers keeps its numbers.
// Only for blocks read by OCR.

#include "pdftext/textblocks.h"

#include <QChar>
#include <QString>

#include <vector>

// Points: how far apart OCR puts the right edges of one column's amounts.
constexpr double kOcrRightEdgeJitter = 3.0;

// "1989" -> "19.89", "-12345" -> "-123.45", "“1327" -> "13.27" with
// decimalMark "." (a quote before it is a speck); the text unchanged when
// it is not a bare number of three digits or more.
QString WithDecimalMarkRestored(const QString& text, QChar decimalMark);

// "35725" -> "35,25", "(13367)" -> "(13,67)" with decimalMark ","; the text
// unchanged when it is not a bare number of four digits or more.
QString WithDecimalMarkForDigit(const QString& text, QChar decimalMark);

// Whether candidate (one of blocks) ends where two or more amounts with two
// decimals end, more of them than bare numbers: it stands in a column of
// amounts.
bool OcrStandsInAmountColumn(const std::vector<TPdfTextBlock>& blocks, const TPdfTextBlock& candidate);

// Puts the mark back into, or in place of a digit of, every bare number
// of blocks that stands in a column of amounts (see above). blocks in points, any order.
void RestoreLostDecimalMarks(std::vector<TPdfTextBlock>& blocks, QChar decimalMark);
