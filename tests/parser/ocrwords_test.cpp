// Label words as OCR misreads them, put back to the word meant, and the
// words that must stay as read: real words near a label word, plurals,
// references, short words one letter off another.

#include "parser/balancelines.h"
#include "parser/columntitles.h"
#include "parser/ocrpagewords.h"
#include "parser/ocrwords.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

#include <gtest/gtest.h>

namespace {

struct RepairCase {
    const char16_t* read;
    const char16_t* meant;
};

class OcrWordRepair : public ::testing::TestWithParam<RepairCase> {};

TEST_P(OcrWordRepair, ReadsAsTheStatementsWords)
{
    const RepairCase& c = GetParam();
    EXPECT_EQ(StatementOcrVocabulary().RepairedText(QString::fromUtf16(c.read)), QString::fromUtf16(c.meant));
}

INSTANTIATE_TEST_SUITE_P(Misreadings, OcrWordRepair, ::testing::Values(
    RepairCase{u"Beginnirig Balance", u"Beginning Balance"},   // "n" read as "ri"
    RepairCase{u"8ALANCE FORWARD", u"BALANCE FORWARD"},        // digit for a letter
    RepairCase{u"Withdrawa1s", u"Withdrawals"},
    RepairCase{u"DESCRlPTION", u"DESCRIPTION"},                // small l for capital I
    RepairCase{u"Ciosing Balance:", u"Closing Balance:"},
    RepairCase{u"5ALDO ANTERIOR", u"SALDO ANTERIOR"},          // short word: a digit only
    RepairCase{u"Kontostarid", u"Kontostand"},
    RepairCase{u"NOUVEAU SOLDE CREDlTEUR", u"NOUVEAU SOLDE CREDITEUR"},
    RepairCase{u"Beqinning Ba1ance", u"Beginning Balance"},
    // Column titles of other languages, and the words of titles of two
    // words: an accented letter read as a digit ("operación").
    RepairCase{u"operaci6n", u"operacion"},
    RepairCase{u"Verwendungszweek", u"Verwendungszweck"},
    RepairCase{u"0mschrijving", u"Omschrijving"},
    RepairCase{u"Val6r (R$)", u"Valor (R$)"}));   // a short title: a blurred "o" read as "6"

INSTANTIATE_TEST_SUITE_P(KeptAsRead, OcrWordRepair, ::testing::Values(
    RepairCase{u"Beginning Balance", u"Beginning Balance"},
    RepairCase{u"BALANCES", u"BALANCES"},                      // a plural is a word of its own
    RepairCase{u"SALDA", u"SALDA"},                            // short: one letter makes another word
    RepairCase{u"HIGHGATE GROCERS", u"HIGHGATE GROCERS"},
    RepairCase{u"REF 4417B2", u"REF 4417B2"},                  // a reference, not a word
    RepairCase{u"1,234.56", u"1,234.56"},
    RepairCase{u"", u""}));

// Titles of two words give their second word to the vocabulary, so that a
// misread second word ('Fecha' over 'operaci6n') still makes the title.
TEST(OcrTitleWordsTest, TitlesOfTwoWordsLendTheirSecondWord)
{
    const QStringList words = ColumnTitleWords();
    for (const char* word : {"operacion", "operation", "operazione", "valor", "fecha", "buchungstag"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(word))) << word;
    // 'foper' is an abbreviation, not 'f' and a word.
    EXPECT_FALSE(words.contains(QStringLiteral("oper")));
    const QString repaired = StatementOcrVocabulary().RepairedText(QStringLiteral("Fecha operaci6n"));
    EXPECT_EQ(RoleOfTitle(repaired), TTitleRole::BookingDate);
}

TEST(OcrEditDistanceTest, DigitsOfALettersShapeCostNothing)
{
    EXPECT_EQ(OcrEditDistance(QStringLiteral("8A1ANCE"), QStringLiteral("BALANCE"), 2), 0);
    EXPECT_EQ(OcrEditDistance(QStringLiteral("BEGINNIRIG"), QStringLiteral("BEGINNING"), 2), 2);
    // Past the limit the count stops.
    EXPECT_EQ(OcrEditDistance(QStringLiteral("GROCERIES"), QStringLiteral("BALANCE"), 2), 3);
    EXPECT_EQ(OcrEditAllowance(5), 0);
    EXPECT_EQ(OcrEditAllowance(7), 1);
    EXPECT_EQ(OcrEditAllowance(10), 2);
}

TEST(OcrPageWordsTest, OnlyPagesReadByOcrAreRepaired)
{
    TPageList pages;
    for (const bool ocr : {true, false}) {
        auto page = std::make_unique<TPage>();
        page->ReadByOcr = ocr;
        page->Add(std::make_unique<TTextElement>(QStringLiteral("Beginnirig Balance"), 100, 40, 8, 80));
        page->Add(std::make_unique<TTextElement>(QStringLiteral("1,2O4.56"), 100, 300, 8, 30));
        pages.push_back(std::move(page));
    }
    EXPECT_EQ(RepairOcrPageWords(pages, StatementOcrVocabulary()), 1);
    EXPECT_EQ(pages[0]->At(0)->Value(), QStringLiteral("Beginning Balance"));
    EXPECT_EQ(ClassifyBalanceLine(pages[0]->At(0)->Value()), TBalanceLineKind::Opening);
    // A printed word is what it says.
    EXPECT_EQ(pages[1]->At(0)->Value(), QStringLiteral("Beginnirig Balance"));
    // Amounts are the extractor's digit rules' business, not this.
    EXPECT_EQ(pages[0]->At(1)->Value(), QStringLiteral("1,2O4.56"));
}

}  // namespace
