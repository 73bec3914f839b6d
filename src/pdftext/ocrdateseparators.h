#pragma once
// A date's separators as OCR misreads them: one of a date's dots read as a
// colon, a semicolon or a comma ("26:03.24", "13,02.", "05.02,2024"). The
// date's other separator says which was printed; the word is then the date
// with both alike. A word whose separators are all doubtful ("13,02",
// "21,02") is left as it is: it reads as an amount as well. A sign before
// a date of three fields is a speck: dates carry none.

#include <QString>

// The word with a doubtful separator put right when the word is a day and
// a month (in either order) and perhaps a year, one separator a dot, a
// slash or a dash and the other a colon, a semicolon or a comma; the word
// unchanged otherwise. A dash or plus before a day, month and year goes.
QString OcrDateText(const QString& word);
