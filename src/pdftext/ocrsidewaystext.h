#pragma once
// Text printed up the page's margin (a form number, a mailing code) is read
// by OCR, when it is read at all, one turned glyph at a time: a tower of
// short "words" ("Z", "Se", "3.", "k", ":") stacked almost without a gap,
// each a letter's width tall or more. Taken for print, such a glyph beside
// a date or an amount starts or breaks the row it falls into.
//
// The rows of a table are never stacked that tightly: a line's gap to the
// next is a good share of its height even in close-set print, while the
// glyphs of one turned line touch or nearly do.

#include "ocr/ocrtypes.h"

#include <vector>

// Longest text (in characters) a turned glyph is read as.
constexpr int kSidewaysGlyphLength = 2;
// Glyphs in one tower: fewer may be chance (a "1" under a "Cr").
constexpr int kSidewaysTowerGlyphs = 4;
// Largest gap between two glyphs of a tower, as a share of the taller one's
// height.
constexpr double kSidewaysGlyphGap = 0.25;

// One flag per word of words (same order): true for the words that stand
// in a tower of turned glyphs, and for the words the engine read as turned
// print (TOcrWord::turned).
std::vector<bool> OcrSidewaysGlyphs(const std::vector<TOcrWord>& words);
