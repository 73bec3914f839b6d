#pragma once
// Day-first dates as European and Latin-American statements print them,
// brought into a form the date conversion reads:
//   '02.01.'            -> '02.01'        (day, month, trailing dot)
//   '3. Mai', '3. Mai 2024'   -> '3 May', '3 May 2024'
//   '2 mrt', '04 JANV', '21 DÉC', '04/MAR', '15 de março de 2024'
//                       -> '2 Mar', '04 Jan', '21 Dec', '04 Mar', '15 Mar 2024'
// The whole text must be the date: a day of one or two digits, then a
// month word of any language MonthOfWord knows (or the month's number
// after a dot), then an optional year of two or four digits.
//
// Returns a null string when the text is no such date. Pure; any input is
// safe.

#include <QString>

QString DayFirstDateInEnglish(const QString& text);
