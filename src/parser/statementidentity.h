#pragma once
// Whose account a statement is, read from the text printed around its
// tables: the account number or IBAN, the account's currency, the bank, the
// period. Only the document counts; what it does not print stays empty and
// the settings decide.
//
// The text rows are taken from the pages as extracted, before the page walk
// edits them (TakeTextRows); they are read once the walk is done, when the
// statement's date order and year are known (ReadIdentityMarks).
//
// Geometry in whole points, origin top-left; pages 1-based. Any text is
// safe; the work is linear in the number of runs (after sorting each page).

#include "model/accountidentity.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TPage;
// As statementparser.h names it (that header includes this one).
using TPageList = std::vector<std::unique_ptr<TPage>>;

// One printed line: the runs of one page that share a baseline, left to
// right, each run a cell.
struct TTextRow {
    int page = 0;
    int top = 0;
    QStringList cells;
    int left = 0;
    QString Text() const { return cells.join(QStringLiteral("  ")); }
};

std::vector<TTextRow> TakeTextRows(const TPageList& pages);

// Where the rows of one table stand, on the page the table was opened on:
// each row line's box (a row line holds its continuation lines).
struct TLineBox {
    int top = 0;
    int bottom = 0;
    int left = 0;
};

struct TTableSpan {
    int page = 0;
    std::vector<TLineBox> lines;
};

// Identity printed at one place of the document.
struct TIdentityMark {
    int page = 0;
    int top = 0;
    TAccountIdentity identity;  // only the number and currency of the mark
};

struct TIdentityReading {
    // What the document prints for the statement as a whole: the first
    // page's number, currency, bank and period.
    TAccountIdentity document;
    // Every place outside the tables that names an account number or an
    // account currency, in document order (the first page's included).
    std::vector<TIdentityMark> marks;
};

// Reads the rows (every page) outside the tables' spans. The currency of
// the document also counts the marks of the amounts printed in the tables.
TIdentityReading ReadIdentityMarks(const std::vector<TTextRow>& rows, const std::vector<TTableSpan>& tables);

// Single-row rules, for tests and for the reading above: the account
// number a row names after an account label ("Account Number: 0000 1234",
// "Kontonummer 1234567", "N° de compte ****0921"); empty when none.
QString AccountNumberInRow(const QStringList& cells);
// The currency a row names after a currency label ("Devise : EUR",
// "Währung EUR") or beside an account number ("Konto 1234567 · EUR");
// empty when none.
QString LabelledCurrencyInRow(const QStringList& cells);
