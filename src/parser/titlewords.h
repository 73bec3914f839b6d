#pragma once
// The role a column title names, read as whole words and phrases.
//
// A title is folded before it is compared: capitals, no accents, every
// sign a blank, a plural "S" dropped from words of four letters or more,
// and the usual abbreviations written out (AMT, TXN, TRANS, DESC, BAL, NO).
// A role is named only by whole words: 'Transaction Details' is a
// description, never a date; 'Additional Information' names nothing.
// Titles the word lists do not know fall back on the single-word titles of
// other languages (columntitles.h).
//
// Money titles are read as a pair (TitleRolesOfRow): beside a deposits or
// receipts column, 'Payments' is money out.

#include "parser/columntitles.h"

#include <QString>
#include <QStringList>

#include <vector>

// The words of a title after folding (see above).
QStringList FoldedTitleWords(const QString& title);

// The role one title names on its own.
TTitleRole TitleRoleOfWords(const QString& title);

// The roles of a row of titles, left to right: TitleRoleOfWords of each,
// with the money titles read as a pair.
std::vector<TTitleRole> TitleRolesOfRow(const QStringList& titles);

// Debit, Credit, Amount or Balance.
bool IsMoneyRole(TTitleRole role);
