#pragma once
// State of one page walk that the walk's rules share and that lives only
// for one run over the pages (never between files).

struct TWalkState {
    // A new section title keeps the current column header for the table it
    // opens; some layouts print a new header under every section title.
    bool KeepHeaderOnSection = true;
    // The statement year was taken from the page text; some year rules only
    // apply before that.
    bool StatementYearFound = false;
    // A row was collected on the page being walked. Before the first row of
    // a continuation page, statement information is the page's running
    // head, not the end of a section.
    bool RowsOnPage = false;
};

// What a rule of the element loop did with the run it was given.
enum class TRuleOutcome {
    NotTaken,  // the run goes on to the next rules
    NextRun,   // the iteration ends; the walk goes on with the next run
    Continue,  // the walk goes on at the index the rule left
};
