#pragma once
// A statement period written as a sentence in one of the languages
// statements are printed in:
//   'Zeitraum 01.02.2024 bis 29.02.2024', 'vom 15.12.2023 bis 15.01.2024',
//   'du 01/05/2024 au 31/05/2024', 'Periodo dal 01/01/2024 al 31/01/2024',
//   'del 1 al 29 de febrero de 2024', 'periode 1 januari t/m 31 januari 2024',
//   'de 01/04/2024 a 30/04/2024', 'od 01.01.2024 do 31.01.2024',
//   'с 01.01.2024 по 31.01.2024', 'October 1, 2024 to October 31, 2024'.
// The words between the two dates must be one of the range words of those
// languages standing on their own (so 'au' in 'AUTO' is no range word).
// The second date must carry its year; the first may leave out the year
// ('1 januari') or even the month ('del 1 al 29 de febrero'), which then
// come from the second, a year earlier when the first date would otherwise
// fall after the second.
//
// Dates are read with TDateHelper::ConvertDate in the preferred order.
// Linear in the length of the text; any text is safe.

#include "textvalues/datetime.h"

#include <QString>

bool FindPeriodInText(const QString& text, TDateTime& first, TDateTime& second);
