// Amounts in statement text: ParseAmount in both modes and its two thin
// callers, under a "." and a "," decimal separator.

#include "fuzzsupport.h"

#include "textvalues/amount.h"

#include <cmath>

namespace {

// Every parsed value, strict or lenient, is held to this ceiling.
constexpr double kLargestAmount = 999999999999.99;

void checkWith(const QString& text, const TFormatSettings& settings)
{
    const ScopedFormatSettings scoped(settings);
    for (const bool strict : {true, false}) {
        // The value starts at a non-zero sentinel, so a parse that fails and leaves it untouched
        // is caught by the zero check.
        double value = 12345;
        const bool isAmount = ParseAmount(text, value, strict);
        fuzzsupport::Require(std::isfinite(value), "an amount is always finite");
        if (!isAmount)
            fuzzsupport::Require(value == 0, "a text that is no amount has the value 0");
        else
            fuzzsupport::Require(value <= kLargestAmount, "no amount is larger than 999999999999.99");
        // Ties the two thin callers to their mode: IsAmountText to the strict result, and
        // AmountValue to the lenient value.
        if (strict)
            fuzzsupport::Require(IsAmountText(text) == isAmount, "IsAmountText is the strict ParseAmount");
        else
            fuzzsupport::Require(AmountValue(text) == value, "AmountValue is the lenient value");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Each input runs under both a "." and a "," decimal setting.
    const QString text = fuzzsupport::Text(data, size);
    checkWith(text, fuzzsupport::EnglishSettings());
    checkWith(text, fuzzsupport::GermanSettings());
    return 0;
}
