#pragma once
// Dust between the columns of a table that OCR read as a short word: a
// blot beside a row's amount read "Sos", a smudge over a gap read "ate".
// Taken for print, such a word breaks the row it falls into (the row
// loses its amount or its balance to it). A word is dust when it is two
// or three letters and nothing else, not all capitals and no credit or
// debit mark ("CR", "Dr", "OD": such marks and codes stand alone on some
// rows only), which the engine doubted (confidence below
// kOcrDustConfidence), and either
//  - stands in no column: its row holds other blocks, and so do the two
//    lines above it and the two below (it stands inside a table), and
//    none of those four lines has a block across its place (printed
//    words of a table stand in columns, so a column's word has others
//    above or below it, and dust has none); or
//  - stands right under a row's amount, on a line that prints no amount
//    (the row's description going on): a column of amounts holds figures
//    or nothing there; or
//  - stands in a column of amounts on a row that prints two amounts
//    elsewhere (its amount in the other column, and its balance): a row
//    has one amount, so the ink is no figure of it.
// Only for blocks read by OCR.

#include "pdftext/textblocks.h"

#include <vector>

// Words the engine gives printed text are 90 to 97 sure; a blot read as
// letters rarely reaches 70.
constexpr float kOcrDustConfidence = 70;

// Removes every such block. blocks in points, Y up, any order. Returns
// the index each kept block had before, in order, for whatever was keyed
// by those indices.
std::vector<std::size_t> LeaveOutDustWords(std::vector<TPdfTextBlock>& blocks);
