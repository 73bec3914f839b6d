// How the characters of a page come out of drawing operations that are not
// plain filled text: invisible and stroked text, text drawn twice, ligatures
// and colours. The files are written by hand so that each test holds
// exactly the content stream it is about.

#include "pdftext/pdfdocument.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One page, Helvetica as /F1 (with an optional ToUnicode map), the given
// content stream; offsets in the cross-reference table are exact.
QByteArray pdfWithContent(const QByteArray& content, const QByteArray& toUnicode = {})
{
    std::vector<QByteArray> objects;
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] "
                      "/Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>");
    objects.push_back(toUnicode.isEmpty()
                          ? QByteArray("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
                                       "/Encoding /WinAnsiEncoding >>")
                          : QByteArray("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
                                       "/Encoding /WinAnsiEncoding /ToUnicode 6 0 R >>"));
    objects.push_back("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content
                      + "\nendstream");
    if (!toUnicode.isEmpty())
        objects.push_back("<< /Length " + QByteArray::number(toUnicode.size()) + " >>\nstream\n" + toUnicode
                          + "\nendstream");

    QByteArray pdf = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(qulonglong(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(qulonglong(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(qlonglong(offset)).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(qulonglong(objects.size() + 1))
           + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(qlonglong(xref)) + "\n%%EOF\n";
    return pdf;
}

class PageCharsTest : public ::testing::Test {
protected:
    TPdfPageChars charsOf(const QByteArray& content, const QByteArray& toUnicode = {})
    {
        const QString path = m_dir.filePath(QStringLiteral("page%1.pdf").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdfWithContent(content, toUnicode));
        file.close();
        TPdfDocument document;
        EXPECT_EQ(document.Open(path), TPdfOpenResult::Opened);
        const std::optional<TPdfPageChars> page = document.PageChars(1);
        EXPECT_TRUE(page.has_value());
        return page.value_or(TPdfPageChars {});
    }

    static QString textOf(const TPdfPageChars& page)
    {
        QString text;
        for (const TPdfChar& c : page.chars)
            text += QChar(char16_t(c.code));
        return text;
    }

private:
    QTemporaryDir m_dir;
    int m_files = 0;
};

TEST_F(PageCharsTest, EveryRenderingModeOfTextIsRead)
{
    // Fill, stroke, invisible (the text layer of a scan) and clipping.
    for (const int mode : {0, 1, 3, 7}) {
        const QByteArray content = "BT /F1 10 Tf " + QByteArray::number(mode) + " Tr 72 700 Td (Paid 12.50) Tj ET";
        EXPECT_EQ(textOf(charsOf(content)), QStringLiteral("Paid 12.50")) << "rendering mode " << mode;
    }
}

TEST_F(PageCharsTest, TextFilledAndStrokedAtOnceIsReadOnce)
{
    EXPECT_EQ(textOf(charsOf("BT /F1 10 Tf 2 Tr 72 700 Td (Deposit) Tj ET")), QStringLiteral("Deposit"));
}

TEST_F(PageCharsTest, TextDrawnTwiceInPlaceForBoldnessIsReadOnce)
{
    const TPdfPageChars page = charsOf("BT /F1 10 Tf 72 700 Td (A) Tj ET BT /F1 10 Tf 72 700 Td (A) Tj ET"
                                       " BT /F1 10 Tf 72 680 Td (B) Tj ET BT /F1 10 Tf 72 680 Td (B) Tj ET");
    EXPECT_EQ(textOf(page), QStringLiteral("AB"));
}

TEST_F(PageCharsTest, TheSameTextElsewhereOnThePageIsKept)
{
    const TPdfPageChars page = charsOf("BT /F1 10 Tf 72 700 Td (A) Tj ET BT /F1 10 Tf 300 700 Td (A) Tj ET");
    EXPECT_EQ(textOf(page), QStringLiteral("AA"));
}

TEST_F(PageCharsTest, LigaturesComeOutAsTheirLetters)
{
    // Code 0x41 stands for the "fi" ligature in this font's map.
    const QByteArray map = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                           "1 begincodespacerange <00> <FF> endcodespacerange\n"
                           "2 beginbfchar <41> <FB01> <42> <0042> endbfchar\n"
                           "endcmap CMapName currentdict /CMap defineresource pop end end";
    const TPdfPageChars page = charsOf("BT /F1 10 Tf 72 700 Td (AB) Tj ET", map);
    ASSERT_EQ(textOf(page), QStringLiteral("fiB"));
    // The first letter takes the glyph's width, the second sits at its end
    // with none, and the next character starts there.
    const TPdfChar& f = page.chars[0];
    const TPdfChar& i = page.chars[1];
    const TPdfChar& b = page.chars[2];
    EXPECT_GT(f.quad[1].x, f.quad[0].x);
    EXPECT_DOUBLE_EQ(i.quad[0].x, f.quad[1].x);
    EXPECT_DOUBLE_EQ(i.quad[1].x, i.quad[0].x);
    EXPECT_DOUBLE_EQ(b.quad[0].x, f.quad[1].x);
}

TEST_F(PageCharsTest, CharactersCarryTheirFillColourSizeAndBox)
{
    const TPdfPageChars page = charsOf("BT /F1 20 Tf 1 0 0 rg 100 700 Td (H) Tj ET");
    ASSERT_EQ(page.chars.size(), 1u);
    const TPdfChar& h = page.chars[0];
    EXPECT_EQ(h.rgb, 0xFF0000u);
    EXPECT_DOUBLE_EQ(h.size, 20);
    // Baseline at 792 - 700 = 92 points from the top; the box reaches above it.
    EXPECT_DOUBLE_EQ(h.quad[0].x, 100);
    EXPECT_NEAR(h.quad[0].y, 92 + 0.2 * 20, 2.0);  // descender below the baseline
    EXPECT_LT(h.quad[2].y, 92);                    // ascender above it
    // Helvetica's H is 722 units wide, its space 278.
    EXPECT_NEAR(h.quad[1].x - h.quad[0].x, 0.722 * 20, 0.01);
    EXPECT_NEAR(h.spaceAdvance, 0.278, 0.001);
    EXPECT_DOUBLE_EQ(h.direction.x, 1);
    EXPECT_DOUBLE_EQ(h.direction.y, 0);
}

TEST_F(PageCharsTest, RotatedTextReportsTheDirectionOfItsLine)
{
    // A quarter turn counter-clockwise: the line runs up the page.
    const TPdfPageChars page = charsOf("BT /F1 10 Tf 0 1 -1 0 300 300 Tm (Up) Tj ET");
    ASSERT_EQ(textOf(page), QStringLiteral("Up"));
    for (const TPdfChar& c : page.chars) {
        EXPECT_NEAR(c.direction.x, 0, 1e-6);
        EXPECT_NEAR(c.direction.y, -1, 1e-6);
    }
}

}  // namespace
