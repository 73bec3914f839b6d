// Scanned pages read by OCR through the whole extraction: a few rows cut
// from a scanned statement (200 dpi, skewed, dust), the same turned on its
// side and upside down, and what must never read: no OCR asked for, a
// cancelled reading, missing language data. Small pages only: OCR takes a
// second or more a page.

#include "pdftexttestsupport.h"

#include "common/testpaths.h"
#include "pdftext/ocrpages.h"
#include "pdftext/pdf2extractor.h"
#include "pdftext/textelement.h"

#include <QStringList>

namespace {

class OcrExtractionTest : public TTextRulesTest {
protected:
    QStringList read(const QString& name, TOcrSettings settings, TExtractionReport* report = nullptr)
    {
        const TScopedOcrSettings scoped(std::move(settings));
        TPageList pages;
        TPDF2Extractor::Process(testpaths::dataFile(name), pages, report);
        QStringList values;
        for (const auto& page : pages) {
            for (const auto& element : page->Texts)
                values << element->Value();
        }
        return values;
    }

    static TOcrSettings english(TOcrMode mode = TOcrMode::Auto)
    {
        TOcrSettings settings;
        settings.mode = mode;
        settings.languages = QStringLiteral("eng");
        return settings;
    }
};

TEST_F(OcrExtractionTest, ScannedRowsBecomeRuns)
{
    // Upright, on either side and upside down (turned by the orientation
    // the layout analysis saw, or by the orientation detection): the dates
    // and amounts of the rows are read (those of the rows away from the
    // cut edges, which OCR may lose on a turned strip). Turned clockwise,
    // the text was once read in place as columns of words and gave none.
    for (const char* name : {"scan_rows.pdf", "scan_rows_sideways.pdf", "scan_rows_sideways_right.pdf",
             "scan_rows_upside_down.pdf"}) {
        SCOPED_TRACE(name);
        TExtractionReport report;
        const QStringList values = read(QString::fromLatin1(name), english(), &report);
        EXPECT_EQ(report.ocrPages, 1);
        EXPECT_GT(report.ocrConfidence, 50);
        for (const char* expected : {"2024-03-08", "2024-03-10", "(16.95)", "(60.92)", "4,033.04", "3,972.12"})
            EXPECT_TRUE(values.contains(QString::fromLatin1(expected))) << expected << " not in " << values.join(u'|').toStdString();
    }
}

TEST_F(OcrExtractionTest, RunsOfOneRowShareTheirLowerEdge)
{
    const TScopedOcrSettings scoped(english());
    TPageList pages;
    TPDF2Extractor::Process(testpaths::dataFile(QStringLiteral("scan_rows.pdf")), pages);
    ASSERT_EQ(pages.size(), 1U);
    const TTextElement* date = nullptr;
    const TTextElement* amount = nullptr;
    const TTextElement* balance = nullptr;
    for (const auto& element : pages.front()->Texts) {
        if (element->Value() == QStringLiteral("2024-03-08"))
            date = element.get();
        if (element->Value() == QStringLiteral("(16.95)"))
            amount = element.get();
        if (element->Value() == QStringLiteral("4,033.04"))
            balance = element.get();
    }
    ASSERT_TRUE(date && amount && balance);
    // The rows are 12 points apart; runs of one row stand within the
    // parser's two-point tolerance after the skew is taken out.
    EXPECT_NEAR(amount->Top, date->Top, 2);
    EXPECT_NEAR(balance->Top, date->Top, 2);
    EXPECT_LT(date->Left, amount->Left);
    EXPECT_LT(amount->Left, balance->Left);
}

TEST_F(OcrExtractionTest, NothingIsReadWithoutOcrOrWhenCancelled)
{
    TExtractionReport report;
    EXPECT_TRUE(read(QStringLiteral("scan_rows.pdf"), english(TOcrMode::Never), &report).isEmpty());
    EXPECT_EQ(report.ocrPages, 0);
    EXPECT_FALSE(report.cancelled);

    TOcrSettings cancelled = english();
    cancelled.cancel = std::make_shared<std::atomic<bool>>(true);
    EXPECT_TRUE(read(QStringLiteral("scan_rows.pdf"), cancelled, &report).isEmpty());
    EXPECT_TRUE(report.cancelled);
}

TEST_F(OcrExtractionTest, MissingLanguageDataIsNamedNotCrashedOn)
{
    TOcrSettings settings = english();
    settings.languages = QStringLiteral("xyz");
    TExtractionReport report;
    EXPECT_TRUE(read(QStringLiteral("scan_rows.pdf"), settings, &report).isEmpty());
    EXPECT_TRUE(report.ocrProblem.contains(QStringLiteral("tesseract-ocr-xyz"))) << report.ocrProblem.toStdString();
}

TEST_F(OcrExtractionTest, PagesWithATextLayerAreNotRead)
{
    // A born-digital statement gives the same runs with OCR allowed as
    // without, and no page of it goes to OCR.
    TExtractionReport report;
    const QStringList allowed = read(QStringLiteral("ashgrove_chequing_2024_03.pdf"), english(), &report);
    EXPECT_EQ(report.ocrPages, 0);
    EXPECT_EQ(allowed, read(QStringLiteral("ashgrove_chequing_2024_03.pdf"), english(TOcrMode::Never)));
}

}  // namespace
