#pragma once
// Puts back the label words OCR misread on the pages it read (ocrwords.h),
// before anything looks for titles, balance lines or totals. Pages that
// carry their own text are left exactly as they are.

#include "parser/statementparser.h"

class TOcrVocabulary;

// The words the statement's labels are found by: column titles (in every
// language they are read in), section and totals titles, balance and
// summary lines, month names.
const TOcrVocabulary& StatementOcrVocabulary();

// Repairs the words of every text run of the pages read by OCR, drops
// quote marks read after label words, then repairs the short words of
// label phrases (ocrlabelphrases.h); runs
// typed as dates or amounts are left to the digit rules of the extractor.
// Returns how many runs changed.
int RepairOcrPageWords(TPageList& pages, const TOcrVocabulary& vocabulary);
