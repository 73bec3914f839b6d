// Print the engine's page layout passes over. Rows cut from a scanned
// French statement (200 dpi, skewed 1.4 degrees, blurred) whose debit
// column, title and amounts, the layout analysis drops as a whole. The
// second look at the page's leftover ink must bring it back, and must not
// read again what was read the first time.

#include "pdftexttestsupport.h"

namespace {

class OcrLeftoversTest : public TTextRulesTest {};

TEST_F(OcrLeftoversTest, ColumnTheLayoutDroppedIsRead)
{
    const QStringList values = OcrValuesOfOnePageScan(QStringLiteral("scan_dropped_column.pdf"));
    const QString all = values.join(u'|');
    // The debit column: amounts of rows all down the cut.
    for (const char* debit : {"54,30", "8,50", "34,66", "32,34", "96,18", "20,00", "312,40"})
        EXPECT_TRUE(values.contains(QString::fromLatin1(debit))) << debit << " not in " << all.toStdString();
    // The credit column was read the first time, and only then.
    EXPECT_EQ(values.count(QStringLiteral("203,88")), 1) << all.toStdString();
    EXPECT_EQ(values.count(QStringLiteral("PRLV SEPA MUTUELLE DES TISSEURS")), 1) << all.toStdString();
}

// A page photographed under a lamp: the paper greys towards the lower
// right, one threshold for the whole page turns that corner solid, and the
// layout passes over the amounts standing in it. The second look
// thresholds the page against each part's own paper and reads them.
TEST_F(OcrLeftoversTest, PrintInTheShadeOfAPhotographIsRead)
{
    const QStringList values = OcrValuesOfOnePageScan(QStringLiteral("scan_lamp_shadow.pdf"));
    const QString all = values.join(u'|');
    // The last rows' amounts, in the darkest corner of the page.
    for (const char* amount : {"129.41", "154.28", "41.36", "254.73", "84.13", "288.54", "150.18", "292.46",
                               "286.11", "139.08", "127.66", "60.74", "79.45", "196.04"})
        EXPECT_TRUE(values.contains(QString::fromLatin1(amount))) << amount << " not in " << all.toStdString();
    // Amounts read the first time are not read again.
    EXPECT_EQ(values.count(QStringLiteral("109.11")), 1) << all.toStdString();
}

}  // namespace
