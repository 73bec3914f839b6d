// Print the engine's page layout passes over: rows cut from a scanned
// French statement (200 dpi, skewed 1.4 degrees, blurred) whose debit
// column, title and amounts, the layout analysis drops as a whole. The
// second look at the page's leftover ink must bring it back, and must not
// read again what was read the first time.

#include "pdftexttestsupport.h"

#include "common/testpaths.h"
#include "pdftext/ocrpages.h"
#include "pdftext/pdf2extractor.h"
#include "pdftext/textelement.h"

#include <QStringList>

namespace {

class OcrLeftoversTest : public TTextRulesTest {};

TEST_F(OcrLeftoversTest, ColumnTheLayoutDroppedIsRead)
{
    TOcrSettings settings;
    settings.mode = TOcrMode::Auto;
    settings.languages = QStringLiteral("eng");
    const TScopedOcrSettings scoped(std::move(settings));
    TPageList pages;
    TPDF2Extractor::Process(testpaths::dataFile(QStringLiteral("scan_dropped_column.pdf")), pages);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_TRUE(pages.front()->ReadByOcr);
    QStringList values;
    for (const auto& element : pages.front()->Texts)
        values << element->Value();
    const QString all = values.join(u'|');
    // The debit column: amounts of rows all down the cut.
    for (const char* debit : {"54,30", "8,50", "34,66", "32,34", "96,18", "20,00", "312,40"})
        EXPECT_TRUE(values.contains(QString::fromLatin1(debit))) << debit << " not in " << all.toStdString();
    // The credit column was read the first time, and only then.
    EXPECT_EQ(values.count(QStringLiteral("203,88")), 1) << all.toStdString();
    EXPECT_EQ(values.count(QStringLiteral("PRLV SEPA MUTUELLE DES TISSEURS")), 1) << all.toStdString();
}

}  // namespace
