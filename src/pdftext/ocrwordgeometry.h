#pragma once
// Where the print of a line read by OCR stands: its letter height and the
// edges of its words, in pixels of the bitmap they were read from.
//
// A word's box now and then reaches into the line above or below (a date
// whose box takes in a speck or a stroke of the next row, two rows' height
// for one word). Such a box says nothing of the line's print: taken as the
// line's height it would make the gaps between columns look like word
// spaces and run the columns of a row into one.

#include "ocr/ocrtypes.h"

#include <vector>

// A word standing this many times higher above its baseline than the
// line's middle word reaches beyond its line. Capitals and ascenders stand
// about 1.4 times as high as small letters, so a line of mostly small
// letters keeps its capitals.
constexpr double kBeyondLineHeight = 1.6;

// The height above the baseline of the line's tallest word that stays
// within its line (see above); at least 1. Words without a letter or digit
// (marks, specks) count only when nothing else is there.
int OcrLineLetterHeight(const std::vector<const TOcrWord*>& words);

// The top of a word's print: its box's top, but no higher than the line's
// letter height above the word's baseline.
int OcrWordTop(const TOcrWord& word, int letterHeight);

// The left edge of a word's print once dust read before it is dropped:
// kept is what is left of the word's text (its end). The box took the dust
// in, so it moves right by the dropped characters' share of its width.
int OcrInkLeft(const TOcrWord& word, const QString& kept);

// A sign standing alone (further than columnGap pixels from every word of
// its line) and far from any amount is a speck of dust read as "-" or "+":
// a printed sign stands next to its amount ("- 45.00") or between words
// ("06/01 - 06/30"). Taken for print it ends the row it falls into.
// kSignReach is in letter heights.
constexpr double kSignReach = 3;
bool OcrStraySign(const TOcrWord& word, const std::vector<const TOcrWord*>& line, int letterHeight,
                  double columnGap);
