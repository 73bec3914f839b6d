// Words OCR joined or split wrongly around a statement's values, without
// the engine: a label's date read into the label's block, a date's blanks
// lost or misplaced, an amount's separators read as colons or dashes, a
// star of dust before a figure, ink in a column of amounts read as no
// figures at all.

#include "pdftexttestsupport.h"

#include "pdftext/ocrdatespacing.h"
#include "pdftext/ocrlabelleddates.h"
#include "pdftext/ocrseparatorslips.h"
#include "pdftext/ocrunreadamounts.h"
#include "pdftext/ocrwordblocks.h"

namespace {

struct FullDateCase {
    const char16_t* text;
    bool full;
};

class OcrFullDates : public TTextRulesTest, public ::testing::WithParamInterface<FullDateCase> {};

TEST_P(OcrFullDates, NeedDayMonthAndYear)
{
    const FullDateCase& c = GetParam();
    EXPECT_EQ(OcrIsFullDateText(QString::fromUtf16(c.text)), c.full) << QString::fromUtf16(c.text).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, OcrFullDates, ::testing::Values(
    FullDateCase{u"August 15, 2014", true},
    FullDateCase{u"15 Aug. 2014", true},
    FullDateCase{u"Sept. 3, 2021", true},
    FullDateCase{u"15.08.2014", true},
    FullDateCase{u"08/15/2014", true},
    FullDateCase{u"2014-08-15", true},
    // A date without its year anchors nothing; numbers are no dates.
    FullDateCase{u"August 15", false},
    FullDateCase{u"15.08.", false},
    FullDateCase{u"12345", false},
    FullDateCase{u"Account 15 2014", false},
    FullDateCase{u"August 45, 2014", false},
    FullDateCase{u"", false}));

// 300 dpi on a page of 720 x 300 points: 3000 x 1250 pixels. Words of one
// line, a word space (about a third of the letter height of 40 pixels)
// apart unless said otherwise.
TOcrWord word(const char* text, int left, int right, int line = 0, float confidence = 90)
{
    const int baseline = 440 + 100 * line;
    return OcrTestWord(text, {left, baseline - 40, right, baseline + 8}, baseline, line, confidence);
}

QStringList blockTexts(std::vector<TOcrWord> words)
{
    return OcrTestBlockTexts(OcrTestPage(std::move(words)));
}

using OcrLabelledDateTest = TTextRulesTest;

TEST_F(OcrLabelledDateTest, ALabelsDateIsARunOfItsOwn)
{
    // "STATEMENT DATE: August 15, 2014" as one line of words a space apart.
    EXPECT_EQ(blockTexts({word("STATEMENT", 100, 400), word("DATE:", 412, 560), word("August", 572, 760),
                          word("15,", 772, 840), word("2014", 852, 980)}),
              QStringList({QStringLiteral("STATEMENT DATE:"), QStringLiteral("August 15, 2014")}));
    EXPECT_EQ(blockTexts({word("Closing", 100, 300), word("date:", 312, 450), word("15.08.2014", 462, 760),
                          word("Page", 1500, 1640), word("1", 1652, 1680)}),
              QStringList({QStringLiteral("Closing date:"), QStringLiteral("15.08.2014"), QStringLiteral("Page 1")}));
}

TEST_F(OcrLabelledDateTest, OtherLabelsKeepTheirValues)
{
    // A reference, a date without its year and a time are no dates that
    // anchor the statement: the words stay one block, as before.
    EXPECT_EQ(blockTexts({word("REF:", 100, 220), word("20140815", 232, 500)}),
              QStringList({QStringLiteral("REF: 20140815")}));
    EXPECT_EQ(blockTexts({word("Paid:", 100, 250), word("Aug", 262, 360), word("15", 372, 430)}),
              QStringList({QStringLiteral("Paid: Aug 15")}));
    // A period goes on from its first date: the line stays whole for the
    // rules that read periods.
    EXPECT_EQ(blockTexts({word("Period:", 100, 300), word("12/15/2023", 312, 600), word("to", 612, 670),
                          word("01/14/2024", 682, 970)}),
              QStringList({QStringLiteral("Period: 12/15/2023 to 01/14/2024")}));
    // No colon, no label: "DUE August 15, 2014" is one phrase.
    EXPECT_EQ(blockTexts({word("DUE", 100, 200), word("August", 212, 400), word("15,", 412, 480),
                          word("2014", 492, 620)}),
              QStringList({QStringLiteral("DUE August 15, 2014")}));
}

struct GroupSlipCase {
    const char16_t* read;
    QChar mark;
    const char16_t* meant;
};

class OcrGroupSlips : public ::testing::TestWithParam<GroupSlipCase> {};

TEST_P(OcrGroupSlips, AColonBeforeThreeDigitsAndTheDecimalsIsTheGroupMark)
{
    const GroupSlipCase& c = GetParam();
    EXPECT_EQ(OcrWithGroupSlipsUndone(QString::fromUtf16(c.read), c.mark), QString::fromUtf16(c.meant));
}

INSTANTIATE_TEST_SUITE_P(Words, OcrGroupSlips, ::testing::Values(
    GroupSlipCase{u"1:122.33", u'.', u"1,122.33"},
    GroupSlipCase{u"10;123.12", u'.', u"10,123.12"},
    GroupSlipCase{u"-2:500.00", u'.', u"-2,500.00"},
    GroupSlipCase{u"1:234:567.89", u'.', u"1,234,567.89"},
    GroupSlipCase{u"4:717,70", u',', u"4.717,70"},
    // Times, dates and references keep their colons.
    GroupSlipCase{u"10:30", u'.', u"10:30"},
    GroupSlipCase{u"12:00:00", u'.', u"12:00:00"},
    GroupSlipCase{u"REF:123.45", u'.', u"REF:123.45"},
    GroupSlipCase{u"1:122", u'.', u"1:122"},
    GroupSlipCase{u"1,122.33", u'.', u"1,122.33"}));

// A block from its left and right edges and its baseline, in points.
TPdfTextBlock block(const char* text, double left, double right, double baseline)
{
    return OcrTestBlock(text, left, right, baseline, 90);
}

TEST(OcrMisreadDecimalMarkTest, ADashForTheMarkInAColumnOfAmounts)
{
    std::vector<TPdfTextBlock> blocks {
        block("1963.11", 410, 437, 700),
        block("3215-04", 410, 438, 690),  // the mark read as a dash
        block("2922.99", 410, 437, 680),
        block("1200~50", 410, 437.5, 670),
        block("2024-25", 120, 150, 690),  // a year range, no amount's column
        block("12-34", 412, 437, 660),    // two digits before: no amount's figures
        block("33/63", 416, 437, 650),    // a slash where no date can be
        block("9°35", 420, 437, 640),     // a degree sign for the mark
        block("12/05", 416, 437, 630),    // a date stays a date
    };
    RestoreMisreadDecimalMarks(blocks, u'.');
    EXPECT_EQ(blocks[1].text, QStringLiteral("3215.04"));
    EXPECT_EQ(blocks[3].text, QStringLiteral("1200.50"));
    EXPECT_EQ(blocks[4].text, QStringLiteral("2024-25"));
    EXPECT_EQ(blocks[5].text, QStringLiteral("12-34"));
    EXPECT_EQ(blocks[6].text, QStringLiteral("33.63"));
    EXPECT_EQ(blocks[7].text, QStringLiteral("9.35"));
    EXPECT_EQ(blocks[8].text, QStringLiteral("12/05"));

    // A column of reference numbers ending there keeps its dashes.
    std::vector<TPdfTextBlock> references {
        block("4410-17", 300, 330, 700), block("4410-18", 300, 330, 690), block("4410-19", 300, 330, 680),
        block("12.50", 305, 330, 670),
    };
    RestoreMisreadDecimalMarks(references, u'.');
    EXPECT_EQ(references[0].text, QStringLiteral("4410-17"));
}

TEST(OcrUnreadAmountTest, InkInAColumnOfAmountsBetweenItsAmountsStandsInForOne)
{
    // Date, description, debit (right edge 330), balance (right edge 500).
    std::vector<TPdfTextBlock> blocks {
        block("Date", 40, 60, 720), block("Debit", 310, 330, 720), block("Balance", 470, 500, 720),
        block("02/16", 40, 60, 700), block("PAYPAL", 80, 200, 700), block("7.54", 312, 330, 700),
        block("2,659.65", 465, 500, 700),
        block("02/17", 40, 60, 690), block("PAYPAL", 80, 200, 690), block("suoe", 311, 330.5, 690),
        block("2,649.86", 465, 500, 690),
        block("02/17", 40, 60, 680), block("PAYPAL", 80, 200, 680), block("31.00", 309, 330, 680),
        block("2,618.86", 465, 500, 680),
        block("Total", 40, 60, 660), block("Balance", 470, 500, 660),
    };
    MarkUnreadAmounts(blocks, u'.');
    EXPECT_EQ(blocks[9].text, QStringLiteral("0.00"));
    EXPECT_FLOAT_EQ(blocks[9].ocrConfidence, 0);
    // Titles above the column and a label below it keep their words, and
    // so do descriptions and values.
    for (const std::size_t i : {0U, 1U, 2U, 4U, 8U, 15U, 16U})
        EXPECT_EQ(blocks[i].text.front().isLetter(), true) << i;
    EXPECT_EQ(blocks[5].text, QStringLiteral("7.54"));
}

TEST(OcrUnreadAmountTest, MisreadFiguresAndWordsBesideNoBalanceAreLeftAsRead)
{
    std::vector<TPdfTextBlock> blocks {
        block("7.54", 312, 330, 700),     block("2,659.65", 465, 500, 700),
        block("10158.4", 312, 330, 690),  // figures misread keep their digits
        block("2,649.86", 465, 500, 690),
        block("Balance", 470, 500, 680),  // a title repeated between two tables: no value on its line
        block("31.00", 309, 330, 670),    block("2,618.86", 465, 500, 670),
        block("ok", 470, 500, 660),       block("3.00", 312, 330, 660),  // too short for figures
        block("1.00", 312, 330, 650),     block("2,614.86", 465, 500, 650),
        block("02/18", 40, 60, 640),      block("xqzv", 311, 330, 640),  // no balance beside it
        block("2.00", 312, 330, 630),     block("2,612.86", 465, 500, 630),
    };
    const std::vector<TPdfTextBlock> before = blocks;
    MarkUnreadAmounts(blocks, u'.');
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i].text, before[i].text) << i;
}

TEST(OcrStarBeforeFigureTest, AStarSetApartFromAFigureIsASpeck)
{
    // A star a column before an amount is dust; a dollar sign there is the
    // amount's currency, set apart as some statements print it.
    const QStringList star = blockTexts({word("Dining", 100, 300), word("Out", 312, 420), word("*", 1600, 1620),
                                         word("2922.99", 1660, 1900)});
    EXPECT_EQ(star, QStringList({QStringLiteral("Dining Out"), QStringLiteral("2922.99")}));
    const QStringList dollar = blockTexts({word("Dining", 100, 300), word("Out", 312, 420), word("$", 1600, 1630),
                                           word("2922.99", 1700, 1900)});
    EXPECT_EQ(dollar, QStringList({QStringLiteral("Dining Out"), QStringLiteral("$"), QStringLiteral("2922.99")}));
}

}  // namespace

namespace {

struct SpacingCase {
    const char16_t* read;
    const char16_t* meant;
};

class OcrMonthDaySpacing : public TTextRulesTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(OcrMonthDaySpacing, ABlockOfAMonthAndItsDayGetsItsBlankBack)
{
    const SpacingCase& c = GetParam();
    EXPECT_EQ(OcrMonthDaySpaced(QString::fromUtf16(c.read)), QString::fromUtf16(c.meant));
}

INSTANTIATE_TEST_SUITE_P(Blocks, OcrMonthDaySpacing, ::testing::Values(
    SpacingCase{u"AUG7", u"AUG 7"},
    SpacingCase{u"Aug.17", u"Aug. 17"},
    SpacingCase{u"7AUG", u"7 AUG"},
    SpacingCase{u"31Dec.", u"31 Dec."},
    // No month, no day of one, or more than one word: as read.
    SpacingCase{u"AUG", u"AUG"},
    SpacingCase{u"AUG47", u"AUG47"},
    SpacingCase{u"REF7", u"REF7"},
    SpacingCase{u"ABC12", u"ABC12"},
    SpacingCase{u"UBER JUL31", u"UBER JUL31"},
    SpacingCase{u"JUL 31", u"JUL 31"}));

using OcrBrokenYearTest = TTextRulesTest;

TEST_F(OcrBrokenYearTest, AYearCutByASpeckOfWhiteIsJoined)
{
    // "10-JUL-15" read as "10-JUL-1" and "5" a hair apart: one block, one
    // date; a date with its whole year keeps the number after it apart.
    EXPECT_EQ(blockTexts({word("10-JUL-1", 100, 330), word("5", 345, 370), word("ATM", 600, 700)}),
              QStringList({QStringLiteral("10-JUL-15"), QStringLiteral("ATM")}));
    EXPECT_EQ(blockTexts({word("05.03.202", 100, 330), word("4", 342, 370)}),
              QStringList({QStringLiteral("05.03.2024")}));
    EXPECT_EQ(blockTexts({word("10-JUL-15", 100, 360), word("5", 372, 397)}),
              QStringList({QStringLiteral("10-JUL-15 5")}));
    // A speck before a date whose separator was misread goes with it.
    EXPECT_EQ(blockTexts({word("\"05:05-2025", 100, 380)}), QStringList({QStringLiteral("05-05-2025")}));
    EXPECT_FALSE(OcrYearBrokenOff(QStringLiteral("10-JUL-1"), QStringLiteral("55")));
    EXPECT_FALSE(OcrYearBrokenOff(QStringLiteral("10 JUL 1"), QStringLiteral("5")));
}

}  // namespace
