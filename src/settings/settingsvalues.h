#pragma once
// How typed settings look as INI text. Numbers and dates follow the process's
// locale through FormatSettings(): the decimal separator for floats, the
// short date format for dates. Every parser takes any text and answers
// "no value" rather than guessing.

#include "textvalues/datetime.h"

#include <QString>
#include <optional>

namespace settingsvalues {

// Decimal, e.g. "-42".
QString FormatInteger(int value);
// Decimal or "0x" hexadecimal (either case), optionally signed, surrounding
// blanks allowed; anything outside the 32-bit range is no integer.
std::optional<int> ParseInteger(const QString& text);

// "1" or "0".
QString FormatBoolean(bool value);
// Any integer (as ParseInteger) other than 0 is true.
std::optional<bool> ParseBoolean(const QString& text);

// Shortest text that reads back to the same double, with the locale's
// decimal separator and no grouping; "NAN", "INF", "-INF" for the
// non-finite values (which never read back).
QString FormatFloat(double value);
// Optional sign, digits with at most one locale decimal separator, optional
// exponent. Grouping separators, other decimal separators and non-finite
// results are rejected.
std::optional<double> ParseFloat(const QString& text);

// The date part of a day number (the day is the value truncated toward zero;
// the time of day is dropped) in the locale's short date format. The year is
// always written in full, even where the format asks for two digits, so that
// the century survives. Empty for values outside years 1 to 9999.
QString FormatDate(TDateTime date);
// Day, month and year in the order of the short date format, separated by
// anything that is no letter or digit; the month may also be a month name of
// the locale. Two-digit years fall within 50 years before or 49 after the
// current year. The result is a whole day number.
std::optional<TDateTime> ParseDate(const QString& text);
// The same with the year that decides the century of two-digit years.
std::optional<TDateTime> ParseDate(const QString& text, int currentYear);

}  // namespace settingsvalues
