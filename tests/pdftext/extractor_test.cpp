// The whole extraction on PDF files written for each test: page fields,
// the block rules end to end, drawing styles, passwords and broken files.

#include "pdftexttestsupport.h"

#include "pdftext/pageassembler.h"
#include "pdftext/pdf2extractor.h"
#include "pdftext/pdfdocument.h"
#include "pdftext/textelement.h"

#include <QFile>

namespace {

using Values = std::vector<QString>;

// The colour vector is set as given. These tests pass one component for a grey and three for an
// RGB colour.
TTestPdfText coloured(const QString& text, double x, double y, std::vector<double> colour)
{
    TTestPdfText t = textAt(text, x, y);
    t.colour = std::move(colour);
    return t;
}

// Texts drawn one after the other on the baseline y, each starting where
// the one before ends, in alternating colours so that each is a block of
// its own.
std::vector<TTestPdfText> abutting(const std::vector<QString>& texts, double x, double y)
{
    // Assumes textAt's default size of 10 points, the size also passed to TestPdfTextWidth below.
    // Otherwise the texts would overlap or leave gaps.
    std::vector<TTestPdfText> result;
    bool dark = false;
    for (const QString& text : texts) {
        // Alternating between grey 0.0 and 0.2 gives each neighbour a different colour, which ends
        // the block before it.
        result.push_back(coloured(text, x, y, {dark ? 0.2 : 0.0}));
        x += TestPdfTextWidth(text, 10);
        dark = !dark;
    }
    return result;
}

// A far-away block, so that the blocks under test are not the page's last.
TTestPdfText footer()
{
    // Drawn at x 500, baseline 760, far below and right of the texts the tests place near the top
    // left.
    return textAt(QStringLiteral("Page 1 of 1"), 500, 760);
}

// Flattens the values of every page into one list, in page order and then element order.
Values valuesOnly(const TPageList& pages)
{
    Values values;
    for (const auto& page : pages) {
        for (const auto& element : page->Texts)
            values.push_back(element->Value());
    }
    return values;
}

class ExtractorTest : public TExtractionTest {};

TEST_F(ExtractorTest, PageFieldsAndElementGeometry)
{
    TTestPdfPage first;
    first.texts = {textAt(QStringLiteral("Coffee shop"), 100, 100)};
    TTestPdfPage second;
    second.width = 595.28;
    second.height = 841.89;
    second.texts = {textAt(QStringLiteral("A4"), 100, 100)};
    const QString file = writePdf({first, second});
    // Page 1 uses the default size; page 2 is set to A4 in points.
    const TPageList pages = extract(file);
    ASSERT_EQ(pages.size(), 2u);

    EXPECT_EQ(pages[0]->Number, 1);
    // 612 x 792 is the default page size; 595.28 and 841.89 round to 595 and 842.
    EXPECT_EQ(pages[0]->Width, 612);
    EXPECT_EQ(pages[0]->Height, 792);
    EXPECT_EQ(pages[0]->Filename, file);
    EXPECT_EQ(pages[1]->Number, 2);
    EXPECT_EQ(pages[1]->Width, 595);
    EXPECT_EQ(pages[1]->Height, 842);
    // Only the first page of a file carries its file name.
    EXPECT_TRUE(pages[1]->Filename.isEmpty()) << "the file name is set on page 1 only";

    ASSERT_EQ(pages[0]->Count(), 1);
    const TTextElement& e = *pages[0]->At(0);
    EXPECT_EQ(e.Value(), QStringLiteral("Coffee shop"));
    EXPECT_EQ(e.Left, 100);
    // The lower edge is the descender line, a little below the baseline.
    EXPECT_GT(e.Top, 100);
    EXPECT_LT(e.Top, 105);
    EXPECT_GE(e.Height, 10);
    EXPECT_LE(e.Height, 15);
    // The element width is the text's advance truncated to an int.
    EXPECT_EQ(e.Width, static_cast<int>(TestPdfTextWidth(QStringLiteral("Coffee shop"), 10)));
}

// Halves round to the even neighbour: 612.5 to 612, 791.5 to 792, 613.5 to 614 and 792.5 to 792.
TEST_F(ExtractorTest, PageSizesRoundHalvesToEven)
{
    TTestPdfPage even;
    even.width = 612.5;
    even.height = 791.5;
    TTestPdfPage odd;
    odd.width = 613.5;
    odd.height = 792.5;
    const TPageList pages = extractPages({even, odd});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->Width, 612);
    EXPECT_EQ(pages[0]->Height, 792);
    EXPECT_EQ(pages[1]->Width, 614);
    EXPECT_EQ(pages[1]->Height, 792);
}

// Process appends and does not clear the list. The pre-existing entry keeps Number 0, and the
// file's two pages follow with the numbers 1 and 2.
TEST_F(ExtractorTest, AppendsToTheCallersList)
{
    TPageList pages;
    pages.push_back(std::make_unique<TPage>());
    TTestPdfPage page;
    page.texts = {textAt(QStringLiteral("x y"), 100, 100)};
    TPDF2Extractor::Process(writePdf({page, page}), pages);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0]->Number, 0);
    EXPECT_EQ(pages[2]->Number, 2);
}

// One statement row as producers draw it.
std::vector<TTestPdfText> statementRows(TTestPdfPlacement placement)
{
    // The double space in "PREMIUM  POLICY 77-4412" splits it into the two values "PREMIUM" and
    // "POLICY 77-4412" in the expected list below.
    std::vector<TTestPdfText> texts {textAt(QStringLiteral("04/29"), 40, 200),
        textAt(QStringLiteral("PINECREST AUTO INSURANCE"), 88, 200), textAt(QStringLiteral("93.14"), 370, 200),
        textAt(QStringLiteral("2,217.30"), 537, 200), textAt(QStringLiteral("PREMIUM  POLICY 77-4412"), 88, 210),
        textAt(QStringLiteral("Opening balance as of 04/28/2023"), 88, 230),
        textAt(QStringLiteral("(160.01)"), 441, 230)};
    // Every text gets the same placement, so only the way the PDF positions its glyphs differs
    // between the runs.
    for (TTestPdfText& t : texts)
        t.placement = placement;
    return texts;
}

// Formats value, top, left, width, height and type, so that a comparison covers position and
// classification, not just the text.
std::vector<QString> geometryOf(const TPageList& pages)
{
    std::vector<QString> result;
    for (const auto& page : pages) {
        for (const auto& e : page->Texts)
            result.push_back(QStringLiteral("%1 t%2 l%3 w%4 h%5 %6")
                                 .arg(e->Value())
                                 .arg(e->Top)
                                 .arg(e->Left)
                                 .arg(e->Width)
                                 .arg(e->Height)
                                 .arg(e->ElementTypeAsString()));
    }
    return result;
}

TEST_F(ExtractorTest, StringsWordsAndGlyphsGiveTheSameElements)
{
    // Whole strings give the reference geometry that the other two placements must match exactly.
    const std::vector<QString> whole = geometryOf(extractTexts(statementRows(TTestPdfPlacement::Whole)));
    EXPECT_EQ(valuesOnly(extractTexts(statementRows(TTestPdfPlacement::Whole))),
        (Values {QStringLiteral("04/29"), QStringLiteral("PINECREST AUTO INSURANCE"), QStringLiteral("93.14"),
            QStringLiteral("2,217.30"), QStringLiteral("PREMIUM"), QStringLiteral("POLICY 77-4412"),
            QStringLiteral("Opening balance as of 04/28/2023"), QStringLiteral("(160.01)")}));
    EXPECT_EQ(geometryOf(extractTexts(statementRows(TTestPdfPlacement::WordByWord))), whole);
    EXPECT_EQ(geometryOf(extractTexts(statementRows(TTestPdfPlacement::GlyphByGlyph))), whole);
}

TEST_F(ExtractorTest, FontAndColourChangesEndBlocks)
{
    // Only the font differs from the default, and that alone must keep "Total" out of the block
    // drawn before it.
    TTestPdfText bold = textAt(QStringLiteral("Total"), 140, 100);
    bold.font = QStringLiteral("Helvetica-Bold");
    const TPageList pages = extractTexts({textAt(QStringLiteral("Statement"), 100, 100),
        coloured(QStringLiteral("Account Summary"), 100, 120, {0, 0, 0.6}), bold, footer()});
    EXPECT_EQ(valuesOnly(pages), (Values {QStringLiteral("Statement"), QStringLiteral("Account Summary"),
                                     QStringLiteral("Total"), QStringLiteral("Page 1 of 1")}));
}

TEST_F(ExtractorTest, RotatedTextIsLeftOut)
{
    // The fourth argument is the size: a 6-point code turned a quarter and a 30-point word slanted
    // 30 degrees. Only the upright "Date" survives.
    TTestPdfText mailingCode = textAt(QStringLiteral("0001 0002 0003"), 20, 300, 6);
    mailingCode.rotation = 90;
    TTestPdfText slanted = textAt(QStringLiteral("SAMPLE"), 200, 400, 30);
    slanted.rotation = 30;
    EXPECT_EQ(valuesOnly(extractTexts({mailingCode, textAt(QStringLiteral("Date"), 40, 100), slanted})),
        Values {QStringLiteral("Date")});
}

TEST_F(ExtractorTest, RotatedPagesAreReadUpright)
{
    // A landscape statement stored as a portrait page turned a quarter:
    // its text is drawn turned the other way, so it reads upright.
    TTestPdfPage page;
    // With a quarter turn, the reported size swaps from 612 x 792 to 792 x 612. Text turned with
    // the page reads upright and is kept; unturned text lies sideways and is dropped.
    page.rotate = 90;
    TTestPdfText upright = textAt(QStringLiteral("Landscape text"), 300, 700);
    upright.rotation = 90;
    page.texts = {upright, textAt(QStringLiteral("sideways"), 100, 100)};
    const TPageList pages = extractPages({page});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->Width, 792);
    EXPECT_EQ(pages[0]->Height, 612);
    EXPECT_EQ(valuesOnly(pages), Values {QStringLiteral("Landscape text")});
}

TEST_F(ExtractorTest, RulesAndHiddenCharactersAreDropped)
{
    // Of these inputs, only the five dashes, the 201 dashes at 4 points, the white "xy" and the
    // footer remain. The other runs of dashes and underscores, the white "x", the grey "g" and the
    // text past the right edge are dropped.
    const TPageList pages = extractTexts({textAt(QString(150, u'-'), 40, 100, 4),
        textAt(QString(5, u'-'), 40, 120), textAt(QString(201, u'-'), 10, 140, 4),
        textAt(QString(40, u'_'), 40, 160), coloured(QStringLiteral("x"), 560, 700, {1, 1, 1}),
        coloured(QStringLiteral("xy"), 100, 700, {1, 1, 1}), coloured(QStringLiteral("g"), 300, 700, {1}),
        textAt(QStringLiteral("beyond the edge"), 580, 300), footer()});
    // A grey white arrives as RGB white and is dropped like it.
    EXPECT_EQ(valuesOnly(pages), (Values {QString(5, u'-'), QString(201, u'-'), QStringLiteral("xy"),
                                     QStringLiteral("Page 1 of 1")}));
}

TEST_F(ExtractorTest, TallAndNarrowBlocksGetPlausibleSizes)
{
    // A 40-point word; its element is expected to be reported 10 points tall.
    TTestPdfText logo = textAt(QStringLiteral("HARBORVIEW"), 40, 60, 40);
    const TPageList pages = extractTexts({logo, footer()});
    ASSERT_FALSE(pages.empty());
    ASSERT_GE(pages[0]->Count(), 1);
    EXPECT_EQ(pages[0]->At(0)->Height, 10) << "taller than 40 points";
}

TEST_F(ExtractorTest, ASqueezedBlockIsGivenTheWidthOfItsGlyphs)
{
    // A horizontal scale of 0.05 squeezes the glyphs far narrower than their height.
    TTestPdfText squeezed = textAt(QStringLiteral("ABC"), 100, 100, 12);
    squeezed.horizontalScale = 0.05;
    const TPageList pages = extractTexts({squeezed, footer()});
    ASSERT_FALSE(pages.empty());
    ASSERT_GE(pages[0]->Count(), 1);
    const TTextElement& e = *pages[0]->At(0);
    EXPECT_EQ(e.Value(), QStringLiteral("ABC"));
    EXPECT_GE(e.Height, 12);
    // Each glyph gets Height * 5 / 8 in integer arithmetic. For a height of 12 that is 60 / 8 = 7,
    // so three glyphs give 21.
    EXPECT_EQ(e.Width, (e.Height * 5 / 8) * 3);
}

TEST_F(ExtractorTest, JoinsShortFragments)
{
    // Four abutting runs, each text a block of its own. Single digits join without a space
    // ("0123"); the other texts join with one, and "C" stays apart from "Ref 12 AB".
    std::vector<TTestPdfText> texts = abutting({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                                   QStringLiteral("3")},
        40, 100);
    for (const auto& part : {abutting({QStringLiteral("Ref"), QStringLiteral("12"), QStringLiteral("AB"),
                                 QStringLiteral("C")},
                                 40, 130),
             abutting({QStringLiteral("Paid"), QStringLiteral("by")}, 40, 160),
             abutting({QStringLiteral("AMT"), QStringLiteral("12")}, 40, 190)})
        texts.insert(texts.end(), part.begin(), part.end());
    texts.push_back(footer());
    EXPECT_EQ(valuesOnly(extractTexts(texts)),
        (Values {QStringLiteral("0123"), QStringLiteral("Ref 12 AB"), QStringLiteral("C"), QStringLiteral("Paid by"),
            QStringLiteral("AMT 12"), QStringLiteral("Page 1 of 1")}));
}

TEST_F(ExtractorTest, PeriodStartTakesTheNextBlockAndValuesSplit)
{
    // "01/02 TO" takes the next block drawn, "01/31", although that block stands far down the
    // page. The date, amount and description in one string split into three. "Coffee 12.50" and
    // "*12.50" stay whole.
    const TPageList pages = extractTexts({textAt(QStringLiteral("01/02 TO"), 300, 80),
        textAt(QStringLiteral("01/31"), 40, 500), textAt(QStringLiteral("01/05 12.50 Coffee shop"), 40, 200),
        textAt(QStringLiteral("Coffee 12.50"), 40, 220), textAt(QStringLiteral("*12.50"), 40, 240), footer()});
    EXPECT_EQ(valuesOnly(pages),
        (Values {QStringLiteral("01/02 TO01/31"), QStringLiteral("01/05"), QStringLiteral("12.50"),
            QStringLiteral("Coffee shop"), QStringLiteral("Coffee 12.50"), QStringLiteral("*12.50"),
            QStringLiteral("Page 1 of 1")}));
}

TEST_F(ExtractorTest, NoJoinAcrossPages)
{
    TTestPdfPage first;
    first.texts = {textAt(QStringLiteral("Ref"), 40, 100)};
    TTestPdfPage second;
    // Placed exactly where "Ref" ends, so on the same page the two would abut and join.
    second.texts = {textAt(QStringLiteral("12"), 40 + TestPdfTextWidth(QStringLiteral("Ref"), 10), 100),
        footer()};
    const TPageList pages = extractPages({first, second});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(valuesOf(*pages[0]).size(), 1u);
    EXPECT_EQ(pages[0]->At(0)->Value(), QStringLiteral("Ref"));
    ASSERT_GE(pages[1]->Count(), 1);
    EXPECT_EQ(pages[1]->At(0)->Value(), QStringLiteral("12"));
}

// The extraction reads every page into one reused character list: a page
// read into the list of a longer, differently sized and rotated page holds
// exactly its own characters, and a page that cannot be read leaves the
// list empty.
TEST_F(ExtractorTest, AReusedCharacterListHoldsOnlyTheLastPage)
{
    // Landscape, turned and filled with 40 lines, so the list holds more characters, a different
    // size and a rotation before the short page is read into it.
    TTestPdfPage crowded;
    crowded.width = 842;
    crowded.height = 595;
    crowded.rotate = 90;
    for (int line = 0; line < 40; ++line)
        crowded.texts.push_back(textAt(QStringLiteral("Line %1 of the crowded page").arg(line), 40, 40 + line * 12));
    TTestPdfPage sparse;
    sparse.texts = {textAt(QStringLiteral("Only"), 40, 100)};
    const QString file = writePdf({crowded, sparse});

    TPdfDocument document;
    ASSERT_EQ(document.Open(file), TPdfOpenResult::Opened);
    TPdfPageChars reused;
    // Page numbers start at 1: pages 1 and 2 exist, page 3 does not.
    ASSERT_TRUE(document.ReadPageChars(1, reused));
    ASSERT_GT(reused.chars.size(), 100u);
    ASSERT_TRUE(document.ReadPageChars(2, reused));
    // A list read fresh for page 2, used as the reference for the reused one.
    const std::optional<TPdfPageChars> fresh = document.PageChars(2);
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(reused.width, fresh->width);
    EXPECT_EQ(reused.height, fresh->height);
    EXPECT_EQ(reused.rotation, fresh->rotation);
    ASSERT_EQ(reused.chars.size(), fresh->chars.size());
    QString codes;
    for (const TPdfChar& c : reused.chars)
        codes += QChar(char16_t(c.code));
    EXPECT_EQ(codes, QStringLiteral("Only"));

    // Reading a page that does not exist fails, empties the characters and resets the width to 0.
    EXPECT_FALSE(document.ReadPageChars(3, reused));
    EXPECT_TRUE(reused.chars.empty());
    EXPECT_EQ(reused.width, 0);
}

TEST_F(ExtractorTest, ManyGlyphsOnAPage)
{
    std::vector<TTestPdfText> texts;
    for (int line = 0; line < 120; ++line) {
        // 120 lines of 180 glyphs at 3 points, 6 points apart: 21,600 glyphs in all. The letter
        // changes with the line, and each line must still come out as one element.
        TTestPdfText t = textAt(QString(180, QChar(u'a' + line % 26)), 10, 20 + line * 6, 3);
        t.placement = TTestPdfPlacement::GlyphByGlyph;
        texts.push_back(t);
    }
    const TPageList pages = extractTexts(texts);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->Count(), 120);
}

TEST_F(ExtractorTest, GlyphsInAlternatingColoursJoinOnlyUpToALimit)
{
    // Every glyph a block of its own that touches the one before: each
    // joins the element before it, which must not grow without end.
    std::vector<TTestPdfText> texts;
    // 30 lines of 600 one-point glyphs, alternating between grey 0 and 0.3, each drawn where the
    // one before ends.
    for (int line = 0; line < 30; ++line) {
        double x = 10;
        for (int i = 0; i < 600; ++i) {
            TTestPdfText glyph = coloured(QStringLiteral("m"), x, 20 + line * 20, {i % 2 ? 0.3 : 0.0});
            glyph.size = 1;
            x += TestPdfTextWidth(QStringLiteral("m"), 1);
            texts.push_back(glyph);
        }
    }
    texts.push_back(footer());
    const TPageList pages = extractTexts(texts);
    ASSERT_EQ(pages.size(), 1u);
    qsizetype total = 0;
    for (const auto& element : pages[0]->Texts) {
        // Joining stops at kMaxJoinedLength and starts a new element.
        EXPECT_LE(element->Value().size(), kMaxJoinedLength);
        total += element->Value().size();
    }
    // 30 * 600 = 18,000 glyphs plus the footer's 11 characters: the cap splits the text into
    // elements without losing or repeating a character.
    EXPECT_EQ(total, 30 * 600 + QStringLiteral("Page 1 of 1").size());
}

class PasswordTest : public TExtractionTest {
protected:
    // One page, encrypted with the password "s3cret".
    QString encryptedFile()
    {
        TTestPdfPage page;
        page.texts = {textAt(QStringLiteral("Secret statement"), 100, 100)};
        return writePdf({page}, QStringLiteral("s3cret"));
    }
};

TEST_F(PasswordTest, WithoutAPromptTheFileYieldsNothingAndSaysWhy)
{
    // No prompt is installed unless a test sets one.
    ASSERT_FALSE(TPDF2Extractor::HasPasswordPrompt());
    const QString file = encryptedFile();
    ::testing::internal::CaptureStderr();
    const TPageList pages = extract(file);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(pages.empty());
    EXPECT_NE(err.find("password-protected"), std::string::npos) << err;
}

TEST_F(PasswordTest, ThePromptIsAskedAndItsPasswordOpensTheFile)
{
    const QString file = encryptedFile();
    QStringList asked;
    // The prompt is installed for the scope of this object. It receives the file name and answers
    // with the password, or with nullopt to cancel.
    const TScopedPasswordPrompt prompt([&asked](const QString& fileName) -> std::optional<QString> {
        asked << fileName;
        return QStringLiteral("s3cret");
    });
    const TPageList pages = extract(file);
    EXPECT_EQ(asked, QStringList {file});
    EXPECT_EQ(valuesOnly(pages), Values {QStringLiteral("Secret statement")});
}

TEST_F(PasswordTest, CancelAndWrongPasswordYieldNothing)
{
    const QString file = encryptedFile();
    int asked = 0;
    {
        const TScopedPasswordPrompt prompt([&asked](const QString&) -> std::optional<QString> {
            ++asked;
            return std::nullopt;
        });
        // Cancelling yields no pages.
        EXPECT_TRUE(extract(file).empty());
    }
    {
        const TScopedPasswordPrompt prompt([&asked](const QString&) -> std::optional<QString> {
            ++asked;
            return QStringLiteral("wrong");
        });
        // A wrong password yields no pages too, and the prompt is not asked a second time for the
        // same file.
        EXPECT_TRUE(extract(file).empty());
    }
    EXPECT_EQ(asked, 2) << "asked once per file, never again after a failure";
    EXPECT_FALSE(TPDF2Extractor::HasPasswordPrompt()) << "scoped prompts are removed again";
}

TEST_F(PasswordTest, PlainFilesNeverAsk)
{
    int asked = 0;
    const TScopedPasswordPrompt prompt([&asked](const QString&) -> std::optional<QString> {
        ++asked;
        // Would answer with an empty password, but a plain file must not call it at all.
        return QString();
    });
    EXPECT_EQ(extractTexts({textAt(QStringLiteral("open"), 100, 100)}).size(), 1u);
    EXPECT_EQ(asked, 0);
}

class BrokenFileTest : public TExtractionTest {
protected:
    // A failed open is a non-fatal expectation, so the path is returned either way.
    QString fileWith(const QString& name, const QByteArray& bytes)
    {
        const QString path = scratchFile(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Three identical pages, read back as bytes to be cut or damaged.
    QByteArray validPdf()
    {
        TTestPdfPage page;
        page.texts = {textAt(QStringLiteral("Coffee shop 12.50"), 100, 100)};
        QFile file(writePdf({page, page, page}));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST_F(BrokenFileTest, MissingEmptyAndForeignFilesYieldNothing)
{
    EXPECT_TRUE(extract(scratchFile(QStringLiteral("missing.pdf"))).empty());
    EXPECT_TRUE(extract(QString()).empty());
    // Per the message, the scratch name for an empty file name is a folder.
    EXPECT_TRUE(extract(scratchFile(QString())).empty()) << "a folder";
    EXPECT_TRUE(extract(fileWith(QStringLiteral("empty.pdf"), QByteArray())).empty());
    // Text that is not a PDF, behind a .pdf name.
    EXPECT_TRUE(extract(fileWith(QStringLiteral("notes.pdf"), "Date,Amount\n01/05,12.50\n")).empty());
    QByteArray noise;
    // The bytes are the same on every run, so a failure can be repeated.
    for (int i = 0; i < 5000; ++i)
        noise += char((i * 7919) % 256);
    EXPECT_TRUE(extract(fileWith(QStringLiteral("noise.pdf"), noise)).empty());
}

TEST_F(BrokenFileTest, ADocumentWithoutPagesYieldsNothing)
{
    // A PDF written with no pages yields an empty list.
    EXPECT_TRUE(extractPages({}).empty());
}

TEST_F(BrokenFileTest, TruncatedFilesGiveAtMostTheirPages)
{
    const QByteArray whole = validPdf();
    // Cuts from 5 to 99 percent of the file. A cut file may yield fewer pages or elements, but
    // never more than the three pages it was written with, each holding at most three elements.
    for (const double share : {0.05, 0.3, 0.6, 0.9, 0.99}) {
        const QByteArray part = whole.left(static_cast<qsizetype>(whole.size() * share));
        const TPageList pages = extract(fileWith(QStringLiteral("truncated%1.pdf").arg(share), part));
        EXPECT_LE(pages.size(), 3u) << share;
        for (const auto& page : pages)
            EXPECT_LE(page->Count(), 3) << share;
    }
}

TEST_F(BrokenFileTest, DamagedBytesNeverCrash)
{
    const QByteArray whole = validPdf();
    for (int step = 0; step < 12; ++step) {
        QByteArray damaged = whole;
        // Each step flips bits with the mask 0x5A + step in every (97 + step)-th byte, starting at
        // step * 37, so each of the twelve files is damaged in different places.
        for (qsizetype i = step * 37; i < damaged.size(); i += 97 + step)
            damaged[i] = char(damaged[i] ^ (0x5A + step));
        const TPageList pages = extract(fileWith(QStringLiteral("damaged%1.pdf").arg(step), damaged));
        // Damaged input may yield anything up to the written pages, as long as extraction returns.
        EXPECT_LE(pages.size(), 3u);
    }
}

TEST_F(BrokenFileTest, AFileNamedOtherwiseIsStillRead)
{
    TTestPdfPage page;
    page.texts = {textAt(QStringLiteral("renamed"), 100, 100)};
    // The content decides, not the extension: a copy with a .download name is still read.
    QFile::copy(writePdf({page}), scratchFile(QStringLiteral("statement.download")));
    EXPECT_EQ(valuesOnly(extract(scratchFile(QStringLiteral("statement.download")))),
        Values {QStringLiteral("renamed")});
}

}  // namespace
