// Lines about money spent in another currency, whose currency code is not
// the account's.

#include "parser/foreignmoneylines.h"

#include <gtest/gtest.h>

namespace {

// One line of statement text and whether NamesForeignMoney should report it as money spent in
// another currency.
struct ForeignCase {
    const char* text;
    bool foreign;
};

// Parameterised over ForeignCase, so each line in the list below runs as its own test.
class ForeignMoneyLines : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignMoneyLines, NamesWhatWasSpentAbroad)
{
    // On a failure the text is streamed after the check, so the output names the line that failed.
    EXPECT_EQ(NamesForeignMoney(QString::fromUtf8(GetParam().text)), GetParam().foreign) << GetParam().text;
}

// The true cases cover several languages and bare amount-at-rate forms with a point or a comma as
// decimal mark. The false cases cover a currency code with no rate, a percentage rate, a name that
// begins with a rate word, digits with no currency, and the empty string.
INSTANTIATE_TEST_SUITE_P(Lines, ForeignMoneyLines, ::testing::Values(
    ForeignCase{"FOREIGN CURRENCY 18.20 USD", true},
    ForeignCase{"@ EXCHANGE RATE 1.33571", true},
    ForeignCase{"Exchange rates applied: see overleaf", true},
    ForeignCase{"24.10 GBP @ 1.70207", true},
    ForeignCase{"45,00 USD @ 1,0934", true},
    ForeignCase{"Betrag in Fremdwährung 45,00 USD", true},
    ForeignCase{"Kurs 1,0934", true},
    ForeignCase{"Montant en devise 12,00 CHF", true},
    ForeignCase{"Taux de change 0,9412", true},
    ForeignCase{"Tipo de cambio 1,0821", true},
    ForeignCase{"Wisselkoers 1,0934", true},
    // The account's own lines, and words that only contain a phrase.
    ForeignCase{"Balance in USD 1,204.55", false},
    ForeignCase{"Account currency EUR", false},
    ForeignCase{"Interest rate 19.99%", false},
    ForeignCase{"Taux d'intérêt annuel 12,5 %", false},
    ForeignCase{"KURSANA MEDIA GMBH 120,00", false},
    ForeignCase{"info@bank.example 0800 1234", false},
    ForeignCase{"", false}));

}  // namespace
