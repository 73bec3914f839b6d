/*
 * Checks how TAccountIdentity turns an IBAN or a printed account number into an OFX account id of
 * at most kMaxOFXAccountIdLength characters and into a bank code. It also checks that Key names
 * one account by number and currency, whatever the period.
 */
#include "model/accountidentity.h"

#include <gtest/gtest.h>

namespace {

struct IdCase {
    const char* iban;
    const char* accountNumber;
    const char* acctId;    // what OFX's 22 characters can hold
    const char* bankCode;
};

class OFXAccountIdTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(OFXAccountIdTest, FitsTheAccountIntoOFXsTwentyTwoCharacters)
{
    const IdCase& c = GetParam();
    TAccountIdentity id;
    id.iban = QString::fromLatin1(c.iban);
    id.accountNumber = QString::fromLatin1(c.accountNumber);
    EXPECT_EQ(id.OFXAccountId().toStdString(), c.acctId) << c.iban << ' ' << c.accountNumber;
    EXPECT_LE(id.OFXAccountId().size(), kMaxOFXAccountIdLength);
    EXPECT_EQ(id.BankCode().toStdString(), c.bankCode) << c.iban;
}

// Up to 22 characters, the IBAN is kept whole. The 27-character French IBAN gives way to the
// printed domestic number or, without one, to the IBAN's trailing account part. With no IBAN, the
// bank code is empty.
INSTANTIATE_TEST_SUITE_P(Identities, OFXAccountIdTest, ::testing::Values(
    // An IBAN that fits is written whole.
    IdCase{"DE89370400440532013000", "", "DE89370400440532013000", "37040044"},
    IdCase{"CH9300762011623852957", "", "CH9300762011623852957", "00762"},
    IdCase{"NL91ABNA0417164300", "", "NL91ABNA0417164300", "ABNA"},
    // Longer: the domestic number printed beside it, else the IBAN's account part.
    IdCase{"FR7630006000011234567890189", "12345678901", "12345678901", "30006"},
    IdCase{"FR7630006000011234567890189", "", "1234567890189", "30006"},
    IdCase{"PL61109010140000071219812874", "", "0000071219812874", "10901014"},
    // No IBAN: the printed number.
    IdCase{"", "000000912774306", "000000912774306", ""},
    IdCase{"", "4417", "4417", ""}));

// A later period of the same account keeps its key, a different currency gives a new one, and an
// identity with nothing set has an empty key.
TEST(AccountIdentityKeyTest, NamesOneAccountByNumberAndCurrency)
{
    TAccountIdentity january;
    january.accountNumber = QStringLiteral("31926054");
    january.currency = QStringLiteral("GBP");
    TAccountIdentity february = january;
    february.periodEnd = 45351;
    EXPECT_EQ(january.Key(), february.Key());
    TAccountIdentity euros = january;
    euros.currency = QStringLiteral("EUR");
    EXPECT_NE(january.Key(), euros.Key());
    EXPECT_TRUE(TAccountIdentity().Key().isEmpty());
}

}  // namespace
