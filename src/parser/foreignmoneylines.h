#pragma once
// A line that speaks of money in another currency than the account's: the
// amount paid abroad and the rate it was changed at ("FOREIGN CURRENCY
// 22.54 USD", "@ EXCHANGE RATE 1.10381", "Kurs 1,0934", "45,00 USD @
// 1,0934"). The currency such a line names is what was spent, not what the
// account holds.

#include <QString>

bool NamesForeignMoney(const QString& text);
