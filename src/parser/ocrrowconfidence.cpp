/*
 * Small helpers that read a row's date runs and update the TOcrConfidence held by a
 * TParsedTransaction. Each update copies the confidence, changes one field and stores it back. A
 * confidence below zero marks a run not read by OCR: it gives no date and leaves the transaction
 * unchanged.
 */
#include "parser/ocrrowconfidence.h"

#include "model/parsedtransaction.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "textvalues/textutils.h"

#include <algorithm>
#include <cmath>

void NoteOcrDate(TParsedTransaction& transaction, float confidence)
{
    if (confidence < 0)
        return;
    TOcrConfidence sure = transaction.OcrConfidence();
    sure.date = confidence;
    transaction.SetOcrConfidence(sure);
}

bool OcrDateContradicts(const TParsedTransaction& transaction, TDateTime date, float confidence, bool carried)
{
    if (confidence < 0 || carried || transaction.Date() <= 0 || date <= 0)
        return false;
    // Dates printed without a year take the statement's: a row of late
    // December posted in January reads a year apart.
    const double apart = std::fabs(date - transaction.Date());
    // Example: the transaction date is 2 January and the other date reads "12/28" with the same
    // year, 360 days later. The minimum of 360, 5 and 6 is 5, which is not above 31, so the two
    // dates do not contradict each other.
    return std::min({apart, std::fabs(apart - 365), std::fabs(apart - 366)}) > kOcrDatesApart;
}

namespace {

const TTextElement* runOf(const TLine& row, int column)
{
    // A negative or out-of-range column gives no run, so both callers then report nothing read.
    if (column < 0 || static_cast<std::size_t>(column) >= row.Texts.size())
        return nullptr;
    return row.Texts[static_cast<std::size_t>(column)];
}

}  // namespace

bool OcrDateUnreadable(const TLine& row, int dateColumn)
{
    const TTextElement* run = runOf(row, dateColumn);
    // An empty or blank cell does not count as unreadable. Only non-blank OCR text that gives no
    // date does.
    return run != nullptr && run->OcrConfidence >= 0 && !textutils::Trim(run->Value()).isEmpty()
        && run->DateValue() <= 0;
}

TDateTime OcrValueDate(const TLine& row, int valueDateColumn)
{
    const TTextElement* run = runOf(row, valueDateColumn);
    if (run == nullptr || run->OcrConfidence < 0)
        return 0;
    // A negative date value is clamped to 0, the same answer as no OCR date at all.
    return std::max<TDateTime>(0, run->DateValue());
}

void NoteOcrDatesDisagree(TParsedTransaction& transaction)
{
    TOcrConfidence sure = transaction.OcrConfidence();
    sure.date = 0;
    transaction.SetOcrConfidence(sure);
}

void NoteCarriedDate(TParsedTransaction& transaction, bool carried)
{
    TOcrConfidence sure = transaction.OcrConfidence();
    sure.dateCarried = carried;
    transaction.SetOcrConfidence(sure);
}

void NoteOcrAmount(TParsedTransaction& transaction, float confidence)
{
    if (confidence < 0)
        return;
    TOcrConfidence sure = transaction.OcrConfidence();
    // The new confidence is combined with the one already noted rather than replacing it, so an
    // amount joined from several runs keeps the weakest.
    sure.amount = WeakerOcrConfidence(sure.amount, confidence);
    transaction.SetOcrConfidence(sure);
}
