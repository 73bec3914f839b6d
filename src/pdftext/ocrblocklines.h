#pragma once
// The lines of a page's blocks read by OCR: blocks whose baselines lie
// within kOcrSameLine of the line's first, top down, each line left to
// right. For the rules that look at a block's neighbours above and below.

#include "pdftext/textblocks.h"

#include <vector>

struct TOcrBlockLine {
    double baseline = 0;                       // the line's highest baseline
    std::vector<const TPdfTextBlock*> blocks;  // left to right
};

// blocks in points, Y up, any order; the lines point into blocks.
std::vector<TOcrBlockLine> OcrBlockLines(const std::vector<TPdfTextBlock>& blocks);
