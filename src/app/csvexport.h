#pragma once
// The transactions as a CSV file for spreadsheets: RFC 4180 (every field
// quoted, quotes doubled, CR LF between records), UTF-8 without a
// byte-order mark, one header row, then one row per transaction:
//
//   Date        ISO 8601 (2023-05-31), empty without a date
//   Amount      signed, "." as decimal separator, two decimals
//   Payee, Memo, Check number
//   Balance     the running balance printed next to it, empty when none
//   Statement   the name of the statement file it was read from
//
// A value may hold line breaks and commas: the quoting keeps it one field.

#include <QByteArray>
#include <QList>
#include <QStringList>

class TParsedTransaction;

// The header row's names, in column order.
const QStringList& CSVColumnNames();

QByteArray BuildCSVDocument(const QList<TParsedTransaction*>& rows);
