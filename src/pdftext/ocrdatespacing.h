#pragma once
// A date's blanks as OCR misplaces them: the blank between a month's name
// and its day lost ("AUG7" for "AUG 7", "7AUG" for "7 AUG"), and a blank
// read into a year ("10-JUL-1 5" for "10-JUL-15"). Only for text read by
// OCR.

#include <QString>

// The block's text with the blank put back between the month's name and
// the day; the text unchanged unless it is one word of a month's name
// (three letters or more, any language the date rules know) and a day 1
// to 31. Only whole blocks are given here: the same letters inside a
// description ("UBER JUL31 2PJZZ", a reference) are left as printed, while
// a block of its own that reads so is a date column's value.
QString OcrMonthDaySpaced(const QString& blockText);

// Whether date, a day, a month (name or number) and a year cut to one or
// three digits ("10-JUL-1", "05.03.202"), and next, one digit, are one
// date broken at a speck of white: no printed date ends its year in one
// digit and goes on with another.
bool OcrYearBrokenOff(const QString& date, const QString& next);
