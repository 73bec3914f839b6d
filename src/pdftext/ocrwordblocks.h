#pragma once
// Turns the words OCR read on a page into the text blocks a page with a
// text layer gives (textblocks.h), so that every rule after the reading of
// a page treats both alike. Words of one printed line form one block until
// a gap wider than a few letters (a column's edge); all blocks of a line
// stand on the line's baseline, so that the runs of one row share their
// lower edge as printed text does. Specks of dust read as lone marks are
// left out; numbers get OCR's digit confusions undone (ocrdigits.h).

#include "ocr/ocrtypes.h"
#include "pdftext/textblocks.h"

#include <vector>

// Points: the blocks of one line share its baseline; on a skewed scan its
// words may still stand a point or so apart.
constexpr double kOcrSameLine = 1.5;

// Blocks in points on a page of pageWidth x pageHeight points that the
// bitmap of page covered whole. Each block's confidence is its weakest
// word's.
std::vector<TPdfTextBlock> OcrWordBlocks(const TOcrPage& page, double pageWidth, double pageHeight);
