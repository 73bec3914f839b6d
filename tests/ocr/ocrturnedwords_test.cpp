// Text printed up the margin beside upright print: the words of a block the
// engine found turned, when they stand as turned print, are marked; upright
// print is never marked, however the layout analysis judged its block.

#include "ocr/ocrturnedwords.h"

#include <gtest/gtest.h>

namespace {

TOcrWord word(const char* text, int left, int top, int right, int bottom)
{
    TOcrWord w;
    w.text = QString::fromLatin1(text);
    w.box = {left, top, right, bottom};
    w.baseline = bottom;
    w.confidence = 95;
    return w;
}

struct TurnedCase {
    const char* name;
    int marginFacing;        // how the margin block faces
    bool marginWordsTall;    // its words taller than wide
    bool marked;
};

class OcrTurnedWords : public ::testing::TestWithParam<TurnedCase> {};

TEST_P(OcrTurnedWords, MarkOnlyTurnedPrintOfATurnedBlock)
{
    const TurnedCase& c = GetParam();
    // Rows of the page, upright, in block 0 and 1.
    std::vector<TOcrWord> words {word("VIS", 400, 2700, 470, 2730), word("BOOKS", 490, 2700, 600, 2730),
                                 word("14.20", 1500, 2700, 1580, 2730), word("LONDON", 400, 2740, 530, 2770),
                                 word("ATM", 400, 2790, 470, 2820), word("94.45", 1500, 2790, 1580, 2820)};
    std::vector<TOcrWordBlock> blocks {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 0}};
    // "PBK 0012" printed up the margin, and a lone letter of it.
    if (c.marginWordsTall) {
        words.push_back(word("PBK", 54, 2957, 73, 3004));
        words.push_back(word("0012", 55, 2894, 74, 2948));
    } else {
        words.push_back(word("PBK", 54, 2957, 120, 2980));
        words.push_back(word("0012", 55, 2894, 140, 2917));
    }
    words.push_back(word("E", 55, 2760, 74, 2773));
    for (int k = 0; k < 3; ++k)
        blocks.push_back({2, c.marginFacing});

    MarkTurnedWords(words, blocks);
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(words[i].turned, i >= 6 && c.marked) << c.name << " word " << i;
}

INSTANTIATE_TEST_SUITE_P(Blocks, OcrTurnedWords, ::testing::Values(
    TurnedCase{"up the margin", 3, true, true},
    TurnedCase{"down the margin", 1, true, true},
    // Upright shapes in a block judged turned: the print is kept.
    TurnedCase{"upright shapes", 3, false, false},
    // A block facing as the page does is the page's print.
    TurnedCase{"facing as the page", 0, true, false}));

TEST(OcrTurnedWordsTest, MismatchedBlocksChangeNothing)
{
    std::vector<TOcrWord> words {word("PBK", 54, 2957, 73, 3004)};
    MarkTurnedWords(words, {});
    EXPECT_FALSE(words.front().turned);
}

}  // namespace
