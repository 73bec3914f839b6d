#pragma once
// A table's columns found from the alignment of its rows, for the reader
// by geometry.
//
// The figures of one column line up (on their right edges when set right,
// on their left edges when set left) and overlap each other; the figures
// of two columns never do. So the bands of a table are the spans of its
// figures (and, apart, of its dates) joined where they overlap: a band is
// as wide as the widest value printed in it, whatever the width of the
// title over it. Only the dated lines that print an amount are evidence:
// descriptions, boxes and small print say nothing of the columns.
//
// Titles then name the bands: bands and titles are paired left to right,
// each band with the title it overlaps or stands nearest to, so a title
// narrower or wider than its numbers, amounts set right under a title set
// left, or amounts standing a little left of their title all keep their
// column. A title without a band keeps its own span; a band that no title
// names is a column of role None, which takes its runs and shifts nothing.
//
// Geometry in points as in pdftext/textelement.h. Reads the date settings
// of TDateHelper through the runs; main thread only.

#include "parser/pagelines.h"
#include "parser/titlebands.h"

#include <vector>

enum class TBandKind { Figures, Dates };

struct TAlignedBand {
    int left = 0;
    int right = 0;
    TBandKind kind = TBandKind::Figures;
    int values = 0;  // how many runs stand in it
};

// The bands of the given lines (dated lines with an amount among them are
// the evidence), left to right.
std::vector<TAlignedBand> FindColumnBands(const std::vector<const TPageLine*>& lines);

// The lines that show a titled table's columns: the dated lines with an
// amount below its title row on the same page, up to the next title row or
// a gap wider than a few lines.
std::vector<const TPageLine*> EvidenceLinesBelow(const std::vector<TPageLine>& lines, const TTitleRow& titles);

// The titles' columns with the spans of the bands they name, and the bands
// no title names as columns of role None; left to right.
std::vector<TColumnBand> NameBands(const std::vector<TColumnBand>& titles, const std::vector<TAlignedBand>& bands);
