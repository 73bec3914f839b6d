#pragma once
// The dates of a column on a page read by OCR, put right where the column
// shows what they are.
//
// A word alone cannot tell a date whose dots OCR read as commas ("13,02"
// for "13.02.") from an amount, but its column can: where at least
// kDateColumnRuns runs on one left edge are dates, a run on that edge (or
// within kOcrEdgeJitter of it: a word read as an amount was not put on
// the edge) that reads as a day and a month with doubtful separators is a
// date of the column's form, and a run of the length of the column's
// dates with a digit where they have a separator ("2024-03212") is a date
// of their shape, as is a run of the figures alone ("0216" for "02/16")
// between two of the column's dates within kDateNeighbourReach of its
// height (figures alone on the edge of a column of check numbers stay).
// And where the engine ran two date columns into one run
// across a speck between them ("08.02. 7 08,02"), the run is split at the
// second column's edge again.
//
// For pages read by OCR only, once their column edges are aligned
// (ocrcolumnedges.h): a page's own text says what it says.

#include <QChar>
#include <QString>

#include <map>

class TPage;

constexpr int kDateColumnRuns = 3;
constexpr double kDateNeighbourReach = 2.5;

// How a column prints its dates, counted over its dates: the separators,
// how many of the dates without a year end in theirs ("13.02."), and their
// shapes ("dddd-dd-dd": digits as 'd', separators as printed).
struct TOcrDateColumnForm {
    std::map<QChar, int> separators;
    int ending = 0;
    int yearless = 0;
    std::map<QString, int> shapes;
};

// The date columns of the pages read so far, by left edge. A page that
// prints too few dates to show a column of its own (a statement's last
// page of two rows) has the columns the pages before it showed: a
// statement prints its pages alike.
using TOcrDateColumnsSeen = std::map<int, TOcrDateColumnForm>;

// Repairs and splits the runs of page as above, with the columns seen on
// earlier pages, and adds the page's own columns to seen; returns how many
// runs it changed.
int RepairOcrDateColumns(TPage& page, TOcrDateColumnsSeen& seen);

// The same for a page read alone.
int RepairOcrDateColumns(TPage& page);
