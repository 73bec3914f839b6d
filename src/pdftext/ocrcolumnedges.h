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

#include <cstddef>
#include <vector>

// Points: how far apart OCR puts the left edges of one printed column.
constexpr double kOcrEdgeJitter = 2.0;

// Moves the left edge (both left corners) of every block that starts with
// a letter or a digit and does not read as an amount onto its column's
// common edge; the right edge stays. blocks in points, any order.
void AlignOcrColumnEdges(std::vector<TPdfTextBlock>& blocks);

// A word whose box took in dust before its first letter gets a left edge
// guessed from the share of its text the dust was (ocrwordgeometry.h); a
// speck is narrower or wider than a letter, so the guess may land a few
// points off the column. boxLeft is the box's own edge, in points.
struct TOcrDustShift {
    std::size_t block = 0;  // index into the blocks
    double boxLeft = 0;
};

// After AlignOcrColumnEdges: a line of text it left alone (its edge a
// little further from the column's other lines than they lie apart) joins the column edge within
// kOcrEdgeJitter of it, a column edge being a left edge that at least three
// lines of text share. A block whose edge dust moved (shifts) may also
// join an edge anywhere between its box's edge and the guess. Of the edges
// in reach the one most lines share is taken (the nearer on a tie); a block
// with none in reach stays.
void SnapOcrEdgesToColumns(std::vector<TPdfTextBlock>& blocks, const std::vector<TOcrDustShift>& shifts);
