// Short words of label phrases as OCR misreads them, put back only where
// the phrase's long words read as printed; quote marks read after label
// words.

#include "parser/lineclasses.h"
#include "parser/ocrlabelphrases.h"
#include "parser/ocrpagewords.h"
#include "parser/ocrwords.h"

#include <gtest/gtest.h>

namespace {

struct PhraseCase {
    const char16_t* read;
    const char16_t* meant;
};

class OcrLabelPhraseRepair : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(OcrLabelPhraseRepair, ReadsAsTheLabel)
{
    const PhraseCase& c = GetParam();
    EXPECT_EQ(StatementOcrLabelPhrases().Repaired(QString::fromUtf16(c.read)), QString::fromUtf16(c.meant));
}

INSTANTIATE_TEST_SUITE_P(Labels, OcrLabelPhraseRepair, ::testing::Values(
    PhraseCase{u"Ubertrag aut Blatt 3", u"Ubertrag auf Blatt 3"},   // the umlaut lost as well
    PhraseCase{u"ÜBERTRAG VQN BLATT 1", u"ÜBERTRAG VON BLATT 1"},
    PhraseCase{u"Summe ger Umsätze", u"Summe der Umsätze"},
    PhraseCase{u"Saldo a su tavor", u"Saldo a su tavor"},             // a long word misread: no anchor
    // Only one long word around the short one: a description stays.
    PhraseCase{u"TOTAL OR NOTHING LTD", u"TOTAL OR NOTHING LTD"},
    // Two letters off, or another length, is another word.
    PhraseCase{u"Übertrag von Blatt 2", u"Übertrag von Blatt 2"},
    PhraseCase{u"Ubertrag au Blatt 3", u"Ubertrag au Blatt 3"},
    PhraseCase{u"Ubertrag a1f Blatt 3", u"Ubertrag a1f Blatt 3"},
    PhraseCase{u"", u""}));

class OcrQuoteAfterLabel : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(OcrQuoteAfterLabel, ComesOffTheLabelWord)
{
    const PhraseCase& c = GetParam();
    EXPECT_EQ(WithoutQuotesAfterLabelWords(QString::fromUtf16(c.read), StatementOcrVocabulary()),
        QString::fromUtf16(c.meant));
}

TEST(OcrLabelPhraseRepairTest, ARepairedCarryLineIsNoTransaction)
{
    const QString read = QStringLiteral("Ubertrag aut Blatt 3");
    EXPECT_EQ(ClassifyLine(read), TLineClass::Transaction);
    EXPECT_NE(ClassifyLine(StatementOcrLabelPhrases().Repaired(read)), TLineClass::Transaction);
}

INSTANTIATE_TEST_SUITE_P(Quotes, OcrQuoteAfterLabel, ::testing::Values(
    PhraseCase{u"Date’", u"Date"},
    PhraseCase{u"Amount` (EUR)", u"Amount (EUR)"},
    PhraseCase{u"Date: 06/01", u"Date: 06/01"},              // a colon is print
    PhraseCase{u"JOE’S DINER", u"JOE’S DINER"},              // not after a label word
    PhraseCase{u"Customers’ Date", u"Customers’ Date"},      // nor a word the labels lack
    PhraseCase{u"’", u"’"}));

}  // namespace
