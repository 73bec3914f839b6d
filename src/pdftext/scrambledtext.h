#pragma once
// A text layer that lies: some producers embed fonts whose character codes
// map to the wrong letters, so the page shows clean print while its text
// reads as nonsense. Such a page is worth reading by OCR; a page whose
// text reads as words, or that holds a table of dates and amounts, is not.

#include "pdftext/textblocks.h"

#include <QString>

#include <vector>

// Whether a word (letters only, no digits) could be a word of a language:
// it has vowels in a share print has and no long run of consonants.
bool LooksLikeWord(const QString& word);

// At least a few blocks read as dates and a few as amounts.
bool HoldsTable(const std::vector<TPdfTextBlock>& blocks);

// Most of the page's words are no words, and it holds no table.
bool LooksScrambled(const std::vector<TPdfTextBlock>& blocks);
