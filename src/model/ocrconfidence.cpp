/*
 * Finds the weaker of the date and amount confidences, with -1 as unknown, and flags either value
 * below the review threshold.
 */
#include "model/ocrconfidence.h"

#include <algorithm>

float WeakerOcrConfidence(float a, float b)
{
    // (-1, 55) gives 55; (-1, -1) gives -1.
    if (a < 0)
        return b < 0 ? -1 : b;
    if (b < 0)
        return a;
    return std::min(a, b);
}

float TOcrConfidence::Weakest() const
{
    return WeakerOcrConfidence(date, amount);
}

bool TOcrConfidence::DateDoubtful() const
{
    return dateCarried || dateOutOfOrder || (date >= 0 && date < kOcrReviewConfidence);
}

bool TOcrConfidence::AmountDoubtful() const
{
    return amount >= 0 && amount < kOcrReviewConfidence;
}
