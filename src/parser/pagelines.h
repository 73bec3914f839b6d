#pragma once
// The text lines of a page: runs that stand on one baseline, left to
// right, lines top to bottom. The geometric table reader works on these.
//
// Geometry in points as in pdftext/textelement.h (Top is a run's baseline,
// so runs of one printed line share it within a point or two). Lines refer
// to the page's runs and never own them; they are valid while the page is.

#include <vector>

class TPage;
class TTextElement;

struct TPageLine {
    int top = 0;      // the smallest Top of its runs
    int bottom = 0;   // the largest Top of its runs
    int height = 0;   // the tallest run's height
    int left = 0;
    int right = 0;
    std::vector<const TTextElement*> runs;  // left to right, never empty
};

// The lines of the page, top to bottom; empty runs are left out.
std::vector<TPageLine> PageLines(const TPage& page);
