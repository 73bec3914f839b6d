#pragma once
// The dates of a table read by geometry (tablereading.h) when it prints
// more than one date column: which column dates its rows, chosen once the
// table's rows are all read (datecolumnchoice.h), and the transaction's own
// date kept beside it.

#include "parser/datecolumnchoice.h"
#include "parser/titlebands.h"

#include <vector>

struct TReadTable;

// A column whose values are dates: a booking or a value date.
bool IsDateColumn(const TColumnBand& column);

// What a date column's title says; a column found without a title says
// nothing, whatever role its place gave it.
TDateColumnMeaning MeaningOfDateColumn(const TColumnBand& column);

// The index of column k among the date columns of columns; -1 when k is
// no date column.
int DateColumnOrdinal(const std::vector<TColumnBand>& columns, int k);

// Dates every row of the table by the chosen column: a row that prints no
// date there keeps the one it prints elsewhere, a row that prints none
// takes the date of the row before it.
void DateRowsByChosenColumn(TReadTable& table, const TDatePeriod& period);
