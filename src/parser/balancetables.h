#pragma once
// Tables that list balances, not transactions: a grid of dates and the
// balance at the end of each ("Daily closing balances": Date | Balance |
// Date | Balance), printed after a statement's transactions. Their rows hold
// a date and a figure like transaction rows do; their titles tell them
// apart: a date and a balance, but no amount, debit or credit column.

#include <cstdint>

// Whether a title row with this column map (tablemodel.h: the kColumn bits
// of all its titles) heads a table of balances.
bool HeadsBalanceTable(std::uint8_t headerMap);
