// The page's owning list: adding, inserting, taking out.

#include "pdftexttestsupport.h"

#include "pdftext/textelement.h"

namespace {

class PageTest : public TTextRulesTest {};

TEST_F(PageTest, InsertTakeAndFind)
{
    // Add(nullptr) returns nullptr. Insert puts -5 at the front and 99 at the end, and At gives
    // nullptr outside 0..Count-1.
    TPage page;
    EXPECT_EQ(page.Add(nullptr), nullptr);
    TTextElement* b = page.Add(std::make_unique<TTextElement>(QStringLiteral("b")));
    TTextElement* a = page.Insert(-5, std::make_unique<TTextElement>(QStringLiteral("a")));
    TTextElement* c = page.Insert(99, std::make_unique<TTextElement>(QStringLiteral("c")));
    ASSERT_EQ(page.Count(), 3);
    EXPECT_EQ(page.At(0), a);
    EXPECT_EQ(page.At(1), b);
    EXPECT_EQ(page.At(2), c);
    EXPECT_EQ(page.At(3), nullptr);
    EXPECT_EQ(page.At(-1), nullptr);
    EXPECT_EQ(page.IndexOf(c), 2);
    EXPECT_EQ(page.IndexOf(nullptr), -1);

    // Take hands the element back as an owning pointer and removes it from the page; indexes
    // outside the range give nullptr.
    std::unique_ptr<TTextElement> taken = page.Take(1);
    EXPECT_EQ(taken.get(), b);
    EXPECT_EQ(page.Count(), 2);
    EXPECT_EQ(page.IndexOf(b), -1);
    EXPECT_EQ(page.Take(2), nullptr);
    EXPECT_EQ(page.Take(-1), nullptr);
}

TEST_F(PageTest, StartsEmpty)
{
    // A new page has no elements, an empty file name and number 0.
    const TPage page;
    EXPECT_EQ(page.Count(), 0);
    EXPECT_TRUE(page.Filename.isEmpty());
    EXPECT_EQ(page.Number, 0);
}

}  // namespace
