// Words OCR read in the margin beside a table (an advert set right of the
// amounts) are taken off the page before the rows are read; the table's
// own words and every page with a text layer stay.

#include "parser/ocrmarginwords.h"
#include "parser/statementparser.h"
#include "pagesfixture.h"
#include "pdftext/textelement.h"

#include <algorithm>

namespace {

class OcrMarginWordsTest : public PagesFixture {
protected:
    // Titles, three rows 20 points apart and lines of an advert right of
    // the amount column between them; the last title names lastTitle.
    TPage& cardPage(bool readByOcr, const char* lastTitle = "Amount")
    {
        TPage& page = newPage();
        page.ReadByOcr = readByOcr;
        add(page, {{"Date", 40, 100, 20, 8}, {"Description", 100, 100, 50, 8}, {lastTitle, 300, 100, 35, 8},
                   {"03/01", 40, 120, 25, 8}, {"Bakery", 100, 120, 30, 8}, {"12.00", 310, 120, 25, 8},
                   {"Join our rewards", 370, 127, 90, 8},
                   {"03/02", 40, 140, 25, 8}, {"Books", 100, 140, 30, 8}, {"40.00", 310, 140, 25, 8},
                   {"CR", 340, 140, 10, 8},
                   {"and save today", 370, 147, 80, 8},
                   {"03/04", 40, 160, 25, 8}, {"Garage", 100, 160, 30, 8}, {"7.50", 315, 160, 20, 8},
                   {"DR", 400, 160, 10, 8}, {"Changes to your account", 420, 160, 100, 8},
                   {"Terms apply", 370, 200, 60, 8}});
        return page;
    }

    QStringList textsOf(const TPage& page) const
    {
        QStringList texts;
        for (const auto& run : page.Texts)
            texts << run->Value();
        return texts;
    }
};

TEST_F(OcrMarginWordsTest, TakesTheWordsBesideTheRowsOfAScan)
{
    TPage& page = cardPage(true);
    EXPECT_EQ(DropOcrWordsBesideTables(pages), 2);
    const QStringList texts = textsOf(page);
    EXPECT_FALSE(texts.contains("Join our rewards"));
    EXPECT_FALSE(texts.contains("and save today"));
    // Marks after the figures, near or a column away, and words under the
    // table stay.
    EXPECT_TRUE(texts.contains("CR"));
    EXPECT_TRUE(texts.contains("DR"));
    // Words beside a row on its own line are read as a text layer gives them.
    EXPECT_TRUE(texts.contains("Changes to your account"));
    EXPECT_TRUE(texts.contains("Terms apply"));
    EXPECT_TRUE(texts.contains("Garage"));
}

TEST_F(OcrMarginWordsTest, KeepsEveryWordOfAPageWithATextLayer)
{
    TPage& page = cardPage(false);
    const int before = page.Count();
    EXPECT_EQ(DropOcrWordsBesideTables(pages), 0);
    EXPECT_EQ(page.Count(), before);
}

TEST_F(OcrMarginWordsTest, KeepsTheWordsRightOfATableThatEndsWithText)
{
    // The last column titles no money: words right of it may be its own.
    TPage& page = cardPage(true, "Reference");
    const int before = page.Count();
    EXPECT_EQ(DropOcrWordsBesideTables(pages), 0);
    EXPECT_EQ(page.Count(), before);
}

}  // namespace
