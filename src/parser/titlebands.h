#pragma once
// Rows of column titles found by their place on the page.
//
// A title row is one printed line of titles, with up to two lines stacked
// above it whose parts join the title below them ('TRANSACTION' over
// 'DATE'). Neighbouring runs of one line form one title when one of them
// names nothing alone ('Transaction' 'Details', 'Amount' '($)'), so two
// titles printed close together stay two columns. The row is accepted
// when it holds a date title and a money title and a dated line with an
// amount follows below it on the page.
//
// Geometry in points as in pdftext/textelement.h. Every title, known or
// not, is a column: a title the word lists do not know is a column of role
// None, which takes the runs under it and shifts nothing.

#include "parser/columntitles.h"
#include "parser/pagelines.h"

#include <QString>

#include <optional>
#include <vector>

struct TColumnBand {
    int left = 0;
    int right = 0;
    TTitleRole role = TTitleRole::None;
    QString title;
};

struct TTitleRow {
    int firstLine = 0;  // index of its topmost line
    int lastLine = 0;   // index of the line that holds the titles' baseline
    std::vector<TColumnBand> columns;  // left to right
};

// The title row whose main line is lines[index], when there is one.
std::optional<TTitleRow> TitleRowAt(const std::vector<TPageLine>& lines, int index);

// What the heading printed right over a title row says of its table:
// money in ('Deposits and Additions'), money out ('Checks Paid', 'Other
// Withdrawals, Fees & Charges'), balances only ('Daily Ending Balance', or
// titles naming an average), or nothing.
constexpr int kSectionUnknown = 0;
constexpr int kSectionMoneyIn = 1;
constexpr int kSectionMoneyOut = -1;
constexpr int kSectionBalances = 2;
int SectionOfHeading(const std::vector<TPageLine>& lines, const TTitleRow& row);

// True when the line holds a date run and an amount run.
bool IsDatedAmountLine(const TPageLine& line);
