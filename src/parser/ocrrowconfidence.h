#pragma once
// Notes on a transaction how sure OCR was of the runs its date and amount
// came from (model/ocrconfidence.h). Runs of a page's own text carry no
// confidence and leave the transaction as it was.

#include "textvalues/datetime.h"

class TLine;
class TParsedTransaction;

// A row's two dates (a transaction and a posting date, a booking and a
// value date) lie a few days apart. Read by OCR further apart than this,
// one of them was misread ("04/20" for "01/20").
constexpr int kOcrDatesApart = 31;

// The row already has a date read on it (not carried), and date, the
// other date of the row read from a run of this confidence by OCR, lies
// further from it than any posting lag: date is not to replace it.
bool OcrDateContradicts(const TParsedTransaction& transaction, TDateTime date, float confidence, bool carried);
// The run in the row's date column holds text OCR read that is no date (a
// date with a digit misread, "98/03/2024"): the row printed a date, the
// engine could not read it.
bool OcrDateUnreadable(const TLine& row, int dateColumn);
// The date of the row's value date column when OCR read one there, else 0.
// Stands in for a booking date OCR could not read: it lies a few days from
// it, where the row above's date may lie weeks away.
TDateTime OcrValueDate(const TLine& row, int valueDateColumn);
// The row's two dates disagreed: the one kept is as doubtful as a date read
// with no confidence.
void NoteOcrDatesDisagree(TParsedTransaction& transaction);

// The date was taken from a run of this confidence: it replaces the one
// noted before, as the date does.
void NoteOcrDate(TParsedTransaction& transaction, float confidence);
// Whether the row's date is the row above's, none being read on the row
// itself; noted on every row, as only rows read by OCR are reviewed.
void NoteCarriedDate(TParsedTransaction& transaction, bool carried);
// The amount was taken from (or joined with) a run of this confidence: a
// row whose amount comes from several runs is as sure as the weakest.
void NoteOcrAmount(TParsedTransaction& transaction, float confidence);
