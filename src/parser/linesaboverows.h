#pragma once
// Whether a table the page walk read prints lines of text between its title
// row and its first row: the first description block standing above its
// amount line, which the walk, taking description lines as running on
// below their row, does not read so. Then the reading by geometry, which
// learns where a table's blocks stand (descriptionblocks.h), is asked too.
//
// A look at the runs of each table's first page only; nothing is changed.

#include "parser/statementparser.h"

#include <memory>
#include <vector>

class TCompleteTable;

// tablePages: the number (TPage::Number) of the page each table starts on.
bool PrintsLinesAboveFirstRows(const TPageList& pages, const std::vector<std::unique_ptr<TCompleteTable>>& tables,
    const std::vector<int>& tablePages);
