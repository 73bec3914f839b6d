// Gathering characters into blocks: word gaps, wide gaps, font, size and
// colour changes, rotated text, and the corner coordinates.

#include "pdftexttestsupport.h"

#include "pdftext/textblocks.h"

namespace {

constexpr double kPageHeight = 792;

struct TGlyph {
    char32_t code;
    double x;
    double width;
};

// Characters of one font on the baseline y (points from the top edge).
std::vector<TPdfChar> glyphs(const std::vector<TGlyph>& list, double y = 100, double size = 10,
    std::uintptr_t font = 1, std::uint32_t rgb = 0, double spaceAdvance = 0.278)
{
    std::vector<TPdfChar> chars;
    for (const TGlyph& g : list) {
        TPdfChar c;
        c.code = g.code;
        c.fontId = font;
        c.size = size;
        c.spaceAdvance = spaceAdvance;
        c.rgb = rgb;
        const double lower = y + 0.2 * size;
        const double upper = y - 0.8 * size;
        c.quad = {TPdfPoint {g.x, lower}, TPdfPoint {g.x + g.width, lower}, TPdfPoint {g.x, upper},
                  TPdfPoint {g.x + g.width, upper}};
        chars.push_back(c);
    }
    return chars;
}

// "AB" at x 100, then "CD" after a gap of gap points, all 5 points wide.
std::vector<TPdfChar> twoWords(double gap, double spaceAdvance = 0.278)
{
    return glyphs({{U'A', 100, 5}, {U'B', 105, 5}, {U'C', 110 + gap, 5}, {U'D', 115 + gap, 5}}, 100, 10, 1, 0,
        spaceAdvance);
}

TPdfPageChars pageOf(std::vector<TPdfChar> chars)
{
    TPdfPageChars page;
    page.width = 612;
    page.height = kPageHeight;
    page.chars = std::move(chars);
    return page;
}

std::vector<QString> textsOf(const std::vector<TPdfTextBlock>& blocks)
{
    std::vector<QString> texts;
    for (const TPdfTextBlock& block : blocks)
        texts.push_back(block.text);
    return texts;
}

std::vector<QString> build(std::vector<TPdfChar> chars)
{
    return textsOf(BuildTextBlocks(pageOf(std::move(chars))));
}

using Texts = std::vector<QString>;

struct GapCase {
    double gap;           // points, font size 10
    double spaceAdvance;  // ems; 0 = unknown
    Texts expected;
};

class BlockGapTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(BlockGapTest, GapsMakeWordsAndBlocks)
{
    const GapCase& c = GetParam();
    EXPECT_EQ(build(twoWords(c.gap, c.spaceAdvance)), c.expected) << "gap " << c.gap;
}

INSTANTIATE_TEST_SUITE_P(Gaps, BlockGapTest,
    ::testing::Values(GapCase {0, 0.278, {"ABCD"}}, GapCase {1.9, 0.278, {"ABCD"}},
        GapCase {2.0, 0.278, {"AB CD"}}, GapCase {2.78, 0.278, {"AB CD"}},
        // Two spaces of 2.78 points: one and a half spaces and more end the block.
        GapCase {4.1, 0.278, {"AB CD"}}, GapCase {4.2, 0.278, {"AB", "CD"}}, GapCase {5.56, 0.278, {"AB", "CD"}},
        // A font without a usable space width: 0.3 em stands in.
        GapCase {4.4, 0, {"AB CD"}}, GapCase {4.6, 0, {"AB", "CD"}},
        // A wide monospaced space: a single space stays inside the block.
        GapCase {6, 0.6, {"AB CD"}}, GapCase {9.1, 0.6, {"AB", "CD"}}));

TEST(BlockBuilderTest, SpaceCharactersCountAsGapsNotAsText)
{
    // 'A B' drawn as one string with its space, and 'A', 'B' without one.
    const auto withSpace = glyphs({{U'A', 100, 5}, {U' ', 105, 2.78}, {U'B', 107.78, 5}});
    const auto withoutSpace = glyphs({{U'A', 100, 5}, {U'B', 107.78, 5}});
    EXPECT_EQ(build(withSpace), Texts {"A B"});
    EXPECT_EQ(build(withoutSpace), Texts {"A B"});
    // Two drawn spaces make the gap of two.
    EXPECT_EQ(build(glyphs({{U'A', 100, 5}, {U' ', 105, 2.78}, {U' ', 107.78, 2.78}, {U'B', 110.56, 5}})),
        (Texts {"A", "B"}));
    // A drawn space with a tiny advance still separates the words.
    EXPECT_EQ(build(glyphs({{U'A', 100, 5}, {U' ', 105, 0.5}, {U'B', 105.5, 5}})), Texts {"A B"});
}

TEST(BlockBuilderTest, FontSizeAndColourChangesEndBlocks)
{
    auto chars = glyphs({{U'A', 100, 5}});
    auto otherFont = glyphs({{U'B', 105, 5}}, 100, 10, 2);
    auto otherSize = glyphs({{U'C', 110, 5}}, 100, 11, 2);
    auto otherColour = glyphs({{U'D', 115, 5}}, 100, 11, 2, 0xFF0000);
    auto same = glyphs({{U'E', 120, 5}}, 100, 11, 2, 0xFF0000);
    for (const auto* part : {&otherFont, &otherSize, &otherColour, &same})
        chars.insert(chars.end(), part->begin(), part->end());
    EXPECT_EQ(build(chars), (Texts {"A", "B", "C", "DE"}));
}

TEST(BlockBuilderTest, RotatedTextIsLeftOutAndEndsTheBlock)
{
    auto chars = glyphs({{U'A', 100, 5}, {U'B', 105, 5}, {U'C', 110, 5}});
    chars[1].direction = {0, -1};
    EXPECT_EQ(build(chars), (Texts {"A", "C"}));
    chars[1].direction = {-1, 0};
    EXPECT_EQ(build(chars), (Texts {"A", "C"})) << "upside down is rotated too";
    chars[1].direction = {0.9999, 0.01};
    EXPECT_EQ(build(chars), (Texts {"ABC"})) << "a hair off level is still level";
}

TEST(BlockBuilderTest, JumpsBackAndOtherBaselinesStartNewBlocks)
{
    // An overprint: the same word drawn again from its start.
    EXPECT_EQ(build(glyphs({{U'A', 100, 5}, {U'B', 105, 5}, {U'A', 100.3, 5}, {U'B', 105.3, 5}})),
        (Texts {"AB", "AB"}));
    // Kerning overlaps stay in the word.
    EXPECT_EQ(build(glyphs({{U'A', 100, 5}, {U'V', 104, 5}})), Texts {"AV"});
    auto lower = glyphs({{U'A', 100, 5}});
    auto nextLine = glyphs({{U'B', 105, 5}}, 112);
    auto slightlyOff = glyphs({{U'C', 110, 5}}, 113);
    lower.insert(lower.end(), nextLine.begin(), nextLine.end());
    lower.insert(lower.end(), slightlyOff.begin(), slightlyOff.end());
    EXPECT_EQ(build(lower), (Texts {"A", "BC"}));
}

TEST(BlockBuilderTest, ControlCharactersVanishButWindowsDashesStay)
{
    EXPECT_EQ(build(glyphs({{U'A', 100, 5}, {0x0001, 105, 0}, {0x0096, 105, 5}, {0xFEFF, 110, 0}, {U'B', 110, 5}})),
        Texts {QStringLiteral("A\u0096B")});
    EXPECT_EQ(build(glyphs({{0x1F600, 100, 5}})), Texts {QString::fromUcs4(U"\U0001F600", 1)});
    EXPECT_EQ(build(glyphs({{0xD800, 100, 5}})), Texts {QStringLiteral("\uFFFD")});
    EXPECT_TRUE(build(glyphs({{U' ', 100, 5}, {U'\t', 105, 5}})).empty());
}

TEST(BlockBuilderTest, CornersAreInPointsFromTheBottomEdge)
{
    const auto blocks = BuildTextBlocks(pageOf(glyphs({{U'A', 100, 5}, {U'B', 105, 6}}, 100, 10, 1, 0xFF8000)));
    ASSERT_EQ(blocks.size(), 1u);
    const TPdfTextBlock& block = blocks[0];
    // Glyph boxes run from 92 to 102 points below the top edge.
    const std::array<double, 4> xs {block.bounds[0], block.bounds[2], block.bounds[4], block.bounds[6]};
    const std::array<double, 4> ys {block.bounds[1], block.bounds[3], block.bounds[5], block.bounds[7]};
    EXPECT_DOUBLE_EQ(*std::min_element(xs.begin(), xs.end()), 100);
    EXPECT_DOUBLE_EQ(*std::max_element(xs.begin(), xs.end()), 111);
    EXPECT_DOUBLE_EQ(*std::min_element(ys.begin(), ys.end()), kPageHeight - 102);
    EXPECT_DOUBLE_EQ(*std::max_element(ys.begin(), ys.end()), kPageHeight - 92);
    EXPECT_DOUBLE_EQ(block.colour[0], 1);
    EXPECT_NEAR(block.colour[1], 128 / 255.0, 1e-9);
    EXPECT_DOUBLE_EQ(block.colour[2], 0);
}

TEST(BlockBuilderTest, ZeroSizeFontsMeasureSpacingByTheGlyphHeight)
{
    // Producers that scale a size-0 font by the text matrix.
    auto chars = twoWords(2.5);
    for (TPdfChar& c : chars)
        c.size = 0;
    EXPECT_EQ(build(chars), Texts {"AB CD"});
}

TEST(BlockBuilderTest, ManyGlyphsMakeOneBlockQuickly)
{
    std::vector<TGlyph> list;
    for (int i = 0; i < 60000; ++i)
        list.push_back({char32_t(U'a' + i % 26), 10 + i * 0.01, 0.01});
    const auto blocks = BuildTextBlocks(pageOf(glyphs(list)));
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].text.size(), 60000);
}

}  // namespace
