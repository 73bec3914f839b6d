#pragma once
// Gathers the characters of a page into text blocks: a run of words on one
// line, ended by a wide gap (two spaces or more), a change of font or size,
// or a change of fill colour. Rotated text is left out. Word breaks come
// from the gaps between characters, so a line drawn as one string, word by
// word, or glyph by glyph (without any space character) gives the same
// blocks.

#include "pdftext/pdfchars.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

// A gap of at least this share of the font size between two characters
// separates two words.
constexpr double kWordGap = 0.2;

struct TPdfTextBlock {
    QString text;  // words joined by single spaces; never starts or ends with a space
    // X1, Y1, X2, Y2, X3, Y3, X4, Y4: the corners of the block, in points,
    // Y growing upward from the page's bottom edge. Corner order carries no
    // meaning; readers take the smallest and largest values.
    std::array<double, 8> bounds {};
    // Fill colour components, 0 to 1; -1 for a component the colour space
    // lacks. Colours arrive converted to RGB, so all three are set.
    std::array<double, 3> colour {-1, -1, -1};
    // The OCR engine's confidence in the block's weakest word, 0 to 100;
    // -1 for text the page itself carries.
    float ocrConfidence = -1;
};

// A block's edges in points, whatever the order of its corners. The bottom
// is the baseline of a block read by OCR (ocrwordblocks.h).
inline double BlockLeft(const TPdfTextBlock& block)
{
    return std::min({block.bounds[0], block.bounds[2], block.bounds[4], block.bounds[6]});
}
inline double BlockRight(const TPdfTextBlock& block)
{
    return std::max({block.bounds[0], block.bounds[2], block.bounds[4], block.bounds[6]});
}
inline double BlockWidth(const TPdfTextBlock& block)
{
    return BlockRight(block) - BlockLeft(block);
}
inline double BlockBottom(const TPdfTextBlock& block)
{
    return std::min({block.bounds[1], block.bounds[3], block.bounds[5], block.bounds[7]});
}
inline double BlockHeight(const TPdfTextBlock& block)
{
    return std::max({block.bounds[1], block.bounds[3], block.bounds[5], block.bounds[7]}) - BlockBottom(block);
}

// Blocks in the order their first character was drawn. wordGap is a share
// of the font size; values outside (0, 1] fall back to kWordGap.
std::vector<TPdfTextBlock> BuildTextBlocks(const TPdfPageChars& page, double wordGap = kWordGap);
