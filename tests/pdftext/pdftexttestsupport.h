#pragma once
// Shared pieces of the text layer's tests: a known state of the date and
// number rules, and the extraction of PDF files written on the fly.

#include "common/pdfwriter.h"
#include "ocr/ocrtypes.h"
#include "pdftext/textblocks.h"
#include "pdftext/textpage.h"
#include "textvalues/formatsettings.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using TPageList = std::vector<std::unique_ptr<TPage>>;

// A block of text read by OCR, 8 points tall: its left and right edges and
// its baseline in points.
inline TPdfTextBlock OcrTestBlock(const char* text, double left, double right, double baseline, float confidence)
{
    TPdfTextBlock b;
    b.text = QString::fromUtf8(text);
    b.bounds = {left, baseline, right, baseline, left, baseline + 8, right, baseline + 8};
    b.ocrConfidence = confidence;
    return b;
}

// A page of 720 x 300 points read at 300 dpi (3000 x 1250 pixels), with
// its words.
inline TOcrPage OcrTestPage(std::vector<TOcrWord> words)
{
    TOcrPage page;
    page.width = 3000;
    page.height = 1250;
    page.words = std::move(words);
    return page;
}

// The texts of the blocks such a page gives, in order.
QStringList OcrTestBlockTexts(const TOcrPage& page);

// A word as the OCR engine gives it: its box in pixels of the page bitmap.
inline TOcrWord OcrTestWord(const char* text, TPixelBox box, int baseline, int line, float confidence)
{
    TOcrWord w;
    w.text = QString::fromUtf8(text);
    w.box = box;
    w.baseline = baseline;
    w.line = line;
    w.confidence = confidence;
    return w;
}

// Month-day-year dates, statement and current year 2024, "/" between date
// fields, "." as decimal separator, dots accepted in dates, bank code 0.
// Restores the process-wide state afterwards.
class TTextRulesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<ScopedFormatSettings> m_format;
};

// Writes pages to a fresh file in a temporary folder and extracts it.
class TExtractionTest : public TTextRulesTest {
protected:
    void SetUp() override;

    // The path of a new file name in the temporary folder.
    QString scratchFile(const QString& name) const;
    QString writePdf(const std::vector<TTestPdfPage>& pages, const QString& password = QString());
    TPageList extract(const QString& fileName) const;
    TPageList extractPages(const std::vector<TTestPdfPage>& pages);
    // One page, US Letter, with the given texts.
    TPageList extractTexts(const std::vector<TTestPdfText>& texts);

private:
    QTemporaryDir m_dir;
    int m_files = 0;
};

// "value@top,left" for each element of the page: compact expectations.
std::vector<QString> valuesOf(const TPage& page);
std::vector<QString> valuesOf(const TPageList& pages);

// The values of the elements of a one-page scan in tests/data, read by OCR
// in English; nothing, and a failure of the test, when it is not one page
// read by OCR.
QStringList OcrValuesOfOnePageScan(const QString& dataFile);

// A text of the writer with the given position and size.
TTestPdfText textAt(const QString& text, double x, double y, double size = 10);
