// A block read by OCR hands its confidence to the runs made of it: a run
// joined from several blocks is as sure as the least sure of them, the
// parts of a split block are as sure as the block.

#include "pdftexttestsupport.h"

#include "pdftext/pageassembler.h"
#include "pdftext/textelement.h"

namespace {

TPdfTextBlock scanned(const QString& text, double left, double right, float confidence)
{
    TPdfTextBlock b;
    b.text = text;
    b.bounds = {left, 690.5, right, 690.5, right, 700.7, left, 700.7};
    b.colour = {0, 0, 0};
    b.ocrConfidence = confidence;
    return b;
}

class OcrConfidenceRunsTest : public TTextRulesTest {
protected:
    TPage& assemble(const std::vector<TPdfTextBlock>& blocks)
    {
        m_page = std::make_unique<TPage>();
        m_page->Height = 792;
        m_page->Width = 612;
        AddPageBlocks(*m_page, blocks);
        return *m_page;
    }
    std::unique_ptr<TPage> m_page;
};

TEST_F(OcrConfidenceRunsTest, RunsKeepTheConfidenceOfTheirBlocks)
{
    // Joined: 'Ref' and '12' touch; split: a date, an amount and words.
    const TPage& page = assemble({scanned(u"Ref"_qs, 100, 119, 90), scanned(u"12"_qs, 119, 131.5, 55),
        scanned(u"01/05 12.50 Coffee shop"_qs, 200, 330, 77), scanned(u"tail"_qs, 400, 430, -1)});
    ASSERT_EQ(page.Count(), 5);
    const struct {
        const char* value;
        float confidence;
    } expected[] = {{"Ref 12", 55}, {"01/05", 77}, {"12.50", 77}, {"Coffee shop", 77}, {"tail", -1}};
    for (int i = 0; i < page.Count(); ++i) {
        EXPECT_EQ(page.At(i)->Value(), QString::fromUtf8(expected[i].value)) << i;
        EXPECT_FLOAT_EQ(page.At(i)->OcrConfidence, expected[i].confidence) << i;
    }
}

}  // namespace
