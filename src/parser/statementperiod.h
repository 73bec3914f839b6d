#pragma once
// The statement year and period as the page text shows them: a period such
// as 'Nov 01 2016-Nov 30 2016' or '12/15/2016 TO 01/14/2017', a balance 'as
// of December 31, 2016', or a year printed at the left of a header row.
//
// Sets the process-wide statement year of TDateHelper (the year of dates
// printed without one; every date read afterwards uses it) and, for a
// period across a year change, the table's fromdate and todate, which the
// emission pass uses to give each row the right year. A year later than
// TDateHelper::CurrentYear() is never taken from a period. Main thread only.

#include "parser/walkstate.h"

class TCompleteTable;
class TPage;
class TTextElement;

// With a column header: a four-digit year 2000..2100 printed left of the
// end of the header's first title becomes the statement year.
void ApplyHeaderYearRule(const TTextElement& h, const TCompleteTable& table);

// Without a column header: the period and year rules for run index of page.
// NextRun when the run set the statement year from a period written in one
// text run (the walk moves on); NotTaken otherwise.
TRuleOutcome ApplyPeriodRules(TPage& page, int index, TCompleteTable& table, TWalkState& state);
