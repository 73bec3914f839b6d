#include "model/statementbalances.h"

std::optional<double> TStatementBalances::Closing() const
{
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->closing)
            return line->value;
    }
    return std::nullopt;
}
