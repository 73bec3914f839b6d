#pragma once
// The geometric table reader: every table of a statement read by the place
// of its runs on the page, as an alternative to the page walk.
//
// A table starts at a title row (titlebands.h) and takes the lines below
// it, on its page and the following ones, until a new title row or a line
// that does not fit its columns (words standing over a money column: a box
// of totals or the small print after a table). Its columns are the bands
// its rows' figures and dates span, named by the titles (columnbands.h);
// a document without any title row is read from tables found by their
// rows alone (untitledtables.h). A figure or a date belongs to the column
// it stands mostly inside, else to the one it overlaps most, or stands
// nearest to (figures look among the money columns first); words belong
// to the last column that starts at
// or left of them, as text is printed from its column's left edge. Runs of
// one column join into one cell, a sign or mark printed apart joins its
// figure. A column whose title no list knows still takes its runs. A line with money in a money column is a row; lines
// with text only are the lines of a description, attached to the row
// below them when that row prints no description of its own, else to the
// row above, unless the table's first and last rows show its blocks
// standing above or around their amount lines (descriptionblocks.h). A row without a date takes the date of the row before it.
// Rows whose description names a balance or a total are the statement's
// balance lines, not transactions; so is an undated row that begins with
// a totals word. A table under a heading of balances ('Daily Ending
// Balance') holds no transactions.
//
// Values are kept as printed; the signs are decided by the reading
// (readingchooser.h). Where a table prints two or three dates per row,
// the rows are dated by the column datecolumnchoice.h chooses, once the
// table's rows are all read. Reads the date settings of TDateHelper through the
// runs. Main thread only.

#include "parser/balancelines.h"
#include "parser/columntitles.h"
#include "parser/datecolumnchoice.h"
#include "parser/descriptionblocks.h"
#include "textvalues/datetime.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class TPage;

// One printed money cell: its text, its value as printed (sign or mark
// included) and the role of its column.
struct TMoneyCell {
    QString text;
    double value = 0;
    float ocrConfidence = -1;  // of its weakest run read by OCR; -1: none was
};

// Date columns a row keeps apart; a further one is read as description.
constexpr int kReadDateColumns = 3;

struct TReadRow {
    TDateTime date = 0;        // the date of the column that dates the rows, or the carried one
    bool dated = false;        // a date was printed on the row itself
    float dateOcrConfidence = -1;  // of the run the date came from; -1: not read by OCR
    // The dates of the table's date columns as printed, left to right (0:
    // none printed), and their runs' OCR confidence.
    TDateTime printedDates[kReadDateColumns] = {};
    float printedDateOcrConfidence[kReadDateColumns] = {-1, -1, -1};
    int userDateDays = 0;      // the transaction's own date, as days from date (datecolumnchoice.h)
    QString description;
    std::optional<TMoneyCell> debit;
    std::optional<TMoneyCell> credit;
    std::optional<TMoneyCell> amount;
    // A second amount column's value: the amount in the currency paid, or
    // the account's when the first is that (amountcolumns.h).
    std::optional<TMoneyCell> otherAmount;
    std::optional<TMoneyCell> balance;
    TBalanceLineKind balanceKind = TBalanceLineKind::None;  // a balance or total line
};

struct TReadTable {
    std::vector<TReadRow> rows;  // in printed order, balance lines among them
    bool hasDebit = false;
    bool hasCredit = false;
    bool hasAmount = false;
    bool hasBalance = false;
    // The heading over the table: kSectionMoneyIn or kSectionMoneyOut when
    // it says which way unsigned amounts go (titlebands.h).
    int section = 0;
    // What the titles of its date columns say, left to right.
    std::vector<TDateColumnMeaning> dateMeanings;
    // Where the table's description blocks stand against their amount
    // lines, as its own lines show (descriptionblocks.h).
    TBlockPlacement blocks = TBlockPlacement::Below;
};

// The tables of the pages in document order; none when no title row with
// dated rows below it is found. period: the statement's, as far as it is
// known, which tells a posting date column from a transaction date one.
std::vector<TReadTable> ReadTables(const std::vector<std::unique_ptr<TPage>>& pages, const TDatePeriod& period = {});
