// A value joined from several OCR'd words is as sure as its least sure
// word; words of a page's own text (-1) add no doubt.

#include "model/ocrconfidence.h"

#include <gtest/gtest.h>

namespace {

TEST(OcrConfidence, TheWeakerOfTwoKnownConfidencesUnknownOnesAddNothing)
{
    const struct {
        float a;
        float b;
        float weaker;
    } cases[] = {{90, 60, 60}, {60, 90, 60}, {-1, 70, 70}, {70, -1, 70}, {-1, -1, -1}, {0, 80, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(WeakerOcrConfidence(c.a, c.b), c.weaker) << c.a << ' ' << c.b;
    EXPECT_FLOAT_EQ((TOcrConfidence {.date = 88, .amount = -1}).Weakest(), 88);
    EXPECT_FALSE(TOcrConfidence().IsFromScan());
    // Doubt starts below the review threshold, and never for a value not read by OCR.
    EXPECT_TRUE((TOcrConfidence {.date = kOcrReviewConfidence - 1}).DateDoubtful());
    EXPECT_FALSE((TOcrConfidence {.date = kOcrReviewConfidence}).DateDoubtful());
    EXPECT_FALSE((TOcrConfidence {.date = -1, .amount = -1}).AmountDoubtful());
}

}  // namespace
