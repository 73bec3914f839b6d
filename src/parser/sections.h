#pragma once
// Section titles and row collection of the page walk.
//
// A section title (deposits, withdrawals, checks, account activity, daily
// balances, totals) ends the current table and opens a new one whose flags
// say which way its money goes, whether it lists checks or whether it holds
// no transactions. Rows under a recognised header are collected with
// FindLine; without a header, a header is searched for, or a dated row
// becomes a one-row table with a header derived from the row.
//
// Both operations read the run at an index of page and may edit the page
// (joins take runs off it into the parser's arena) and open tables through
// the parser. They read CurrentBankCode and StatementKind; main thread only.

#include "parser/walkstate.h"

class TPage;
class TPDFStatementParser;

// The repeated-header and section-title rules for run index. NextRun when a
// title rule took the run.
TRuleOutcome ApplySectionRules(TPDFStatementParser& parser, TPage& page, int index, TWalkState& state);

// Row collection at run index. Continue when a row was collected or a
// header found: index is then where the walk goes on. NextRun otherwise.
// A collected row sets state.RowsOnPage.
TRuleOutcome CollectRows(TPDFStatementParser& parser, TPage& page, int& index, TWalkState& state);
