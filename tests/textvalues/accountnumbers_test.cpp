/*
 * Checks the helpers that pull account data out of printed statement text: finding an IBAN and
 * judging its check digits, reducing a printed account number to its characters, reading the
 * visible tail of a masked number, and naming a currency from a mark or from an IBAN's country.
 * Each parameterised suite pairs one input text with the exact result expected, and "" or a null
 * QString stands for nothing found. The tests set no shared state, so rows can run in any order.
 */
#include "textvalues/accountnumbers.h"

#include <gtest/gtest.h>

namespace {

// One row of the IBAN suite: the printed text, the IBAN expected in compact form without spaces,
// and whether its check digits should pass.
struct IbanCase {
    const char16_t* text;
    const char* iban;  // "" when the text holds none
    bool valid;
};

class FindIbanTest : public ::testing::TestWithParam<IbanCase> {};

TEST_P(FindIbanTest, TakesTheIbanAsPrintedAndJudgesItsCheckDigits)
{
    const IbanCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    // FindIban is expected to return the compact form, so "IBAN CH93 0076 2011 6238 5295 7" gives
    // the 21 characters "CH9300762011623852957" with the spaces dropped.
    const QString iban = FindIban(text);
    // Compared as std::string so gtest can print both values, with the input text streamed after
    // them for context.
    EXPECT_EQ(iban.toStdString(), c.iban) << text.toStdString();
    // The checksum is only judged when an IBAN was found, so the valid flag of rows whose expected
    // IBAN is "" is never checked.
    if (!iban.isEmpty())
        EXPECT_EQ(IbanChecksumValid(iban), c.valid) << text.toStdString();
}

// Rows cover spaced and compact IBANs, trailing words and currency codes that must stay outside
// the number, a wrong check digit kept as printed, and texts shaped like IBANs that are too short,
// masked or of an unknown country.
INSTANTIATE_TEST_SUITE_P(Texts, FindIbanTest, ::testing::Values(
    IbanCase{u"IBAN CH93 0076 2011 6238 5295 7", "CH9300762011623852957", true},
    IbanCase{u"IBAN GB29 NWBK 6016 1331 9268 19 · GBP", "GB29NWBK60161331926819", true},
    // A country's length stops the number before the word after it.
    IbanCase{u"IBAN NL91 ABNA 0417 1643 00 Betaalrekening", "NL91ABNA0417164300", true},
    IbanCase{u"Compte FR76 3000 6000 0112 3456 7890 189 EUR", "FR7630006000011234567890189", true},
    // A wrong check digit is kept as printed, never corrected.
    IbanCase{u"IBAN DE00 2003 1100 0004 4127 90", "DE00200311000004412790", false},
    IbanCase{u"DE89370400440532013000", "DE89370400440532013000", true},
    // Too short for its country, a word, a reference: no IBAN.
    IbanCase{u"IBAN DE89 3704 0044", "", false},
    IbanCase{u"REFERENCE AB12", "", false},
    // A country whose IBAN length is not known: a reference, not an IBAN.
    IbanCase{u"Referenz: ZV0100323804198500000002", "", false},
    IbanCase{u"PAYMENT TO SAVINGS XXXXXX4471", "", false},
    IbanCase{u"", "", false}));

// One row of the account-number suite: the printed text and the number expected after separators
// are removed.
struct NumberCase {
    const char16_t* text;
    const char* number;  // "" when the text is no account number
};

class AccountNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(AccountNumberTest, KeepsDigitsAndLettersOfAnAccountNumberOnly)
{
    const QString text = QString::fromUtf16(GetParam().text);
    // AccountNumberOf returns "" for texts that are no account number, so a single comparison
    // covers both accepted and rejected rows.
    EXPECT_EQ(AccountNumberOf(text).toStdString(), GetParam().number) << text.toStdString();
}

// Hyphens, spaces and dots between digits are dropped, so "00.045.871-3" becomes the nine
// characters "000458713"; shapes of phone numbers, a sort code of three pairs, a three-digit run
// and a word give "".
INSTANTIATE_TEST_SUITE_P(Texts, AccountNumberTest, ::testing::Values(
    NumberCase{u"000000912774306", "000000912774306"},
    NumberCase{u"5071-223", "5071223"},
    NumberCase{u"4417 8812 0034", "441788120034"},
    NumberCase{u"00.045.871-3", "000458713"},
    // Phone numbers and sort codes are made of digits too.
    NumberCase{u"1-800-555-0142", ""},
    NumberCase{u"+44 20 7946 0958", ""},
    NumberCase{u"(555) 010-2211", ""},
    NumberCase{u"555-010-2211", ""},
    NumberCase{u"40-12-76", ""},
    NumberCase{u"118", ""},
    NumberCase{u"Privat", ""}));

// The visible digits must follow a run of mask characters (*, X, x or •), with or without spaces;
// an unmasked run of digits, and "XMAS 2024" where the X begins a word, give an empty string.
TEST(MaskedNumberTest, KeepsTheVisibleDigits)
{
    EXPECT_EQ(VisiblePartOfMasked(QStringLiteral("****0921")), QStringLiteral("0921"));
    EXPECT_EQ(VisiblePartOfMasked(QStringLiteral("XXXX XXXX 4417")), QStringLiteral("4417"));
    EXPECT_EQ(VisiblePartOfMasked(QStringLiteral("xxxxxx4471")), QStringLiteral("4471"));
    EXPECT_EQ(VisiblePartOfMasked(QStringLiteral("•••• 1234")), QStringLiteral("1234"));
    EXPECT_EQ(VisiblePartOfMasked(QStringLiteral("12340921")), QString());
    EXPECT_EQ(VisiblePartOfMasked(QStringLiteral("XMAS 2024")), QString());
}

// One row of the currency suite: the text, the currency code expected and how strongly the mark
// names that currency.
struct CurrencyCase {
    const char16_t* text;
    const char* code;
    TCurrencyEvidence evidence;
};

class CurrencyMarkTest : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(CurrencyMarkTest, NamesTheCurrencyAndHowSureItIs)
{
    const QString text = QString::fromUtf16(GetParam().text);
    const TCurrencyMark mark = FirstCurrencyMark(text);
    EXPECT_EQ(mark.evidence, GetParam().evidence) << text.toStdString();
    // The code is compared only when some evidence was found, so the empty code of rows expecting
    // None is never checked.
    if (GetParam().evidence != TCurrencyEvidence::None)
        EXPECT_EQ(mark.code.toStdString(), GetParam().code) << text.toStdString();
}

// Symbols before or after the amount, "R$" and codes in capitals give Strong; "$" and "kr", shared
// by several countries, give Weak while still naming USD and SEK; capitals that are no currency
// code and a bare number give None.
INSTANTIATE_TEST_SUITE_P(Marks, CurrencyMarkTest, ::testing::Values(
    CurrencyCase{u"Saldo (EUR)", "EUR", TCurrencyEvidence::Strong},
    CurrencyCase{u"1.234,56 €", "EUR", TCurrencyEvidence::Strong},
    CurrencyCase{u"€1.234,56", "EUR", TCurrencyEvidence::Strong},
    CurrencyCase{u"Closing Balance £3,116.98", "GBP", TCurrencyEvidence::Strong},
    CurrencyCase{u"₹ 12,500.00", "INR", TCurrencyEvidence::Strong},
    CurrencyCase{u"Остаток 1 200,00 ₽", "RUB", TCurrencyEvidence::Strong},
    CurrencyCase{u"R$ 1.500,00", "BRL", TCurrencyEvidence::Strong},
    CurrencyCase{u"Saldo CHF 3'104.55", "CHF", TCurrencyEvidence::Strong},
    CurrencyCase{u"1 250,00 zł", "PLN", TCurrencyEvidence::Strong},
    // A code counts in capitals only: "try" is a word.
    CurrencyCase{u"try again", "", TCurrencyEvidence::None},
    // Dollars and crowns of several countries: the currency is not told.
    CurrencyCase{u"$1,204.55", "USD", TCurrencyEvidence::Weak},
    CurrencyCase{u"1 204,55 kr", "SEK", TCurrencyEvidence::Weak},
    // Capitals that are no currency.
    CurrencyCase{u"THE PPD ACH", "", TCurrencyEvidence::None},
    CurrencyCase{u"1,204.55", "", TCurrencyEvidence::None}));

// The currency follows the IBAN's country, CH giving CHF and DE giving EUR; "XX00" has no known
// country and gives a null QString, which callers are meant to treat as a hint only.
TEST(IbanCountryTest, GivesACurrencyOnlyAsAHint)
{
    EXPECT_EQ(CurrencyOfIbanCountry(QStringLiteral("CH9300762011623852957")), QStringLiteral("CHF"));
    EXPECT_EQ(CurrencyOfIbanCountry(QStringLiteral("DE89370400440532013000")), QStringLiteral("EUR"));
    EXPECT_EQ(CurrencyOfIbanCountry(QStringLiteral("XX00")), QString());
}

}  // namespace
