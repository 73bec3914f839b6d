#pragma once
// Which way a printed amount's letter mark says the money went: 'DR',
// 'Dr', 'D' and 'S' (Soll) mark a debit, 'CR', 'Cr', 'C' and 'H' (Haben)
// a credit, spaced or right after the number, in any letter case
// ('76.31 DR', '2,793.24 Cr', '1.320,00 D', '12,00H'), also abbreviated
// with a period ('998.00Dr.').
//
// The value of such a text (amount.h) follows the older rule that reads
// ' CR' as a minus; on a bank account a credit is money in, so callers
// that know the account kind take the direction from here. Pure.

#include <QString>

#include <optional>

enum class TAmountMark { None, Debit, Credit };

TAmountMark AmountMarkOf(const QString& text);

// On a bank account a printed mark says which way the money went, whatever
// the column or section: a credit (a balance in the customer's favour) is
// |value|, a debit (an overdrawn balance) -|value|. None when the text
// has no mark. Not for cards, whose marks follow the card's own rule.
std::optional<double> BankMarkedValue(const QString& text, double value);
// The same for a mark already read.
std::optional<double> BankMarkedValue(TAmountMark mark, double value);
