#include "parser/ocrrowconfidence.h"

#include "model/parsedtransaction.h"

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
    return std::min({apart, std::fabs(apart - 365), std::fabs(apart - 366)}) > kOcrDatesApart;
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
    sure.amount = WeakerOcrConfidence(sure.amount, confidence);
    transaction.SetOcrConfidence(sure);
}
