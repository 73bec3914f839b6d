#pragma once
// Money amounts printed on statements: '1,234.56', '1.234,56', '1 234,56',
// '$12.00', '(45.00)', '45.00-', '45.00 CR', '12.00 DR', 'USD 3.10'.
//
// Stateless. The decimal separator the result is read with is
// FormatSettings().DecimalSeparator at the time of the call.
// Values are plain doubles in the statement's currency; an amount is at most
// 999999999999.99 (larger texts are no amount), negatives are not bounded
// but always finite.

#include <QString>

// True when the text reads as an amount; value is the signed amount, or 0
// when the result is false. strict: the text must be the amount and its
// marks only; otherwise leading words and trailing marks are skipped.
bool ParseAmount(const QString& text, double& value, bool strict);

// The strict test used to type page text as a number.
bool IsAmountText(const QString& text);

// The lenient value of a text; 0 when it holds no amount.
double AmountValue(const QString& text);
