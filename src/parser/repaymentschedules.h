#pragma once
// Loan repayment and amortisation schedules printed with or beside a
// statement: each row a date, the instalment, its interest and principal
// parts, and the balance left owing. Their rows look like transaction rows;
// their figures tell them apart: on every row one amount is the sum of two
// others (instalment = interest + principal), and the last amount falls
// from row to row by one of them (the balance left). Three such rows in a
// row make a schedule, whatever its titles say, or when it has none.

#include <memory>
#include <vector>

class TCompleteTable;

// Takes the rows of schedules out of the tables the page walk found, before
// they are emitted (a schedule may have been read as rows of the table
// above it). Returns the number of rows taken out.
int DropRepaymentScheduleRows(const std::vector<std::unique_ptr<TCompleteTable>>& tables);
