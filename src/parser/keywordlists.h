#pragma once
// Keyword lists of the table model, the row matcher, header recognition and
// bank detection, each in the comma-separated, double-quoted form that
// TMatchHelper reads. Every list is built once on first use and lives until
// the process ends; the references stay valid for that whole time.
//
// Entries are kept exactly as banks print them, duplicates included: the
// order decides which entry matches first where callers care.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>

// Short description titles that, when a row starts with a date, stand for a date and a description column at once. (7 entries)
const QString& DescriptionHeaderShortWords();
// Titles of a date column; also the words a title must contain to read as a date column. (12 entries)
const QString& DateHeaderExactWords();
// Every title a date column is printed with. (43 entries)
const QString& DateHeaderWords();
// Beginnings of date-column titles. (15 entries)
const QString& DateHeaderStartWords();
// Titles of money-out columns. (37 entries)
const QString& DebitHeaderWords();
// Titles of money-in columns. (35 entries)
const QString& CreditHeaderWords();
// Titles of signed amount columns. (17 entries)
const QString& AmountHeaderWords();
// Titles of running-balance columns. (8 entries)
const QString& BalanceHeaderWords();
// Titles of description columns. (30 entries)
const QString& DescriptionHeaderWords();
// Titles of check-number columns. (15 entries)
const QString& CheckHeaderWords();
// Titles of reference columns. (12 entries)
const QString& ReferenceHeaderWords();
// English three-letter month names. (12 entries)
const QString& MonthAbbreviations();
// Titles and totals lines after which no row of the current table follows. (77 entries)
const QString& SectionEndWords();
// Texts of balance and totals lines, which are no transactions. (55 entries)
const QString& BalanceSummaryWords();
// Transaction-type codes with which every row of one bank's layout starts. (8 entries)
const QString& BankFourRowCodes();
// Words printed above a date title as its first title line. (18 entries)
const QString& DatePartWords();
// Description titles that certainly start a header row. (25 entries)
const QString& SureDescriptionWords();
// Titles of transaction-type columns. (3 entries)
const QString& TypeHeaderWords();
// Titles of currency columns. (5 entries)
const QString& CurrencyHeaderWords();
// Titles of check sections. (7 entries)
const QString& CheckSectionWords();
// Words that only a credit-card statement prints on its first page. (25 entries)
const QString& CardWords();
// Words that only a bank-account statement prints on its first page. (8 entries)
const QString& AccountWords();

// Every title of a date, debit, credit, amount, reference or balance column,
// in that order: runs standing next to such a title belong to the header
// (152 entries).
const QString& HeaderNeighbourWords();
// Titles that give a column the description code: descriptions, check
// numbers and transaction types (48 entries).
const QString& DescriptionColumnWords();
// Every word a column title may contain (206 entries).
const QString& HeaderWords();
// Titles that alone certainly start a header row (108 entries).
const QString& SureHeaderWords();
// Words that keep a card word from making a card statement (2 entries).
const QString& CardExceptionWords();

// The entries of a list as they were written, before the matcher upper-cases
// them and removes their spaces; meant for checks and diagnostics.
QStringList KeywordEntries(const QString& list);

// A keyword list written from its entries: each quoted, joined by commas.
QString QuotedKeywordList(std::initializer_list<QStringView> entries);
