#pragma once
// A row the engine read as two lines: on a page not quite straight (a
// photographed sheet bends, a scan's skew is left over in one corner) the
// engine may put the figures at the end of a row on a line of their own,
// a few points above or below the row's words. The two lines then make
// two rows, and the row's amount or balance lands on a line of nothing
// else. A short line (one or two words) that shares most of its height
// with a longer line, and no place across the page with it, is that
// line's: its words stand beside the row's, at the row's height.

#include "ocr/ocrtypes.h"

#include <map>
#include <vector>

// For each line number of words that is part of another line's row, that
// line's number. Lines not named stay as read.
std::map<int, int> OcrLinesOfRows(const std::vector<TOcrWord>& words);
