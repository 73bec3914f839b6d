#pragma once
// Words printed in the margin beside a table, read by OCR: an advert or a
// note set right of the last money column ("Sign up for weekly emails"
// beside the first rows). A page with a text layer carries such a box as
// a picture; OCR reads it as lines interleaved with the table's rows, and
// a line of words between two rows changes how the rows are put together
// (a row followed by it can be lost). They are no part of any row.
//
// A run is beside a table when its page was read by OCR, it holds
// letters and is longer than a mark ("CR" printed in a column of its own
// after the balances stays), its line holds words only (a row's own line
// is read as a text layer would give it) and stands between the table's
// title row and its last dated row with an amount, and it starts a gap of
// two letter heights or more right of the table's last title, which names
// a money column (a description column printed last runs on to the right
// and keeps its words). Tables are found by their title rows
// (titlebands.h).

#include "parser/statementparser.h"

// Takes such runs off the pages (they are destroyed). Pages that carry
// their own text are left as they are. Returns how many runs were taken.
int DropOcrWordsBesideTables(TPageList& pages);
