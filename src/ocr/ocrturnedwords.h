#pragma once
// Text printed up or down the page's margin (a form or mailing code) beside
// upright print. The engine's layout analysis finds it a block of its own
// whose lines run at a right angle to the page's; its words, each a tall
// narrow box, sit at the page's edge beside the table's rows, and read as
// one line across them they start or break the row they fall into.
//
// Such a block is no part of the page's print: its words are marked
// turned, and the page's runs leave them out. The shapes must agree with
// the layout analysis: every word of two characters or more in the block
// is taller than wide, as turned print is, so that a block of upright
// print that the analysis misjudged is kept.

#include "ocr/ocrtypes.h"

#include <vector>

// Where a word was read: its block, in reading order, and the way that
// block's text faces (the engine's orientation, 0 upright, 1 to 3 quarter
// turns).
struct TOcrWordBlock {
    int block = 0;
    int facing = 0;
};

// Sets TOcrWord::turned on the words of every block that faces otherwise
// than most of the page's words and whose words stand as turned print.
// blocks has one entry per word of words, in the same order.
void MarkTurnedWords(std::vector<TOcrWord>& words, const std::vector<TOcrWordBlock>& blocks);
