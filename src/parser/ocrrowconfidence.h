#pragma once
// Notes on a transaction how sure OCR was of the runs its date and amount
// came from (model/ocrconfidence.h). Runs of a page's own text carry no
// confidence and leave the transaction as it was.

class TParsedTransaction;

// The date was taken from a run of this confidence: it replaces the one
// noted before, as the date does.
void NoteOcrDate(TParsedTransaction& transaction, float confidence);
// The amount was taken from (or joined with) a run of this confidence: a
// row whose amount comes from several runs is as sure as the weakest.
void NoteOcrAmount(TParsedTransaction& transaction, float confidence);
