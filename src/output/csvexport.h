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
//   Account     the account's number as the statement printed it or the
//               user gave it, empty when neither did
//   Currency    the account's currency (ISO 4217), empty when unknown
//
// Rows are written account by account, each account's rows in list order.
// A value may hold line breaks and commas: the quoting keeps it one field.

#include <QByteArray>
#include <QList>
#include <QStringList>

class TParsedTransaction;
struct TAccountStatement;

// The header row's names, in column order.
const QStringList& CSVColumnNames();

QByteArray BuildCSVDocument(const QList<TAccountStatement>& accounts);
QByteArray BuildCSVDocument(const QList<TParsedTransaction*>& rows);

// Records of a document after its header row.
qsizetype CountCSVRecords(const QByteArray& document);
