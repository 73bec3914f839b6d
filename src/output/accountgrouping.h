#pragma once
// The rows of a list as the writers take them: one entry per account, in
// the order the accounts first appear among the rows, each holding its rows
// in list order. What an account says of itself (TParsedAccount's number,
// currency, bank code, type) becomes the entry's values; nothing else is
// known here (no period, no ledger balance), so the settings decide those.

#include "model/accountstatement.h"

#include <QList>

class TParsedTransaction;

// Null rows are skipped; rows without an account form one entry of their own.
QList<TAccountStatement> GroupRowsByAccount(const QList<TParsedTransaction*>& rows);

// Every row of the entries in entry order (what the record counts compare).
qsizetype CountRows(const QList<TAccountStatement>& accounts);
