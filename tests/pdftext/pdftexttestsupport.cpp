#include "pdftexttestsupport.h"

#include "common/testpaths.h"
#include "pdftext/elementcomparers.h"
#include "pdftext/ocrpages.h"
#include "pdftext/ocrwordblocks.h"
#include "pdftext/pdf2extractor.h"
#include "pdftext/textelement.h"
#include "textvalues/datehelper.h"

void TTextRulesTest::SetUp()
{
    TFormatSettings settings;
    settings.DecimalSeparator = u'.';
    settings.ThousandSeparator = u',';
    settings.DateSeparator = u'/';
    settings.ShortDateFormat = QStringLiteral("M/d/yy");
    m_format = std::make_unique<ScopedFormatSettings>(settings);
    TDateHelper::ResetToStartState();
    TDateHelper::SetPreferredDateFormat(QStringLiteral("m/d/y"));
    TDateHelper::SetStatementYear(2024);
    TDateHelper::SetCurrentYear(2024);
    TDateHelper::ConsiderDotAsSeparator(true);
    SetElementBankCode(0);
}

void TTextRulesTest::TearDown()
{
    SetElementBankCode(0);
    m_format.reset();
    TDateHelper::ResetToStartState();
}

void TExtractionTest::SetUp()
{
    TTextRulesTest::SetUp();
    ASSERT_TRUE(m_dir.isValid());
}

QString TExtractionTest::scratchFile(const QString& name) const
{
    return m_dir.filePath(name);
}

QString TExtractionTest::writePdf(const std::vector<TTestPdfPage>& pages, const QString& password)
{
    const QString path = scratchFile(QStringLiteral("written%1.pdf").arg(++m_files));
    EXPECT_TRUE(WriteTestPdf(path, pages, password)) << path.toStdString();
    return path;
}

TPageList TExtractionTest::extract(const QString& fileName) const
{
    TPageList pages;
    TPDF2Extractor::Process(fileName, pages);
    return pages;
}

TPageList TExtractionTest::extractPages(const std::vector<TTestPdfPage>& pages)
{
    return extract(writePdf(pages));
}

TPageList TExtractionTest::extractTexts(const std::vector<TTestPdfText>& texts)
{
    TTestPdfPage page;
    page.texts = texts;
    return extractPages({page});
}

std::vector<QString> valuesOf(const TPage& page)
{
    std::vector<QString> values;
    for (const auto& element : page.Texts)
        values.push_back(QStringLiteral("%1@%2,%3").arg(element->Value()).arg(element->Top).arg(element->Left));
    return values;
}

std::vector<QString> valuesOf(const TPageList& pages)
{
    std::vector<QString> values;
    for (const auto& page : pages) {
        const std::vector<QString> one = valuesOf(*page);
        values.insert(values.end(), one.begin(), one.end());
    }
    return values;
}

QStringList OcrTestBlockTexts(const TOcrPage& page)
{
    QStringList texts;
    for (const TPdfTextBlock& block : OcrWordBlocks(page, 720, 300))
        texts << block.text;
    return texts;
}

QStringList OcrValuesOfOnePageScan(const QString& dataFile)
{
    TOcrSettings settings;
    settings.mode = TOcrMode::Auto;
    settings.languages = QStringLiteral("eng");
    const TScopedOcrSettings scoped(std::move(settings));
    TPageList pages;
    TPDF2Extractor::Process(testpaths::dataFile(dataFile), pages);
    if (pages.size() != 1 || !pages.front()->ReadByOcr) {
        ADD_FAILURE() << dataFile.toStdString() << ": not one page read by OCR";
        return {};
    }
    QStringList values;
    for (const auto& element : pages.front()->Texts)
        values << element->Value();
    return values;
}

TTestPdfText textAt(const QString& text, double x, double y, double size)
{
    TTestPdfText result;
    result.text = text;
    result.x = x;
    result.y = y;
    result.size = size;
    return result;
}
