/*
 * Checks the text rules of TParsedTransaction and the shared TSecurityRegistry. NeedReverse casts
 * a vote of 1, -1 or 0 on whether a file's signs look reversed, based on merchant and payment
 * phrases. EnhanceMemo moves generic purchase payees into the memo. The security calls create
 * registry entries by name and copy identities back by name or by type and ID. The expected IDs
 * count from "1", so each test expects to start with an empty registry.
 */
#include "model/parsedtransaction.h"

#include "modelfixture.h"

#include <memory>

using SecurityTest = ModelTest;

// Holds the payee and memo text, the amount, and the vote NeedReverse should return.
struct ReverseCase {
    const char* payee;
    const char* memo;
    double amount;
    int vote;
};

class NeedReverseTest : public ModelTest, public ::testing::WithParamInterface<ReverseCase> {};

TEST_P(NeedReverseTest, VotesOnTheSignsOfAFile)
{
    const ReverseCase& c = GetParam();
    TParsedTransaction T;
    T.SetPayee(c.payee);
    T.SetMemo(c.memo);
    T.SetAmount(c.amount);
    EXPECT_EQ(T.NeedReverse(), c.vote) << c.payee << " / " << c.memo << " " << c.amount;
}

// Matching ignores case and punctuation such as a colon. A known merchant votes 1 for a positive
// amount and -1 for a negative one, but only below 200 in size: 199.99 votes 1, while 200 and -250
// vote 0. "PAYMENT THANK YOU" votes the other way round. A zero amount always votes 0.
INSTANTIATE_TEST_SUITE_P(Texts, NeedReverseTest, ::testing::Values(
    ReverseCase{"STARBUCKS #1234", "", 4.75, 1},
    ReverseCase{"", "Starbucks Seattle", -4.75, -1},
    ReverseCase{"STARBUCKS", "", -250, 0},
    ReverseCase{"STARBUCKS", "", 199.99, 1},
    ReverseCase{"STARBUCKS", "", 200, 0},
    ReverseCase{"STARBUCKS", "", 0, 0},
    ReverseCase{"Mc Donalds", "", -8, -1},
    ReverseCase{"SHELL OIL 5551", "", -40, -1},
    ReverseCase{"EXXONMOBIL", "", 30, 1},
    ReverseCase{"", "PAYMENT THANK YOU", -500, 1},
    ReverseCase{"PAYMENT: THANK YOU", "", 500, -1},
    // A dash stays in the matched text and breaks the phrase.
    ReverseCase{"PAYMENT - THANK YOU", "", 500, 0},
    ReverseCase{"", "PAYMENT THANK YOU", 0, 0},
    // The payment vote overrides the merchant vote.
    ReverseCase{"SHELL", "PAYMENT THANK YOU", 20, -1},
    // Memo and payee are joined without a blank.
    ReverseCase{"BUCKS", "STAR", 3, 1},
    ReverseCase{"GROCERY", "", 3, 0}));

// Holds payee and memo before EnhanceMemo runs, and the payee and memo expected after it.
struct EnhanceCase {
    const char* payee;
    const char* memo;
    const char* newPayee;
    const char* newMemo;
};

class EnhanceMemoTest : public ModelTest, public ::testing::WithParamInterface<EnhanceCase> {};

// Touched is cleared first, so the test can show that EnhanceMemo neither marks the transaction
// nor changes HasMemo.
TEST_P(EnhanceMemoTest, MovesGenericPayeesAside)
{
    const EnhanceCase& c = GetParam();
    TParsedTransaction T;
    T.SetPayee(c.payee);
    T.SetMemo(c.memo);
    T.SetNotTouched();
    const bool hadMemo = T.HasMemo();
    T.EnhanceMemo();
    EXPECT_EQ(T.Payee(), c.newPayee);
    EXPECT_EQ(T.Memo(), c.newMemo);
    EXPECT_FALSE(T.Touched());
    EXPECT_EQ(T.HasMemo(), hadMemo);
}

// A generic payee is replaced by the memo. The memo keeps the generic text only when it says more
// than the bare phrase, such as "1234". A generic memo gets the payee put in front of it. An empty
// or equal memo changes nothing, and runs of blanks collapse to one.
INSTANTIATE_TEST_SUITE_P(Texts, EnhanceMemoTest, ::testing::Values(
    EnhanceCase{"POS PURCHASE", "JOE'S COFFEE", "JOE'S COFFEE", "JOE'S COFFEE"},
    EnhanceCase{"POS PURCHASE 1234", "JOE'S COFFEE", "JOE'S COFFEE", "JOE'S COFFEE POS PURCHASE 1234"},
    EnhanceCase{"Mobile Purchase Sign Based", "CORNER SHOP", "CORNER SHOP", "CORNER SHOP"},
    EnhanceCase{"POS PURCHASE 1234", "", "POS PURCHASE 1234", ""},
    EnhanceCase{"POS PURCHASE 1234", "POS PURCHASE 1234", "POS PURCHASE 1234", "POS PURCHASE 1234"},
    EnhanceCase{"JOE'S COFFEE", "DEBIT PURCHASE 0412", "JOE'S COFFEE", "JOE'S COFFEE DEBIT PURCHASE 0412"},
    EnhanceCase{"JOE'S COFFEE", "STORE 12", "JOE'S COFFEE", "STORE 12"},
    EnhanceCase{"JOE'S   COFFEE", "CARD  1234   X", "JOE'S COFFEE", "CARD 1234 X"},
    EnhanceCase{"", "", "", ""}));

// The registry key is the trimmed, upper-cased name, while Name keeps the text as written. IDs are
// handed out as "1", "2" and so on, with type "INTERNAL". A later transaction with the same name
// in other case reuses entry "1", and its own ticker is replaced by the registered "ACME".
TEST_F(SecurityTest, RegisteringByNameCreatesOneSecurityPerName)
{
    TParsedTransaction first;
    first.SetSecurityName("  Acme Corp ");
    first.SetTicker("ACME");
    first.RegisterSecurityByName();
    ASSERT_TRUE(TSecurityRegistry::Exists());
    EXPECT_EQ(TSecurityRegistry::Keys(), QStringList {"ACME CORP"});
    const TSecurity* acme = TSecurityRegistry::Find("ACME CORP");
    ASSERT_NE(acme, nullptr);
    EXPECT_EQ(acme->ID, "1");
    EXPECT_EQ(acme->TypeID, "INTERNAL");
    EXPECT_EQ(acme->Name, "  Acme Corp ");
    EXPECT_EQ(acme->Ticker, "ACME");
    EXPECT_EQ(first.SecurityID(), "1");
    EXPECT_EQ(first.SecurityType(), "INTERNAL");

    TParsedTransaction other;
    other.SetSecurityName("Globex");
    other.RegisterSecurityByName();
    EXPECT_EQ(other.SecurityID(), "2");

    TParsedTransaction again;
    again.SetSecurityName("acme corp");
    again.SetTicker("OLD");
    again.RegisterSecurityByName();
    EXPECT_EQ(TSecurityRegistry::Count(), 2);
    EXPECT_EQ(again.Ticker(), "ACME");
    EXPECT_EQ(again.SecurityID(), "1");
}

// A name of only blanks makes no entry, and no registry comes into existence at all.
TEST_F(SecurityTest, EmptyNameRegistersNothing)
{
    TParsedTransaction T;
    T.SetSecurityName(" \t ");
    T.RegisterSecurityByName();
    EXPECT_FALSE(TSecurityRegistry::Exists());
    EXPECT_TRUE(T.SecurityID().isEmpty());
}

// With no registry, both populate calls leave the transaction's fields as they were.
TEST_F(SecurityTest, PopulatingNeedsTheRegistry)
{
    TParsedTransaction T;
    T.SetSecurityID("037833100");
    T.SetSecurityType("CUSIP");
    T.PopulateSecurityByName();
    T.PopulateSecurityById();
    EXPECT_EQ(T.SecurityID(), "037833100");
    EXPECT_TRUE(T.SecurityName().isEmpty());
}

// A matching name copies ID, type and ticker. No name clears ID and type. An unregistered name
// leaves the existing ID alone.
TEST_F(SecurityTest, PopulateByNameCopiesTheRegisteredIdentity)
{
    TParsedTransaction source;
    source.SetSecurityName("Acme Corp");
    source.SetTicker("ACME");
    source.RegisterSecurityByName();

    TParsedTransaction T;
    T.SetSecurityName("ACME CORP ");
    T.PopulateSecurityByName();
    EXPECT_EQ(T.SecurityID(), "1");
    EXPECT_EQ(T.SecurityType(), "INTERNAL");
    EXPECT_EQ(T.Ticker(), "ACME");

    TParsedTransaction unnamed;
    unnamed.SetSecurityID("9");
    unnamed.SetSecurityType("CUSIP");
    unnamed.PopulateSecurityByName();
    EXPECT_TRUE(unnamed.SecurityID().isEmpty());
    EXPECT_TRUE(unnamed.SecurityType().isEmpty());

    TParsedTransaction unknown;
    unknown.SetSecurityName("Initech");
    unknown.SetSecurityID("7");
    unknown.PopulateSecurityByName();
    EXPECT_EQ(unknown.SecurityID(), "7");
}

// Entries looked up by ID are keyed "TYPE:ID", here "CUSIP:037833100". PopulateSecurities on the
// account fills each of its transactions that has a match, and leaves a transaction with no match,
// such as "999", unchanged.
TEST_F(SecurityTest, PopulateByIdLooksUpTypeAndIdentifier)
{
    TSecurity* apple = TSecurityRegistry::Register("CUSIP:037833100");
    apple->Name = "Apple Inc";
    apple->Ticker = "AAPL";

    TParsedAccount* A = TParsedAccount::Create("");
    auto known = std::make_unique<TParsedTransaction>(A);
    known->SetSecurityType("CUSIP");
    known->SetSecurityID("037833100");
    auto unknown = std::make_unique<TParsedTransaction>(A);
    unknown->SetSecurityType("CUSIP");
    unknown->SetSecurityID("999");
    unknown->SetSecurityName("kept");
    A->PopulateSecurities();
    EXPECT_EQ(known->SecurityName(), "Apple Inc");
    EXPECT_EQ(known->Ticker(), "AAPL");
    EXPECT_EQ(unknown->SecurityName(), "kept");
}

// Registering a key twice returns the same entry without adding a second one. Clear removes the
// registry itself, so Exists is false and Find returns null afterwards.
TEST_F(SecurityTest, RegisterReturnsTheExistingSecurity)
{
    TSecurity* first = TSecurityRegistry::Register("K");
    EXPECT_EQ(TSecurityRegistry::Register("K"), first);
    EXPECT_EQ(TSecurityRegistry::Count(), 1);
    TSecurityRegistry::Clear();
    EXPECT_FALSE(TSecurityRegistry::Exists());
    EXPECT_EQ(TSecurityRegistry::Find("K"), nullptr);
}
