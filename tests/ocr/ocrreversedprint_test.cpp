// Light print on a dark band is turned to dark print on paper before the
// engine reads it; everything else on the page is left as it was: print on
// paper, a heading in heavy bold, a thick rule, a shadow, and print that
// stands close above a band.

#include "ocr/ocrreversedprint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kPaper = 245;
constexpr int kFill = 50;
constexpr int kInk = 30;

struct TPage {
    TGreyBitmap bitmap;

    TPage()
    {
        bitmap.width = 1500;
        bitmap.height = 900;
        bitmap.dpi = 300;
        bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, kPaper);
    }

    std::uint8_t& at(int x, int y)
    {
        return bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x];
    }

    // A box of grey from (left, top) to (right, bottom), the last two
    // exclusive; slope moves every column down by that many pixels a pixel.
    void paint(int left, int top, int right, int bottom, int grey, double slope = 0)
    {
        for (int x = left; x < right; ++x) {
            const int shift = static_cast<int>(std::lround(slope * (x - left)));
            for (int y = top + shift; y < bottom + shift; ++y)
                at(x, y) = static_cast<std::uint8_t>(grey);
        }
    }

    // "Letters": bars 14 pixels wide, 28 high, 10 apart, from left to right.
    void letters(int left, int top, int right, int grey, double slope = 0, int from = 0)
    {
        for (int x = left; x + 14 <= right; x += 24) {
            const int shift = static_cast<int>(std::lround(slope * (x - from)));
            paint(x, top + shift, x + 14, top + 28 + shift, grey);
        }
    }
};

TEST(OcrReversedPrint, ABandOfLightPrintBecomesDarkPrintOnPaper)
{
    TPage page;
    page.paint(100, 300, 1400, 360, kFill);   // the band, 0.2 inch high
    page.letters(140, 316, 1360, kPaper);     // its titles
    page.letters(140, 200, 1360, kInk);       // a line of print above it
    const std::optional<TGreyBitmap> turned = WithReversedPrintTurned(page.bitmap);
    ASSERT_TRUE(turned.has_value());
    auto grey = [&](int x, int y) { return turned->pixels[static_cast<std::size_t>(y) * turned->width + x]; };
    EXPECT_LT(grey(145, 330), 80);    // a title letter
    EXPECT_GT(grey(160, 330), 200);   // fill between two letters
    EXPECT_GT(grey(700, 305), 200);   // fill above the titles
    EXPECT_GT(grey(700, 355), 200);   // and below them
    EXPECT_EQ(grey(145, 210), kInk);  // the print above is left alone
    EXPECT_EQ(grey(60, 330), kPaper); // so is the paper beside the band
}

TEST(OcrReversedPrint, ABandPrintedAslantIsTurnedAlongItsLength)
{
    TPage page;
    const double slope = std::tan(1.5 * 3.14159265 / 180);  // a page skewed by a degree and a half
    page.paint(100, 300, 1400, 360, kFill, slope);
    page.letters(140, 316, 1360, kPaper, slope, 100);
    const std::optional<TGreyBitmap> turned = WithReversedPrintTurned(page.bitmap);
    ASSERT_TRUE(turned.has_value());
    for (int x : {110, 400, 750, 1100, 1390}) {
        const int shift = static_cast<int>(std::lround(slope * (x - 100)));
        const int y = 308 + shift;  // in the fill above the titles all along
        EXPECT_GT(turned->pixels[static_cast<std::size_t>(y) * turned->width + x], 200) << "x " << x;
    }
}

TEST(OcrReversedPrint, PrintStandingCloseAboveABandKeepsItsInk)
{
    // The last row of a table a few pixels above a dark band that closes it.
    TPage page;
    page.letters(140, 268, 1360, kInk);     // ends at row 296
    page.paint(100, 300, 1400, 360, kFill);
    page.letters(140, 316, 600, kPaper);
    const std::optional<TGreyBitmap> turned = WithReversedPrintTurned(page.bitmap);
    ASSERT_TRUE(turned.has_value());
    for (int y : {270, 285, 295})
        EXPECT_EQ(turned->pixels[static_cast<std::size_t>(y) * turned->width + 145], kInk) << "row " << y;
}

struct TNoBandCase {
    const char* name;
    void (*draw)(TPage&);
};

class OcrNoReversedPrint : public ::testing::TestWithParam<TNoBandCase> {};

TEST_P(OcrNoReversedPrint, PageIsLeftAsItIs)
{
    TPage page;
    GetParam().draw(page);
    EXPECT_FALSE(WithReversedPrintTurned(page.bitmap).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, OcrNoReversedPrint,
    ::testing::Values(
        TNoBandCase {"PrintOnPaper",
                     [](TPage& p) {
                         for (int y = 100; y < 800; y += 45)
                             p.letters(100, y, 1400, kInk);
                     }},
        // Letters 20 pixels wide, 4 apart: no row of it is solid.
        TNoBandCase {"HeavyBoldHeading",
                     [](TPage& p) {
                         for (int x = 100; x + 20 <= 1400; x += 24)
                             p.paint(x, 300, x + 20, 340, kInk);
                     }},
        TNoBandCase {"ThickRule", [](TPage& p) { p.paint(100, 300, 1400, 310, kInk); }},
        // The shadow of a hand over the lower part of a photographed page.
        TNoBandCase {"ShadowOverPrint",
                     [](TPage& p) {
                         p.paint(0, 450, 1500, 900, 120);
                         for (int y = 480; y < 880; y += 45)
                             p.letters(100, y, 1400, kInk);
                     }},
        TNoBandCase {"BandAtThePagesEdge", [](TPage& p) { p.paint(0, 0, 1500, 60, kFill); }},
        TNoBandCase {"NarrowDarkBox", [](TPage& p) { p.paint(100, 300, 400, 360, kFill); }}),
    [](const ::testing::TestParamInfo<TNoBandCase>& info) { return std::string(info.param.name); });

TEST(OcrReversedPrint, BitmapsOfNothingGiveNothing)
{
    EXPECT_FALSE(WithReversedPrintTurned(TGreyBitmap {}).has_value());
    TGreyBitmap tiny;
    tiny.width = 3;
    tiny.height = 3;
    tiny.dpi = 300;
    tiny.pixels.assign(9, 0);
    EXPECT_FALSE(WithReversedPrintTurned(tiny).has_value());
}

}  // namespace
