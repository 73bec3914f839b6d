#pragma once
// Repairs of runs that the page text cut differently from what a reader
// sees: a run one or two points off its line, an amount box that swallows
// the date beside it, a date in the runs 15 / JAN / 2017, a minus sign
// after its amount, column titles split in two, a period printed as
// date / TO / date.
//
// Both operations edit the page's run list: joined-away runs are taken off
// the page into the parser's arena (lines may still refer to them), texts
// and widths change. Geometry in points as in pdftext/textelement.h. Read
// CurrentBankCode; main thread only.

class TPage;
class TPDFStatementParser;

// Once per page: snaps runs one or two points off the line of their two
// neighbours onto it and moves an amount's left edge past a date its box
// encloses. True when anything changed (the page must then be sorted again).
bool AlignPage(TPage& page);

enum class TMergeOutcome {
    Done,          // the run at the index is ready for the walk's rules
    ExamineAgain,  // a new table was opened at the run; examine the index again
};

// The merges applied to run index of page at the start of every iteration
// of the element loop. May open a new table through the parser (a period
// before any row, a "Transaction details" title). index must be valid.
TMergeOutcome ApplyElementMerges(TPDFStatementParser& parser, TPage& page, int index);
