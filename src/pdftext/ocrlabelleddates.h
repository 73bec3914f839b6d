#pragma once
// A date printed after its label ("Statement date: August 15, 2014") stands
// a word space from it, so OCR's words of the two form one block, and the
// block reads as text: the statement's own date, the anchor of the year of
// every row printed without one, is lost. A producer with a text layer
// draws the label and its value as runs of their own; here the block ends
// at the label's colon when a full date (one that holds its year) follows.

#include "ocr/ocrtypes.h"

#include <vector>

// Whether words[next] begins a full date right after a label ending in a
// colon (words[next - 1]), and the date is all the label's value: what
// follows it stands more than columnGap pixels away, or nothing does. The
// date's words stand no further than columnGap pixels apart. Words are of
// one line, left to right.
bool OcrLabelEndsBeforeDate(const std::vector<const TOcrWord*>& words, std::size_t next, double columnGap);

// Whether text, OCR's words joined by blanks, is a full date by its shape:
// "15.08.2014", "2014-08-15", "August 15, 2014", "15 Aug. 2014".
bool OcrIsFullDateText(const QString& text);
