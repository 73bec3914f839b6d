#pragma once
// OCR places the left edge of a word a point or two off where it was
// printed: the scan's blur and the binarisation move it. A producer starts
// every line of a column at one x, and the reading rules rely on that
// (a description's second line stands exactly under its first, the next
// row's date exactly under the last). Left edges of text blocks read by OCR
// that lie within kOcrEdgeJitter of the printed edge are therefore put back on
// one x, the one most of them share.
//
// Only text is moved: amounts are printed flush right, their left edges
// differ by design. Only for blocks read by OCR.

#include "pdftext/textblocks.h"

#include <vector>

// Points: how far apart OCR puts the left edges of one printed column.
constexpr double kOcrEdgeJitter = 2.0;

// Moves the left edge (both left corners) of every block that starts with
// a letter or a digit and does not read as an amount onto its column's
// common edge; the right edge stays. blocks in points, any order.
void AlignOcrColumnEdges(std::vector<TPdfTextBlock>& blocks);
