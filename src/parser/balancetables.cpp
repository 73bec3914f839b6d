/*
 * Requires every date bit and a balance bit, with no amount bit set.
 */
#include "parser/balancetables.h"

#include "parser/tablemodel.h"

bool HeadsBalanceTable(std::uint8_t headerMap)
{
    const bool dated = (headerMap & kColumnDate) == kColumnDate;
    const bool balance = (headerMap & kColumnBalance) != 0;
    const bool money = (headerMap & kColumnAmount) != 0;
    return dated && balance && !money;
}
