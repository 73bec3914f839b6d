#pragma once
// An amount's separators as OCR misreads them: a group separator read as
// a colon or a semicolon ("1:122.33", "10;123.12"), and in a column of
// amounts a decimal mark read as a dash, a colon, a tilde, a slash or a
// degree sign ("3215-04", "33/63", "9°35").
// Only for text read by OCR.

#include "pdftext/textblocks.h"

#include <QChar>
#include <QString>

#include <vector>

// "1:122.33" -> "1,122.33" with decimalMark "."; the word unchanged unless
// it is then an amount. A colon before three digits and the decimal mark
// is no time of day and no date: it can only have been the group mark.
QString OcrWithGroupSlipsUndone(const QString& word, QChar decimalMark);

// "3215-04" -> "3215.04" for every block that stands in a column of
// amounts (ocrdecimalmarks.h): there it is no date, no range and no
// reference. Two figures before a dash, colon or tilde are left ("12-34"),
// and so is anything that reads as a date ("12/05"). blocks in points, any order.
void RestoreMisreadDecimalMarks(std::vector<TPdfTextBlock>& blocks, QChar decimalMark);
