#pragma once
// Keyword lists of the page walk (section titles, period words, joined
// month names) and of the emission pass (type codes, ignored titles), in
// the comma-separated, double-quoted form that TMatchHelper reads. Each is
// built once on first use and lives until the process ends.
//
// Entries are kept exactly as statements print them, duplicates included.

#include <QString>

// Titles of money-out sections. (34 entries)
const QString& WithdrawalSectionWords();
// Titles of money-in sections. (13 entries)
const QString& DepositSectionWords();
// Totals lines that close a section. (15 entries)
const QString& TotalsWords();
// Titles of sections that list no transactions (balances, summaries). (26 entries)
const QString& NonTransactionSectionWords();
// Titles of complete account-activity listings. (15 entries)
const QString& AccountActivityWords();
// Statement information lines (dates, averages, account numbers). (6 entries)
const QString& StatementInfoWords();
// WithdrawalSectionWords followed by CheckSectionWords. (41 entries)
const QString& WithdrawalOrCheckWords();
// The ten digits, so that a contains-test tells whether a text holds one.
const QString& DigitWords();

// Month names and abbreviations that a day number before them may join. (24 entries)
const QString& MonthWords();

// Header titles that take no column role. (3 entries)
const QString& IgnoredTitleWords();
// Texts of a type column that make a row money out. (11 entries)
const QString& DebitTypeWords();
// Texts of a type column that make a row money in. (10 entries)
const QString& CreditTypeWords();
