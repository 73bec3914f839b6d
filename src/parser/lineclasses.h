#pragma once
// What kind of line a statement prints, told by its label: a transaction,
// or one of the lines around a statement's table that are none: opening,
// closing (carried forward included) and day-end balances, totals of money
// out, of money in or of both columns, totals of something else (checks
// paid, fees), and the other lines of a summary (averages, the minimum due,
// 'Kontostand', 'Übertrag von Blatt 1').
//
// English, German, Dutch, Spanish, Portuguese, Italian, French, Polish,
// Russian and Ukrainian phrases, matched as whole words and phrases on the
// folded words of the label (labelwords.h: case, accents, plurals and
// abbreviations do not matter). A phrase printed as one glued word
// ("SALDOANTERIOR") matches too. "BALANCE" names a balance only as the head
// of its phrase: "Statement balance", "Balance on 31 March"; a dated
// "BALANCE PROTECTION" or "BALANCE TRANSFER" row is a transaction.

#include <QString>
#include <QStringList>

enum class TLineClass {
    Transaction,
    Opening,     // opening, previous, brought forward
    Closing,     // closing, new, carried forward, the plain "balance" line
    DayBalance,  // the balance at the end of a day
    TotalOut,    // total of money out
    TotalIn,     // total of money in
    Totals,      // totals of both columns on one line
    OtherTotal,  // a total of something else, or of unnamed columns
    Summary,     // a balance or figure not checked: averages, available, minimum due
};

TLineClass ClassifyLine(const QString& text);

// Whether the text begins with the label of a line that is no transaction;
// a description's next line that does so starts that line instead.
bool StartsWithNonTransactionLabel(const QString& text);

// Every phrase the classes above are told by, as written; meant for the OCR
// vocabulary and for checks.
QStringList LineLabelPhrases();
