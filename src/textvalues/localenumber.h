#pragma once
// Numbers as the user's locale writes them: FormatSettings()'s decimal
// separator, grouping separators before each group of three digits of the
// whole part, an optional sign and exponent ("1,234.56", "-0.5", "1.5E3"; "1.234,56" in a
// comma locale). Anything else, and any result that is not finite, is no
// number.

#include <QString>
#include <optional>

// Whether the whole part may group its digits ('1,234.5'); numbers the
// program wrote itself (settings) never do.
enum class TDigitGroups { Accepted, Refused };

std::optional<double> ReadLocaleNumber(const QString& text, TDigitGroups groups = TDigitGroups::Accepted);
