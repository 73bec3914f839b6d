/*
 * Checks the statement blocks TOFXParser writes for one account (message-set wrapper, account
 * aggregate, transaction list, balance) and the security list. Each test changes TOFXParser's
 * static settings, adds rows through OfxWriterFixture, then calls the header and footer writers in
 * the nesting order that statement fixes, and compares the resulting lines. The parameter table
 * shows how the account type setting picks the message set, the aggregate and the optional
 * elements.
 */
#include "ofxfixture.h"

#include "model/security.h"
#include "output/ofxoptions.h"

namespace {

using OfxBlocksTest = OfxWriterFixture;

// One statement with no transactions, from message-set opening to closing.
QStringList statement(const TParsedAccount* A)
{
    // The writers must nest: the message-set opening wraps the account header, and the account
    // footer closes the statement before the message set closes. No AddTransaction call sits
    // between them, so the transaction list stays empty, but its dates still come from the rows on
    // the account.
    QStringList lines;
    TOFXParser::AddAccountTypeHeader(lines, A);
    TOFXParser::AddAccountHeader(lines, A);
    TOFXParser::AddAccountFooter(lines, A);
    TOFXParser::AddAccountTypeFooter(lines, A);
    return lines;
}

// One row of the kind table: the setting given, the message set expected first and last, the
// aggregate expected somewhere, the ACCTTYPE value, and whether BANKID and LEDGERBAL appear.
struct KindCase {
    const char* accountType;
    const char* messageSet;
    const char* accountAggregate;
    const char* acctType;      // nullptr: no ACCTTYPE
    bool bankIds;
    bool ledgerBalance;
};

class AccountKindTest : public OfxWriterFixture, public ::testing::WithParamInterface<KindCase> {};

// One row is added so the statement has dates; every kind is expected to keep the default account
// ID 10000001.
TEST_P(AccountKindTest, TheAccountTypeSettingChoosesTheAggregates)
{
    const auto& c = GetParam();
    TOFXParser::SetDefaultAccountType(QString::fromLatin1(c.accountType));
    transaction(statementDate(2024, 3, 1), -5, QStringLiteral("A"));
    const QStringList lines = statement(account());

    EXPECT_EQ(lines.first(), QStringLiteral("<%1>").arg(QLatin1String(c.messageSet)));
    EXPECT_EQ(lines.last(), QStringLiteral("</%1>").arg(QLatin1String(c.messageSet)));
    EXPECT_TRUE(lines.contains(QStringLiteral("<%1>").arg(QLatin1String(c.accountAggregate))));
    // A null acctType becomes std::nullopt, so the element must be absent, not merely empty.
    EXPECT_EQ(valueOf(lines, "<ACCTTYPE>"),
              c.acctType ? std::optional<QString>(QString::fromLatin1(c.acctType)) : std::nullopt);
    EXPECT_EQ(valueOf(lines, "<BANKID>").has_value(), c.bankIds);
    EXPECT_EQ(lines.contains(QStringLiteral("<LEDGERBAL>")), c.ledgerBalance);
    EXPECT_EQ(valueOf(lines, "<ACCTID>"), QStringLiteral("10000001"));
}

// Business Checking is mapped to CHECKING by its wording. Only the bank kinds write ACCTTYPE and
// BANKID, and only INVESTMENT drops LEDGERBAL.
INSTANTIATE_TEST_SUITE_P(Kinds, AccountKindTest, ::testing::Values(
    KindCase{"CHECKING", "BANKMSGSRSV1", "BANKACCTFROM", "CHECKING", true, true},
    KindCase{"SAVINGS", "BANKMSGSRSV1", "BANKACCTFROM", "SAVINGS", true, true},
    KindCase{"CREDITLINE", "BANKMSGSRSV1", "BANKACCTFROM", "CREDITLINE", true, true},
    KindCase{"Business Checking", "BANKMSGSRSV1", "BANKACCTFROM", "CHECKING", true, true},
    // An OFX bank type the word rules do not know keeps its name.
    KindCase{"MONEYMRKT", "BANKMSGSRSV1", "BANKACCTFROM", "MONEYMRKT", true, true},
    KindCase{"CREDIT CARD", "CREDITCARDMSGSRSV1", "CCACCTFROM", nullptr, false, true},
    KindCase{"INVESTMENT", "INVSTMTMSGSRSV1", "INVACCTFROM", nullptr, false, false}));

// With rows on March 1 and 9, DTSTART and DTEND take the earliest and latest dates and DTASOF the
// latest. The account ID keeps only its digits (12-345-6 gives 123456), and 150.5 is written with
// two decimals as 150.50.
TEST_F(OfxBlocksTest, WritesABankStatement)
{
    TOFXParser::SetDefaultAccountID(QStringLiteral("12-345-6"));
    TOFXParser::SetBranchID(QStringLiteral("004"));
    TOFXParser::SetDefaultCurrency(QStringLiteral("CAD"));
    TOFXParser::SetBalance(150.5);
    transaction(statementDate(2024, 3, 1), -5, QStringLiteral("A"));
    transaction(statementDate(2024, 3, 9), 7, QStringLiteral("B"));
    const QStringList expected {
        "<BANKMSGSRSV1>", "<STMTTRNRS>", "<TRNUID>0", "<STATUS>", "<CODE>0", "<SEVERITY>INFO", "<MESSAGE>OK",
        "</STATUS>", "<STMTRS>", "<CURDEF>CAD", "<BANKACCTFROM>", "<BANKID>122000661", "<BRANCHID>004",
        "<ACCTID>123456", "<ACCTTYPE>CHECKING", "</BANKACCTFROM>", "<BANKTRANLIST>",
        "<DTSTART>20240301130000.000[-5]", "<DTEND>20240309130000.000[-5]", "</BANKTRANLIST>", "<LEDGERBAL>",
        "<BALAMT>150.50", "<DTASOF>20240309130000.000[-5]", "</LEDGERBAL>", "</STMTRS>", "</STMTTRNRS>",
        "</BANKMSGSRSV1>",
    };
    EXPECT_EQ(statement(account()), expected);
}

// The branch ID is set, yet CCACCTFROM holds only ACCTID, and the card statement still uses
// BANKTRANLIST.
TEST_F(OfxBlocksTest, WritesACreditCardStatementWithTheAccountNumberOnly)
{
    TOFXParser::SetDefaultAccountType(QStringLiteral("CREDIT CARD"));
    TOFXParser::SetBranchID(QStringLiteral("004"));
    transaction(statementDate(2024, 3, 1), -5, QStringLiteral("A"));
    const QStringList lines = statement(account());
    // indexOf gives -1 when the aggregate is missing; the assertion stops the test before mid
    // reads from that position.
    const qsizetype from = lines.indexOf(QStringLiteral("<CCACCTFROM>"));
    ASSERT_GE(from, 0);
    EXPECT_EQ(lines.mid(from, 3),
              (QStringList {"<CCACCTFROM>", "<ACCTID>10000001", "</CCACCTFROM>"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("<CCSTMTTRNRS>")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<CCSTMTRS>")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<BANKTRANLIST>")));
    // No balance supplied.
    EXPECT_EQ(valueOf(lines, "<BALAMT>"), QStringLiteral("0.00"));
}

// DTASOF, the latest row date, comes before CURDEF here, and the account is named by BROKERID and
// ACCTID. Only the lines up to INVTRANLIST are compared.
TEST_F(OfxBlocksTest, WritesAnInvestmentStatementAndTheEmptySecurityList)
{
    TOFXParser::SetDefaultAccountType(QStringLiteral("INVESTMENT"));
    transaction(statementDate(2024, 3, 1), -5, QStringLiteral("A"));
    transaction(statementDate(2024, 3, 9), 7, QStringLiteral("B"));
    QStringList lines = statement(account());
    const QStringList expectedStart {
        "<INVSTMTMSGSRSV1>", "<INVSTMTTRNRS>", "<TRNUID>0", "<STATUS>", "<CODE>0", "<SEVERITY>INFO",
        "<MESSAGE>OK", "</STATUS>", "<INVSTMTRS>", "<DTASOF>20240309130000.000[-5]", "<CURDEF>USD",
        "<INVACCTFROM>", "<BROKERID>1", "<ACCTID>10000001", "</INVACCTFROM>", "<INVTRANLIST>",
    };
    EXPECT_EQ(lines.mid(0, expectedStart.size()), expectedStart);
    EXPECT_FALSE(lines.contains(QStringLiteral("<LEDGERBAL>")));

    // Clearing the lines checks the security list on its own: an empty set still writes both
    // wrappers.
    lines.clear();
    TOFXParser::OFXSecurities(lines, {});
    EXPECT_EQ(lines, (QStringList {"<SECLISTMSGSRSV1>", "<SECLIST>", "</SECLIST>", "</SECLISTMSGSRSV1>"}));
}

TEST_F(OfxBlocksTest, DominioContabilStatusHasNoMessage)
{
    TOFXParser::SetOFXVersion(ofxoptions::kDominioContabil);
    const QStringList lines = statement(account());
    EXPECT_FALSE(lines.contains(QStringLiteral("<MESSAGE>OK")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<SEVERITY>INFO")));
}

TEST_F(OfxBlocksTest, BalanceFollowsTheDecimalSeparatorInEffect)
{
    TFormatSettings comma;
    comma.DecimalSeparator = u',';
    // The comma separator holds only while format is in scope; -1234.567 rounds to two places as
    // -1234,57.
    const ScopedFormatSettings format(comma);
    TOFXParser::SetBalance(-1234.567);
    EXPECT_EQ(valueOf(statement(account()), "<BALAMT>"), QStringLiteral("-1234,57"));
}

// The identification of a statement must never leave out a required
// element, whatever the settings hold.
TEST_F(OfxBlocksTest, RequiredIdentificationIsNeverEmpty)
{
    // None of these settings is usable as given. The dash-only ID and the blank currency fall back
    // to the defaults, and the bank ID keeps R&D1 with its ampersand escaped and the angle
    // brackets dropped.
    TOFXParser::SetDefaultAccountID(QStringLiteral("---"));
    TOFXParser::SetDefaultCurrency(QStringLiteral("  "));
    TOFXParser::SetDefaultBankID(QStringLiteral("R&D<1>"));
    const QStringList lines = statement(account());
    EXPECT_EQ(valueOf(lines, "<ACCTID>"), QStringLiteral("10000001"));
    EXPECT_EQ(valueOf(lines, "<CURDEF>"), QStringLiteral("USD"));
    EXPECT_EQ(valueOf(lines, "<BANKID>"), QStringLiteral("R&amp;D1"));
}

// An account that knows its own kind and number (not one read from a PDF)
// keeps them, so each message set holds only its own kind.
TEST_F(OfxBlocksTest, AnAccountWithItsOwnTypeAndNumberKeepsThem)
{
    // Set on the account itself, these win over the default CHECKING setting; the number loses its
    // dash, so 4111-1111 becomes 41111111.
    account()->AccountType = TParsedAccount::kCreditCardAccount;
    account()->TargetAccountID = QStringLiteral("4111-1111");
    const QStringList lines = statement(account());
    EXPECT_EQ(lines.first(), QStringLiteral("<CREDITCARDMSGSRSV1>"));
    EXPECT_EQ(valueOf(lines, "<ACCTID>"), QStringLiteral("41111111"));
}

// Only the named security writes a SECINFO; the default-constructed one and the null pointer are
// expected to add nothing. The escaped name serves as both UNIQUEID, typed INTERNAL, and SECNAME.
TEST_F(OfxBlocksTest, WritesKnownSecurities)
{
    TSecurity named;
    named.Name = QStringLiteral("ACME & Co");
    named.Ticker = QStringLiteral("ACM");
    TSecurity empty;
    QStringList lines;
    TOFXParser::OFXSecurities(lines, {&named, &empty, nullptr});
    const QStringList expected {
        "<SECLISTMSGSRSV1>", "<SECLIST>", "<OTHERINFO>", "<SECINFO>", "<SECID>", "<UNIQUEID>ACME &amp; Co",
        "<UNIQUEIDTYPE>INTERNAL", "</SECID>", "<SECNAME>ACME &amp; Co", "<TICKER>ACM", "</SECINFO>",
        "</OTHERINFO>", "</SECLIST>", "</SECLISTMSGSRSV1>",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
