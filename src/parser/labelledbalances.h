#pragma once
// Opening and closing balances and totals printed as a label with its value, for the
// reader by geometry: the value beside the label on its line, or on the
// line under it ('Alter Kontostand' over '+ 2.853,82 EUR'), the way
// statements print their summary boxes on any page. The first opening and
// the last closing found are kept, and the totals of money in and out
// when each is printed once.
//
// Values as printed, like FindSummaryBalances (summarybalances.h). Reads
// the pages only.

#include "parser/summarybalances.h"

#include <optional>

struct TLabelledBalances {
    TSummaryBalances balances;
    std::optional<double> totalIn;   // not negative
    std::optional<double> totalOut;  // not negative
};

TLabelledBalances FindLabelledBalances(const TPageList& pages);
