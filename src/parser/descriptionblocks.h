#pragma once
// Where a table's multi-line descriptions stand against the line that
// carries their date and amounts, learnt from the table's own lines.
//
// A description block is printed below its amount line (the amount on its
// first line), above it (on its last) or around it (centred on it). At one
// line pitch the lines alone do not say which; the table's first and last
// rows do: lines of description before the first row can only be the first
// block's, standing above its amount line, and lines after the last row
// only the last block's, below it. Lines above the first row and none after
// the last: blocks above. Lines on both sides: blocks around, as many lines
// above each amount line as above the first. Otherwise, or where the gaps
// between rows contradict it, blocks below (the reading's own rule).
//
// Pure: lines in printed order, texts joined as descriptionpieces.h joins.

#include <QString>

#include <vector>

struct TBlockLine {
    int row = -1;   // the index of the row this line carries, -1: description only
    QString text;   // the line's description text (a row's own, maybe empty)
};

enum class TBlockPlacement { Below, Around, Above };

struct TBlockLayout {
    TBlockPlacement placement = TBlockPlacement::Below;
    int linesAbove = 0;  // lines of a block above its amount line (Around)
};

TBlockLayout LearnBlockLayout(const std::vector<TBlockLine>& lines);

// The description of each of rows rows, its block's lines joined in printed
// order, for a layout learnt above or around; rows is one more than the
// greatest row index of lines.
std::vector<QString> DescriptionsOfBlocks(const std::vector<TBlockLine>& lines, const TBlockLayout& layout, int rows);
