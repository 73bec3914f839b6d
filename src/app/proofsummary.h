#pragma once
// The command line's line about one statement's balance proof, always in
// English whatever the interface language (scripts read its words):
//   january.pdf: 41 transactions, balance proven (2,765.18 -> 1,309.70)
//   january.pdf: 41 transactions, balance repaired, 3 signs taken from the balances (2,765.18 -> 1,309.70)
//   january.pdf: 40 transactions, does not add up: 45.00 missing after row 17 (03/14 GROCERY)
//   january.pdf: 12 transactions, no balances printed
//   march.pdf: 12 transactions, no balances printed; no year printed, 2024 assumed
//   scan.pdf: 30 transactions, read from a scan (OCR), balance repaired, 1 amount mended from the balances (...)
// Balances of a card are shown as printed: what is owed, positive.

#include "model/balanceproof.h"

#include <QList>
#include <QString>

class TParsedTransaction;

// transactions are the statement's, in the order the proof saw them;
// fromScan: some page of it was read by OCR.
QString ProofSummaryLine(const QString& fileName, const QList<TParsedTransaction*>& transactions,
    const TBalanceProof& proof, const TStatementBalances& balances, bool fromScan = false);

// A balance as the statement shows it (a card's owed amount positive).
double PrintedBalance(double accountSign, const TStatementBalances& balances);
