// `brisvel --dump-text`: one line per element, and a failure status for
// files that give no page.

#include "pdftexttestsupport.h"

#include "app/dumptext.h"

#include <QTextStream>

namespace {

// Shares the extraction fixture, so these tests can write PDFs and name scratch files.
class DumpTextTest : public TExtractionTest {};

TEST_F(DumpTextTest, PrintsEveryElementPageByPage)
{
    TTestPdfPage first;
    first.texts = {textAt(QStringLiteral("01/05 12.50 Coffee shop"), 40, 100)};
    TTestPdfPage second;
    second.texts = {textAt(QStringLiteral("Total"), 40, 100)};
    const QString file = writePdf({first, second});

    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // Zero is the success status. The output is a header line, then one tab-separated line per
    // element in page order.
    EXPECT_EQ(DumpText(file, outStream, errStream), 0);
    // SkipEmptyParts drops the empty piece left after the final newline.
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    // Five lines: the header, three elements from page 1 (the date, the amount and the text, all
    // split out of one drawn string) and one element from page 2.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("page\ttop\tleft\twidth\theight\ttype\tvalue"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1\t"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\tdate\t01/05"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("\tnumber\t12.50"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("\ttext\tCoffee shop"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("2\t"))) << lines[4].toStdString();
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("\ttext\tTotal"))) << lines[4].toStdString();
    // The seven fields match the seven header columns. Field 2 is left, so text drawn at x = 40
    // reports 40.
    const QStringList fields = lines[4].split(u'\t');
    ASSERT_EQ(fields.size(), 7);
    EXPECT_EQ(fields[2], QStringLiteral("40"));
    EXPECT_TRUE(err.isEmpty());
}

TEST_F(DumpTextTest, AFileWithoutPagesFails)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // A file that does not exist gives status 1. It prints nothing on the output stream and names
    // the file on the error stream.
    EXPECT_EQ(DumpText(scratchFile(QStringLiteral("missing.pdf")), outStream, errStream), 1);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(err.contains(QStringLiteral("missing.pdf"))) << err.toStdString();
}

}  // namespace
