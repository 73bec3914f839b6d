// What kind of line a label makes: the phrases are whole words after
// accents, plurals and abbreviations are folded, so a transaction whose
// description merely holds a balance word stays a transaction.

#include "parser/labelwords.h"
#include "parser/lineclasses.h"

#include <gtest/gtest.h>

namespace {

// A label, given as UTF-16 so accented letters need no escapes, and the class it must get.
struct ClassCase {
    const char16_t* text;
    TLineClass lineClass;
};

class LineClasses : public ::testing::TestWithParam<ClassCase> {};

TEST_P(LineClasses, AreToldByTheirLabel)
{
    const ClassCase& c = GetParam();
    // The label is converted again only to name it in the failure message.
    EXPECT_EQ(ClassifyLine(QString::fromUtf16(c.text)), c.lineClass) << QString::fromUtf16(c.text).toStdString();
}

using C = TLineClass;
// Abbreviations such as Bal., B/F, C/F and fwd, accents, spaced-out letters and words run together
// all reach the same classes. An undirected BALANCE counts as closing.
INSTANTIATE_TEST_SUITE_P(Balances, LineClasses, ::testing::Values(
    ClassCase{u"Opening balance", C::Opening}, ClassCase{u"BAL B/F", C::Opening},
    ClassCase{u"Balance brought fwd", C::Opening}, ClassCase{u"Opening Bal.", C::Opening},
    ClassCase{u"Bal. C/F", C::Closing}, ClassCase{u"Carried forward", C::Closing},
    ClassCase{u"Closing balances", C::Closing}, ClassCase{u"Solde précédent", C::Opening},
    ClassCase{u"SALDOANTERIOR", C::Opening}, ClassCase{u"B A L A N C E", C::Closing},
    ClassCase{u"Daily balance", C::DayBalance}, ClassCase{u"Total debit", C::TotalOut},
    ClassCase{u"Totaal bij", C::TotalIn}, ClassCase{u"Total des opérations", C::Totals},
    // A page's carry-over is the balance carried forward and brought forward.
    ClassCase{u"Übertrag auf Blatt 2", C::Closing}, ClassCase{u"Ubertrag von Blatt 1", C::Opening},
    ClassCase{u"Übertrag von Seite 3", C::Opening}));

// Balance lines that name a date or a kind other than brought or carried forward are Summary.
// Totals without a direction are OtherTotal.
INSTANTIATE_TEST_SUITE_P(OtherLines, LineClasses, ::testing::Values(
    ClassCase{u"Statement balance", C::Summary}, ClassCase{u"Balance as of 31/03/2024", C::Summary},
    ClassCase{u"Average daily balance", C::Summary}, ClassCase{u"Available balance", C::Summary},
    ClassCase{u"Kontostand", C::Summary}, ClassCase{u"Minimum due", C::Summary},
    ClassCase{u"Totals", C::OtherTotal}, ClassCase{u"TOTAL CHECKS PAID", C::OtherTotal},
    ClassCase{u"Total fees this period", C::OtherTotal}, ClassCase{u"Subtotal", C::OtherTotal}));

// Descriptions that hold a balance or total word without being such a line.
INSTANTIATE_TEST_SUITE_P(Transactions, LineClasses, ::testing::Values(
    ClassCase{u"BALANCE PROTECTION (INCL TAX)", C::Transaction}, ClassCase{u"BALANCE TRANSFER", C::Transaction},
    ClassCase{u"CREDIT BALANCE REFUND", C::Transaction}, ClassCase{u"RETAIL INTEREST", C::Transaction},
    ClassCase{u"TOTAL WINE & MORE 1187", C::Transaction}, ClassCase{u"GROCERY OUTLET", C::Transaction},
    ClassCase{u"SALDOMAT WITHDRAWAL", C::Transaction}, ClassCase{u"", C::Transaction}));

TEST(LineLabels, StartOfAContinuationLine)
{
    // The label must open the text: Saldo anterior after a reference does not count, and BALANCE
    // PROTECTION is no such label.
    EXPECT_TRUE(StartsWithNonTransactionLabel(QStringLiteral("Übertrag auf Blatt 2")));
    EXPECT_TRUE(StartsWithNonTransactionLabel(QStringLiteral("Saldo anterior 1.234,00")));
    EXPECT_FALSE(StartsWithNonTransactionLabel(QStringLiteral("Ref 1234 Saldo anterior")));
    EXPECT_FALSE(StartsWithNonTransactionLabel(QStringLiteral("BALANCE PROTECTION")));
}

// A label and the folded words expected from it.
struct FoldCase {
    const char16_t* text;
    QStringList words;
};

class LabelFolding : public ::testing::TestWithParam<FoldCase> {};

TEST_P(LabelFolding, GivesOneSpellingOfEachWord)
{
    EXPECT_EQ(LabelWords(QString::fromUtf16(GetParam().text)), GetParam().words);
}

// Folding upper-cases, strips accents and the plural of Débits, expands Bal., B/F and similar
// abbreviations, joins spaced letters, and splits on spaces, punctuation and slashes. Words such
// as PREVIOUS and BONUS keep their final S, and text with no letters or digits gives no words.
INSTANTIATE_TEST_SUITE_P(Spellings, LabelFolding, ::testing::Values(
    FoldCase{u"Débits", {u"DEBIT"_qs}}, FoldCase{u"Bal. B/F", {u"BALANCE"_qs, u"BROUGHT"_qs, u"FORWARD"_qs}},
    FoldCase{u"S A L D O", {u"SALDO"_qs}}, FoldCase{u"this previous bonus", {u"THIS"_qs, u"PREVIOUS"_qs, u"BONUS"_qs}},
    FoldCase{u"BALANCE PROTECTION (INCL TAX)", {u"BALANCE"_qs, u"PROTECTION"_qs, u"INCL"_qs, u"TAX"_qs}},
    FoldCase{u"Balance 31/03/2024", {u"BALANCE"_qs, u"31"_qs, u"03"_qs, u"2024"_qs}}, FoldCase{u" -- ", {}}));

}  // namespace
