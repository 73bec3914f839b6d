// Lines: the combined box, the date and amount elements, clearing and the
// keyword test.

#include "pdftexttestsupport.h"

#include "pdftext/textelement.h"
#include "pdftext/textline.h"

namespace {

class LineTest : public TTextRulesTest {};

TEST_F(LineTest, BoxGrowsAndMiddleFollowsTheLastElement)
{
    // AddText grows the line box to cover each element. The first gives bottom 100+10-1 = 109 and
    // right 50+40-1 = 89.
    TTextElement first(QStringLiteral("Coffee"), 100, 50, 10, 40);
    TTextElement second(QStringLiteral("shop"), 104, 20, 8, 10);
    TLine line;
    line.AddText(&first);
    EXPECT_EQ(line.Top, 100);
    EXPECT_EQ(line.Bottom, 109);
    EXPECT_EQ(line.Left, 50);
    EXPECT_EQ(line.Right, 89);
    // Middle is Bottom minus half the last element's height: 109-10/2 = 104, and after the second
    // element 111-8/2 = 107.
    EXPECT_EQ(line.Middle, 104);
    EXPECT_EQ(line.LastLineHeight, 10);

    line.AddText(&second);
    EXPECT_EQ(line.Top, 100);
    EXPECT_EQ(line.Bottom, 111);
    EXPECT_EQ(line.Left, 20);
    EXPECT_EQ(line.Right, 89);
    EXPECT_EQ(line.Middle, line.Bottom - 4);
    EXPECT_EQ(line.LastLineHeight, 8);
    ASSERT_EQ(line.Texts.size(), 2u);
    EXPECT_EQ(line.Texts[1], &second);
}

TEST_F(LineTest, FirstDateAndFirstNonWholeAmountAreRemembered)
{
    // "1234" is a whole number, so it is skipped as the amount. Only the first date and the first
    // non-whole amount are kept; the later ones do not replace them.
    TTextElement check(QStringLiteral("1234"), 0, 0, 10, 10);
    TTextElement date(QStringLiteral("01/05/2020"), 0, 20, 10, 10);
    TTextElement laterDate(QStringLiteral("01/06/2020"), 0, 40, 10, 10);
    TTextElement amount(QStringLiteral("12.50"), 0, 60, 10, 10);
    TTextElement laterAmount(QStringLiteral("13.50"), 0, 80, 10, 10);
    TLine line;
    for (TTextElement* element : {&check, &date, &laterDate, &amount, &laterAmount})
        line.AddText(element);
    EXPECT_EQ(line.DateText, &date);
    EXPECT_EQ(line.AmountText, &amount) << "a whole number is not the row's amount";
}

TEST_F(LineTest, NullIsIgnored)
{
    TLine line;
    // A null element adds nothing and leaves the box at its zero start.
    line.AddText(nullptr);
    EXPECT_TRUE(line.Texts.empty());
    EXPECT_EQ(line.Bottom, 0);
}

TEST_F(LineTest, ClearKeepsDateAmountMiddleAndHeight)
{
    TTextElement date(QStringLiteral("01/05/2020"), 100, 50, 10, 40);
    TLine line;
    line.AddText(&date);
    // Clear empties the list and zeroes the box but keeps DateText, Middle and LastLineHeight.
    line.Clear();
    EXPECT_TRUE(line.Texts.empty());
    EXPECT_EQ(line.Top, 0);
    EXPECT_EQ(line.Bottom, 0);
    EXPECT_EQ(line.Left, 0);
    EXPECT_EQ(line.Right, 0);
    EXPECT_EQ(line.DateText, &date);
    EXPECT_EQ(line.Middle, 104);
    EXPECT_EQ(line.LastLineHeight, 10);

    TTextElement text(QStringLiteral("Coffee"), 200, 70, 12, 10);
    // After Clear, the next element sets the box on its own instead of joining it with the zeroed
    // edges.
    line.AddText(&text);
    EXPECT_EQ(line.Top, 200) << "the next element starts a new box";
    EXPECT_EQ(line.Left, 70);
}

struct HasTextCase {
    const char16_t* list;
    bool found;
};

class LineHasTextTest : public TTextRulesTest, public ::testing::WithParamInterface<HasTextCase> {};

TEST_P(LineHasTextTest, FindsListItemsInValues)
{
    TTextElement first(QStringLiteral("Total debits"), 0, 0, 10, 10);
    TTextElement second(QStringLiteral("12.50"), 0, 20, 10, 10);
    TLine line;
    line.AddText(&first);
    line.AddText(&second);
    EXPECT_EQ(line.HasText(QString::fromUtf16(GetParam().list)), GetParam().found)
        << QString::fromUtf16(GetParam().list).toStdString();
}

// The list is comma-separated and quotes are stripped. Items match, regardless of case, as
// substrings of element values ("al deb", "12.5" in "12.50"). A leading blank is kept, so " TOTAL"
// fails, and empty items never match.
INSTANTIATE_TEST_SUITE_P(Lists, LineHasTextTest,
    ::testing::Values(HasTextCase {u"\"TOTAL\"", true}, HasTextCase {u"balance,debits", true},
        HasTextCase {u"al deb", true}, HasTextCase {u" TOTAL", false}, HasTextCase {u"\"CREDITS\",\"FEES\"", false},
        HasTextCase {u"", false}, HasTextCase {u",,", false}, HasTextCase {u"12.5", true}));

}  // namespace
