/*
 * Finds one slip by searching the read amount's alternatives, and two slips by searching the
 * alternatives of each of those.
 */
#include "model/ocrdoubleslips.h"

#include "model/ocrreadings.h"

#include <algorithm>
#include <vector>

bool OcrReadWithinTwoSlips(qint64 read, qint64 printed)
{
    // Rules out read itself, which a slip followed by its undoing would otherwise reach.
    if (read == printed)
        return false;
    const std::vector<qint64> once = OcrAlternativeReadings(read);
    if (std::find(once.begin(), once.end(), printed) != once.end())
        return true;
    return std::any_of(once.begin(), once.end(), [printed](qint64 reading) {
        const std::vector<qint64> twice = OcrAlternativeReadings(reading);
        return std::find(twice.begin(), twice.end(), printed) != twice.end();
    });
}
