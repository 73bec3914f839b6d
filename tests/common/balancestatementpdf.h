#pragma once
// A one-page bank statement with a running balance, written with the test
// PDF writer: Date / Description / Withdrawals / Deposits / Balance, an
// "Opening Balance" line of 1,000.00 and the given rows. Each row prints
// its balance as given, so a test can make it add up or not.

#include <QString>

#include <vector>

struct TBalanceStatementRow {
    const char* date;     // as printed, "05/02/2024"
    const char* text;
    double amount;        // money out negative
    const char* balance;  // as printed, "980.00"
};

bool WriteBalanceStatement(const QString& path, const std::vector<TBalanceStatementRow>& rows);
