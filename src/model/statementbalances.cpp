/*
 * Reads a statement's last closing balance and keeps printed totals until two of one kind differ.
 */
#include "model/statementbalances.h"

#include <cmath>

std::optional<double> TStatementBalances::Closing() const
{
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->closing)
            return line->value;
    }
    return std::nullopt;
}

void KeepPrintedTotal(std::optional<double>& total, bool& doubtful, double value)
{
    if (doubtful)
        return;
    // Under a half cent counts as equal: 100 then 100.004 keeps 100.004.
    if (total && std::fabs(*total - value) >= 0.005) {
        total.reset();
        doubtful = true;
        return;
    }
    total = value;
}
