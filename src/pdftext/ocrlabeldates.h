#pragma once
// A label and the date after it read by OCR as one word, with a speck
// between or the blank lost ("Periodo:.01/04/2024", "Date:'12/31/2023",
// "au31/05/2024"): the date is no date to any rule after, and the
// statement's period, and so its year, is lost or turned into nonsense.

#include <QString>

// "Periodo: 01/04/2024" for "Periodo:.01/04/2024": a word of letters,
// perhaps ending in a colon, perhaps specks (. , ' ` ~ _ -), then a date of
// three fields (day, month and year in any order, one kind of separator).
// Any other word comes back as it is.
QString OcrLabelDateText(const QString& word);
