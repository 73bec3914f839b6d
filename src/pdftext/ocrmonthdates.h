#pragma once
// Dates with a month name as OCR misreads them, one block at a time: a
// letter read for a digit of the day or year ("Q9 Jan 24", "O1JAN",
// "2l DEC 2O23"), a letter of the month misread ("27 DEG"), dust before or
// after the date or a speck beside its separator ("_30DEC", "05 Jan 24°",
// "27:-DEC"), a space lost between month and year where the day has one
// ("13 Jan24": a date prints its fields apart alike). Each confusion maps to one digit or one month, so the date
// the block is mended to is the only one it can have been printed as; a
// block that leaves more than one reading (a month letter that makes
// "JUN" as well as "JUL") or is no date once mended is left as read.
// Blocks that already read as a date are never touched.

#include <QString>

// The block's text as the date it was printed as, when it is a day, a
// month name and perhaps a year (in that order) with OCR's confusions
// undone; the text unchanged otherwise.
QString OcrNamedMonthDateText(const QString& text);

