#pragma once
// What the shape of one printed number says about the document's number
// format. A statement prints its amounts one way throughout ('1.234,56' in
// Germany, '1,234.56' in the US, "12'877.05" in Switzerland, '1,84,215.40'
// in India), so texts whose shape admits only one decimal mark are the
// evidence a document's number format is decided from.
//
// Pure functions over the text; any input is safe.

#include <QStringView>

enum class TDecimalMark {
    None,   // not a money amount, or one that reads the same either way
    Comma,  // '1.234,56', '24,58', '1 150,00', '99,90 D'
    Dot,    // '1,234.56', "12'877.05", '1,84,215.40', '76.31 DR'
};

// The decimal mark that a money amount printed as text must be using: two
// decimals after the mark, digit groups of three (lakh groups of two before
// the last three) before it, and signs, brackets, currency signs and short
// debit/credit marks around it. A text that could also be a day and month
// ('12.05') proves nothing.
TDecimalMark DecimalMarkOf(QStringView text);

// True for a day and month written with dots, with or without a trailing
// dot or a year: '02.01.', '02.01.2024', '04.03.24'. Plain '02.01' is not
// counted: it may as well be an amount.
bool IsDottedDayMonth(QStringView text);
