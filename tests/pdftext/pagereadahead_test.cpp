// Reading pages ahead on several threads must give exactly what reading
// them one after the other gives, in page order, whatever the number of
// readers and however early the caller stops.

#include "pdftext/pagereadahead.h"
#include "pdftext/pdfdocument.h"
#include "pdftexttestsupport.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Each page holds a few rows that name the page, so a page handed out in
// the wrong place shows.
std::vector<TTestPdfPage> numberedPages(int count)
{
    std::vector<TTestPdfPage> pages;
    for (int number = 1; number <= count; ++number) {
        TTestPdfPage page;
        if (number % 3 == 0)
            page.width = 842;  // a landscape page now and then
        for (int row = 0; row < 5; ++row) {
            page.texts.push_back(textAt(QStringLiteral("Page %1 row %2").arg(number).arg(row), 40, 100 + 20 * row));
            page.texts.push_back(textAt(QStringLiteral("%1.%2").arg(number * 10 + row).arg(row, 2, 10, QChar(u'0')),
                                        400, 100 + 20 * row));
        }
        pages.push_back(page);
    }
    return pages;
}

// A page as plain values: number, size and each block's text and corners.
QStringList describe(const TReadPage& page)
{
    QStringList lines {QStringLiteral("page %1 %2 %3x%4").arg(page.number).arg(page.loaded).arg(page.width).arg(page.height)};
    for (const TPdfTextBlock& block : page.blocks) {
        QString line = block.text;
        for (const double corner : block.bounds)
            line += QStringLiteral(" %1").arg(corner);
        lines << line;
    }
    return lines;
}

QStringList readOneByOne(const QString& fileName)
{
    TPdfDocument document;
    EXPECT_EQ(document.Open(fileName), TPdfOpenResult::Opened);
    QStringList all;
    TPdfPageChars chars;
    for (int number = 1; number <= document.PageCount(); ++number) {
        TReadPage page;
        page.number = number;
        page.loaded = document.ReadPageChars(number, chars);
        page.width = chars.width;
        page.height = chars.height;
        page.blocks = BuildTextBlocks(chars, kWordGap);
        all << describe(page);
    }
    return all;
}

std::unique_ptr<TPdfDocument> opened(const QString& fileName, const QString& password = {})
{
    auto document = std::make_unique<TPdfDocument>();
    EXPECT_EQ(document->Open(fileName, password), TPdfOpenResult::Opened);
    return document;
}

QStringList readAhead(TPageReadAhead& reader)
{
    QStringList all;
    while (const std::optional<TReadPage> page = reader.Next())
        all << describe(*page);
    return all;
}

class PageReadAheadTest : public TExtractionTest {};

TEST_F(PageReadAheadTest, AnyNumberOfReadersGivesThePagesInOrderAsReadOneByOne)
{
    const QString file = writePdf(numberedPages(23));
    const QStringList expected = readOneByOne(file);
    ASSERT_FALSE(expected.isEmpty());
    for (const int readers : {1, 2, 3, 8}) {
        TPageReadAhead reader(opened(file), file, {}, 23, readers);
        EXPECT_EQ(readAhead(reader), expected) << readers << " readers";
    }
}

TEST_F(PageReadAheadTest, ReadersThatCannotOpenTheFileLeaveTheWorkToTheFirst)
{
    const QString file = writePdf(numberedPages(9));
    const QStringList expected = readOneByOne(file);
    // The first reader has the file open already; the others find no file.
    std::unique_ptr<TPdfDocument> first = opened(file);
    ASSERT_TRUE(QFile::remove(file));
    TPageReadAhead reader(std::move(first), file, {}, 9, 3);
    EXPECT_EQ(readAhead(reader), expected);
}

TEST_F(PageReadAheadTest, ExtraReadersOpenAnEncryptedFileWithThePassword)
{
    const QString file = writePdf(numberedPages(8), QStringLiteral("s3cret"));
    TPageReadAhead reader(opened(file, QStringLiteral("s3cret")), file, QStringLiteral("s3cret"), 8, 3);
    const QStringList pages = readAhead(reader);
    EXPECT_EQ(pages.filter(QStringLiteral("Page 8 row 4")).size(), 1);
    EXPECT_EQ(pages.filter(QRegularExpression(QStringLiteral("^page "))).size(), 8);
}

TEST_F(PageReadAheadTest, StoppingEarlyNeitherHangsNorLeaks)
{
    const QString file = writePdf(numberedPages(30));
    for (const int taken : {0, 1, 7}) {
        TPageReadAhead reader(opened(file), file, {}, 30, 3);
        for (int i = 0; i < taken; ++i) {
            const std::optional<TReadPage> page = reader.Next();
            ASSERT_TRUE(page.has_value());
            EXPECT_EQ(page->number, i + 1);
        }
    }  // the destructor stops the readers, some waiting for room, some reading
}

TEST_F(PageReadAheadTest, NoPagesMeansNothingToHandOut)
{
    const QString file = writePdf(numberedPages(2));
    TPageReadAhead reader(opened(file), file, {}, 0, 2);
    EXPECT_FALSE(reader.Next().has_value());
    EXPECT_FALSE(reader.Next().has_value());
}

TEST_F(PageReadAheadTest, ShortFilesGetOneReader)
{
    for (const int pages : {0, 1, 2, 3})
        EXPECT_EQ(TPageReadAhead::ReadersFor(pages), 1) << pages;
    EXPECT_GE(TPageReadAhead::ReadersFor(150), 1);
    EXPECT_LE(TPageReadAhead::ReadersFor(150), 4);
}

}  // namespace
