#pragma once
// Turns the text blocks of one page into its elements: converts the block
// geometry to whole page points, drops rules and hidden characters, joins
// short fragments into the element before them, and splits blocks that hold
// several values (a date, an amount, a description).
//
// The page must have Width and Height set; elements are appended to its
// Texts in the order they are created. Block coordinates are not trusted
// (NaN, huge, negative values are brought into range).

#include "pdftext/textblocks.h"

#include <vector>

class TPage;

// A joined element grows by at most a few characters per block; a value
// longer than this is no statement field but a page of single glyphs, and
// joining into it again would make every retyping slower.
constexpr int kMaxJoinedLength = 500;

void AddPageBlocks(TPage& page, const std::vector<TPdfTextBlock>& blocks);

// The text with every space, "(", ")" and "-" removed.
QString AlphaOnly(const QString& text);
