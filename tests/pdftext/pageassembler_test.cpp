// From text blocks to page elements: geometry, dropped blocks, joins and
// splits, on hand-made blocks (the end-to-end tests on PDF files are in
// extractor_test.cpp).

#include "pdftexttestsupport.h"

#include "pdftext/pageassembler.h"
#include "pdftext/pdf2extractor.h"
#include "pdftext/textelement.h"

#include <cmath>
#include <limits>

namespace {

// Tests that AddPageBlocks turns hand-made text blocks into the text elements of a 612 by 792
// point page, with no PDF file involved. The block helper makes an upright rectangle from edges in
// points, and touching lines blocks up on one baseline so that each block may join the one before
// it. Each fixture call builds a new TPage, so an element read from an earlier call is gone after
// the next one. The tests cover rounding of geometry, which blocks are dropped, when neighbours
// join and when one block splits into date, amount and description.
constexpr int kPageHeight = 792;
constexpr int kPageWidth = 612;

// A block from x left to right, its lower edge lower points above the
// page's bottom and height points tall.
TPdfTextBlock block(const QString& text, double left, double right, double lower = 690.5, double height = 10.5,
    std::array<double, 3> colour = {0, 0, 0})
{
    TPdfTextBlock b;
    b.text = text;
    const double upper = lower + height;
    // Corners go counter-clockwise from the lower left as x, y pairs: block("x", 100, 106, 400,
    // 10) gives {100, 400, 106, 400, 106, 410, 100, 410}.
    b.bounds = {left, lower, right, lower, right, upper, left, upper};
    b.colour = colour;
    return b;
}

class PageAssemblerTest : public TTextRulesTest {
protected:
    TPage& assemble(const std::vector<TPdfTextBlock>& blocks)
    {
        // Replacing the page frees the elements of the previous call, so a test must finish with
        // one page before it assembles another.
        m_page = std::make_unique<TPage>();
        m_page->Height = kPageHeight;
        m_page->Width = kPageWidth;
        AddPageBlocks(*m_page, blocks);
        return *m_page;
    }

    std::vector<QString> values(const std::vector<TPdfTextBlock>& blocks)
    {
        std::vector<QString> result;
        for (const auto& element : assemble(blocks).Texts)
            result.push_back(element->Value());
        return result;
    }

    // Expects exactly one element; on an empty page it returns a shared default element, so the
    // test fails on the expectation instead of reading past the end of the page.
    TTextElement& only(const std::vector<TPdfTextBlock>& blocks)
    {
        TPage& page = assemble(blocks);
        EXPECT_EQ(page.Count(), 1);
        static TTextElement none;
        return page.Count() > 0 ? *page.At(0) : none;
    }

    std::unique_ptr<TPage> m_page;
};

using Values = std::vector<QString>;

TEST_F(PageAssemblerTest, Geometry)
{
    const TTextElement& e = only({block(QStringLiteral("Coffee shop"), 100.9, 160.7, 690.6, 11.9)});
    // The lower edge 690.6 is cut to 690, so Top is 792 - 690 = 102; likewise Left 100.9 gives
    // 100, width 59.8 gives 59 and height 11.9 gives 11.
    EXPECT_EQ(e.Top, kPageHeight - 690) << "distance from the top edge to the lower edge";
    EXPECT_EQ(e.Left, 100);
    EXPECT_EQ(e.Width, 59);
    EXPECT_EQ(e.Height, 11);
    EXPECT_TRUE(e.isText());
}

TEST_F(PageAssemblerTest, CornerOrderAndSignsDoNotMatter)
{
    TPdfTextBlock b = block(QStringLiteral("Coffee shop"), 100.9, 160.7, 690.6, 11.9);
    // Swapping the x values of two corners and negating two coordinates still yields the same box,
    // as the unchanged expectations below show.
    std::swap(b.bounds[0], b.bounds[4]);
    b.bounds[2] = -b.bounds[2];
    b.bounds[7] = -b.bounds[7];
    const TTextElement& e = only({b});
    EXPECT_EQ(e.Top, kPageHeight - 690);
    EXPECT_EQ(e.Left, 100);
    EXPECT_EQ(e.Width, 59);
}

struct HeightCase {
    const char16_t* text;
    double width;
    double height;
    int expectedWidth;
    int expectedHeight;
};

class BlockSizeTest : public PageAssemblerTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(BlockSizeTest, AdjustsImplausibleSizes)
{
    const HeightCase& c = GetParam();
    // The block runs from x 100 to 100 + width, with its lower edge 500 points above the bottom.
    const TTextElement& e = only({block(QString::fromUtf16(c.text), 100, 100 + c.width, 500, c.height)});
    EXPECT_EQ(e.Width, c.expectedWidth);
    EXPECT_EQ(e.Height, c.expectedHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BlockSizeTest,
    ::testing::Values(
        // Narrower than one glyph: (12 * 5 div 8) * 3.
        HeightCase {u"ABC", 2, 12, 21, 12},
        // Taller than 40 points: 10, and then wide enough for it.
        HeightCase {u"HARBORVIEW", 180, 45, 180, 10},
        HeightCase {u"ABC", 30, 40, 30, 40},
        // Lower than 8 points: 8.
        HeightCase {u"small print", 40, 5.5, 40, 8},
        // One glyph of 8 points is 5 wide.
        HeightCase {u"x", 1, 3, 5, 8}));

TEST_F(PageAssemblerTest, DropsRulesOfSixToTwoHundredCharacters)
{
    // A block of 150 dashes vanishes, as do 6 underscores and 200 stars; 5 and 201 characters and
    // a line that mixes dashes with a star stay.
    EXPECT_EQ(values({block(QString(150, u'-'), 40, 500)}), Values {});
    EXPECT_EQ(values({block(QString(6, u'_'), 40, 100), block(QString(200, u'*'), 40, 500)}), Values {});
    EXPECT_EQ(values({block(QString(5, u'-'), 40, 100)}), Values {QString(5, u'-')});
    EXPECT_EQ(values({block(QString(201, u'-'), 40, 600)}), Values {QString(201, u'-')});
    EXPECT_EQ(values({block(QStringLiteral("---*---"), 40, 100)}), Values {QStringLiteral("---*---")});
    // Windows dashes count as dashes.
    EXPECT_EQ(values({block(QString(10, QChar(0x0096)), 40, 100)}), Values {});
    // Inside other text the Windows dash 0x0097 turns into a plain hyphen.
    EXPECT_EQ(values({block(QStringLiteral("A\u0097B"), 40, 100)}), Values {QStringLiteral("A-B")});
}

TEST_F(PageAssemblerTest, DropsBlocksPastThePageWidthEmptyBlocksAndLoneWhiteCharacters)
{
    const std::array<double, 3> white {1, 1, 1};
    const std::array<double, 3> greyWhite {1, -1, -1};
    // "outside" ends at 612.5, past the page's 612 and is dropped, while "edge" ends exactly at
    // 612 and stays. Only blanks and a single white character are dropped; two white letters stay,
    // and {1, -1, -1} does not count as white.
    EXPECT_EQ(values({block(QStringLiteral("outside"), 580, 612.5), block(QStringLiteral("edge"), 580, 612),
                  block(QStringLiteral("  "), 100, 120), block(QStringLiteral("x"), 100, 106, 400, 10, white),
                  block(QStringLiteral("xy"), 100, 112, 300, 10, white),
                  block(QStringLiteral("z"), 100, 106, 200, 10, greyWhite)}),
        (Values {QStringLiteral("edge"), QStringLiteral("xy"), QStringLiteral("z")}));
}

TEST_F(PageAssemblerTest, UntrustedNumbersStayInRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double huge = 1e300;
    // A NaN left edge and a huge lower edge and height still give an element; a block starting at
    // 1e12 points lies past the page and is dropped.
    TPdfTextBlock strange = block(QStringLiteral("strange"), nan, 50, huge, huge);
    EXPECT_EQ(values({strange}), Values {QStringLiteral("strange")});
    EXPECT_EQ(values({block(QStringLiteral("far"), 1e12, 1e12 + 10)}), Values {});
}

// Blocks of height 10 on one baseline, each starting where the first one
// does: a block that starts before the previous element's right edge is
// "less than 3 points after" it, whatever widths the joins recompute.
std::vector<TPdfTextBlock> touching(const std::vector<QString>& texts)
{
    std::vector<TPdfTextBlock> blocks;
    for (const QString& text : texts)
        blocks.push_back(block(text, 100, 100 + text.size() * 10 * 5 / 8 + 0.5, 690.5, 10.2));
    return blocks;
}

TEST_F(PageAssemblerTest, JoinsDigitsWithoutCountingJoins)
{
    // Four digits join into "0123" although the next test shows that joins adding a space stop at
    // two.
    const Values result = values(touching({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
        QStringLiteral("3"), QStringLiteral("A")}));
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(result.front().left(4), QStringLiteral("0123"));
}

TEST_F(PageAssemblerTest, JoinsThatInsertSpacesAreCountedToTwo)
{
    // "Ref" takes "12" and then "AB", which makes two spaced joins, so "C" starts a new element;
    // "tail" has four letters and keeps to itself.
    EXPECT_EQ(values(touching({QStringLiteral("Ref"), QStringLiteral("12"), QStringLiteral("AB"), QStringLiteral("C"),
                  QStringLiteral("tail")})),
        (Values {QStringLiteral("Ref 12 AB"), QStringLiteral("C"), QStringLiteral("tail")}));
}

TEST_F(PageAssemblerTest, JoinedWidthFollowsTheNewValue)
{
    // The joined width is recomputed from the value: 6 characters times height 10 times 5 / 8
    // gives 37 in integer arithmetic.
    TPage& page = assemble(touching({QStringLiteral("AMT"), QStringLiteral("12"), QStringLiteral("tail")}));
    ASSERT_GE(page.Count(), 1);
    EXPECT_EQ(page.At(0)->Value(), QStringLiteral("AMT 12"));
    EXPECT_EQ(page.At(0)->Width, 10 * 6 * 5 / 8);
}

TEST_F(PageAssemblerTest, ByJoinsWithASpace)
{
    EXPECT_EQ(values(touching({QStringLiteral("Paid"), QStringLiteral("by"), QStringLiteral("tail")})),
        (Values {QStringLiteral("Paid by"), QStringLiteral("tail")}));
}

TEST_F(PageAssemblerTest, NoJoinAcrossAGapAnotherTopIntoValuesOrOfLongTexts)
{
    // 'Ref' ends at x 117; a block three points after that is too far.
    EXPECT_EQ(values({block(QStringLiteral("Ref"), 100, 118.5), block(QStringLiteral("12"), 120, 132.5)}),
        (Values {QStringLiteral("Ref"), QStringLiteral("12")}));
    // Here "12" starts two points after "Ref" ends and joins, while "tail" at x 300 stays apart.
    EXPECT_EQ(values({block(QStringLiteral("Ref"), 100, 118.5), block(QStringLiteral("12"), 119, 131.5),
                  block(QStringLiteral("tail"), 300, 330)}),
        (Values {QStringLiteral("Ref 12"), QStringLiteral("tail")}));
    // A block one point lower.
    auto lower = touching({QStringLiteral("Ref"), QStringLiteral("12"), QStringLiteral("x")});
    // The same "12" with its lower edge at 689.5 instead of 690.5 has another top and is not
    // joined.
    lower[1] = block(QStringLiteral("12"), lower[1].bounds[0], lower[1].bounds[2], 689.5, 10.2);
    EXPECT_EQ(values(lower).front(), QStringLiteral("Ref"));
    // Into a date or an amount.
    EXPECT_EQ(values(touching({QStringLiteral("01/05"), QStringLiteral("AB"), QStringLiteral("x")})).front(),
        QStringLiteral("01/05"));
    // A value such as an amount does not take the next block, even "CR".
    EXPECT_EQ(values(touching({QStringLiteral("12.50"), QStringLiteral("CR"), QStringLiteral("x")})).front(),
        QStringLiteral("12.50"));
    // Four characters besides spaces, brackets and dashes are a word of their own.
    EXPECT_EQ(values(touching({QStringLiteral("Ref"), QStringLiteral("ABCD"), QStringLiteral("x")})).front(),
        QStringLiteral("Ref"));
    // Only "A" and "B" count in "(A-B)", two characters, so it joins, and "x" joins after it.
    EXPECT_EQ(values(touching({QStringLiteral("Ref"), QStringLiteral("(A-B)"), QStringLiteral("x")})).front(),
        QStringLiteral("Ref (A-B) x"));
}

TEST_F(PageAssemblerTest, AJoinOnTheLastBlockAlsoKeepsTheBlock)
{
    // The joined element keeps the last block's text, and that block also stays as an element of
    // its own, with its leading space.
    EXPECT_EQ(values(touching({QStringLiteral("AMT"), QStringLiteral("12")})),
        (Values {QStringLiteral("AMT 12"), QStringLiteral(" 12")}));
}

TEST_F(PageAssemblerTest, PeriodStartAbsorbsTheNextBlockWherever)
{
    // The block is absorbed whatever its position (x 300, 400 points up), with no space added; the
    // third block stays apart.
    const TTextElement date(QStringLiteral("01/02 TO"));
    ASSERT_TRUE(date.isDate()) << "the date rules must read this as a date";
    EXPECT_EQ(values({block(QStringLiteral("01/02 TO"), 100, 140, 690), block(QStringLiteral("01/31"), 300, 330, 400),
                  block(QStringLiteral("after"), 100, 130, 300)}),
        (Values {QStringLiteral("01/02 TO01/31"), QStringLiteral("after")}));
}

TEST_F(PageAssemblerTest, SplitsDateAmountAndDescription)
{
    TPage& page = assemble({block(QStringLiteral("01/05 12.50 Coffee shop"), 100, 200.5)});
    ASSERT_EQ(page.Count(), 3);
    // Width 100 shared by length: 5, 5 and 11 of 23 characters.
    const std::vector<std::array<int, 2>> leftAndWidth {{100, 21}, {130, 21}, {152, 47}};
    const Values expected {QStringLiteral("01/05"), QStringLiteral("12.50"), QStringLiteral("Coffee shop")};
    for (int i = 0; i < 3; ++i) {
        const TTextElement& e = *page.At(i);
        EXPECT_EQ(e.Value(), expected[i]);
        EXPECT_EQ(e.Left, leftAndWidth[i][0]) << i;
        EXPECT_EQ(e.Width, leftAndWidth[i][1]) << i;
        // All parts of the split keep the top and height of the one original block.
        EXPECT_EQ(e.Top, page.At(0)->Top);
        EXPECT_EQ(e.Height, page.At(0)->Height);
    }
    EXPECT_TRUE(page.At(0)->isDate());
    EXPECT_EQ(page.At(1)->ElementType(), tenumber);
}

TEST_F(PageAssemblerTest, SplitsOnlyValuePairs)
{
    // A single value beside words, or a value with a star on one side, stays whole.
    EXPECT_EQ(values({block(QStringLiteral("Coffee 12.50"), 100, 200)}), Values {QStringLiteral("Coffee 12.50")});
    EXPECT_EQ(values({block(QStringLiteral("*12.50"), 100, 200)}), Values {QStringLiteral("*12.50")});
    EXPECT_EQ(values({block(QStringLiteral("1047*"), 100, 200)}), Values {QStringLiteral("1047*")});
    // "1047*12.50 paid" splits at the star first and then at the space, giving three elements.
    EXPECT_EQ(values({block(QStringLiteral("1047*12.50 paid"), 100, 200)}),
        (Values {QStringLiteral("1047"), QStringLiteral("12.50"), QStringLiteral("paid")}))
        << "a star separates before a space does";
    EXPECT_EQ(values({block(QStringLiteral("01/05 12.50"), 100, 200)}),
        (Values {QStringLiteral("01/05"), QStringLiteral("12.50")}));
}

TEST_F(PageAssemblerTest, SplitPartsJoinLikeAnyOtherElement)
{
    // The last split part is the previous element for the next block.
    auto blocks = touching({QStringLiteral("01/05 12.50 Ref"), QStringLiteral("12"), QStringLiteral("x")});
    const Values result = values(blocks);
    // After the split "Ref" is the element in front of "12" and so joins it and "x", while the
    // trailing " x" stays as in the last-block case.
    EXPECT_EQ(result, (Values {QStringLiteral("01/05"), QStringLiteral("12.50"), QStringLiteral("Ref 12 x"),
                          QStringLiteral(" x")}));
}

TEST_F(PageAssemblerTest, AlphaOnly)
{
    // Spaces, brackets and dashes go and the letters stay, in case; an empty string gives an empty
    // string.
    EXPECT_EQ(TPDF2Extractor::alphaonly(QStringLiteral(" (A-B) c ")), QStringLiteral("ABc"));
    EXPECT_EQ(TPDF2Extractor::alphaonly(QString()), QString());
}

TEST_F(PageAssemblerTest, JoinedValuesStopGrowingAtTheLimit)
{
    // 2000 single letters joined in a row would pass the limit, so the run has to break into at
    // least two elements, each no longer than kMaxJoinedLength.
    std::vector<QString> letters(2000, QStringLiteral("a"));
    letters.push_back(QStringLiteral("end"));
    TPage& page = assemble(touching(letters));
    ASSERT_GE(page.Count(), 2);
    for (const auto& element : page.Texts)
        EXPECT_LE(element->Value().size(), kMaxJoinedLength);
}

}  // namespace
