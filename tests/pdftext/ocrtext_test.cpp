// The rules between OCR's words and the page's runs, without the engine:
// digit confusions in numbers, words to blocks, the pages worth reading,
// the resolution they are drawn at, text layers that read as nonsense.

#include "pdftexttestsupport.h"

#include "pdftext/ocrdigits.h"
#include "pdftext/ocrmarkedamounts.h"
#include "pdftext/ocrpages.h"
#include "pdftext/ocrwordblocks.h"
#include "pdftext/scrambledtext.h"

namespace {

struct DigitCase {
    const char16_t* read;
    QChar mark;
    const char16_t* meant;
};

class OcrDigits : public ::testing::TestWithParam<DigitCase> {};

TEST_P(OcrDigits, UndoesConfusionsInNumbersOnly)
{
    const DigitCase& c = GetParam();
    EXPECT_EQ(OcrNumberText(QString::fromUtf16(c.read), c.mark), QString::fromUtf16(c.meant));
}

INSTANTIATE_TEST_SUITE_P(Words, OcrDigits, ::testing::Values(
    DigitCase{u"1,234.56", u'.', u"1,234.56"},
    DigitCase{u"1,2O4.S6", u'.', u"1,204.56"},
    DigitCase{u"l6.95", u'.', u"16.95"},
    DigitCase{u"(1O1.73)", u'.', u"(101.73)"},
    DigitCase{u"3,B70.39", u'.', u"3,870.39"},
    DigitCase{u"45:77", u'.', u"45.77"},
    DigitCase{u"45;77", u',', u"45,77"},
    DigitCase{u"1.234,,56", u',', u"1.234,56"},
    DigitCase{u"39,99.", u',', u"39,99"},
    DigitCase{u"45.77.", u'.', u"45.77"},
    DigitCase{u"413.26-.", u'.', u"413.26-"},  // a speck after the sign
    DigitCase{u"(12.50).", u'.', u"(12.50)"},
    DigitCase{u"°08.02.", u',', u"08.02."},
    DigitCase{u"“12/31", u'.', u"12/31"},
    DigitCase{u"O5.02.2024", u',', u"05.02.2024"},
    DigitCase{u"2O24-03-l2", u'.', u"2024-03-12"},
    DigitCase{u"06/07.", u'.', u"06/07"},
    DigitCase{u"*90,00", u',', u"90,00"},   // a speck before the amount
    DigitCase{u"\u2018$3,169.04", u'.', u"$3,169.04"},  // or before its currency sign
    DigitCase{u"(04/02/2024", u'.', u"04/02/2024"},  // a bracket against a date
    DigitCase{u"12.03.2024]", u',', u"12.03.2024"},
    DigitCase{u"(12.05", u'.', u"(12.05"},           // half a negative amount stays
    DigitCase{u"'\u20AC12,50", u',', u"\u20AC12,50"},
    DigitCase{u"*123", u'.', u"*123"},       // a check number's mark stays
    DigitCase{u"{92.57)", u'.', u"(92.57)"},  // a negative amount's brackets misread
    DigitCase{u"(1,092.57]", u'.', u"(1,092.57)"},
    DigitCase{u"17,5]", u',', u"17,51"},      // a 1 read as a bracket
    DigitCase{u"8,558.13}", u'.', u"8,558.13)"},  // a frame's edge against the column
    DigitCase{u"8.558,13]", u',', u"8.558,13)"},
    DigitCase{u"[REF]", u'.', u"[REF]"},
    // Names, references and words keep their letters.
    DigitCase{u"BOSTON", u'.', u"BOSTON"},
    DigitCase{u"B12", u'.', u"B12"},
    DigitCase{u"SOS", u'.', u"SOS"},
    DigitCase{u"IBAN", u'.', u"IBAN"},
    DigitCase{u"DE00", u'.', u"DE00"},
    DigitCase{u"l0.SO.OB", u'.', u"l0.SO.OB"},  // too many letters to be a number
    DigitCase{u"", u'.', u""}));

struct MarkedCase {
    const char16_t* read;
    QChar mark;
    const char16_t* meant;
};

class OcrMarkedAmounts : public ::testing::TestWithParam<MarkedCase> {};

TEST_P(OcrMarkedAmounts, FiguresAndTheirMarkWithoutSpecks)
{
    const MarkedCase& c = GetParam();
    EXPECT_EQ(OcrMarkedAmountText(QString::fromUtf16(c.read), c.mark), QString::fromUtf16(c.meant));
}

INSTANTIATE_TEST_SUITE_P(Blocks, OcrMarkedAmounts, ::testing::Values(
    MarkedCase{u"30,76.D.", u',', u"30,76 D"},
    MarkedCase{u"105,;25'D", u',', u"105,25 D"},
    MarkedCase{u"62,74 D:", u',', u"62,74 D"},
    MarkedCase{u"57,32 C-", u',', u"57,32 C"},
    MarkedCase{u"4:717,70C", u',', u"4.717,70 C"},
    MarkedCase{u"2,024.70 Cr -", u'.', u"2,024.70 Cr"},
    MarkedCase{u"99,90 D", u',', u"99,90 D"},
    MarkedCase{u"$11,663.82 CR’", u'.', u"$11,663.82 CR"},
    MarkedCase{u"10,736.01°Cr", u'.', u"10,736.01 Cr"},   // a degree speck before the mark
    // Not an amount with a mark: as read.
    MarkedCase{u"BP 5 D", u'.', u"BP 5 D"},
    MarkedCase{u"CARD 3318 C", u'.', u"CARD 3318 C"},
    MarkedCase{u"12,50", u',', u"12,50"},
    MarkedCase{u"Saldo D", u',', u"Saldo D"}));

TEST(OcrDecimalMarkTest, FollowsMostAmounts)
{
    const std::vector<TOcrWord> dotted {{QStringLiteral("1,234.56")}, {QStringLiteral("16.95")}, {QStringLiteral("7,50")}};
    const std::vector<TOcrWord> commas {{QStringLiteral("1.234,56")}, {QStringLiteral("16,95")}, {QStringLiteral("Konto")}};
    EXPECT_EQ(OcrDecimalMark(dotted), QChar(u'.'));
    EXPECT_EQ(OcrDecimalMark(commas), QChar(u','));
    EXPECT_EQ(OcrDecimalMark(std::vector<TOcrWord> {}), QChar(u'.'));
}

TOcrWord word(const char* text, int left, int top, int right, int baseline, int line, float confidence = 90)
{
    return OcrTestWord(text, {left, top, right, baseline + 8}, baseline, line, confidence);
}

TEST(OcrWordBlocksTest, WordsOfALineBecomeBlocksAtColumnGaps)
{
    // 300 dpi on a page of 720 x 300 points: 3000 x 1250 pixels.
    TOcrPage page;
    page.width = 3000;
    page.height = 1250;
    page.words = {
        word("2024-03-05", 100, 400, 400, 440, 0),
        word("ABM", 800, 398, 900, 440, 0),
        word("WITHDRAWAL", 925, 396, 1300, 441, 0, 70),  // a word space: same block
        word("(160.O1)", 2200, 400, 2400, 442, 0),
        word(".", 2600, 430, 2605, 440, 0, 20),          // dust
        word("Closing", 800, 600, 1000, 640, 1),
    };
    const std::vector<TPdfTextBlock> blocks = OcrWordBlocks(page, 720, 300);
    ASSERT_EQ(blocks.size(), 4U);
    EXPECT_EQ(blocks[0].text, QStringLiteral("2024-03-05"));
    EXPECT_EQ(blocks[1].text, QStringLiteral("ABM WITHDRAWAL"));
    EXPECT_EQ(blocks[2].text, QStringLiteral("(160.01)"));
    EXPECT_EQ(blocks[3].text, QStringLiteral("Closing"));
    EXPECT_FLOAT_EQ(blocks[1].ocrConfidence, 70);
    // One baseline for the whole row: the lowest of its words, 442 pixels
    // from the top, is 300 - 442 * 0.24 points above the page's bottom.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(blocks[i].bounds[1], 300 - 442 * 0.24, 1e-9) << i;
        EXPECT_NEAR(blocks[i].bounds[3], 300 - 442 * 0.24, 1e-9) << i;
    }
    EXPECT_NEAR(blocks[0].bounds[0], 100 * 0.24, 1e-9);
    EXPECT_NEAR(blocks[1].bounds[2], 1300 * 0.24, 1e-9);
    EXPECT_NEAR(blocks[1].bounds[5], 300 - 396 * 0.24, 1e-9);
}

TEST(OcrWordBlocksTest, DustAroundWordsAndNumbersBrokenAtTheirMark)
{
    TOcrPage page;
    page.width = 3000;
    page.height = 1250;
    page.words = {
        word("-Date", 100, 400, 200, 440, 0),        // a speck before a title
        word("06/05", 100, 500, 200, 540, 1),
        word("-", 215, 520, 225, 525, 1, 80),       // a speck after a date
        word("2,901", 2000, 500, 2100, 540, 1),
        word("-60", 2110, 500, 2160, 540, 1),       // the decimal mark read as a dash and a gap
        word("1", 1500, 520, 1503, 524, 1, 25),      // dust a few pixels high, read as a digit
        word("--2,410:36", 2000, 600, 2200, 640, 2, 0),
    };
    QStringList texts;
    for (const TPdfTextBlock& block : OcrWordBlocks(page, 720, 300))
        texts << block.text;
    EXPECT_EQ(texts, QStringList({QStringLiteral("Date"), QStringLiteral("06/05"), QStringLiteral("2,901.60"),
                                  QStringLiteral("2,410.36")}));
}

TEST(OcrWordBlocksTest, NothingFromAnEmptyOrSizelessPage)
{
    TOcrPage page;
    EXPECT_TRUE(OcrWordBlocks(page, 612, 792).empty());
    page.width = 100;
    page.height = 100;
    page.words = {word("12.50", 1, 1, 50, 20, 0)};
    EXPECT_TRUE(OcrWordBlocks(page, 0, 792).empty());
    EXPECT_EQ(OcrWordBlocks(page, 612, 792).size(), 1U);
}

struct ScanCase {
    const char* name;
    int visible;
    TPdfPageImages images;
    bool scanned;
};

class LooksScannedTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(LooksScannedTest, TellsPicturesOfPagesFromPagesWithText)
{
    const ScanCase& c = GetParam();
    EXPECT_EQ(LooksScanned(c.visible, c.images), c.scanned) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Pages, LooksScannedTest, ::testing::Values(
    ScanCase{"a scan", 0, {1, 1.0, 200}, true},
    ScanCase{"a scan placed on part of the page", 0, {1, 0.3, 300}, true},
    ScanCase{"a scan with a stamped page number", 5, {1, 0.98, 300}, true},
    ScanCase{"text beside a logo", 5, {1, 0.05, 150}, false},
    ScanCase{"a page of text over a background picture", 900, {1, 1.0, 150}, false},
    ScanCase{"a blank page", 0, {0, 0, 0}, false}));

TEST(OcrResolutionTest, DrawsAtThreeHundredOrTheScansOwnWithinTheCap)
{
    EXPECT_DOUBLE_EQ(OcrResolution(612, 792, {1, 1, 200}), 300);
    EXPECT_DOUBLE_EQ(OcrResolution(612, 792, {1, 1, 400}), 400);
    EXPECT_DOUBLE_EQ(OcrResolution(612, 792, {1, 1, 2400}), 600);   // a 20,000 pixel picture on a letter page
    const double poster = OcrResolution(2160, 2160, {1, 1, 300});    // 30 x 30 inches
    EXPECT_GT(poster, 0);
    EXPECT_LT(poster, 300);
    EXPECT_LE((30 * poster) * (30 * poster), kMaxOcrPixels);
    EXPECT_DOUBLE_EQ(OcrResolution(1e6, 1e6, {1, 1, 300}), 0);         // nothing readable at any size
    EXPECT_DOUBLE_EQ(OcrResolution(0, 792, {}), 0);
}

TPdfTextBlock block(const char* text)
{
    TPdfTextBlock b;
    b.text = QString::fromUtf8(text);
    return b;
}

TEST(ScrambledTextTest, NonsenseWithoutATableIsScrambled)
{
    std::vector<TPdfTextBlock> nonsense;
    std::vector<TPdfTextBlock> prose;
    for (int i = 0; i < 8; ++i) {
        nonsense.push_back(block("Xqzt Rtmvkp Bhgrtz wqx Zzkrtp"));
        prose.push_back(block("Your statement of account for the month"));
    }
    EXPECT_TRUE(LooksScrambled(nonsense));
    EXPECT_FALSE(LooksScrambled(prose));
    // A table of dates and amounts is read from the text layer whatever its words.
    for (int i = 0; i < 3; ++i)
        nonsense.push_back(block("03/0%1 Xqzt 12.50"));
    EXPECT_FALSE(LooksScrambled(nonsense));
    EXPECT_FALSE(LooksScrambled({block("Xqzt Rtmvkp")}));  // too little to say
    // Fill patterns of one or two letters are no text at all, scrambled or not.
    std::vector<TPdfTextBlock> fill(30, block("bbbbbbbbbbbb xxxxxx zzzz"));
    EXPECT_FALSE(LooksScrambled(fill));
}

TEST(ScrambledTextTest, WordsOfTheStatementsLanguages)
{
    for (const char* w : {"Kontoauszug", "Überweisung", "relevé", "extracto", "Zahnarztrechnung", "выписка", "SALDO"})
        EXPECT_TRUE(LooksLikeWord(QString::fromUtf8(w))) << w;
    for (const char* w : {"Xqztrmv", "Bhgrtzkp", "#$%&", "zzzz"})
        EXPECT_FALSE(LooksLikeWord(QString::fromUtf8(w))) << w;
}

}  // namespace
