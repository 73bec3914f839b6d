#pragma once
// A label and the date after it read by OCR as one word, with a speck
// between ("Periodo:.01/04/2024", "Date:'12/31/2023"): the date is no date
// to any rule after, and the speck glued before its day can turn the
// statement's period, and so its year, into nonsense.

#include <QString>

// "Periodo: 01/04/2024" for "Periodo:.01/04/2024": a word of letters ending
// in a colon, perhaps specks (. , ' ` ~ _ -), then a date of three fields
// (day, month and year in any order, one kind of separator). Any other
// word comes back as it is.
QString OcrLabelDateText(const QString& word);
