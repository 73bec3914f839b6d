#include "parser/ocrrowconfidence.h"

#include "model/parsedtransaction.h"

void NoteOcrDate(TParsedTransaction& transaction, float confidence)
{
    if (confidence < 0)
        return;
    TOcrConfidence sure = transaction.OcrConfidence();
    sure.date = confidence;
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
